// "pharma-dose-escalation-crm-formula": the published examples, the sizes
// and accuracies at the defaults with and without the correction, the
// refusals, the calibration warnings, an accuracy that is never NaN, the
// derived rows and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/pharma/crm_formula/crm_formula.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;
using crm_formula::Configuration;

// Tests the method through its public interface, and the formula's Configuration directly where
// extreme inputs matter. Cases start from defaults(), change an entry or two and look at the
// result, the refusal, the warnings or the derived rows. The shared method is const and the inputs
// are rebuilt for each test, so the tests do not depend on their order. Tests that compare wording
// first open a language scope.
const CrmFormula method;

// These inputs are the published five-dose example, whose accuracy at 32 patients is 0.60137. They
// are returned by value, so a test may alter its copy freely.
contract_inputs::Inputs defaults(double n = 32) {
    contract_inputs::Inputs in;
    in.nums = {{"target_toxicity", 0.25}, {"doses", 5}, {"odds_ratio", 1.8}};
    in.choices = {{"continuity_correction", "with"}};
    in.sizes = {{"participants", n}};
    return in;
}

TEST(CrmFormula, PublishedExamplesReproduce) {
    // Twelve is two fixtures for each of the six published rows; adding a row changes this count
    // and the last index below.
    catalogue_checks::expect_examples_reproduced("pharma-dose-escalation-crm-formula", 12);
    const auto fixtures = method.fixtures();
    EXPECT_EQ(fixtures[0].id, "pass-108-ex1-k4-size");
    EXPECT_EQ(fixtures[0].description,
              "Example 1: A 0.6, K 4, T 0.25, OR 1.8, continuity correction => N 27 (actual A "
              "0.60068)");
    EXPECT_EQ(fixtures[11].id, "pass-108-ex2-k5-accuracy");
}

TEST(CrmFormula, TheDefaultsWithAndWithoutTheCorrection) {
    struct Case {
        bool corrected;
        double n;
        double accuracy;  // to 1e-4
    };
    // Each pair straddles the target of 0.6, which fixes the sizes searched for below: 31 patients
    // give 0.5962 and 32 give 0.60137, so 32 is the least with the correction; without it 32 fall
    // short at 0.5980 and 33 reach 0.6031.
    const std::vector<Case> cases = {
        {true, 31, 0.5962}, {true, 32, 0.60137}, {false, 32, 0.5980}, {false, 33, 0.6031}};
    for (const Case& c : cases) {
        auto in = defaults(c.n);
        if (!c.corrected) in.choices["continuity_correction"] = "without";
        EXPECT_NEAR(*method.power(in.context()), c.accuracy, 1e-4) << c.corrected << " " << c.n;
    }
    auto in = defaults();
    EXPECT_EQ(*in.solve(method, 0.6), 32);
    in.choices["continuity_correction"] = "without";
    EXPECT_EQ(*in.solve(method, 0.6), 33);
    // Absent, the correction applies.
    in.choices.clear();
    EXPECT_EQ(*in.solve(method, 0.6), 32);
}

TEST(CrmFormula, RefusalsAndTheDosesRounded) {
    // The reasons are compared word for word, so the language is pinned for the whole test.
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        std::string id;
        double value;
        std::string reason;
    };
    // 1.6 doses would round to 2 and still be refused: the bound applies to the value before
    // rounding. Infinity is refused with the same text as too few doses, and the two values of 1
    // are the excluded ends themselves.
    const std::vector<Case> cases = {
        {"target_toxicity", 1.0,
         "the target DLT probability must lie strictly between 0 and 1; got 1"},
        {"doses", 1.6, "at least two doses are needed to select among"},
        {"doses", std::numeric_limits<double>::infinity(),
         "at least two doses are needed to select among"},
        {"odds_ratio", 1.0,
         "the odds ratio of toxicity between adjacent doses must exceed 1 — the doses must differ "
         "— and be finite; got 1"},
    };
    for (const Case& c : cases) {
        auto in = defaults();
        in.nums[c.id] = c.value;
        const auto got = method.power(in.context());
        ASSERT_FALSE(got) << c.id;
        EXPECT_EQ(param_of(got.error()), c.id);
        EXPECT_EQ(reason_of(got.error()), c.reason);
        // On refused inputs the warnings and derived rows come back empty; the error is reported
        // by power alone.
        EXPECT_TRUE(method.warnings(in.context()).empty());
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
    }
    auto in = defaults();
    // 2.4 passes the bound and is rounded to 2, and the warning quotes the rounded 2. It is the
    // only warning because T, OR and the 32 patients are all within their ranges.
    in.nums["doses"] = 2.4;
    const auto two = crm_formula::configuration(in.nums, in.choices);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->doses, 2);
    const auto warned = method.warnings(in.context());
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].param_id, "doses");
    EXPECT_EQ(warned[0].code, "outside_calibration");
    EXPECT_EQ(warned[0].message,
              "2 is outside the range 4 to 8 over which Cheung fitted the formula to simulated "
              "trials; the accuracy there is an extrapolation — simulate the design (the "
              "simulated CRM method) before relying on it");
    // The doses are still 2.4, which is admissible, so the missing odds ratio is the only thing
    // left to refuse.
    in.nums.erase("odds_ratio");
    EXPECT_EQ(method.power(in.context()).error(), ComputeError::missing_parameter("odds_ratio"));
}

