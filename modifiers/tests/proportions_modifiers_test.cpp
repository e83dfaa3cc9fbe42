// The normal-approximation proportion methods through the catalogue with the
// modifiers they admit: the margin frames with the pooled form refused and
// the score test's restricted rates shown, unequal arms in the rows and the
// sentence, dropout's recruited counts, and the one-proportion score test's
// null proportions checked against the margin.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

// Exercises the two-arm and one-arm z-tests for proportions through the catalogue, checking sizes,
// assumption rows, sentences and refusals against fixed figures. The margin tests switch the
// variance form on otherwise equal entries, since that choice decides whether a margin can be
// handled at all. The allocation and dropout test follows the counts of both arms from the size
// into the rows and the opening words of the sentence. Entries are built up in place, so the order
// of the choices on a shared set of values matters.
constexpr std::string_view two_arms = "proportions-two-sample-z";
constexpr std::string_view one_arm = "proportions-one-sample-z";

// Gives a null pointer for an id with no row, which lets a test assert that a row is absent. The
// pointer refers into the result passed in and must not outlive it.
const AssumptionRow* row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() ? nullptr : &*it;
}

RawValues rates(double p_control, double difference, double alpha, double power) {
    return RawValues()
        .set("p_control", p_control)
        .set("difference", difference)
        .set("alpha", alpha)
        .set("power_target", power);
}

TEST(ProportionsModifiers, MarginFramesTakeTheScoreOrUnpooledFormNeverThePooledOne) {
    RawValues ruda = rates(0.65, 0.2, 0.05, 0.8).set("margin", 0.1);
    choose(choose(ruda, "frame", "non_inferiority"), "variance", "unpooled");
    const auto unpooled =
        catalogue().compute(request(two_arms, {"frame"}, InferenceTarget::sample_size, ruda));
    ASSERT_TRUE(unpooled) << unpooled.error().text();
    // The treatment rate is 0.65 + 0.2 = 0.85, and the distance from the margin is 0.2 + 0.1 =
    // 0.3. The unpooled variances add to 0.2275 + 0.1275 = 0.355, so 2.486² × 0.355 / 0.09 ≈ 24.4,
    // rounded up to 25.
    EXPECT_EQ(unpooled->size.analysed("participants_per_arm"), 25);
    EXPECT_NE(unpooled->justification.find("power at a one-sided significance level of 0.05, by "
                                           "the z-test with the unpooled variance."),
              std::string::npos)
        << unpooled->justification;

    RawValues pooled = ruda.clone();
    const auto refused = catalogue().compute(request(
        two_arms, {"frame"}, InferenceTarget::sample_size, choose(pooled, "variance", "pooled")));
    ASSERT_FALSE(refused);
    // The comparison covers the parameter and the full text, so rewording the refusal means
    // changing it here too.
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter(
                  "variance",
                  "the pooled variance has no common null proportion to pool at under a margin; "
                  "choose the score form (Farrington and Manning's, which constrains the rates to "
                  "the margin) or the unpooled form (Ruda's Equation 4.8)"));

    // Machin's Example 11.3 with the rates the score test's null variance is
    // taken at.
    RawValues hiv = rates(0.72, -0.02, 0.025, 0.9).set("margin", 0.12);
    // The inner choice changes the values and hands them on to the outer one, so both settings end
    // up in the same set.
    choose(choose(hiv, "frame", "non_inferiority"), "variance", "score");
    const auto score =
        catalogue().compute(request(two_arms, {"frame"}, InferenceTarget::sample_size, hiv));
    ASSERT_TRUE(score) << score.error().text();
    EXPECT_EQ(score->size.analysed("participants_per_arm"), 432);
    ASSERT_NE(row(*score, "constrained_rate_treatment"), nullptr);
    // The two constrained rates lie exactly the margin apart, 0.764022 − 0.644022 = 0.12, as the
    // null hypothesis demands. The tolerance is half a unit in the sixth decimal.
    EXPECT_NEAR(*row(*score, "constrained_rate_treatment")->value, 0.644022, 5e-7);
    EXPECT_NEAR(*row(*score, "constrained_rate_control")->value, 0.764022, 5e-7);
    // The score form has no pooled proportion, so that row must not be shown beside the
    // constrained rates.
    EXPECT_EQ(row(*score, "pooled_proportion"), nullptr);
}

