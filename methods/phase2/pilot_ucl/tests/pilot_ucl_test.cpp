// The upper-confidence-limit pilot method through the method contract: its
// identity and schema, the refusals of its own inputs, the derived rows of
// Whitehead's first worked setting and its optimal pilot, both tails of the
// normal approximation, the frame's sidedness, the sentence in English and
// French, the published examples, and the sizes against R's qchisq and
// power.t.test (the table's script names the version).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const PilotMainTrialUcl method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Filled by position from the reference table, so the order of the fields is the order of the
// table's columns. `exact` is a flag held as a double, with 1 for the exact t, and `n` is the
// expected control-arm size.
struct SizeCase {
    double d, s, pilot_total, confidence, r, alpha, target, exact, n;
};
// The rows are pasted in by the preprocessor and the array takes its length from them.
constexpr SizeCase sizes[] = {
#include "methods/phase2/pilot_ucl/tests/reference/pilot_ucl_reference.inc"
};

// The defaults are a two-arm pilot of 4, hence 2 degrees of freedom, under the normal
// approximation. `alpha` and `power_target` are there for the derived rows; `power` takes its
// level from the analysis in the context.
Inputs whitehead(double pilot_df = 2, std::string_view test = "normal_approximation") {
    Inputs in;
    in.nums = {{"difference", 0.5},       {"pilot_sd", 1}, {"pilot_df", pilot_df},
               {"confidence_level", 0.8}, {"alpha", 0.05}, {"power_target", 0.9}};
    in.choices = {{"main_trial_test", std::string(test)}};
    return in;
}

// An empty result tells a row that is absent from a row whose value is zero.
std::optional<double> value_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& row : rows)
        if (row.id == id) return row.value;
    return std::nullopt;
}

TEST(PilotUcl, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "pilot-main-trial-ucl");
    EXPECT_EQ(method.metadata().module, "M17");
    const auto admitted = method.admitted_modifiers();
    EXPECT_EQ(std::vector<std::string_view>(admitted.begin(), admitted.end()),
              (std::vector<std::string_view>{"frame", "allocation", "nonadherence", "dropout"}));
    const ParameterSchema s = method.schema();
    // Fatal because the lines below index the last two parameters. Six come from the shared pilot
    // schema, and this method appends its own two after them.
    ASSERT_EQ(s.params.size(), 8u);
    EXPECT_EQ(s.params[6].id, "confidence_level");
    EXPECT_EQ(s.params[7].id, "main_trial_test");
    EXPECT_EQ(s.params[7].default_value, ParamValue::choice("exact_t"));
    ASSERT_EQ(method.references().size(), 8u);
    EXPECT_EQ(method.references()[2].key, "sim2012");
}

TEST(PilotUcl, RefusesItsOwnInputsAfterThePilotsAndInOrder) {
    struct Case {
        std::optional<double> confidence;
        std::string test;
        std::string expected;
    };
    const std::string level =
        "confidence_level: the confidence level must lie strictly between "
        "0 and 1; got ";
    // The third case is wrong in both inputs and must report the level, which fixes the order of
    // the two checks. The last one is valid, and for a computed power `refusal_of` gives the word
    // "power".
    const std::vector<Case> cases = {
        {std::nullopt, "exact_t", "missing confidence_level"},
        {1, "exact_t", level + "1"},
        {0, "other", level + "0"},
        {1.2, "exact_t", level + "1.2"},
        {nan, "exact_t", level + "NaN"},
        {0.8, "wald", "main_trial_test: `wald` is not one of the main-trial tests"},
        {0.8, "exact_t", "power"},
    };
    for (const Case& c : cases) {
        Inputs in = whitehead(2, c.test);
        // The level is erased first because `whitehead` supplies 0.8. Without this, the case with
        // no level would not be missing anything.
        in.nums.erase("confidence_level");
        if (c.confidence) in.nums["confidence_level"] = *c.confidence;
        in.sizes = {{"participants_per_arm", 50}};
        EXPECT_EQ(refusal_of(method.power(in.context())), c.expected) << c.expected;
    }
    // Both the pilot's degrees of freedom and the confidence level are out of range here, and the
    // pilot's must be named. Only the first nine characters, the length of "pilot_df:", are
    // compared.
    Inputs pilot_first = whitehead(0.5);
    pilot_first.nums["confidence_level"] = 2;
    pilot_first.sizes = {{"participants_per_arm", 50}};
    EXPECT_EQ(refusal_of(method.power(pilot_first.context())).substr(0, 9), "pilot_df:");
}

