// The log-normal ratio, the two-period crossover and the Ruzaduda crossover
// through the catalogue with the modifiers they admit: a margin entered as a
// ratio below 1 or as a percent, a standardised effect entered beside a
// variability in another spelling, dropout's recruited counts in the
// sentences, and the no-adjustment note that the multiplicity modifier lifts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

constexpr std::string_view lognormal = "means-ratio-lognormal";
constexpr std::string_view crossover = "means-crossover-2x2";
constexpr std::string_view williams = "means-crossover-williams";

// Gives the value of the first row with this id, or nothing if there is no such row or it holds no
// number.
std::optional<double> row_value(const ComputeResult& result, std::string_view id) {
    const auto row = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    if (row == result.assumptions.end()) return std::nullopt;
    return row->value;
}

// CV 30%, true ratio 1, 90% power under equivalence: 39 per arm with the
// limits 0.80-1.25, whichever way they are entered.
RawValues bioequivalence(double margin, std::string_view variant) {
    // The margin is read in the unit of the variant: 1.25 or 0.8 as a ratio, 25 as a percent.
    RawValues values = RawValues()
                           .set("cv", 0.3)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9)
                           .set("margin", margin)
                           .select_variant("effect", std::string(variant));
    // A ratio of 1 and a change of 0 percent are the same effect, no difference on the log scale,
    // so both spellings must lead to the same size.
    if (variant == "ratio") values.set("mean_ratio", 1);
    if (variant == "percent") values.set("percent_change", 0);
    return choose(values, "frame", "equivalence");
}

TEST(LognormalModifiers, TheLimitsFollowTheMarginHoweverItIsEntered) {
    struct Case {
        double margin;
        std::string variant;
    };
    // All three are one margin on the log scale. ln 0.8 is −ln 1.25, about −0.223, so only its
    // distance from 0 counts, and 25 percent is a ratio of 1.25. The lower limit is 1/1.25 = 0.8
    // and not 1 − 0.25 = 0.75.
    for (const Case& c : {Case{1.25, "ratio"}, Case{0.8, "ratio"}, Case{25, "percent"}}) {
        const auto result =
            catalogue().compute(request(lognormal, {"frame"}, InferenceTarget::sample_size,
                                        bioequivalence(c.margin, c.variant)));
        ASSERT_TRUE(result.has_value()) << c.margin << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants_per_arm"), 39) << c.margin;
        // Compared to within a few units in the last place, which leaves room for the rounding of
        // a logarithm and its exponential.
        EXPECT_DOUBLE_EQ(*row_value(*result, "ratio_limit_lower"), 0.8) << c.margin;
        EXPECT_DOUBLE_EQ(*row_value(*result, "ratio_limit_upper"), 1.25) << c.margin;
        const auto lower =
            std::ranges::find(result->assumptions, "ratio_limit_lower", &AssumptionRow::param_id);
        // The two limits must stand next to each other, the lower one first.
        EXPECT_EQ(std::next(lower)->param_id, "ratio_limit_upper");
        // Equivalence is two one-sided tests at the full 0.05, so the sentence must not speak of a
        // two-sided level.
        EXPECT_NE(result->justification.find("at a one-sided significance level of 0.05"),
                  std::string::npos)
            << result->justification;
    }
    // A ratio margin of 0 has no logarithm.
    const auto refused = catalogue().compute(
        request(lognormal, {"frame"}, InferenceTarget::sample_size, bioequivalence(0, "ratio")));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind_name(), "invalid_parameter");
}

