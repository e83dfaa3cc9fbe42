// The pieces the crossover designs of means share: the effect and
// variability groups, the conversions back from the canonical difference and
// SD, and the clause of the numbers recruited per sequence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "methods/means/crossover_parts.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means::crossover {
namespace {

using contract_inputs::Inputs;

// The ids come back in the group's own order, so comparing them with a list checks the order as
// well as the membership.
std::vector<std::string> variant_ids(const ParameterisationGroup& group) {
    std::vector<std::string> ids;
    for (const ParameterisationVariant& v : group.variants)
        ids.push_back(v.id);
    return ids;
}

TEST(CrossoverParts, TheEffectGroupIsTheDifferenceThenTheStandardisedThenTheMethods) {
    // With no third argument the group holds just the two shared variants. The first text is the
    // help of the group, the second becomes the help of the standardised variant, which the index
    // 1 below picks out.
    const ParameterisationGroup plain = effect_group("help", "over the SD");
    EXPECT_EQ(plain.id, "effect");
    EXPECT_EQ(plain.help, "help");
    EXPECT_EQ(plain.canonical_variant, "difference");
    EXPECT_EQ(plain.default_variant, "difference");
    EXPECT_TRUE(plain.is_outcome_scale);
    EXPECT_EQ(variant_ids(plain), (std::vector<std::string>{"difference", "standardised"}));
    EXPECT_EQ(plain.variants[1].help, "over the SD");

    // A design's own variants are appended after the shared two, so the positions of those two
    // stay the same whatever a design adds.
    const ParameterisationGroup with_means =
        effect_group("help", "over the SD",
                     {ParameterisationVariant::make("means", "Both means", "m",
                                                    {"mean_reference", "mean_test"})});
    EXPECT_EQ(variant_ids(with_means),
              (std::vector<std::string>{"difference", "standardised", "means"}));
}

TEST(CrossoverParts, TheVariabilityGroupIsCanonicalInItsFirstSpellingAndEndsWithTheCorrelation) {
    // The order of the list matters: its first entry becomes both the canonical and the default
    // variant. The correlation variant is not passed in; the function appends it after the given
    // ones.
    const ParameterisationGroup spread = spread_group(
        "help", {ParameterisationVariant::make("paired_differences", "Paired", "p",
                                               {"sd_paired_differences"}),
                 ParameterisationVariant::make("sd_within", "Within", "w", {"sd_within"})});
    EXPECT_EQ(spread.id, "spread");
    EXPECT_EQ(spread.canonical_variant, "paired_differences");
    EXPECT_EQ(spread.default_variant, "paired_differences");
    EXPECT_FALSE(spread.is_outcome_scale);
    EXPECT_EQ(variant_ids(spread),
              (std::vector<std::string>{"paired_differences", "sd_within", "correlation"}));
    // This variant needs two entries, since the SD of one measurement gives the canonical SD only
    // together with the correlation between measurements.
    EXPECT_EQ(spread.variants.back().params,
              (std::vector<std::string>{"sd_measurement", "correlation"}));
}

TEST(CrossoverParts, TheDifferenceGoesBackRawOrOverTheCanonicalSd) {
    Inputs in;
    // Two different SDs are entered so that the results show which one the last argument selects:
    // 3 / 4 = 0.75 over sd_within, 3 / 6 = 0.5 over sd_paired_differences.
    in.nums = {{"mean_difference", 3.0}, {"sd_within", 4.0}, {"sd_paired_differences", 6.0}};
    const auto raw = difference_from_canonical("difference", in.values(), "sd_within");
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, (std::vector<IdValue>{{"mean_difference", 3.0}}));
    EXPECT_EQ(*difference_from_canonical("standardised", in.values(), "sd_within"),
              (std::vector<IdValue>{{"standardised_difference", 0.75}}));
    EXPECT_EQ(*difference_from_canonical("standardised", in.values(), "sd_paired_differences"),
              (std::vector<IdValue>{{"standardised_difference", 0.5}}));
    // A variant other than the shared two gives an empty result here, even though the difference
    // and the SD are both present.
    EXPECT_FALSE(difference_from_canonical("means", in.values(), "sd_within"));

    // A zero SD must give no value, not an infinite standardised difference.
    in.nums["sd_within"] = 0;
    EXPECT_FALSE(difference_from_canonical("standardised", in.values(), "sd_within"));
    in.nums.erase("mean_difference");
    EXPECT_FALSE(difference_from_canonical("difference", in.values(), "sd_within"));
}

TEST(CrossoverParts, TheMeasurementSdGivesTheCanonicalSdBack) {
    Inputs in;
    in.nums = {{"correlation", 0.5}};
    // Over √(multiple·(1 − ρ)): √1 for two measurements, √0.5 for one.
    EXPECT_EQ(*measurement_from_canonical(in.values(), 0.6, 2),
              (std::vector<IdValue>{{"sd_measurement", 0.6}}));
    // For one measurement 0.6 / √0.5 is about 0.849, which has no exact double, hence the small
    // tolerance where the case above compares exactly.
    EXPECT_NEAR(measurement_from_canonical(in.values(), 0.6, 1)->front().value,
                0.6 / std::sqrt(0.5), 1e-15);
    // The round trip through from_measurement.
    in.nums["sd_measurement"] = measurement_from_canonical(in.values(), 0.6, 1)->front().value;
    // Forward again, 0.849 · √(1 · (1 − 0.5)) = 0.6. The multiple has to be the same in both
    // directions: with 2 the forward step would leave 0.849 as it is.
    EXPECT_NEAR(*from_measurement(in.values(), 1), 0.6, 1e-15);

    // With ρ = 1 the factor √(2 · (1 − 1)) is 0, so no measurement SD could have led to a
    // canonical SD of 0.6 and nothing is returned.
    in.nums["correlation"] = 1;
    EXPECT_FALSE(measurement_from_canonical(in.values(), 0.6, 2));
}

TEST(CrossoverParts, TheNumberRecruitedPerSequenceIsSaidOnlyWhenDropoutInflatedIt) {
    // The clause starts with its own space and is empty when there is no inflated number, so it
    // can be appended to a sentence without a check or a stray blank.
    EXPECT_EQ(recruited_per_sequence_under("kernel.means-crossover-2x2", 34),
              " (34 recruited per sequence after dropout inflation)");
    EXPECT_EQ(recruited_per_sequence_under("kernel.means-crossover-2x2", std::nullopt), "");
}

}  // namespace
}  // namespace sorvelt::means::crossover