TEST(PilotUcl, WhiteheadsFirstSettingAndItsOptimalPilot) {
    Inputs in = whitehead();
    // No solved size is passed, as the rows do not depend on one.
    const auto rows = method.derived_extras(in.values(), {});
    // The pilot's degrees of freedom are the pilot group's own row.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(value_of(rows, "pilot_df"));
    // χ²(0.2; 2) = −2·ln 0.8.
    const double upper = std::sqrt(2 / (-2 * std::log(0.8)));
    EXPECT_NEAR(*value_of(rows, "sd_upper_limit"), upper, 1e-12);
    EXPECT_NEAR(*value_of(rows, "sd_upper_limit"), 2.116936, 1e-6);
    EXPECT_NEAR(*value_of(rows, "inflation_factor"), 4.481420, 1e-6);
    EXPECT_NEAR(*value_of(rows, "known_sd_size_per_arm"), 84.0594, 1e-4);
    EXPECT_EQ(rows[0].label,
              "Upper 80% confidence limit of the SD, the value the main trial is sized on");
    // Whitehead's pilot of 32 needs a main trial of 216, 248 together, against 250 for a pilot of
    // 30. Totals from 32 to 34 tie for the minimum, which is why a smallest and a largest are
    // reported.
    EXPECT_EQ(value_of(rows, "optimal_pilot_total_smallest"), 32);
    EXPECT_EQ(value_of(rows, "optimal_pilot_total_largest"), 34);
    EXPECT_EQ(value_of(rows, "optimal_overall_total"), 248);

    // 376.7 per arm, rounded up by the engine.
    in.sizes = {{"participants_per_arm", 377}};
    // The unrounded size is 84.0594·4.48142 ≈ 376.7, so 377 must reach the target and 376 must
    // fall just short.
    EXPECT_GE(*method.power(in.context()), 0.9);
    in.sizes = {{"participants_per_arm", 376}};
    EXPECT_LT(*method.power(in.context()), 0.9);

    // No rows without a difference; at d = 0 the power is the level.
    in.nums["difference"] = 0;
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    for (const char* test : {"exact_t", "normal_approximation"}) {
        in.choices["main_trial_test"] = test;
        EXPECT_NEAR(*method.power(in.context()), 0.05, 1e-12) << test;
    }
}

TEST(PilotUcl, TheNormalApproximationCountsBothTails) {
    // PASS's pilot of 77: just under 456 with both tails, just over with one.
    Inputs in;
    // 75 is the pilot of 77 less its two estimated means.
    in.nums = {{"difference", 0.2}, {"pilot_sd", 1}, {"pilot_df", 75}, {"confidence_level", 0.8}};
    in.choices = {{"main_trial_test", "normal_approximation"}};
    in.sizes = {{"participants_per_arm", 456}};
    EXPECT_GE(*method.power(in.context()), 0.8);
    // A ten-thousandth of a participant less already misses the target, so the solution sits just
    // under 456. Counting one tail would push it past 456 and the answer would round up to 457.
    in.sizes = {{"participants_per_arm", 455.9999}};
    EXPECT_LT(*method.power(in.context()), 0.8);
    const auto solved = in.solve(method, 0.8);
    ASSERT_TRUE(solved);
    EXPECT_EQ(*solved, 456);
}

