// The stepped-wedge design of means through the catalogue with the
// modifiers it admits: dropout inflating the participants per cluster-period
// but never the clusters, the sentence quoting what is analysed; a margin
// frame making the Wald test one-sided; non-adherence diluting the effect.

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
    v.values.insert_or_assign("steps", ParamValue::integer(5));
    return v;
}

TEST(SteppedWedgeModifiers, DropoutInflatesTheParticipantsPerClusterPeriodNeverTheClusters) {
    RawValues v = pass_489().set("dropout_rate", 0.2);
    v.values.erase("participants_per_cluster_period");
    const auto result = catalogue().compute(
        request("cluster-stepped-wedge-means", {"dropout"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(result) << result.error().text();
    const auto m = result->size.analysed("participants_per_cluster_period");
    ASSERT_TRUE(m);
    EXPECT_EQ(result->size.recruited("clusters"), std::nullopt);
    EXPECT_EQ(result->size.recruited("participants_per_cluster_period"),
              static_cast<std::int64_t>(std::ceil(*m / 0.8 - 1e-9)));
    const std::string m_text = std::to_string(*m);
    EXPECT_NE(result->justification.find("A trial requires 10 clusters (" +
                                         std::to_string(60 * *m) + " participants in all)"),
              std::string::npos)
        << result->justification;
    EXPECT_NE(result->justification.find("and " + m_text + " participants per cluster per period"),
              std::string::npos)
        << result->justification;
}

TEST(SteppedWedgeModifiers, AMarginFrameMakesTheWaldTestOneSided) {
    RawValues v = pass_489().set("margin", 0.05);
    choose(v, "frame", "non_inferiority");
    const auto one_sided = catalogue().compute(
        request("cluster-stepped-wedge-means", {"frame"}, InferenceTarget::power, v));
    ASSERT_TRUE(one_sided) << one_sided.error().text();
    EXPECT_NE(one_sided->justification.find("analysed by Zededa & Dirazu's one-sided Wald test"),
              std::string::npos)
        << one_sided->justification;
    const auto two_sided = catalogue().compute(
        request("cluster-stepped-wedge-means", {}, InferenceTarget::power, pass_489()));
    ASSERT_TRUE(two_sided);
    EXPECT_NE(two_sided->justification.find("Zededa & Dirazu's two-sided Wald test"),
              std::string::npos);
    // The one-sided test of non-inferiority, with the margin on the effect's side.
    EXPECT_GT(*one_sided->achieved.get("power"), *two_sided->achieved.get("power"));
    EXPECT_NEAR(*two_sided->achieved.get("power"), 0.54844, 5e-6);
}

TEST(SteppedWedgeModifiers, NonAdherenceDilutesTheEffect) {
    const auto diluted = catalogue().compute(
        request("cluster-stepped-wedge-means", {"nonadherence"}, InferenceTarget::power,
                pass_489().set("drop_in_rate", 0).set("drop_out_rate", 0.3)));
    ASSERT_TRUE(diluted) << diluted.error().text();
    const auto full = catalogue().compute(
        request("cluster-stepped-wedge-means", {}, InferenceTarget::power, pass_489()));
    ASSERT_TRUE(full);
    EXPECT_LT(*diluted->achieved.get("power"), *full->achieved.get("power"));
}

}  // namespace
}  // namespace sorvelt::modifiers