TEST(CrmFormula, CalibrationWarningsAndTheSizeCap) {
    const i18n::Scope english(i18n::Lang::En);
    auto in = defaults(32);
    EXPECT_TRUE(method.warnings(in.context()).empty());
    // Both values lie just outside, 0.35 above 0.3 and 61 above 60, yet the accuracy is still
    // computed: leaving the calibrated range warns and does not refuse. The parameter's warning
    // comes before the size's.
    in.nums["target_toxicity"] = 0.35;
    in.sizes["participants"] = 61;
    ASSERT_TRUE(method.power(in.context()));
    const auto warned = method.warnings(in.context());
    ASSERT_EQ(warned.size(), 2u);
    EXPECT_EQ(warned[0].param_id, "target_toxicity");
    EXPECT_EQ(warned[1].param_id, "participants");
    // Within 1e-12 of an end is inside.
    in = defaults(60 + 1e-13);
    in.nums["odds_ratio"] = 2.5 + 1e-13;
    EXPECT_TRUE(method.warnings(in.context()).empty());

    in = defaults(1024);
    EXPECT_TRUE(method.power(in.context()));
    // One patient past the cap is a refusal, where 61 was only a warning.
    in.sizes["participants"] = 1025;
    const auto beyond = method.power(in.context());
    ASSERT_FALSE(beyond);
    EXPECT_EQ(reason_of(beyond.error()),
              "the formula is evaluated up to 1024 patients, far beyond the 9 to 60 at which its "
              "author validated it; a target accuracy it does not reach by then is out of its "
              "reach (asked at 1025)");
    // The accuracy grows with the size: its highest within the formula's
    // range is at 1024, the ceiling a target above is refused at.
    const double top = *method.power(defaults(1024).context());
    // The context here holds 32 patients, so the ceiling must not depend on the size it is given.
    // It is compared exactly, as the very value power returns at 1,024.
    const auto ceiling = method.power_ceiling(defaults().context(), "participants");
    ASSERT_TRUE(ceiling);
    EXPECT_EQ(ceiling->value, top);
    EXPECT_EQ(ceiling->message,
              "the formula is evaluated up to 1024 patients, far beyond the 9 to 60 at which its "
              "author validated it");
    // There is no ceiling along an axis that is not the trial's size.
    EXPECT_FALSE(method.power_ceiling(defaults().context(), "doses"));
}

TEST(CrmFormula, TheAccuracyIsNeverNaN) {
    // A benchmark below zero at 2 patients with the correction and a target
    // near 1: the accuracy is 0, not NaN, and the search still runs.
    const Configuration steep{0.968, 20, 4.08, true};
    EXPECT_LE(steep.benchmark(2), 1);
    EXPECT_GE(steep.benchmark(2), 0);
    EXPECT_EQ(steep.accuracy(2), 0);
    // The grid crosses 7 × 3 × 5 × 5 × 2 = 1,050 configurations, many far outside the calibrated
    // ranges, and Configuration is built directly so that no input check stands in the way.
    for (const double t : {0.001, 0.05, 0.25, 0.5, 0.9, 0.968, 0.999}) {
        for (const double k : {2.0, 5.0, 20.0}) {
            for (const double r : {1.0001, 1.8, 4.08, 50.0, 1e6}) {
                for (const double n : {1.0, 2.0, 9.0, 60.0, 1024.0}) {
                    for (const bool corrected : {true, false}) {
                        const Configuration c{t, k, r, corrected};
                        const double a = c.accuracy(n);
                        // NaN fails both comparisons, so this range check also catches it.
                        EXPECT_TRUE(a >= 0 && a <= 1) << t << " " << k << " " << r << " " << n;
                        const double b = c.benchmark(n);
                        EXPECT_TRUE(b >= 0 && b <= 1) << t << " " << k << " " << r << " " << n;
                    }
                }
            }
        }
    }
    // A complement that underflows (far past the 1,024 patients the method
    // admits) is an accuracy of 1.
    EXPECT_EQ(Configuration({0.5, 2, 50, false}).accuracy(1e6), 1);
}

