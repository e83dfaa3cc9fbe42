// "pharma-dose-escalation-crm": the published examples, the schema, the
// refusals in their order, the derived rows, the simulated rows on any
// number of threads, the size search up to its limit, and the sentence.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/crm/crm.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;
using reported_rows::row;

// Selections borrow their maps: an empty one that outlives them.
const IdMap<std::string> no_variants;

// Shared by all the tests below; what varies from test to test lives in Inputs.
const CrmKernel method;

// The bortezomib design of Cheung's Table 8.6, scenario 3.
struct Inputs {
    // With these values dose 3 is the true MTD, since its true probability 0.25 equals the target.
    // Tests change single entries of a fresh copy.
    IdMap<double> nums = {
        {"target_toxicity", 0.25}, {"prior_variance", 1.34}, {"doses", 5}, {"start_dose", 3}};
    IdMap<std::string> choices = {{"prior", "normal"},
                                  {"allocation_rule", "probability"},
                                  {"escalation_restrictions", "no_skipping"}};
    IdMap<std::vector<double>> vectors = {{"true_toxicity", {0.05, 0.05, 0.25, 0.45, 0.55}},
                                          {"skeleton", {0.05, 0.12, 0.25, 0.4, 0.55}}};
    IdMap<double> sizes = {{"participants", 20}};
    sim::Simulation simulation;

    // The fixed seed is what lets tests compare simulated values exactly. Tests that only ask
    // whether a run succeeds pass fewer replications.
    explicit Inputs(std::uint64_t replications = 2000) {
        simulation.spec.replications = replications;
        simulation.seed = 20261227;
    }
    // The context points at this object's simulation, so the Inputs must outlive it, and what one
    // run leaves there is visible to later calls made through the same Inputs.
    PowerContext context() { return {nums, choices, vectors, sizes, {}, &simulation}; }
    // The selection borrows the choices, so the result must not outlive this object.
    Values values() const { return {nums, vectors, Selection{no_variants, choices}}; }
    std::expected<double, ComputeError> power() { return method.power(context()); }
};

// NaN for an id that is not there. It equals nothing, so a comparison with a number fails, and
// isnan can be used to assert that a row was left out.
double derived(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& r : rows)
        if (r.id == id) return r.value;
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(CrmKernel, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("pharma-dose-escalation-crm", 35);
}

// Pins count, uniqueness and position of the examples: the set would come out smaller than 35 if
// two shared an id, and the checks by index fail if one is inserted or moved.
TEST(CrmKernel, TheExamplesListInItsOrderWithItsTexts) {
    const auto fixtures = method.fixtures();
    ASSERT_EQ(fixtures.size(), 35u);
    std::set<std::string> ids;
    for (const Fixture& f : fixtures)
        ids.insert(f.id);
    EXPECT_EQ(ids.size(), 35u);
    EXPECT_EQ(fixtures[0].id, "oquigley-1990-t3-1");
    EXPECT_EQ(fixtures[17].id, "cheung-chappell-2000-config1-n25");
    EXPECT_EQ(fixtures[18].id, "cheung-chappell-2000-config1-n48");
    EXPECT_EQ(fixtures[27].id, "cheung-2011-table-8.6-scenario1");
    EXPECT_EQ(fixtures[32].id, "cheung-2011-eq-7.1-bortezomib");
    EXPECT_EQ(fixtures[33].id, "ruda-2017-table-11.13-ter_expected_patients");
    EXPECT_EQ(fixtures[34].id, "ruda-2017-table-11.13-ter_expected_dlts");
    EXPECT_NE(fixtures[3].description.find("true DLT probabilities 0, 0, 0.04, 0.09, 0.25, 0.49"),
              std::string::npos);
    EXPECT_NE(fixtures[3].description.find("recommended in 66.5% of 200"), std::string::npos);
    EXPECT_NE(fixtures[1].description.find("recommended in 39.0% of 200"), std::string::npos);
    // Three standard deviations of a proportion of 0.445, about 0.106 in all.
    EXPECT_NEAR(fixtures[0].tolerance, 3 * std::sqrt(0.445 * 0.555 * 0.0051), 1e-15);
    // The same form at a proportion of 0.48, about 0.050, plus a flat 0.005.
    EXPECT_NEAR(fixtures[17].tolerance, 3 * std::sqrt(0.48 * 0.52 * 0.0011) + 0.005, 1e-15);
    EXPECT_EQ(fixtures[32].tolerance, 0);
    EXPECT_EQ(fixtures[33].tolerance, 0.05);
    // The labels x = -1.47 ... 0.42 give the skeleton of O'Quigley et al.
    const auto& skeleton = *fixtures[0].values.values.at("skeleton").if_vector();
    // (tanh(-1.47) + 1) / 2 is 0.05021, so the four-decimal figure is matched to half a unit in
    // its last place; the label 0 gives 0.5 with no rounding, hence the exact comparison below.
    EXPECT_NEAR(skeleton[0], 0.0502, 5e-5);
    EXPECT_EQ(skeleton[4], 0.5);
}

