/*
 * Builds the input and the options that the rendering and section tests start from. rich_input
 * gives data to the optional sections, so that a test can reset one member or switch one flag and
 * see what goes away. Both builders return a new value, so a test may change its own without
 * touching another's. The section tests compare the whole outline of this input, so a row added
 * here changes a table size expected there.
 */
#pragma once
// A rich report input: every section has its data.

#include <string>

#include "report/report_input.hpp"

namespace sorvelt::report::testing {

inline const std::string pooled_ruda =
    "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. 3rd "
    "ed. Boca Raton: Chapman & Hall/CRC; 2017. \u00a73.2 and Table 3.2.";
inline const std::string pooled_vezazez =
    "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
    "2004;23(12):1921-1986.";

inline AssumptionRow row(std::string id, std::string label, std::string display) {
    AssumptionRow r;
    r.param_id = std::move(id);
    r.label = std::move(label);
    r.display = std::move(display);
    return r;
}

inline ReportInput rich_input() {
    ReportInput in;
    in.title = "PRESSURE trial";
    in.method_title = "Two-sample t test (pooled variance)";
    in.maturity_label = "Validated";
    in.narrative = "A two-arm trial requires 64 participants per arm.";
    in.headline = {{"Sample size per group", "64"}, {"Total", "128"}};
    // Only alpha stays in the assumptions table. The other two ids are read as looks 1 and 2 and
    // fill a looks table of their own.
    in.assumptions = {row("alpha", "Significance level", "0.05"),
                      row("gs_look_1_fraction", "Look 1: information fraction", "0.5"),
                      row("gs_look_2_fraction", "Look 2: information fraction", "1")};
    in.notes = {"The standard deviation is atypical."};
    in.references = {pooled_vezazez, pooled_ruda};
    in.reproducibility = {{"Engine", "2.0.1"}, {"Fingerprint", std::string(64, 'f')}};
    in.generated = "2026-10-01";
    in.navigator = {{"Outcome", "Continuous"}, {"Comparison", "Two groups"}};
    Estimand e;
    e.treatment = "Drug A versus placebo";
    e.population = "Adults with hypertension";
    e.endpoint = "Systolic pressure at 12 weeks";
    e.summary_measure = "Difference in means";
    in.estimand = e;
    PlanRecord p;
    p.endpoint_variable = "sbp_w12";
    p.endpoint_unit = "mmHg";
    p.arms = {"A", "placebo"};
    in.plan = p;
    in.scenario = ScenarioLine{"Pessimistic SD", false};
    DesignCurve c;
    c.axis_label = "Sample size per group (n)";
    c.quantity = CurveQuantity::power;
    // The results of make are dereferenced without a check, so these numbers must stay ones it
    // accepts.
    c.points = {*CurvePoint::make(10, 0.2), *CurvePoint::make(100, 0.95)};
    c.operating = *CurvePoint::make(64, 0.8);
    in.curve = c;
    DesignGrid g;
    // Two axis values and no cells: the table still gets a row for each value, and no cell counts
    // as refused.
    g.axis_a = {"sd", "Standard deviation (\u03c3)", {8, 10}};
    g.quantity_label = "Power";
    g.fingerprint = std::string(64, 'b');
    in.grid = g;
    in.seal = SealRows{std::string(64, 'c'), "2026-09-30T12:00:00Z", "seals/primary.json", true, true};
    return in;
}

inline ReportOptions all_options() {
    ReportOptions o;
    // Three worked examples, all three reproduced.
    o.evidence = ReportEvidence{"2.0.1", 3, 3};
    return o;
}

}  // namespace sorvelt::report::testing