TEST(CrmFormula, DerivedRows) {
    auto in = defaults(32);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    // With T·OR = 0.45 the rows are 0.25/1.6 = 0.15625 and 0.45/1.2 = 0.375, the dose below the
    // MTD first.
    EXPECT_NEAR(rows[0].value, 0.25 / (0.25 + 1.8 - 0.45), 1e-15);
    EXPECT_NEAR(rows[1].value, 0.45 / (0.75 + 0.45), 1e-15);
    EXPECT_EQ(rows[2].id, "benchmark_accuracy");
    // The benchmark's accuracy needs a number of patients, so without a size only the two toxicity
    // rows remain.
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 2u);
}

TEST(CrmFormula, TheSentenceInBothLanguages) {
    using reported_rows::row;
    CanonicalSet values;
    values.nums = {{"target_toxicity", 0.25}, {"doses", 5}, {"odds_ratio", 1.8}};
    const std::vector<AssumptionRow> rows = {
        row("doses", 5, "5"), row("target_toxicity", 0.25, "0.25"), row("odds_ratio", 1.8, "1.8")};
    // Selection takes the choices as its second member, so the empty map there stands for an
    // unstated correction and must read as "with".
    const IdMap<std::string> without = {{"continuity_correction", "without"}};
    const IdMap<std::string> none;
    {
        // The inner block ends the English scope before the French one is opened.
        const i18n::Scope english(i18n::Lang::En);
        EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 32),
                                       Reported{Selection{none, none}, rows}, 0.60137),
                  "A continual reassessment method with 32 patients selects the maximum tolerated "
                  "dose among 5 dose levels with an estimated probability of 60.1% (its "
                  "accuracy) when the target DLT probability is 0.25 and the odds of toxicity "
                  "rise by a factor of 1.8 from each dose to the next, by Cheung's (2013) "
                  "closed-form approximation with continuity correction, as PASS computes it.");
        // The third argument of solved is the recruited size; leaving it out, as above, drops the
        // enrolment clause.
        const std::string s =
            method.justification(values, contract_inputs::solved("participants", 33, 37),
                                 Reported{Selection{none, without}, rows}, 0.6031);
        EXPECT_NE(s.find("33 patients (37 enrolled after dropout inflation) selects"),
                  std::string::npos);
        EXPECT_NE(s.find("approximation without continuity"), std::string::npos);
    }
    const i18n::Scope french(i18n::Lang::Fr);
    const std::string s =
        method.justification(values, contract_inputs::solved("participants", 33, 37),
                             Reported{Selection{none, none}, rows}, 0.6);
    EXPECT_TRUE(s.starts_with("Une méthode de réévaluation continue avec 33 patients (37 inclus"));
    // The calls from here on are made under French for the texts they produce, and their results
    // are dropped. They go through the refusals for too few doses, a size past 1,024, T outside
    // its range and OR below 1, then the size warning at 70, the derived rows and the uncorrected
    // sentence.
    auto in = defaults(70);
    in.nums["doses"] = 1;
    (void)method.power(in.context());
    (void)method.power(defaults(2000).context());
    (void)method.warnings(defaults(70).context());
    (void)method.derived_extras(defaults().values(), defaults().sizes);
    in = defaults();
    // The inputs are reset before each bad value, since an earlier one left in place could be
    // refused first and hide this message.
    in.nums["target_toxicity"] = 2;
    (void)method.power(in.context());
    in = defaults();
    in.nums["odds_ratio"] = 0.5;
    (void)method.power(in.context());
    (void)method.justification(values, contract_inputs::solved("participants", 33),
                               Reported{Selection{none, without}, rows}, 0.6);
    // This has to stay last, after the calls above and while the French scope is still open.
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::pharma
