// The parallel cluster designs of means and proportions through the
// catalogue with the modifiers they admit: dropout inflating the cluster
// size but never the clusters, unequal allocation in the rows, the warning
// and the sentence, the margin frames with the pooled form refused and the
// warning taken at the one-sided level, and non-adherence diluting the
// difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

constexpr std::string_view means = "cluster-parallel-means";
constexpr std::string_view proportions = "cluster-parallel-proportions";

// Returns a pointer into the result's own rows, or null when no row has the id, so the result must
// outlive every use of the pointer.
const AssumptionRow* row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() ? nullptr : &*it;
}

// Looks for the warning by its code alone, so a change in its wording or its cluster count does
// not affect the answer.
bool warns_of_few_clusters(const ComputeResult& result) {
    return std::ranges::find(result.warnings, "few_clusters", &Warning::code) !=
           result.warnings.end();
}

// PASS chapter 230's base design.
RawValues pass_230() {
    // Neither the clusters nor the cluster size is set: a test enters the one it knows and solves
    // the other, or enters both to ask for the power.
    return RawValues()
        .set("p_control", 0.44)
        .set("difference", 0.07)
        .set("icc", 0.02)
        .set("alpha", 0.05)
        .set("power_target", 0.9);
}

// Covers both directions of the size search, because the cluster size must be inflated whether it
// is the number solved or the number entered.
TEST(ClusterParallelModifiers, DropoutInflatesTheClusterSizeNeverTheClusters) {
    const auto result = catalogue().compute(
        request(proportions, {"dropout"}, InferenceTarget::sample_size,
                pass_230().set("clusters_per_arm", 25).set("dropout_rate", 0.1)));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("cluster_size"), 281);
    // 281 / 0.9 = 312.2, rounded up to 313 for each cluster.
    EXPECT_EQ(result->size.recruited("cluster_size"), 313);
    // An empty recruited figure, not a copy of the 25 entered, is what says that dropout left the
    // clusters alone.
    EXPECT_EQ(result->size.recruited("clusters_per_arm"), std::nullopt);
    // The totals are whole clusters times the rounded size: 50 × 281 = 14050 and 50 × 313 = 15650.
    // Inflating the total directly would give 15612, which would not match 313 per cluster.
    EXPECT_NE(result->justification.find(
                  "with 281 participants observed in each (14050 in all; 313 per cluster and "
                  "15650 in all recruited after dropout inflation)"),
              std::string::npos)
        << result->justification;

    // Solving the clusters, the cluster size entered is inflated alone.
    const auto clusters =
        catalogue().compute(request(proportions, {"dropout"}, InferenceTarget::sample_size,
                                    pass_230().set("cluster_size", 300).set("dropout_rate", 0.2)));
    ASSERT_TRUE(clusters) << clusters.error().text();
    EXPECT_EQ(clusters->size.analysed("clusters_per_arm"), 25);
    // 300 / 0.8 = 375 exactly, so no rounding enters here.
    EXPECT_EQ(clusters->size.recruited("cluster_size"), 375);
    EXPECT_EQ(clusters->size.recruited("clusters_per_arm"), std::nullopt);
}

// The ratio applies to the treatment arm's clusters and not to their size: 4 control clusters ×
// 1.5 = 6, so 10 in all, and 10 × 20 = 200 participants.
TEST(ClusterParallelModifiers, UnequalAllocationInTheRowsTheWarningAndTheSentence) {
    RawValues v = RawValues()
                      .set("difference", 1)
                      .set("sd", 2)
                      .set("icc", 0.05)
                      .set("alpha", 0.05)
                      .set("clusters_per_arm", 4)
                      .set("cluster_size", 20)
                      .set("allocation_ratio", 1.5);
    const auto result =
        catalogue().compute(request(means, {"allocation"}, InferenceTarget::power, v));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(*row(*result, "clusters_treatment")->value, 6);
    EXPECT_EQ(*row(*result, "clusters_total")->value, 10);
    EXPECT_EQ(*row(*result, "participants_total")->value, 200);
    // Only the start of the sentence is compared, which leaves the effect and the test quoted
    // after it free to change.
    EXPECT_TRUE(result->justification.starts_with(
        "A parallel cluster-randomised trial requires 4 control clusters and 6 treatment "
        "clusters (10 in all), with 20 participants measured in each (200 in all), to detect"))
        << result->justification;
    const auto warning = std::ranges::find(result->warnings, "few_clusters", &Warning::code);
    // The iterator is dereferenced below, so the test has to stop here if the warning is absent.
    ASSERT_NE(warning, result->warnings.end());
    // The message counts both arms after allocation, 4 + 6, rather than twice the 4 clusters
    // entered.
    EXPECT_TRUE(warning->message.starts_with("With 10 clusters in all"));
}

