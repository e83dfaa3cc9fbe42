// The two-stage bioequivalence method through its contract and the
// catalogue: the power refused without a stage-1 size, the ceiling on and
// beyond a limit, the warnings at their boundaries, the rule's rows, the
// conversions, the sentence with its clauses in English and French, the same
// seeded result on one thread and on the pool, and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/i18n/arg.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/two_stage_be/two_stage_be.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/thread_counts.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Exercises one shared, constant method object, mostly by calling its contract directly on
// hand-built canonical inputs, and in the last tests through the catalogue's facade with raw
// requests. The direct tests start from one valid base input and change single entries of a copy,
// so a changed result can be put down to that entry. The sentence test switches the language to
// French halfway, so its English comparisons have to come first.
const TwoStageBe method;
constexpr std::string_view axis = "stage_1_per_sequence";

// Builds the canonical inputs of a study at method C's published levels, the base that the tests
// alter. The ratio and CV are converted to the log scale here, because the contract reads
// log_ratio and sd_log: a CV of 0.3 becomes sqrt(ln 1.09) = 0.2936. Tests of method B overwrite
// the choice afterwards.
Inputs potvin_c(double n1, double ratio = 0.95, double cv = 0.3) {
    Inputs in;
    in.nums = {{"be_limit", 1.25},
               {"planning_ratio", 0.95},
               {"rule_power", 0.8},
               {"alpha", 0.05},
               {"alpha_stage_1", 0.0294},
               {"alpha_stage_2", 0.0294},
               {"log_ratio", std::log(ratio)},
               {"sd_log", std::sqrt(std::log1p(cv * cv))}};
    in.choices = {{"method", "potvin_c"}};
    in.sizes = {{std::string(axis), n1}};
    return in;
}

// Keeps the codes in the order the method gives them, so comparing with a list checks their number
// and order as well as their presence.
std::vector<std::string> warning_codes(const Inputs& in) {
    std::vector<std::string> codes;
    for (const Warning& w : method.warnings(in.context()))
        codes.push_back(w.code);
    return codes;
}

// Only the power is refused when the size is absent. The warnings and the simulated extras are
// asked on the same inputs and have to come back empty instead of failing.
TEST(TwoStageBe, PowerNeedsTheStageOneSize) {
    Inputs in = potvin_c(12);
    in.sizes.clear();
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing stage_1_per_sequence");
    EXPECT_TRUE(method.warnings(in.context()).empty());
    EXPECT_TRUE(method.simulated_extras(in.context()).empty());
}

TEST(TwoStageBe, CeilingIsTheTypeOneErrorOnALimitAndZeroBeyond) {
    struct Case {
        std::string method;
        double ratio;
        std::optional<double> ceiling;
    };
    // On a limit the ceiling is the level of the scheme: the overall 0.05 for method C, whose
    // interim test may use it, and the stage level 0.0294 for method B. Beyond a limit it is 0,
    // and strictly inside, as at 1.2, there is no ceiling. The ratios 0.8 and 0.75 try the lower
    // side, 0.8 being 1/1.25.
    for (const Case& c :
         {Case{"potvin_c", 1.25, 0.05}, Case{"potvin_b", 0.8, 0.0294}, Case{"potvin_c", 1.3, 0.0},
          Case{"potvin_b", 0.75, 0.0}, Case{"potvin_c", 1.2, std::nullopt}}) {
        Inputs in = potvin_c(12, c.ratio);
        in.choices["method"] = c.method;
        const auto note = method.power_ceiling(in.context(), axis);
        ASSERT_EQ(note.has_value(), c.ceiling.has_value()) << c.method << " " << c.ratio;
        if (note) {
            EXPECT_NEAR(note->value, *c.ceiling, 1e-15) << c.method << " " << c.ratio;
        }
    }
    // The ratio is on the limit, yet no ceiling is given for a size axis other than this method's
    // own.
    EXPECT_FALSE(method.power_ceiling(potvin_c(12, 1.25).context(), "participants"));
}

TEST(TwoStageBe, WarnsOutsideTheSimulatedSizesCvsAndSettings) {
    struct Case {
        double n1, cv;
        std::vector<std::string> codes;
    };
    // The ranges include their ends: 6 and 30 per sequence and CVs of 0.1 and 1.0 pass without a
    // warning. The inputs hold only sd_log, so a CV at an end has gone through the log scale, and
    // rounding on the way back must not push it outside.
    for (const Case& c :
         {Case{6, 0.3, {}}, Case{30, 0.3, {}}, Case{5, 0.3, {"stage_1_outside_simulated"}},
          Case{31, 0.3, {"stage_1_outside_simulated"}}, Case{12, 0.1, {}}, Case{12, 1.0, {}},
          Case{12, 0.0999, {"cv_outside_simulated"}}, Case{12, 1.01, {"cv_outside_simulated"}}}) {
        EXPECT_EQ(warning_codes(potvin_c(c.n1, 0.95, c.cv)), c.codes) << c.n1 << " " << c.cv;
    }
    // The levels stay at 0.0294 while the assumed ratio moves to 0.9, a pair that matches no
    // published setting. The size and CV remain in range, so this is the only warning.
    Inputs montague = potvin_c(12);
    montague.nums["planning_ratio"] = 0.9;
    EXPECT_EQ(warning_codes(montague), std::vector<std::string>{"unpublished_setting"});
}