TEST(CrmKernel, TheSchemaReadsNoLevelAndStopsAt256) {
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Compares the whole list, so adding, dropping or moving a parameter fails here.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"power_target", "target_toxicity", "doses", "true_toxicity",
                                        "skeleton", "start_dose", "prior", "prior_variance",
                                        "allocation_rule", "escalation_restrictions"}));
    EXPECT_EQ(s.params[0].label, "Target probability of correct selection");
    // Starts at 1 because the power target, checked just above, is not held to these rules.
    for (std::size_t i = 1; i < s.params.size(); ++i) {
        EXPECT_TRUE(s.params[i].required) << s.params[i].id;
        EXPECT_FALSE(s.params[i].advanced) << s.params[i].id;
        EXPECT_FALSE(s.params[i].expert_label) << s.params[i].id;
    }
    EXPECT_FALSE(method.reads_alpha());
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    EXPECT_EQ(method.size_search({}), SizeSearch::monte_carlo);
    Inputs in;
    const auto limit = method.size_limit(in.context(), "participants");
    // The limit belongs to the participants axis alone; another axis name yields none.
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->value, 256);
    EXPECT_FALSE(method.size_limit(in.context(), "other"));
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[0].available);
    EXPECT_TRUE(s.targets[1].available);
    // Only the first two of the six targets are on offer.
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_FALSE(s.targets[i].available);
    // Labels are rendered in the language of the enclosing scope, so the scope must exist before
    // they are compared with English text.
    const i18n::Scope english(i18n::Lang::En);
    EXPECT_EQ(method.power_words()->label, "Probability of correct selection");
    EXPECT_EQ(method.power_words()->phrase, "the probability of correct selection");
}