TEST(PilotUcl, AMarginFrameIsOneSidedButTheOptimalPilotStaysTwoSided) {
    Inputs in = whitehead(22, "exact_t");
    in.sizes = {{"participants_per_arm", 100}};
    const double two_sided = *method.power(in.context());
    // A one-sided level of 0.025 has the same critical value as a two-sided 0.05, so the loss of
    // power comes from the margin of 0.1 that the difference must now clear.
    const double margin =
        *method.power(in.context({Frame::superiority(0.1), 0.025, Direction::higher_better}));
    EXPECT_LT(margin, two_sided);
    // The frame is now visible to `derived_extras` as a choice, and the rows must come out the
    // same with it and without it.
    in.choices["frame"] = "superiority";
    const auto rows = method.derived_extras(in.values(), {});
    in.choices.erase("frame");
    EXPECT_EQ(rows, method.derived_extras(in.values(), {}));

    CanonicalSet values;
    values.nums = in.nums;
    values.choices = {{"frame", "superiority"}, {"main_trial_test", "exact_t"}};
    const IdMap<std::string> none;
    // The empty map stands for the variants. The choices go in here as well because the sentence
    // reads the frame and the test from `reported`, not from the canonical set.
    const Reported reported{Selection{none, values.choices}, {}, InferenceTarget::sample_size};
    const std::string sentence = method.justification(
        values, contract_inputs::solved("participants_per_arm", 120), reported, 0.9);
    EXPECT_NE(sentence.find("at a one-sided significance level of 0.05, by the exact pooled "
                            "t-test"),
              std::string::npos)
        << sentence;
}

TEST(PilotUcl, TheSentenceNamesTheLimitAndBothArms) {
    CanonicalSet values;
    values.nums = {{"difference", 0.5},       {"pilot_sd", 1}, {"pilot_df", 2},
                   {"confidence_level", 0.8}, {"alpha", 0.05}, {"allocation_ratio", 2}};
    values.choices = {{"main_trial_test", "normal_approximation"}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, values.choices}, {}, InferenceTarget::sample_size};
    // 283 comes from 1.5·10.507·4.481/0.25 ≈ 282.5 rounded up, and the ratio makes it 566 and 849
    // in all. The power of 0.9004 is printed with one decimal, so the zero in 90.0% is kept.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_arm", 283),
                                   reported, 0.9004),
              "The main trial requires 283 participants in the control arm and 566 in the "
              "treatment arm (849 in all) to detect a difference of 0.5 with 90.0% power at a "
              "two-sided significance level of 0.05, by the normal approximation, taking the "
              "standard deviation not as the pilot's estimate of 1 but as the upper 80% "
              "confidence limit of that estimate on 2 degrees of freedom, 2.116936 — so that the "
              "main trial reaches its power in at least 80% of the pilots that could have been "
              "observed (Browne 1995; Kieser and Wassmer 1996).");
    // Ratio 2: SE = σ·√(1/(2n) + 1/n) and 3n − 2 degrees of freedom.
    Inputs in = whitehead(2, "exact_t");
    in.nums["allocation_ratio"] = 2;
    in.sizes = {{"participants_per_arm", 40}};
    const Analysis two_sided{};
    const double sigma = main_trial_ucl::sd_upper_limit(1, 2, 0.8);
    // Exact equality shows that `power` passes the inflated SD, the ratio and the size on to
    // `main_power` unchanged, and that the context's default analysis is the default-constructed
    // one.
    EXPECT_EQ(*method.power(in.context()),
              main_trial_ucl::main_power(true, two_sided, 0.5, sigma, 2, 40));
    // The standard error at n = 40 and r = 2 is sigma·√(1.5/40). The second call folds that factor
    // into the SD and uses n = 2 with r = 1, where √(1/2 + 1/2) = 1 adds nothing. This works for
    // the normal approximation only, since the t would also see different degrees of freedom.
    EXPECT_NEAR(
        main_trial_ucl::main_power(false, two_sided, 0.5, sigma, 2, 40),
        main_trial_ucl::main_power(false, two_sided, 0.5, sigma * std::sqrt(1.5 / 40), 1, 2),
        1e-15);
}

