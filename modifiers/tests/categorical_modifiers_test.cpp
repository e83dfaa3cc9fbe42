// The chi-square designs and the carryover test as a request meets them under
// the modifiers they admit: two groups' distributions weighted by the
// allocation's shares and the total split between the groups, and the
// recruited numbers that dropout inflation puts into each sentence; the
// proportional-odds design under the frame, its margin on the log-odds
// scale and "lower is better" refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/normal.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::count;
using testing::request;

// Looks an assumption row up by its parameter id. A missing row and a row without a value both
// come back as NaN, which equals nothing and is near nothing, so the expectations below fail
// instead of passing on a default.
double row(const ComputeResult& result, std::string_view id) {
    const auto found = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return found == result.assumptions.end() ? std::nan("") : found->value.value_or(std::nan(""));
}

TEST(CategoricalModifiers, TwoGroupsWeightedByTheAllocationsShares) {
    RawValues v = RawValues()
                      .set_vector("probability_group_1", std::vector{2.0, 7.0, 1.0})
                      .set_vector("probability_group_2", std::vector{2.0, 5.0, 3.0})
                      .set("power_target", 0.8)
                      .select_variant("effect", "two_groups");
    // The table's shape is stored as integers, through a helper that changes `v` in place. Two
    // groups by three outcomes gives (2 − 1)(3 − 1) = 2 degrees of freedom.
    count(v, "rows", 2);
    count(v, "columns", 3);
    const auto equal = catalogue().compute(
        request("categorical-chi-square-independence", {}, InferenceTarget::sample_size, v));
    // ASSERT leaves the test here on a refusal, before the lines below dereference a result that
    // holds no value.
    ASSERT_TRUE(equal) << equal.error().text();
    EXPECT_EQ(equal->size.analysed("participants_total"), 145);
    // The odd subject goes to group 1: 145 / 2 = 72.5 is rounded up to 73, and group 2 takes the
    // remaining 72.
    EXPECT_EQ(row(*equal, "participants_group_1"), 73);
    EXPECT_EQ(row(*equal, "participants_group_2"), 72);

    // Group 1 holds a third of the sample: w² falls to 0.05378.
    v.set("allocation_ratio", 2);
    const auto allocated = catalogue().compute(request(
        "categorical-chi-square-independence", {"allocation"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(allocated) << allocated.error().text();
    // With shares 1/3 and 2/3 the pooled distribution is 0.2, 0.5667, 0.2333, so w² = (1/3)(2/3) ·
    // 0.2² · (1/0.5667 + 1/0.2333) ≈ 0.05378. At equal shares it is 0.0667, which is why the total
    // must now exceed 145.
    EXPECT_NEAR(std::pow(row(*allocated, "effect_size_w"), 2), 0.05378, 5e-6);
    // Held as a double so that n / 3 below is not an integer division.
    const double n = static_cast<double>(*allocated->size.analysed("participants_total"));
    EXPECT_GT(n, 145);
    EXPECT_EQ(row(*allocated, "participants_group_1"), std::round(n / 3));
    // Group 2 is the total less the rounded group 1, so the two rows add up to the total whatever
    // the rounding.
    EXPECT_EQ(row(*allocated, "participants_group_2"), n - std::round(n / 3));
}

TEST(CategoricalModifiers, DropoutInflationInEverySentence) {
    // One design, its inputs, and the piece of its sentence that must appear word for word.
    struct Case {
        std::string_view method;
        RawValues values;
        std::string clause;
    };
    RawValues fit = RawValues().set("effect_size_w", 0.3);
    RawValues table = RawValues().set("effect_size_w", 0.3);
    count(table, "rows", 3);
    count(table, "columns", 3);
    RawValues shift = RawValues().set("shift_discrepancy", 0.107);
    RawValues carryover = RawValues().set("carryover_contrast", 0.89);
    for (Case& c : std::vector<Case>{
             {"categorical-chi-square-goodness-of-fit", fit,
              "requires 108 subjects (120 recruited after dropout inflation), each classified"},
             {"categorical-chi-square-independence", table,
              "requires 133 subjects in all (148 recruited after dropout inflation) for"},
             {"categorical-marginal-homogeneity", shift,
              "requires 102 subjects (114 recruited after dropout inflation), each classified"},
             {"categorical-carryover-crossover", carryover,
              "requires 110 subjects per sequence, 220 in all (123 recruited per sequence after "
              "dropout inflation), for"}}) {
        // Recruited numbers are the analysed ones divided by 1 − 0.1 and rounded up: 108 / 0.9 =
        // 120, 133 / 0.9 = 147.8 gives 148. The crossover inflates each sequence, 110 / 0.9 =
        // 122.2 giving 123, not the 220 in all.
        c.values.set("power_target", 0.8).set("dropout_rate", 0.1);
        const auto result = catalogue().compute(
            request(c.method, {"dropout"}, InferenceTarget::sample_size, c.values));
        ASSERT_TRUE(result) << c.method << ": " << result.error().text();
        EXPECT_NE(result->justification.find(c.clause), std::string::npos) << result->justification;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers

namespace sorvelt::modifiers {
namespace {

// PASS's proportional-odds example, control 2/5/2/1, at 300 per group.
RawValues proportional_odds_design(double odds_ratio) {
    RawValues v = RawValues()
                      .set("odds_ratio", odds_ratio)
                      .set("participants_per_group", 300)
                      .set_vector("control_probability", std::vector{2.0, 5.0, 2.0, 1.0})
                      .select_variant("effect", "odds_ratio");
    // The count has to agree with the four control weights above.
    testing::count(v, "categories", 4);
    return v;
}

TEST(CategoricalModifiers, ProportionalOddsTakesTheMarginOnTheLogOddsScale) {
    RawValues v = proportional_odds_design(1.0);
    testing::choose(v, "frame", "non_inferiority");
    // Entered as a ratio; the expected power below uses its logarithm.
    v.set("margin", 1.25);
    const auto result = testing::catalogue().compute(
        testing::request("ordinal-proportional-odds", {"frame"}, InferenceTarget::power, v));
    ASSERT_TRUE(result) << result.error().text();
    // θ = 1: p̄ = p, t = 1 − (0.008 + 0.125 + 0.008 + 0.001), V = 300·300·600/(3·601²)·t.
    const double se = 1 / std::sqrt(300.0 * 300 * 600 / (3 * 601.0 * 601) * (1 - 0.142));
    // Here se ≈ 0.1529, so the argument is 0.2231 / 0.1529 − 1.6449 ≈ −0.186 and the power about
    // 0.43. The true log odds ratio is 0, which leaves the whole distance to the margin as the
    // effect.
    EXPECT_NEAR(*result->achieved.get("power"),
                dist::norm_cdf(std::log(1.25) / se - dist::norm_quantile(0.95)), 1e-12);
    EXPECT_NE(result->justification.find("one-sided significance level of 0.05"),
              std::string::npos);
}

TEST(CategoricalModifiers, ProportionalOddsRefusesLowerIsBetter) {
    RawValues v = proportional_odds_design(1.5);
    // Neither a frame nor a margin is chosen, so the direction alone brings on the refusal.
    testing::choose(v, "direction", "lower_better");
    const auto refused = testing::catalogue().compute(
        testing::request("ordinal-proportional-odds", {"frame"}, InferenceTarget::power, v));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter(
                  "direction",
                  "the odds ratio is stated for the better categories, so a higher ratio is the "
                  "better one by definition; choose 'higher is better'"));
}

}  // namespace
}  // namespace sorvelt::modifiers
