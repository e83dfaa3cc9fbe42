// The parallel cluster designs of event rates and of time to event through
// the catalogue with the modifiers they admit: non-adherence diluting the
// treated rate toward the control rate, unequal allocation in the rows and
// the sentence and refused for matched pairs, and dropout inflating the
// cluster size but never the clusters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

constexpr std::string_view rates = "cluster-parallel-rates";
constexpr std::string_view survival = "cluster-parallel-survival";

// Null when no row has the id; otherwise the pointer is into the result passed in and lasts only
// as long as it does.
const AssumptionRow* row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() ? nullptr : &*it;
}

// Ruda's hospital-acquired infections.
RawValues room_cleaning() {
    // Holds the rates, their variation and the person-years, but no number of clusters, so a test
    // can solve for it as it stands or add one to ask for the power.
    RawValues v = RawValues()
                      .set("rate_control", 4.5)
                      .set("rate_treatment", 3.6)
                      .set("rate_cv", 0.4)
                      .set("person_years_per_cluster", 50)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    // Returning a call's result does not move from a reference the way returning v by name would,
    // so the move is spelled out.
    return std::move(choose(v, "denominator", "ruda"));
}

TEST(ClusterRatesSurvivalModifiers, NonAdherenceDilutesTheTreatedRateTowardTheControlRate) {
    // A quarter crossing over in each arm halves the change: 4.5 to 4.05.
    const auto diluted = catalogue().compute(
        request(rates, {"nonadherence"}, InferenceTarget::sample_size,
                room_cleaning().set("drop_in_rate", 0.25).set("drop_out_rate", 0.25)));
    ASSERT_TRUE(diluted) << diluted.error().text();
    // Setting the treated rate again replaces the 3.6 of the base design. The control rate stays
    // at 4.5, since the dilution is expected to move the treated rate alone.
    const auto halved = catalogue().compute(request(rates, {}, InferenceTarget::sample_size,
                                                    room_cleaning().set("rate_treatment", 4.05)));
    ASSERT_TRUE(halved) << halved.error().text();
    EXPECT_EQ(diluted->size.analysed("clusters_per_arm"),
              halved->size.analysed("clusters_per_arm"));
    // The equality only ties two runs to each other; this floor of 162 also fixes their scale.
    // Halving the change from 0.9 to 0.45 roughly quadruples a size that goes with its inverse
    // square.
    EXPECT_GT(*diluted->size.analysed("clusters_per_arm"), 3 * 54);
}

TEST(ClusterRatesSurvivalModifiers, UnequalAllocationInTheRowsAndTheSentence) {
    // 10 control clusters × 1.5 = 15 treatment clusters, 25 in all. The ratio gives a whole
    // number, so the rows do not depend on how a fraction would be rounded.
    RawValues v = room_cleaning().set("clusters_per_arm", 10).set("allocation_ratio", 1.5);
    const auto result =
        catalogue().compute(request(rates, {"allocation"}, InferenceTarget::power, v));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(*row(*result, "clusters_treatment")->value, 15);
    EXPECT_EQ(*row(*result, "clusters_total")->value, 25);
    EXPECT_TRUE(result->justification.starts_with(
        "A parallel cluster-randomised trial requires 10 control clusters and 15 treatment "
        "clusters (25 in all)"))
        << result->justification;
    // Ruda's divisor at 25 clusters: the warning on the clusters axis.
    const auto warning = std::ranges::find(result->warnings, "few_clusters", &Warning::code);
    // Stops the test before an end iterator could be dereferenced on the next line.
    ASSERT_NE(warning, result->warnings.end());
    EXPECT_TRUE(warning->message.starts_with("With 25 clusters in all"));

    // A matched pair cannot be allocated unequally.
    choose(v, "cluster_design", "matched_pair");
    // The ratio of 1.5 and the 10 clusters are still in v, so the matched design is the only thing
    // that differs from the run accepted above.
    const auto refused =
        catalogue().compute(request(rates, {"allocation"}, InferenceTarget::power, v));
    // Reading error() is only defined on a failed result, so a run that succeeds must end the test
    // here.
    ASSERT_FALSE(refused);
    // The error names the allocation ratio and not the design, and its text offers the two designs
    // under which an unequal ratio can be kept.
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter(
                  "allocation_ratio",
                  "a matched pair puts one cluster in each arm, so the arms are equal by "
                  "construction; use the unmatched or stratified design for an unequal "
                  "allocation"));
}

// A cluster of 2 makes the rounding visible: 2 / 0.8 = 2.5 becomes 3, half as many again and not a
// quarter more.
TEST(ClusterRatesSurvivalModifiers, DropoutInflatesTheClusterSizeNeverTheClusters) {
    RawValues v = RawValues()
                      .set("survival_control", 0.75)
                      .set("survival_treatment", 0.6)
                      .set("icc", 0.05)
                      .set("cluster_size", 2)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set("dropout_rate", 0.2);
    // The survival proportions entered above belong to one variant of the effect, which has to be
    // selected along with them.
    v.select_variant("effect", "survival");
    const auto result =
        catalogue().compute(request(survival, {"dropout"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("clusters_per_arm"), 82);
    EXPECT_EQ(result->size.recruited("clusters_per_arm"), std::nullopt);
    EXPECT_EQ(result->size.recruited("cluster_size"), 3);
    // The recruited total is built from the rounded cluster: 164 clusters × 3 = 492, against 164 ×
    // 2 = 328 analysed. Dividing 328 by 0.8 would give 410, a total that clusters of 3 cannot
    // make.
    EXPECT_NE(result->justification.find("with 2 participants in each (328 in all; 3 per cluster "
                                         "and 492 in all recruited after dropout inflation)"),
              std::string::npos)
        << result->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