TEST(LognormalModifiers, UnequalArmsAndDropoutInTheSentence) {
    RawValues values =
        bioequivalence(1.25, "ratio").set("allocation_ratio", 2).set("dropout_rate", 0.1);
    const auto result = catalogue().compute(request(lognormal, {"frame", "allocation", "dropout"},
                                                    InferenceTarget::sample_size, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // The counts are read from the result and not written as numbers, so the test checks that the
    // rows and the sentence agree, whatever the size is.
    const std::int64_t n = *result->size.analysed("participants_per_arm");
    const std::int64_t recruited = *result->size.recruited("participants_per_arm");
    const double test_arm = *row_value(*result, "participants_test");
    EXPECT_EQ(test_arm, static_cast<double>(2 * n));
    EXPECT_EQ(*row_value(*result, "participants_total"), static_cast<double>(3 * n));
    // The recruited treatment arm is expected to be twice the recruited control count, which is
    // already a whole number. Inflating and rounding that arm on its own could give another figure
    // and break the 2 to 1 ratio.
    EXPECT_NE(result->justification.find(
                  "requires " + std::to_string(n) + " participants in the control arm and " +
                  std::to_string(2 * n) + " in the treatment arm (" + std::to_string(3 * n) +
                  " in all; " + std::to_string(recruited) + " in the control arm and " +
                  std::to_string(2 * recruited) +
                  " in the treatment arm recruited after dropout inflation, " +
                  std::to_string(3 * recruited) + " in all)"),
              std::string::npos)
        << result->justification;
}

TEST(CrossoverModifiers, AStandardisedEffectIsScaledByTheVariabilityEntered) {
    // The SD of the period differences 10 is a within-subject SD of 10√2;
    // "sd_within" keeps its default of 10 and must not be used.
    RawValues standardised = RawValues()
                                 .set("standardised_difference", 0.5)
                                 .set("sd_period_differences", 10)
                                 .set("power_target", 0.9)
                                 .select_variant("effect", "standardised")
                                 .select_variant("spread", "period_differences");
    // The same design in raw units: 0.5 × 10√2, about 7.07. Both requests leave sd_within out, so
    // a stray use of its default would set them apart.
    RawValues raw = RawValues()
                        .set("mean_difference", 0.5 * 10 * std::sqrt(2.0))
                        .set("sd_period_differences", 10)
                        .set("power_target", 0.9)
                        .select_variant("spread", "period_differences");
    const auto a =
        catalogue().compute(request(crossover, {}, InferenceTarget::sample_size, standardised));
    const auto b = catalogue().compute(request(crossover, {}, InferenceTarget::sample_size, raw));
    ASSERT_TRUE(a.has_value()) << a.error().text();
    ASSERT_TRUE(b.has_value()) << b.error().text();
    EXPECT_EQ(a->size.analysed("participants_per_sequence"),
              b->size.analysed("participants_per_sequence"));
    EXPECT_EQ(a->size.analysed("participants_per_sequence"), 44);
    // Scaling by the default of 10 would give 5 here and not 7.07, an effect of about 0.35
    // within-subject SDs where 0.5 was asked for.
    EXPECT_DOUBLE_EQ(*row_value(*a, "mean_difference"), 5 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(*row_value(*a, "sd_within"), 10 * std::sqrt(2.0));

    // The same for the Ruzaduda crossover, σ_d from a within-subject SD.
    RawValues pairwise = RawValues()
                             .set("standardised_difference", 0.2)
                             .set("sd_within", 3.5)
                             .select_variant("effect", "standardised")
                             .select_variant("spread", "sd_within");
    const auto w =
        catalogue().compute(request(williams, {}, InferenceTarget::sample_size, pairwise));
    ASSERT_TRUE(w.has_value()) << w.error().text();
    EXPECT_DOUBLE_EQ(*row_value(*w, "mean_difference"), 0.2 * 3.5 * std::sqrt(2.0));
}

TEST(CrossoverModifiers, DropoutAndMultiplicityInTheSentences) {
    // 10 over a within-subject SD of 20 is again 0.5, hence the same 44 per sequence as in the
    // test above.
    RawValues two_period = RawValues()
                               .set("mean_difference", 10)
                               .set("sd_within", 20)
                               .set("power_target", 0.9)
                               .set("dropout_rate", 0.1);
    const auto result = catalogue().compute(
        request(crossover, {"dropout"}, InferenceTarget::sample_size, two_period));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_sequence"), 44);
    // 44 / (1 − 0.1) is 48.9, so 49 are recruited.
    EXPECT_EQ(result->size.recruited("participants_per_sequence"), 49);
    // The total in the sentence is of analysed participants, 2 × 44 = 88, and not the 98
    // recruited.
    EXPECT_NE(result->justification.find("requires 44 participants per sequence (49 recruited "
                                         "per sequence after dropout inflation), 88 in total"),
              std::string::npos)
        << result->justification;

    // The size is given and the power is asked for, so the effect of the adjustment shows in the
    // power.
    RawValues pairwise = RawValues()
                             .set("mean_difference", 0.5)
                             .set("sd_paired_differences", 3.5)
                             .set("participants_per_sequence", 30);
    count(pairwise, "treatments", 3);
    const auto unadjusted =
        catalogue().compute(request(williams, {}, InferenceTarget::power, pairwise));
    ASSERT_TRUE(unadjusted.has_value()) << unadjusted.error().text();
    const std::string note = "with no adjustment for the other pairwise comparisons";
    EXPECT_NE(unadjusted->justification.find(note), std::string::npos);

    // Added after the unadjusted result has been computed, so the two runs differ just in the
    // adjustment. Three treatments make 3 × 2 / 2 = 3 pairwise comparisons, hence three tests.
    choose(pairwise, "procedure", "bonferroni");
    count(pairwise, "tests", 3);
    const auto adjusted =
        catalogue().compute(request(williams, {"multiplicity"}, InferenceTarget::power, pairwise));
    ASSERT_TRUE(adjusted.has_value()) << adjusted.error().text();
    // The tolerance is half a unit in the fifth decimal, the precision to which the expected power
    // is written.
    EXPECT_NEAR(*adjusted->achieved.get("power"), 0.31097, 5e-6);
    // Left in place, the note would contradict the adjustment just made.
    EXPECT_EQ(adjusted->justification.find(note), std::string::npos) << adjusted->justification;
    // Bonferroni tests each comparison at a third of the level, which must cost power at the same
    // 30 per sequence.
    EXPECT_LT(*adjusted->achieved.get("power"), *unadjusted->achieved.get("power"));
}

}  // namespace
}  // namespace sorvelt::modifiers
