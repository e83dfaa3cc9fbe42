// The matched and partially nested cluster designs through the catalogue
// with the modifiers they admit: dropout inflating the participants per
// cluster but never the pairs, and the individual arm but never the treated
// arm's clusters; a margin frame making the nested sentence one-sided.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

// The run solves for the pairs, with the cluster size entered as 20, so the expectations can tell
// the solved component from the one that dropout inflates.
TEST(ClusterMatchedNestedModifiers, DropoutInflatesTheClusterSizeNeverThePairs) {
    RawValues v = RawValues()
                      .set("difference", 0.2)
                      .set("sd_within", std::sqrt(0.48))
                      .set("sd_between_pair", std::sqrt(0.05))
                      .set("cluster_size", 20)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set("dropout_rate", 0.2);
    const auto result = catalogue().compute(
        request("cluster-matched-means", {"dropout"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("cluster_pairs"), 30);
    // The pairs must have no recruited figure at all, rather than one equal to the 30 analysed.
    EXPECT_EQ(result->size.recruited("cluster_pairs"), std::nullopt);
    // 20 participants kept at 20% dropout need 20 / 0.8 = 25 recruited.
    EXPECT_EQ(result->size.recruited("cluster_size"), 25);
    // The totals count both clusters of each pair: 30 × 2 × 20 = 1200 analysed and 30 × 2 × 25 =
    // 1500 recruited.
    EXPECT_NE(result->justification.find("with 20 participants measured in each (1200 in all; 25 "
                                         "per cluster and 1500 in all recruited after dropout "
                                         "inflation)"),
              std::string::npos)
        << result->justification;
}

// Leaves out both the individuals and the clusters, so each test adds what its target takes as
// given: the individuals alone when solving the size, both when solving the power.
RawValues pass_153() {
    RawValues v = RawValues()
                      .set("p_control", 0.4)
                      .set("p_treatment", 0.25)
                      .set("icc", 0.01)
                      .set("cluster_size", 10)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    v.select_variant("effect", "proportion");
    return v;
}

TEST(ClusterMatchedNestedModifiers, DropoutInflatesTheIndividualArmNeverTheClusters) {
    const auto result = catalogue().compute(
        request("cluster-partially-nested-proportions", {"dropout"}, InferenceTarget::sample_size,
                pass_153().set("individuals", 210).set("dropout_rate", 0.1)));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("clusters"), 21);
    EXPECT_EQ(result->size.recruited("clusters"), std::nullopt);
    // 210 / 0.9 = 233.3, and a recruited count is rounded up to 234; rounding to the nearest would
    // fall short of 210 after dropout.
    EXPECT_EQ(result->size.recruited("individuals"), 234);
}

TEST(ClusterMatchedNestedModifiers, AMarginFrameMakesTheNestedSentenceOneSided) {
    // With the power as the target, both arms' sizes have to be entered; the 0.9 of the base
    // design remains among the values.
    RawValues v = pass_153().set("individuals", 210).set("clusters", 21).set("margin", 0.02);
    choose(v, "frame", "superiority_margin");
    choose(v, "direction", "lower_better");
    const auto result = catalogue().compute(
        request("cluster-partially-nested-proportions", {"frame"}, InferenceTarget::power, v));
    ASSERT_TRUE(result) << result.error().text();
    // The level is quoted as the 0.05 entered, neither halved nor doubled when the frame makes the
    // test one-sided.
    EXPECT_NE(result->justification.find("at a one-sided significance level of 0.05"),
              std::string::npos)
        << result->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