// Most cases break two things at once; the parameter named in the error then shows which check
// comes first. Sizes are checked before vectors, the target before the tie between doses, and the
// tie before the prior variance.
TEST(CrmKernel, PowerRefusesInOrder) {
    const i18n::Scope english(i18n::Lang::En);
    // The change is applied to a fresh set of valid inputs. A prefix is enough for the reason, as
    // some messages go on to quote the offending value.
    struct Case {
        std::function<void(Inputs&)> change;
        std::string param;
        std::string reason;  // a prefix; empty for a missing parameter
    };
    const std::vector<Case> cases = {
        {[](Inputs& in) {
             in.sizes.clear();
             in.vectors.clear();
         },
         "participants", ""},
        {[](Inputs& in) {
             // One above the cap, with the vectors gone too: the size must be the one reported.
             in.sizes["participants"] = 257;
             in.vectors.clear();
         },
         "participants", "the simulation runs trials of up to 256 patients"},
        {[](Inputs& in) {
             // Refused although it would round to one patient, so the bound applies to the number
             // as entered.
             in.sizes["participants"] = 0.6;
             in.vectors.clear();
         },
         "participants", "at least one patient is required"},
        {[](Inputs& in) {
             in.vectors.erase("true_toxicity");
             in.vectors.erase("skeleton");
         },
         "true_toxicity", ""},
        {[](Inputs& in) {
             in.vectors.erase("skeleton");
             in.nums.erase("target_toxicity");
         },
         "skeleton", ""},
        {[](Inputs& in) {
             // The scenario is tied as well, both doses having the same probability, yet the
             // target outside (0, 1) is what must be named.
             in.nums["target_toxicity"] = 0;
             in.vectors["true_toxicity"] = {0.25, 0.25};
         },
         "target_toxicity", "the target DLT probability must lie strictly between 0 and 1"},
        {[](Inputs& in) {
             // Doses 2 and 3 both lie 0.10 from the target 0.25, so no single dose is the MTD. The
             // missing variance must not be reported ahead of that.
             in.vectors["true_toxicity"] = {0.05, 0.15, 0.35, 0.5, 0.6};
             in.nums.erase("prior_variance");
         },
         "true_toxicity", "doses 2 and 3 are equally close to the target 0.25"},
        {[](Inputs& in) { in.nums.erase("prior_variance"); }, "prior_variance", ""},
        {[](Inputs& in) { in.nums["prior_variance"] = 9.0001; }, "prior_variance",
         "the prior variance of the model's log-parameter must lie in (0, 9]; got 9.0001"},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, so no change carries over to the next.
        Inputs in;
        c.change(in);
        const auto got = in.power();
        ASSERT_FALSE(got) << c.param;
        EXPECT_EQ(param_of(got.error()), c.param);
        // For a missing parameter the whole error is compared, not only its parameter name.
        if (c.reason.empty()) {
            EXPECT_EQ(got.error(), ComputeError::missing_parameter(c.param));
        } else {
            EXPECT_TRUE(reason_of(got.error()).starts_with(c.reason)) << reason_of(got.error());
        }
    }
    // The exponential prior reads no variance, absent or out of range.
    for (const std::optional<double> v : {std::optional<double>(), std::optional<double>(20)}) {
        // Success is all that matters here, so 200 replications do. Building the design directly
        // must accept these inputs just as the power run does.
        Inputs in(200);
        in.choices["prior"] = "exponential";
        if (v) {
            in.nums["prior_variance"] = *v;
        } else {
            in.nums.erase("prior_variance");
        }
        EXPECT_TRUE(in.power());
        EXPECT_TRUE(crm::design(in.context(), 20));
    }
    // 256 patients are simulated.
    Inputs in(200);
    // The cap itself is admitted; 257 is refused above.
    in.sizes["participants"] = 256;
    EXPECT_TRUE(in.power());
}

TEST(CrmKernel, DerivedRowsAtTheDefaultsAndBeyond) {
    // The schema's defaults: θ 0.25, K 5, the truth 0.05 … 0.85, start 3.
    Inputs in;
    in.vectors["true_toxicity"] = {0.05, 0.25, 0.45, 0.65, 0.85};
    in.vectors["skeleton"] = {0.05, 0.175, 0.3, 0.425, 0.55};
    auto rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].id, "true_mtd");
    // The second dose has a true probability of exactly 0.25, the target, so the MTD is dose 2,
    // counted from 1.
    EXPECT_EQ(rows[0].value, 2);
    EXPECT_EQ(rows[1].value, 0.25);
    EXPECT_EQ(rows[2].id, "cheung_minimum_size");
    // Here 2/0.25 + 2 * 5 = 18.
    EXPECT_EQ(rows[2].value, 18);
    EXPECT_EQ(rows[3].id, "ter_correct_selection");
    EXPECT_EQ(rows[8].id, "ster_expected_dlts");
    // θ 0.2 and six doses: 2/0.2 + 12 = 22, so 23.
    in.nums["target_toxicity"] = 0.2;
    in.vectors["true_toxicity"] = {0.05, 0.1, 0.2, 0.3, 0.5, 0.7};
    in.vectors["skeleton"] = {0.05, 0.1, 0.2, 0.3, 0.5, 0.7};
    EXPECT_EQ(derived(method.derived_extras(in.values(), {}), "cheung_minimum_size"), 23);
    // A θ so small that 2/θ overflows leaves the row out rather than
    // reporting an infinite size.
    in.nums["target_toxicity"] = 5e-324;
    rows = method.derived_extras(in.values(), {});
    EXPECT_EQ(rows.size(), 8u);
    // Together with the count falling from nine to eight, this shows that the minimum size is the
    // one row dropped.
    EXPECT_TRUE(std::isnan(derived(rows, "cheung_minimum_size")));
    for (const DerivedExtra& r : rows)
        EXPECT_TRUE(std::isfinite(r.value)) << r.id;
    // A tied scenario: no rows, no simulated rows, and power refuses.
    in.nums["target_toxicity"] = 0.25;
    // Doses 2 and 3 are each 0.10 away from 0.25. The skeleton still has six entries from the step
    // above, so the lengths agree and the tie is what empties the rows.
    in.vectors["true_toxicity"] = {0.05, 0.15, 0.35, 0.5, 0.6, 0.7};
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    EXPECT_TRUE(method.simulated_extras(in.context()).empty());
    EXPECT_FALSE(in.power());
}