TEST(ProportionsModifiers, UnequalArmsAndDropoutInTheRowsAndTheSentence) {
    // Schlesselman's two controls a case: the control arm is the axis.
    RawValues controls = RawValues()
                             .set("p_control", 0.3)
                             .set("p_treatment", 0.631578947368421)
                             .set("alpha", 0.05)
                             .set("power_target", 0.9)
                             .set("allocation_ratio", 0.5)
                             .set("dropout_rate", 0.1)
                             .select_variant("effect", "proportion");
    const auto result = catalogue().compute(
        request(two_arms, {"allocation", "dropout"}, InferenceTarget::sample_size, controls));
    ASSERT_TRUE(result) << result.error().text();
    // Under unequal allocation the per-arm size is the control arm's. A ratio of 0.5 gives 68 ×
    // 0.5 = 34 on treatment and 102 in all.
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 68);
    const auto recruited = result->size.recruited("participants_per_arm");
    ASSERT_TRUE(recruited);
    EXPECT_EQ(*row(*result, "participants_treatment")->value, 34);
    EXPECT_EQ(*row(*result, "participants_total")->value, 102);
    // Each arm's recruited number, the treatment arm's in the ratio of the
    // allocation, and the total to recruit; the treatment rate as entered.
    const std::int64_t recruited_treatment = (*recruited + 1) / 2;
    // Matching from the first word fixes the order of the counts as well as their values. With 76
    // recruited controls the treatment arm recruits (76 + 1) / 2 = 38 in integer division, half
    // rounded up, and the total is 114.
    EXPECT_TRUE(result->justification.starts_with(
        "A two-arm design requires 68 participants on the control arm and 34 on the treatment "
        "arm (102 in all; " +
        std::to_string(*recruited) + " in the control arm and " +
        std::to_string(recruited_treatment) +
        " in the treatment arm recruited after dropout inflation, " +
        std::to_string(*recruited + recruited_treatment) +
        " in all) to detect a response rate of 0.631578947368421 against 0.3 in the control group"))
        << result->justification;

    RawValues single = RawValues()
                           .set("p_reference", 0.6)
                           .set("difference", -0.2)
                           .set("power_target", 0.8)
                           .set("dropout_rate", 0.2);
    choose(single, "tails", "one_sided");
    const auto one =
        catalogue().compute(request(one_arm, {"dropout"}, InferenceTarget::sample_size, single));
    ASSERT_TRUE(one) << one.error().text();
    // The rate under test is 0.6 − 0.2 = 0.4, so the null and alternative variances are both 0.24.
    // At a one-sided 0.05 that gives 2.486² × 0.24 / 0.04 ≈ 37.1, rounded up to 38.
    EXPECT_EQ(one->size.analysed("participants"), 38);
    EXPECT_TRUE(one->justification.starts_with(
        "A single-group design requires 38 participants (" +
        std::to_string(*one->size.recruited("participants")) +
        " recruited after dropout inflation) to detect a response rate of 0.4 against a "
        "reference of 0.6"))
        << one->justification;
}

TEST(ProportionsModifiers, TheScoreFormsNullProportionMustBeAProportion) {
    RawValues low = RawValues()
                        .set("p_reference", 0.05)
                        .set("difference", 0.1)
                        .set("power_target", 0.8)
                        .set("margin", 0.1);
    choose(low, "frame", "non_inferiority");
    const auto refused =
        catalogue().compute(request(one_arm, {"frame"}, InferenceTarget::sample_size, low));
    ASSERT_FALSE(refused);
    // The null value is 0.05 − 0.1 = −0.05, at which a binomial variance has no meaning. The
    // message prints it with the typographic minus sign, so an ASCII hyphen would not match.
    EXPECT_EQ(
        refused.error(),
        ComputeError::invalid_parameter(
            "margin", "the null value p₀ minus the margin is \u22120.05, which is not a proportion"));
    // Taking the variance at the alternative avoids the impossible null value: the rate there is
    // 0.05 + 0.1 = 0.15. The same entries therefore yield a size once the variance form is
    // changed.
    const auto wald = catalogue().compute(request(one_arm, {"frame"}, InferenceTarget::sample_size,
                                                  choose(low, "variance", "alternative")));
    ASSERT_TRUE(wald) << wald.error().text();
    EXPECT_GT(*wald->size.analysed("participants"), 0);
}

}  // namespace
}  // namespace sorvelt::modifiers
