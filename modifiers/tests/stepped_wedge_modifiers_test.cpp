// The stepped-wedge designs through the catalogue with the modifiers they
// admit: dropout inflating the participants per cluster-period but never the
// clusters, the sentence quoting what is analysed; a margin frame making the
// Wald test one-sided; non-adherence diluting the effect of means and
// proportions, and refused for rates.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

// PASS chapter 489's first example at 17 per cluster-period.
RawValues pass_489() {
    RawValues v = RawValues()
                      .set("difference", 0.2)
                      .set("sd", 1)
                      .set("icc", 0.01)
                      .set("clusters", 10)
                      .set("participants_per_cluster_period", 17)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    // The steps go into the map directly as an integer ParamValue, and insert_or_assign would
    // replace an entry already there. Five steps make six periods, so the 10 clusters give 60
    // cluster-periods, or 1020 participants at 17 in each.
    v.values.insert_or_assign("steps", ParamValue::integer(5));
    return v;
}

TEST(SteppedWedgeModifiers, DropoutInflatesTheParticipantsPerClusterPeriodNeverTheClusters) {
    RawValues v = pass_489().set("dropout_rate", 0.2);
    // The size being solved for is taken out of the inputs, while the 10 clusters stay fixed.
    v.values.erase("participants_per_cluster_period");
    const auto result = catalogue().compute(
        request("cluster-stepped-wedge-means", {"dropout"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(result) << result.error().text();
    const auto m = result->size.analysed("participants_per_cluster_period");
    ASSERT_TRUE(m);
    // An empty optional means that no recruited count exists for this axis, which is stricter than
    // finding it equal to the analysed count.
    EXPECT_EQ(result->size.recruited("clusters"), std::nullopt);
    // Dividing by 0.8 and rounding up turns 17, for example, into 21.25 and then 22. The 1e-9
    // keeps a quotient that is whole except for floating-point error from being rounded up to the
    // next participant.
    EXPECT_EQ(result->size.recruited("participants_per_cluster_period"),
              static_cast<std::int64_t>(std::ceil(*m / 0.8 - 1e-9)));
    const std::string m_text = std::to_string(*m);
    // The 60 is 10 clusters times 6 periods. It multiplies the analysed count, so a total built
    // from the recruited count would not match.
    EXPECT_NE(result->justification.find("A trial requires 10 clusters (" +
                                         std::to_string(60 * *m) + " participants in all)"),
              std::string::npos)
        << result->justification;
    EXPECT_NE(result->justification.find("and " + m_text + " participants per cluster per period"),
              std::string::npos)
        << result->justification;
}

TEST(SteppedWedgeModifiers, AMarginFrameMakesTheWaldTestOneSided) {
    // The 17 per cluster-period stays in the values here, because a power run takes the size as an
    // input.
    RawValues v = pass_489().set("margin", 0.05);
    choose(v, "frame", "non_inferiority");
    const auto one_sided = catalogue().compute(
        request("cluster-stepped-wedge-means", {"frame"}, InferenceTarget::power, v));
    ASSERT_TRUE(one_sided) << one_sided.error().text();
    EXPECT_NE(one_sided->justification.find("analysed by Zededa & Dirazu's one-sided Wald test"),
              std::string::npos)
        << one_sided->justification;
    // This run starts from a fresh pass_489() because v now carries the margin and the frame.
    // Alpha, effect and size are the same in both runs, so the difference in power comes from the
    // frame and its margin.
    const auto two_sided = catalogue().compute(
        request("cluster-stepped-wedge-means", {}, InferenceTarget::power, pass_489()));
    ASSERT_TRUE(two_sided);
    EXPECT_NE(two_sided->justification.find("Zededa & Dirazu's two-sided Wald test"),
              std::string::npos);
    // The one-sided test of non-inferiority, with the margin on the effect's side.
    EXPECT_GT(*one_sided->achieved.get("power"), *two_sided->achieved.get("power"));
    // The tolerance is half a unit in the fifth decimal, so the power has to agree with 0.54844 to
    // all the digits given.
    EXPECT_NEAR(*two_sided->achieved.get("power"), 0.54844, 5e-6);
}

TEST(SteppedWedgeModifiers, NonAdherenceDilutesTheEffect) {
    // The rate here is drop_out_rate, which goes with nonadherence; dropout_rate is a different
    // input and goes with the dropout modifier. Both runs use the same fixed size, so the loss
    // shows up as lower power and not as a larger trial. Just the direction of the change is
    // checked.
    const auto diluted = catalogue().compute(
        request("cluster-stepped-wedge-means", {"nonadherence"}, InferenceTarget::power,
                pass_489().set("drop_in_rate", 0).set("drop_out_rate", 0.3)));
    ASSERT_TRUE(diluted) << diluted.error().text();
    const auto full = catalogue().compute(
        request("cluster-stepped-wedge-means", {}, InferenceTarget::power, pass_489()));
    ASSERT_TRUE(full);
    EXPECT_LT(*diluted->achieved.get("power"), *full->achieved.get("power"));
}

// PASS chapter 231's second example and chapter 441's first at 260
// patient-days.
RawValues pass_231() {
    RawValues v = RawValues()
                      .set("p_control", 0.4)
                      .set("p_treatment", 0.5)
                      .set("icc", 0.01)
                      .set("alpha", 0.05)
                      .set("clusters", 10)
                      .set("participants_per_cluster_period", 12);
    // The variant makes the effect a pair of proportions, matching the p_control and p_treatment
    // set above. Unlike pass_489(), these values hold no power_target, so a sample-size run has to
    // add one.
    v.select_variant("effect", "proportion");
    v.values.insert_or_assign("steps", ParamValue::integer(10));
    choose(v, "variance_is", "total");
    return v;
}
RawValues pass_441() {
    RawValues v = RawValues()
                      .set("rate_control", 0.021)
                      .set("ratio", 0.75)
                      .set("icc", 0.007)
                      .set("alpha", 0.05)
                      .set("clusters", 20)
                      .set("participants_per_cluster_period", 260);
    // Here the effect is a ratio on the control rate: 0.75 × 0.021 gives a treatment rate of
    // 0.01575. The size key still says participants, although the 260 under it counts
    // patient-days.
    v.select_variant("effect", "ratio");
    v.values.insert_or_assign("steps", ParamValue::integer(10));
    return v;
}

TEST(SteppedWedgeModifiers, ProportionsAndRatesUnderDropoutAndAMarginFrame) {
    struct Case {
        const char* method;
        RawValues values;
        double power;
    };
    for (const Case& c : {Case{"cluster-stepped-wedge-proportions", pass_231(), 0.69978},
                          Case{"cluster-stepped-wedge-rates", pass_441(), 0.77569}}) {
        // Each run works on a clone, so the dropout rate, the power target and the erased size do
        // not carry over into the framed and two-sided runs, which need the original size.
        RawValues sized = c.values.clone().set("dropout_rate", 0.25).set("power_target", 0.9);
        sized.values.erase("participants_per_cluster_period");
        const auto result = catalogue().compute(
            request(c.method, {"dropout"}, InferenceTarget::sample_size, sized));
        ASSERT_TRUE(result) << c.method << ": " << result.error().text();
        const auto m = result->size.analysed("participants_per_cluster_period");
        ASSERT_TRUE(m) << c.method;
        EXPECT_EQ(result->size.recruited("clusters"), std::nullopt) << c.method;
        // At a dropout of 0.25 the divisor is 0.75, so 12 analysed would give 16 recruited and 13
        // would give 17.33, rounded up to 18.
        EXPECT_EQ(result->size.recruited("participants_per_cluster_period"),
                  static_cast<std::int64_t>(std::ceil(*m / 0.75 - 1e-9)))
            << c.method;
        // The space before the number makes the whole count match: 12 cannot be found inside 112.
        EXPECT_NE(result->justification.find(" and " + std::to_string(*m) +
                                             " participants per cluster per period"),
                  std::string::npos)
            << result->justification;

        // For the framed run just the wording of the test is asserted, so the margin of 0.001 has
        // no expected power tied to it.
        RawValues framed = c.values.clone().set("margin", 0.001);
        choose(framed, "frame", "non_inferiority");
        const auto one_sided =
            catalogue().compute(request(c.method, {"frame"}, InferenceTarget::power, framed));
        ASSERT_TRUE(one_sided) << c.method << ": " << one_sided.error().text();
        EXPECT_NE(one_sided->justification.find("Zededa & Dirazu's one-sided Wald test"),
                  std::string::npos)
            << one_sided->justification;
        // With no modifiers and the size left in place, this run has to reproduce the power listed
        // for the case.
        const auto two_sided =
            catalogue().compute(request(c.method, {}, InferenceTarget::power, c.values.clone()));
        ASSERT_TRUE(two_sided);
        EXPECT_NEAR(*two_sided->achieved.get("power"), c.power, 5e-6) << c.method;
    }
}

TEST(SteppedWedgeModifiers, NonAdherenceDilutesProportionsAndIsRefusedForRates) {
    const auto diluted = catalogue().compute(
        request("cluster-stepped-wedge-proportions", {"nonadherence"}, InferenceTarget::power,
                pass_231().set("drop_in_rate", 0).set("drop_out_rate", 0.3)));
    ASSERT_TRUE(diluted) << diluted.error().text();
    // The bound is the undiluted power that the test above checks for the same pass_231() values.
    EXPECT_LT(*diluted->achieved.get("power"), 0.69978);
    // The non-adherence rates are the ones just accepted for proportions, so the refusal concerns
    // the method and not the numbers.
    const auto rates = catalogue().compute(
        request("cluster-stepped-wedge-rates", {"nonadherence"}, InferenceTarget::power,
                pass_441().set("drop_in_rate", 0).set("drop_out_rate", 0.3)));
    ASSERT_FALSE(rates);
    // Comparing whole errors pins both the method and the modifier, so a refusal for some other
    // reason would fail here.
    EXPECT_EQ(rates.error(),
              ComputeError::modifier_not_admitted("cluster-stepped-wedge-rates", "nonadherence"));
}

}  // namespace
}  // namespace sorvelt::modifiers