TEST(PilotUcl, SizesAgreeWithQchisqAndPowerTTestInR) {
    // Guards against an emptied or shortened table, with which the loop below would pass while
    // checking little.
    ASSERT_GE(std::size(sizes), 14u);
    for (const SizeCase& c : sizes) {
        Inputs in;
        // The table gives the pilot as a total, so two are taken off for the degrees of freedom.
        // The level is not among these numbers: it goes into the analysis given to `solve`.
        in.nums = {{"difference", c.d},
                   {"pilot_sd", c.s},
                   {"pilot_df", c.pilot_total - 2},
                   {"confidence_level", c.confidence},
                   {"allocation_ratio", c.r}};
        in.choices = {{"main_trial_test", c.exact == 1 ? "exact_t" : "normal_approximation"}};
        const auto solved = in.solve(method, c.target, {Frame::equality(), c.alpha, {}});
        ASSERT_TRUE(solved) << c.d << " " << c.pilot_total;
        EXPECT_EQ(*solved, static_cast<std::int64_t>(c.n))
            << c.d << " " << c.pilot_total << " " << c.exact;
    }
}

TEST(PilotUcl, EveryTextHasItsFrenchForm) {
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    Inputs in = whitehead();
    (void)method.derived_extras(in.values(), {});
    in.sizes = {{"participants_per_arm", 50}};
    // A level of 1 is refused, so the call below renders the French text of that refusal. Its
    // result is dropped.
    in.nums["confidence_level"] = 1;
    (void)method.power(in.context());
    // Restored first, because the level is checked before the test and would otherwise hide the
    // refusal wanted next.
    in.nums["confidence_level"] = 0.8;
    in.choices["main_trial_test"] = "wald";
    // The escapes are the narrow no-break spaces that French sets inside its quotation marks. They
    // look like ordinary spaces in a failure message.
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "main_trial_test: «\u202Fwald\u202F» n’est pas l’un des tests proposés pour "
              "l’essai principal");
    CanonicalSet values;
    values.nums = in.nums;
    // The two loops cover both wordings of the sidedness and both of the test, so each clause is
    // rendered in French at least once before the keys are checked.
    for (const char* frame : {"equality_two_sided", "superiority"}) {
        for (const char* test : {"exact_t", "normal_approximation"}) {
            values.choices = {{"frame", frame}, {"main_trial_test", test}};
            const IdMap<std::string> none;
            const Reported reported{
                Selection{none, values.choices}, {}, InferenceTarget::sample_size};
            const std::string sentence = method.justification(
                values, contract_inputs::solved("participants_per_arm", 377), reported, 0.9);
            EXPECT_TRUE(sentence.starts_with("L’essai principal demande 377 participants"))
                << sentence;
        }
    }
    french_texts::expect_no_missing_keys(method);
}

TEST(PilotUcl, PublishedExamplesReproduce) {
    // Twelve are the seven rows from Whitehead followed by the five from PASS, so index 7 below is
    // the first of PASS's.
    catalogue_checks::expect_examples_reproduced("pilot-main-trial-ucl", 12);
    const std::vector<Fixture> examples = method.fixtures();
    EXPECT_EQ(examples[0].id, "whitehead-4.3.1-ucl80-pilot-4");
    EXPECT_EQ(examples[0].source,
              "Whitehead 2016 (thesis), §4.3.1 worked example (printed pp. 93–94)");
    EXPECT_EQ(examples[0].description,
              "standardised effect 0.5, two-sided 5%, 90% power, 80% upper limit, two-arm pilot "
              "of 4 (k = 2), normal approximation => main trial 754 in all, 377 per arm");
    EXPECT_EQ(examples[6].id, "whitehead-4.3.1-ucl80-pilot-32");
    // Half of the printed total of 216, as the expected size is per arm.
    EXPECT_EQ(examples[6].expected, 108);
    EXPECT_EQ(examples[6].values.values.at("main_trial_test"),
              ParamValue::choice("normal_approximation"));
    EXPECT_EQ(examples[7].id, "pass-681-example-1-pilot77");
}

}  // namespace
}  // namespace sorvelt::phase2
