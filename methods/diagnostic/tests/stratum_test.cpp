// The stratum helpers of the diagnostic methods: the measure's words in both
// languages, the interval formulas' half-widths at the values they are
// pinned on and their refusals, the rows of the total to screen, and the
// check of a value strictly between 0 and 1.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/diagnostic/stratum.hpp"
#include "methods/shared/clopper_pearson.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::diagnostic::stratum {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;

// Unwraps the width for the tests that expect one. An ASSERT cannot be used in a function that
// returns a value, so a refusal is recorded and −1 returned, which no real half-width equals; the
// caller's own comparison then fails too.
double half_width(std::string_view interval, double p, double n, double alpha = 0.05) {
    const auto width = interval_half_width(interval, p, n, alpha);
    EXPECT_TRUE(width) << interval << ": " << width.error().text();
    return width.value_or(-1);
}

TEST(DiagnosticStratum, TheFourAsymptoticHalfWidthsAtASensitivityOf08On100) {
    struct Case {
        std::string_view interval;
        double half_width;
    };
    // At p = 0.8 and n = 100 the standard error is √(0.16/100) = 0.04, so the simple interval
    // gives 1.959964·0.04 = 0.078399. The score interval takes √(0.0016 + z²/(4n²)) ≈ 0.041183
    // instead, times z and divided by 1 + z²/n ≈ 1.038415, which gives 0.077731.
    constexpr Case cases[] = {
        {"wald", 0.078399},
        {"wald_cc", 0.083399},
        {"wilson", 0.077731},
        {"wilson_cc", 0.082537},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(half_width(c.interval, 0.8, 100), c.half_width, 5e-7) << c.interval;
    // The correction adds exactly 1/(2n) to the simple interval.
    EXPECT_NEAR(half_width("wald_cc", 0.8, 100) - half_width("wald", 0.8, 100), 0.005, 1e-15);

    // These limits are not symmetric about 0.8: about 0.094 below and 0.071 above. The half-width
    // is therefore half the distance between them, not the distance from the anticipated value to
    // either limit.
    const auto limits = corrected_score_limits(0.8, 100, 0.05);
    ASSERT_TRUE(limits);
    EXPECT_NEAR(limits->lower, 0.705677, 5e-7);
    EXPECT_NEAR(limits->upper, 0.870752, 5e-7);
    EXPECT_EQ(half_width("wilson_cc", 0.8, 100), (limits->upper - limits->lower) / 2);
}

TEST(DiagnosticStratum, TheExactHalfWidthIsTheSharedClopperPearsonAtTheRealCount) {
    // 37.5 is there because sizes need not be whole: a half-width taken after rounding the size
    // would not equal the shared function's at 37.5.
    for (const double n : {1.0, 37.5, 914.0}) {
        EXPECT_EQ(half_width("clopper_pearson", 0.9, n),
                  precision::clopper_pearson_half_width_uncached(0.9, n, 0.05))
            << n;
    }
}

// The two functions treat an unknown id differently: the half-width is refused, but interval_name
// falls back to the exact interval's name. A name is therefore no proof that the id is valid.
// Matching is case-sensitive, as "Wald" shows.
TEST(DiagnosticStratum, AnUnknownFormulaIsRefusedAndNamedAsTheExactInterval) {
    for (const std::string_view other : {"", "Wald", "agresti_coull"}) {
        const auto width = interval_half_width(other, 0.8, 100, 0.05);
        ASSERT_FALSE(width) << other;
        EXPECT_EQ(param_of(width.error()), "interval");
        EXPECT_EQ(reason_of(width.error()),
                  "`" + std::string(other) + "` is not one of the interval formulas");
        EXPECT_EQ(interval_name(other), "exact (Clopper–Pearson) interval");
    }
    EXPECT_EQ(interval_name("clopper_pearson"), "exact (Clopper–Pearson) interval");
    EXPECT_EQ(interval_name("wilson"), "Wilson score interval");
    EXPECT_EQ(interval_name("wilson_cc"), "Wilson score interval with continuity correction");
    EXPECT_EQ(interval_name("wald"), "simple asymptotic interval");
    EXPECT_EQ(interval_name("wald_cc"), "simple asymptotic interval with continuity correction");
}

TEST(DiagnosticStratum, CorrectedScoreLimitsThatAreNotRealAreRefusedOnTheInterval) {
    // At one participant, p 0.99 and alpha 0.1 the upper limit's square root
    // has the argument z² + 2 − 1 + 4·0.99·(0.01 − 1) < 0.
    EXPECT_FALSE(corrected_score_limits(0.99, 1, 0.1));
    // The refusal is placed on the interval choice, although p, n and the level together cause it,
    // because another formula answers for the same three values.
    const auto width = interval_half_width("wilson_cc", 0.99, 1, 0.1);
    ASSERT_FALSE(width);
    EXPECT_EQ(param_of(width.error()), "interval");
    EXPECT_EQ(reason_of(width.error()),
              "the continuity-corrected score limits are not real numbers for an anticipated "
              "value of 0.99 on 1 participant at a level of 0.1; a larger stratum or another "
              "interval formula gives a width");
    // The argument grows with n: two participants already have real limits,
    // and the other formulas answer at one.
    EXPECT_TRUE(corrected_score_limits(0.99, 2, 0.1));
    for (const std::string_view other : {"wald", "wald_cc", "wilson", "clopper_pearson"})
        EXPECT_TRUE(interval_half_width(other, 0.99, 1, 0.1)) << other;
}

// The stratum's count is divided by its share of those screened, the prevalence for sensitivity
// and 1 − prevalence for specificity, then rounded up; the second row is the total less the count.
// For example 683/0.9 = 758.9 gives 759 screened and 76 in the other stratum.
TEST(DiagnosticStratum, PrevalenceRowsTurnTheStratumIntoTheTotalToScreen) {
    struct Case {
        Measure measure;
        double count, prevalence, screened, other;
    };
    // Rounding up must forgive a tiny excess, or floating-point noise would add a participant. The
    // last row goes further than noise: 5/(1 − 1e-12) truly exceeds 5 by about 5e-12 and still
    // counts as 5.
    constexpr Case cases[] = {
        {Measure::sensitivity, 11, 0.01, 1100, 1089},
        {Measure::specificity, 683, 0.1, 759, 76},
        // 21 / 0.35 is 60.00000000000001 in floating point: 60, not 61.
        {Measure::sensitivity, 21, 0.35, 60, 39},
        // 4 / (1 − 0.9) is 40.00000000000001.
        {Measure::specificity, 4, 0.9, 40, 36},
        // The second row may be 0.
        {Measure::specificity, 5, 1e-12, 5, 0},
    };
    for (const Case& c : cases) {
        const auto rows = prevalence_rows(c.measure, c.count, c.prevalence);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].id, "participants_screened");
        EXPECT_EQ(rows[0].value, c.screened) << c.count << " " << c.prevalence;
        EXPECT_EQ(rows[1].id, "other_stratum");
        EXPECT_EQ(rows[1].value, c.other) << c.count << " " << c.prevalence;
    }
    // The second label names the opposite group from the one the measure is estimated in, so it
    // changes with the measure.
    EXPECT_EQ(prevalence_rows(Measure::sensitivity, 11, 0.01)[1].label,
              "Non-diseased participants expected among those screened");
    EXPECT_EQ(prevalence_rows(Measure::specificity, 11, 0.01)[1].label,
              "Diseased participants expected among those screened");
    // Without a prevalence there is no total to work out, and the result is an empty list, not a
    // refusal.
    EXPECT_TRUE(prevalence_rows(Measure::sensitivity, 11, std::nullopt).empty());
}