// Checks that results depend on the seed and not on how trials are shared among threads.
TEST(CrmKernel, SimulatedRowsAndPowerAreTheSameOnOneAndEightThreads) {
    std::vector<double> powers;
    std::vector<std::vector<SimulatedRow>> extras;
    for (const int threads : {1, 8}) {
        // The cap holds while this object lives, so it must be declared before the runs; it ends
        // with the iteration.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        // New inputs for each thread count: with shared ones the second pass could read what the
        // first had kept.
        Inputs in(3000);
        powers.push_back(*in.power());
        // Called after power on the same inputs, so that it goes through the kept counters; the
        // fresh inputs further down take the other route.
        extras.push_back(method.simulated_extras(in.context()));
    }
    // Exact equality on purpose: a sum that depended on the order of the threads would already
    // fail in its last digits.
    EXPECT_EQ(powers[0], powers[1]);
    // With five doses, rows 0 to 4 are selection probabilities and rows 5 to 9 mean patients per
    // dose; the expected DLT count sits at 15.
    ASSERT_EQ(extras[0].size(), 18u);
    EXPECT_EQ(extras[0], extras[1]);
    // The rows read the counters the power run kept: the same as running
    // the same trials again without it.
    Inputs fresh(3000);
    // No power run has been made on these inputs, so the rows have to simulate for themselves and
    // must still agree to the last bit.
    EXPECT_EQ(method.simulated_extras(fresh.context()), extras[0]);
    // Selection sums to 1, patients to N; the correct selection is the power.
    double selected = 0;
    double patients = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        selected += extras[0][i].value;
        patients += extras[0][5 + i].value;
    }
    EXPECT_NEAR(selected, 1, 1e-12);
    EXPECT_NEAR(patients, 20, 1e-12);
    // Index 2 is dose 3, the true MTD of the default scenario.
    EXPECT_EQ(extras[0][2].value, powers[0]);
    EXPECT_EQ(extras[0][15].id, "expected_dlts");
    // Without a size or a simulation the rows are left out.
    Inputs none;
    none.sizes.clear();
    EXPECT_TRUE(method.simulated_extras(none.context()).empty());
}

TEST(CrmKernel, TheSizeSearchFindsATrialAndStopsAtTheCap) {
    const i18n::Scope english(i18n::Lang::En);
    Inputs in;
    const SizeAxis axis = method.schema().size_axes.front();
    // Captures the inputs by reference and rebuilds the evaluation on each call, so the truth
    // changed before the second call is the one searched.
    const auto solve = [&](double target) {
        const engine::Evaluation at{method, in.nums, in.choices,     in.vectors,
                                    1.0,    {},      &in.simulation, nullptr};
        return engine::solve_size(at, target, {}, axis, "sample_size");
    };
    const auto found = solve(0.6);
    ASSERT_TRUE(found) << found.error().text();
    // A bracket instead of one number, since the size found comes out of a simulation.
    EXPECT_GE(found->whole, 8);
    EXPECT_LE(found->whole, 40);
    // The PCS at the size found reaches the target on the full budget.
    in.sizes["participants"] = static_cast<double>(found->whole);
    EXPECT_GE(*in.power(), 0.6);
    // Doses this close together are not told apart by 256 patients: the
    // search ends on the cap, which it names with the method's reason (the
    // size is what is searched, not an entry to refuse).
    in.vectors["true_toxicity"] = {0.2, 0.22, 0.245, 0.27, 0.3};
    const auto capped = solve(0.95);
    ASSERT_FALSE(capped);
    // Null when the error is of another kind; the assertion then stops the test before the pointer
    // is used.
    const auto* missed = std::get_if<ComputeError::NoSolution>(&capped.error().kind);
    ASSERT_NE(missed, nullptr) << capped.error().text();
    EXPECT_EQ(missed->target, "sample_size");
    EXPECT_TRUE(missed->detail.starts_with(
        "the simulated power does not reach the target by 256, the largest size the design "
        "admits: the simulation runs trials of up to 256 patients"))
        << missed->detail;
}