TEST(ClusterParallelModifiers, MarginFramesTakeTheUnpooledFormAndTheOneSidedLevel) {
    // One set of values serves all three runs. Between runs only the variance form or the frame is
    // changed, so a different outcome can be put down to that choice.
    RawValues v =
        pass_230().set("cluster_size", 100).set("clusters_per_arm", 11).set("margin", 0.02);
    choose(v, "frame", "non_inferiority");
    choose(v, "variance", "pooled");
    const auto refused =
        catalogue().compute(request(proportions, {"frame"}, InferenceTarget::power, v));
    ASSERT_FALSE(refused);
    // The whole error is compared, so both the parameter it blames and its advice are fixed. The
    // frame is what rules out pooling, yet the error must point at the variance, the choice the
    // user can change.
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter(
                  "variance",
                  "the pooled variance has no common null proportion to pool at under a margin; "
                  "choose the unpooled form"));
    choose(v, "variance", "unpooled");
    const auto one_sided =
        catalogue().compute(request(proportions, {"frame"}, InferenceTarget::power, v));
    ASSERT_TRUE(one_sided) << one_sided.error().text();
    EXPECT_NE(one_sided->justification.find("power at a one-sided significance level of 0.05"),
              std::string::npos);
    // Twenty-two clusters in all are enough for a one-sided test, not for a
    // two-sided one.
    EXPECT_FALSE(warns_of_few_clusters(*one_sided));
    // The margin of 0.02 stays among the values; only the choice of frame turns the test
    // two-sided, and the same 22 clusters then bring the warning.
    choose(v, "frame", "equality_two_sided");
    const auto two_sided =
        catalogue().compute(request(proportions, {"frame"}, InferenceTarget::power, v));
    ASSERT_TRUE(two_sided) << two_sided.error().text();
    EXPECT_TRUE(warns_of_few_clusters(*two_sided));
}

// Checks the dilution against a second run and not a stored number: the share of the difference
// that survives is 1 − 0.25 − 0.25 = 0.5, so 0.2 must behave as 0.1.
TEST(ClusterParallelModifiers, NonAdherenceDilutesTheDifference) {
    RawValues v = RawValues()
                      .set("difference", 0.2)
                      .set("sd", std::sqrt(0.6))
                      .set("icc", 0.2)
                      .set("cluster_size", 20)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    // Under the normal test the critical values do not depend on the number of clusters, so the
    // size goes with the inverse square of the difference, which the last expectation relies on.
    choose(v, "analysis", "z");
    const auto full = catalogue().compute(request(means, {}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(full) << full.error().text();
    // By hand: 7.849 × 2 × 0.6 × 4.8 / (20 × 0.04) = 56.5, rounded up to 57, where 0.6 is the
    // variance and 4.8 = 1 + 19 × 0.2 the design effect.
    EXPECT_EQ(full->size.analysed("clusters_per_arm"), 57);
    // A quarter crossing over in each arm halves the difference: the size is
    // the one for a difference of 0.1 entered as such.
    const auto diluted = catalogue().compute(
        request(means, {"nonadherence"}, InferenceTarget::sample_size,
                v.clone().set("drop_in_rate", 0.25).set("drop_out_rate", 0.25)));
    ASSERT_TRUE(diluted) << diluted.error().text();
    // Cloning leaves v at a difference of 0.2, and this run has no modifier, so nothing dilutes
    // the 0.1 a second time.
    const auto halved = catalogue().compute(
        request(means, {}, InferenceTarget::sample_size, v.clone().set("difference", 0.1)));
    ASSERT_TRUE(halved) << halved.error().text();
    EXPECT_EQ(diluted->size.analysed("clusters_per_arm"),
              halved->size.analysed("clusters_per_arm"));
    // Half the difference takes four times the clusters before rounding. Since 57 was rounded up
    // from more than 56, the diluted size must exceed 4 × 56 = 224; comparing with 4 × 57 would
    // fail, as 4 × 56.5 is about 226.
    EXPECT_GT(*diluted->size.analysed("clusters_per_arm"), 4 * 56);
}

}  // namespace
}  // namespace sorvelt::modifiers