TEST(TwoStageBe, RuleRowsAtTheEnteredCv) {
    // Potvin's Example 1 under method B: interim power 75.6%, a total of 14.
    Inputs in = potvin_c(6);
    in.choices["method"] = "potvin_b";
    in.nums["sd_log"] = std::sqrt(0.020977);
    std::vector<std::string> ids;
    // The order of the ids matters as well, since the checks below read rows by their position.
    for (const DerivedExtra& row : method.derived_extras(in.values(), in.sizes))
        ids.push_back(row.id);
    EXPECT_EQ(
        ids, (std::vector<std::string>{"be_limit_lower", "single_stage_total", "stage_1_total",
                                       "interim_cv_threshold", "interim_power_at_cv", "total_at_cv",
                                       "planned_power_at_total"}));
    // Under method C the interim power reaches 84.1%: no stage-2 rows.
    in.choices["method"] = "potvin_c";
    // Method C takes its interim power at 0.05 instead of 0.0294, which lifts it above the target
    // of 0.8, so no second stage follows and the last two of the seven rows drop out. Row 4 is the
    // interim power, and row 2 the stage-1 total of 2 × 6 = 12.
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NEAR(rows[4].value, 0.841, 0.0005);
    EXPECT_EQ(rows[2].value, 12);
    // Without a size the rows that rest on stage 1 cannot be formed, and two remain.
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 2u);
}

TEST(TwoStageBe, ConvertsTheCvAndRefusesOtherTargets) {
    Inputs in;
    in.nums = {{"cv", 0.3}};
    // The expected SD is sqrt(ln(1 + 0.3²)), and the way back has to return the CV of 0.3 to
    // within rounding.
    const double sd = *method.to_canonical("spread", "cv", in.values()).value();
    EXPECT_NEAR(sd, std::sqrt(std::log(1.09)), 1e-16);
    in.nums = {{"sd_log", sd}};
    EXPECT_NEAR(method.from_canonical("spread", "cv", in.values())->front().value, 0.3, 1e-15);
    EXPECT_FALSE(method.to_canonical("spread", "paired", in.values()));
    // Walks every target in the schema, so a target made available besides the sample size and the
    // power would fail here.
    for (const TargetAvailability& t : method.schema().targets) {
        const bool offered =
            t.target == InferenceTarget::sample_size || t.target == InferenceTarget::power;
        EXPECT_EQ(t.available, offered);
    }
}