// Copies the maps, so the result does not depend on the inputs it was made from.
CanonicalSet canonical(const Inputs& in) {
    CanonicalSet values;
    values.nums = in.nums;
    values.choices = in.choices;
    values.vectors = in.vectors;
    return values;
}

TEST(CrmKernel, TheSentenceInBothLanguages) {
    const Inputs in;
    // Rows built with no number carry only display text, and the last two only a number. Keep
    // those two last: the shorter variant below is made by cutting them off.
    const std::vector<AssumptionRow> rows = {
        row("doses", 5, "5"),
        row("start_dose", 3, "3"),
        row("skeleton", std::nullopt, "0.05, 0.12, 0.25, 0.4, 0.55"),
        row("target_toxicity", 0.25, "0.25"),
        row("prior_variance", 1.34, "1.34"),
        row("true_toxicity", std::nullopt, "0.05, 0.05, 0.25, 0.45, 0.55"),
        row("true_mtd", 3, "3"),
        row("ter_correct_selection", 0.4312),
        row("ter_expected_patients", 13.04),
    };
    const Reported reported{Selection{no_variants, in.choices}, rows};
    {
        // Held in its own block so that the English scope has ended before the French one begins.
        const i18n::Scope english(i18n::Lang::En);
        EXPECT_EQ(
            method.justification(canonical(in), contract_inputs::solved("participants", 20, 24),
                                 reported, 0.58),
            "A continual reassessment method with 20 patients (24 enrolled after dropout "
            "inflation), treated one at a time at 5 dose levels from level 3, each at the dose "
            "whose estimated DLT probability is closest to the target, never skipping a dose when "
            "escalating nor escalating straight after a toxicity — a one-parameter power model on "
            "the initial guesses 0.05, 0.12, 0.25, 0.4, 0.55, with a normal prior of variance 1.34 "
            "on its log-parameter (Cheung 2011), and a target DLT probability of 0.25 — recommends "
            "the true maximum tolerated dose (level 3) with probability 58.0% when the true DLT "
            "probabilities are 0.05, 0.05, 0.25, 0.45, 0.55. A 3+3 design without de-escalation at "
            "the same doses would declare it with probability 43.1% and treat 13.0 patients on "
            "average (Dod & Shih 2001; Ruda, Vodi, Vazu & Zodovazozo 2017, §11.6).");
        // The other prior and rule, no restriction, no benchmark, no dropout.
        IdMap<std::string> choices = {{"prior", "exponential"},
                                      {"allocation_rule", "tanh_dose"},
                                      {"escalation_restrictions", "none"}};
        // Without the 3+3 rows the benchmark clause is empty, so the sentence must end right after
        // the true probabilities.
        const std::vector<AssumptionRow> fewer(rows.begin(), rows.end() - 2);
        // The selection borrows the choices, which is why they are a named variable and not a
        // temporary.
        const Reported bare{Selection{no_variants, choices}, fewer};
        // The canonical values still say normal prior, probability rule and no skipping; the text
        // must follow the reported choices instead. Only an analysed size is given, so the
        // enrolment clause must vanish too.
        const std::string s = method.justification(
            canonical(in), contract_inputs::solved("participants", 20), bare, 0.5);
        EXPECT_NE(s.find("with 20 patients, treated one at a time"), std::string::npos);
        EXPECT_NE(s.find("each at the dose whose hyperbolic-tangent label is closest to the "
                         "model's estimate of the MTD — a one-parameter"),
                  std::string::npos);
        EXPECT_NE(s.find("with an exponential prior on its parameter (O'Quigley, Pepe & Fisher "
                         "1990),"),
                  std::string::npos);
        EXPECT_TRUE(s.ends_with("0.05, 0.05, 0.25, 0.45, 0.55."));
    }
    const i18n::Scope french(i18n::Lang::Fr);
    const std::string s = method.justification(
        canonical(in), contract_inputs::solved("participants", 20, 24), reported, 0.58);
    // The opening words suffice to show that both the main template and the enrolment clause
    // inside it were translated.
    EXPECT_TRUE(s.starts_with("Une méthode de réévaluation continue avec 20 patients (24 inclus"))
        << s;
    (void)method.derived_extras(in.values(), {});
    french_texts::localized_and_checked(method);
    french_texts::expect_no_missing_keys("methods.pharma.dose_finding");
}

}  // namespace
}  // namespace sorvelt::pharma
