/*
 * Builds scenarios and whole projects in memory from fixed values, so that equal arguments give
 * equal projects and a test can compare what it saved with what it loads. The full scenario starts
 * from the bare one and adds a computed result and the other records; the project builder then
 * wraps a finished list of scenarios in a manifest. Nothing here checks ids or primary marks, so a
 * test can also build a project that saving refuses.
 */
#pragma once
// Projects for the tests: scenarios built by hand with every record a
// scenario can hold, so that the bundle's forms are seen in full.

#include <ostream>
#include <string>
#include <vector>

#include "project/project.hpp"

namespace sorvelt::project {

// Failed comparisons show scenarios as their JSON.
inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << json::to_compact(scenario); }

}  // namespace sorvelt::project

namespace sorvelt::project::testing {

// A two-sample comparison of means sized for 80 % power, with its result.
inline ComputeResult sized_result(std::int64_t per_group) {
    ComputeResult r;
    r.method_id = "means-two-sample-pooled";
    r.engine_version = "2.0.1";
    r.target = InferenceTarget::sample_size;
    // The last-but-one value is the size before rounding up: 64 per group comes with 63.6.
    r.size.components = {SizeComponent{"n_per_group", SizeStage::analysed, per_group, per_group - 0.4, true}};
    (void)r.achieved.set("power", 0.8);
    r.assumptions = {AssumptionRow{"alpha", "Significance level", 0.05, "0.05", std::nullopt,
                                   ParamRole::default_value, ParamSource::core()}};
    r.justification = "A sample of " + std::to_string(per_group) + " per group gives 80% power.";
    r.maturity_label = "Validated";
    r.fingerprint = std::string(64, 'f');
    return r;
}

// The mark defaults to false, yet a save needs exactly one primary scenario in a non-empty
// project, so callers mark one themselves.
inline Scenario bare_scenario(std::string id, bool primary = false) {
    Scenario s;
    s.id = std::move(id);
    // Reads `s.id`, since `id` has been moved from by now.
    s.name = "Scenario " + s.id;
    s.is_primary = primary;
    s.request.method_id = "means-two-sample-pooled";
    s.request.target = InferenceTarget::sample_size;
    s.request.values.set("delta", 5.0).set("sd", 10.0);
    s.request.values.values.insert_or_assign("alpha", ParamValue::real(0.05));
    return s;
}

// A scenario holding every optional record.
inline Scenario full_scenario(std::string id, bool primary = false) {
    Scenario s = bare_scenario(std::move(id), primary);
    s.request.values.values.insert_or_assign("arms", ParamValue::integer(2));
    s.request.values.values.insert_or_assign("sided", ParamValue::choice("two"));
    s.request.values.units.insert_or_assign("delta", "mmHg");
    s.request.seed = 42;
    s.result = sized_result(64);
    Estimand e;
    e.treatment = "Drug A";
    e.population = "Adults with hypertension";
    e.endpoint = "Systolic pressure at week 12";
    e.intercurrent_events = {{"rescue medication", IntercurrentStrategy::treatment_policy}};
    e.summary_measure = "Difference in means";
    s.estimand = e;
    // The second text repeats the justification that `sized_result(64)` builds, so the two change
    // together. The é takes text beyond ASCII through a round trip.
    s.narrative = Narrative{"Our wording, with an é.", "A sample of 64 per group gives 80% power.", "fr"};
    PlanRecord plan;
    plan.endpoint_variable = "sbp_w12";
    plan.endpoint_unit = "mmHg";
    plan.analysis_set = AnalysisSet::full_analysis_set;
    plan.arms = {"placebo", "drug"};
    s.plan = plan;
    s.navigator = NavigatorPath{Answers{"continuous", "two_groups", "superiority", std::nullopt, {}}, 1,
                                "means-two-sample-pooled"};
    return s;
}

inline Project project_of_scenarios(std::vector<Scenario> scenarios, std::string notes = "Planning notes") {
    Project p;
    // `scenario_order` and the manifest's seals stay empty: saving derives them from the project
    // and leaves this manifest as it is.
    p.manifest.schema_version = current_format;
    p.manifest.app_version = std::string(app_version);
    p.manifest.name = "Trial A";
    p.manifest.notes = std::move(notes);
    // Saving writes these times unchanged and refuses text that is not a date and time of this
    // form.
    p.manifest.created = "2025-03-04T09:15:02Z";
    p.manifest.modified = "2025-03-05T10:00:00Z";
    p.scenarios = std::move(scenarios);
    return p;
}

}  // namespace sorvelt::project::testing