TEST(TwoStageBe, SentenceNamesTheSchemeTheSettingAndTheTypeOneError) {
    CanonicalSet values;
    values.nums = potvin_c(12, 1.25).nums;
    IdMap<std::string> variants;
    IdMap<std::string> choices = {{"method", "potvin_c"}};
    const Reported reported{Selection{variants, choices}, {}, InferenceTarget::power};
    const std::string text =
        method.justification(values, contract_inputs::solved(axis, 12, 14), reported, 0.0495);
    EXPECT_EQ(text,
              "A two-stage 2×2 crossover bioequivalence study by Potvin et al.'s method C (2008): "
              "stage 1 is tested at 0.05 if its interim power reaches 0.8, and the study stops, or "
              "else at 0.0294, and the study stops if it passes; otherwise a second stage is sized "
              "from stage 1's variance for a power of 0.8 at an assumed ratio of 0.95 and the "
              "pooled data are tested at 0.0294. With a first stage of 12 participants per "
              "sequence (14 recruited per sequence after dropout inflation), 24 in all, it "
              "concludes bioequivalence (limits 0.8 to 1.25) with a probability of 5.0% when the "
              "true ratio of geometric means is 1.25 and the within-subject coefficient of "
              "variation is 0.3. These are Potvin et al.'s (2008) method C levels, their method "
              "of choice, whose type I error they found at most 0.0510. With the true ratio on a "
              "limit, this probability is the procedure's type I error.");
    // An assumed ratio of 0.9 at these levels is not a published setting, so the passage starting
    // "These are" has to vanish. The true ratio moves inside the limits, and the sample-size
    // target below changes the wording to "It needs".
    values.nums["planning_ratio"] = 0.9;
    values.nums["log_ratio"] = std::log(0.95);
    IdMap<std::string> b = {{"method", "potvin_b"}};
    const std::string sized = method.justification(
        values, contract_inputs::solved(axis, 12),
        Reported{Selection{variants, b}, {}, InferenceTarget::sample_size}, 0.8);
    EXPECT_NE(sized.find("Potvin et al.'s method B (2008): stage 1 is tested at 0.0294, and the "
                         "study stops if it passes, or if it fails with an interim power already "
                         "at 0.8"),
              std::string::npos)
        << sized;
    EXPECT_NE(sized.find("It needs a first stage of 12 participants per sequence, 24 in all, for "
                         "an 80.0% probability"),
              std::string::npos)
        << sized;
    EXPECT_EQ(sized.find("These are"), std::string::npos);

    // The scope is held in a named object so that French stays in force to the end of the test.
    // The results below are discarded: the calls are there to render the clauses in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const std::string m : {"potvin_b", "potvin_c"}) {
        for (const double theta : {0.95, 0.9}) {
            // These four levels, crossed with the two methods, two assumed ratios and two target
            // powers, give 32 sentences, some at published settings and some not.
            for (const double a : {0.0294, 0.028, 0.0274, 0.0269}) {
                values.nums["planning_ratio"] = theta;
                values.nums["alpha_stage_1"] = a;
                values.nums["alpha_stage_2"] = a;
                for (const double power : {0.8, 0.9}) {
                    values.nums["rule_power"] = power;
                    IdMap<std::string> each = {{"method", m}};
                    (void)method.justification(values, contract_inputs::solved(axis, 12, 13),
                                               Reported{Selection{variants, each}, {}}, 0.8);
                }
            }
        }
    }
    values.nums["alpha_stage_2"] = 0.0284;
    values.nums["planning_ratio"] = 0.95;
    IdMap<std::string> fb = {{"method", "potvin_b"}};
    values.nums["log_ratio"] = std::log(1.25);
    (void)method.justification(values, contract_inputs::solved(axis, 12),
                               Reported{Selection{variants, fb}, {}, InferenceTarget::power}, 0.8);
    // Trips the three warnings at once: 5 per sequence is below 6, a CV of 2 is above 1, and the
    // assumed ratio of 0.9 does not go with levels of 0.0294.
    Inputs warn = potvin_c(5, 0.95, 2);
    warn.nums["planning_ratio"] = 0.9;
    (void)method.warnings(warn.context());
    (void)method.power_ceiling(potvin_c(12, 1.25).context(), axis);
    // With 6 per sequence, method B and an SD of 0.2, the interim power falls short of 0.8, so the
    // stage-2 rows are rendered too.
    Inputs rows = potvin_c(6);
    rows.choices["method"] = "potvin_b";
    rows.nums["sd_log"] = 0.2;
    (void)method.derived_extras(rows.values(), rows.sizes);
    Inputs bad = potvin_c(12);
    // Each pair puts one value outside its range and is applied to a fresh copy, so the values do
    // not add up from one pass to the next. The warnings and the derived rows have to return even
    // when no rule can be built.
    for (const auto& [key, value] : {std::pair{"be_limit", 1.0},
                                     {"planning_ratio", 2.0},
                                     {"rule_power", 1.0},
                                     {"alpha", 0.6},
                                     {"sd_log", -1.0}}) {
        Inputs each = bad;
        each.nums[key] = value;
        (void)two_stage_be_examples();
        (void)method.warnings(each.context());
        Inputs sized_in = each;
        (void)method.derived_extras(sized_in.values(), sized_in.sizes);
    }
    french_texts::localized_and_checked(method);
}

// A simulated power must depend on the seed alone and not on how the replications are shared among
// threads. The bound of 0.5 only confirms that the common result is a plausible power and not a
// degenerate one.
TEST(TwoStageBe, ASeededPowerIsTheSameOnOneThreadAndOnThePool) {
    ComputeRequest r;
    r.method_id = "pharma-two-stage-be";
    r.target = InferenceTarget::power;
    r.seed = 20261227;
    r.values = RawValues().set("mean_ratio", 0.95).set("cv", 0.4).set(std::string(axis), 12);
    const auto result = thread_counts::same_on_one_thread_and_many(catalogue_checks::facade(), r);
    ASSERT_TRUE(result) << result.error().text();
    const auto power = result->achieved.get("power");
    ASSERT_TRUE(power);
    EXPECT_GT(*power, 0.5);
}

TEST(TwoStageBe, TheSizedSentenceReadsAnBeforeAnEightyPercentProbability) {
    ComputeRequest r;
    r.method_id = "pharma-two-stage-be";
    r.target = InferenceTarget::sample_size;
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    // A missing power counts as 0 and stops the test at the next line. The range from 80 to below
    // 90 is a precondition of the wording: "eighty" starts with a vowel sound and takes "an",
    // while "ninety" would take "a".
    const double power = 100 * result->achieved.get("power").value_or(0);
    ASSERT_GE(power, 80);
    ASSERT_LT(power, 90);
    // The number is rendered by the same formatter, to one decimal, so the search does not depend
    // on the exact power simulated.
    EXPECT_NE(result->justification.find(", for an " + i18n::Arg::fixed(power, 1).render(i18n::Lang::En) +
                                         "% probability of concluding bioequivalence"),
              std::string::npos)
        << result->justification;
}

TEST(TwoStageBe, ReproducesEveryPublishedExample) {
    catalogue_checks::expect_examples_reproduced("pharma-two-stage-be", 46);
}

}  // namespace
}  // namespace sorvelt::pharma