// An absent value and a bad one are different errors: the first read, from an empty map, must
// report a missing parameter, and only a value that is present gets the range message. Both ends
// are excluded, and not-a-number is refused with them.
TEST(DiagnosticStratum, AValueStrictlyBetweenZeroAndOne) {
    IdMap<double> nums;
    EXPECT_EQ(open_unit(nums, "prevalence").error().kind_name(), "missing_parameter");
    for (const double bad : {0.0, 1.0, -0.2, std::numeric_limits<double>::quiet_NaN()}) {
        nums["prevalence"] = bad;
        const auto read = open_unit(nums, "prevalence");
        ASSERT_FALSE(read) << bad;
        EXPECT_EQ(param_of(read.error()), "prevalence");
        EXPECT_EQ(reason_of(read.error()), "must lie strictly between 0 and 1");
    }
    nums["prevalence"] = 0.3;
    EXPECT_EQ(open_unit(nums, "prevalence"), 0.3);
}

TEST(DiagnosticStratum, TheIntervalChoiceListsTheFiveFormulasExactFirst) {
    const ParamSpec spec = interval_spec();
    EXPECT_EQ(spec.id, "interval");
    EXPECT_TRUE(spec.advanced);
    EXPECT_TRUE(spec.required);
    EXPECT_EQ(spec.default_value, ParamValue::choice("clopper_pearson"));
    // The pointer is null when the parameter is not a choice, so the assertion has to stop the
    // test before the options are read.
    const auto* choice = spec.param_type.if_choice();
    ASSERT_NE(choice, nullptr);
    std::vector<std::string> ids;
    for (const ChoiceOption& option : choice->options)
        ids.push_back(option.id);
    // Comparing whole vectors pins the order and the number of options, not just their presence.
    EXPECT_EQ(ids, (std::vector<std::string>{"clopper_pearson", "wilson", "wilson_cc", "wald",
                                             "wald_cc"}));
}

TEST(DiagnosticStratum, TheMeasuresWordsInBothLanguages) {
    EXPECT_EQ(name_in_sentence(Measure::sensitivity), "sensitivity");
    EXPECT_EQ(name_in_sentence(Measure::specificity), "specificity");
    EXPECT_EQ(participants_in_sentence(Measure::sensitivity), "diseased participants");
    EXPECT_EQ(participants_in_sentence(Measure::specificity), "non-diseased participants");

    // The language stays French while this object lives, so the English checks have to come before
    // it and everything below reads the French texts.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(name_in_sentence(Measure::sensitivity), "sensibilité");
    EXPECT_EQ(name_in_sentence(Measure::specificity), "spécificité");
    EXPECT_EQ(participants_in_sentence(Measure::sensitivity), "participants malades");
    EXPECT_EQ(participants_in_sentence(Measure::specificity), "participants non malades");
    // From here on the results are thrown away: the calls are made so that each text is looked up
    // in French before the last line checks for missing keys. A new message in the helpers needs a
    // call here that reaches it, refusals included.
    for (const std::string_view id : {"clopper_pearson", "wilson", "wilson_cc", "wald", "wald_cc"})
        (void)interval_name(id);
    (void)interval_half_width("Wald", 0.5, 10, 0.05);
    (void)interval_half_width("wilson_cc", 0.99, 1, 0.1);
    (void)prevalence_rows(Measure::sensitivity, 11, 0.01);
    (void)prevalence_rows(Measure::specificity, 11, 0.01);
    // A prevalence of 2 is present but out of range, which reaches the text of the range refusal.
    IdMap<double> outside{{"prevalence", 2.0}};
    (void)open_unit(outside, "prevalence");
    french_texts::expect_no_missing_keys("methods.diagnostic.stratum");
}

}  // namespace
}  // namespace sorvelt::diagnostic::stratum
