// The factorial analysis of variance, the repeated-measures comparisons and
// Dunnett's comparisons end to end through the catalogue facade: a term
// entered by its levels and its effects' spread, a standardised difference
// against a composed SD, a detectable difference, and the targets refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

using testing::facade;
using testing::request;

TEST(MultiArmMeansEndToEnd, NetersMainEffectEnteredByItsLevelsAndItsMeans) {
    RawValues v;
    // The spread over the SD gives f = √(50/3) / 3 ≈ 1.361, and the three levels of the term give
    // it 3 − 1 = 2 degrees of freedom.
    v.set("sd", 3).set("sd_of_effects", std::sqrt(50.0 / 3)).set("participants_per_cell", 2);
    v.values.insert_or_assign("cells", ParamValue::integer(6));
    v.values.insert_or_assign("term_levels", ParamValue::integer(3));
    const auto result = facade().compute(request("anova-factorial", InferenceTarget::power, v));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_NEAR(*result->achieved.get("power"), 0.90162, 5e-6);
    const auto df = std::ranges::find(result->assumptions, "df_denominator",
                                      &AssumptionRow::param_id);
    ASSERT_NE(df, result->assumptions.end());
    // Six cells of two participants leave 6 × 2 − 6 = 6 degrees of freedom for error. The value is
    // optional, and an empty one would compare unequal and fail.
    EXPECT_EQ(df->value, 6);

    // The same values have just given a power, so this refusal comes from the target and not from
    // the input.
    const auto precision =
        facade().compute(request("anova-factorial", InferenceTarget::precision, v));
    ASSERT_FALSE(precision.has_value());
    EXPECT_EQ(precision.error().kind_name(), "unsupported_target");
}

TEST(MultiArmMeansEndToEnd, AStandardisedDifferenceAgainstTheComposedSlopeSd) {
    RawValues components;
    components.set("sd_between", 0).set("sd_within", std::sqrt(611.88)).set("interval", 0.2);
    components.set("power_target", 0.9);
    components.values.insert_or_assign("groups", ParamValue::integer(2));
    components.values.insert_or_assign("measurements", ParamValue::integer(6));
    components.values.insert_or_assign("summary", ParamValue::choice("slope"));
    components.values.insert_or_assign("method", ParamValue::choice("normal"));
    // Without this choice the components would not be the source of the summary's SD. Both
    // requests below are copied from this set, so they differ only in how the effect is entered.
    components.select_variant("sd_summary", "components");

    RawValues raw = components;
    raw.set("difference", 28.6);
    const auto by_difference = facade().compute(
        request("anova-repeated-measures", InferenceTarget::sample_size, raw));
    ASSERT_TRUE(by_difference.has_value()) << by_difference.error().text();
    // By the normal formula at a two-sided 0.05, 2 × 874.11 × (1.960 + 1.282)² / 28.6² ≈ 22.5,
    // which rounds up to 23.
    EXPECT_EQ(by_difference->size.analysed("participants_per_group"), 23);

    // The same difference as a multiple of σ*, which the components give;
    // the SD entered for the other spelling (its default 1.25) plays no part.
    RawValues standardised = components;
    // The variance of a least-squares slope over m = 6 equally spaced times is 12σ² / (m(m² −
    // 1)d²), with m² − 1 = 35 and d² = 0.04. That gives about 874.11, so σ* ≈ 29.57 and the
    // standardised difference is about 0.967.
    const double sigma = std::sqrt(611.88 * 12 / (35 * 6 * 0.04));
    standardised.set("standardised_difference", 28.6 / sigma);
    standardised.select_variant("effect", "standardised");
    const auto by_standardised = facade().compute(
        request("anova-repeated-measures", InferenceTarget::sample_size, standardised));
    ASSERT_TRUE(by_standardised.has_value()) << by_standardised.error().text();
    EXPECT_EQ(by_standardised->size.analysed("participants_per_group"), 23);
    // Whole sizes would hide a small error in the conversion, since nearby effects also round up
    // to 23; the powers at that size would not.
    EXPECT_NEAR(*by_standardised->achieved.get("power"), *by_difference->achieved.get("power"),
                1e-12);
}

TEST(MultiArmMeansEndToEnd, DunnettsDetectableDifferenceAndItsCriticalValues) {
    RawValues v;
    v.set("participants_per_group", 30).set("power_target", 0.8);
    // Set before the first request so that the search and the check that follows use the same
    // definition of power.
    v.values.insert_or_assign("power_definition", ParamValue::choice("any_pair"));
    const auto detectable = facade().compute(
        request("means-dunnett-vs-control", InferenceTarget::detectable_effect, v));
    ASSERT_TRUE(detectable.has_value()) << detectable.error().text();
    const auto delta = std::ranges::find(detectable->assumptions, "mean_difference",
                                         &AssumptionRow::param_id);
    ASSERT_NE(delta, detectable->assumptions.end());
    ASSERT_TRUE(delta->value.has_value());
    // The round trip: the difference found for a power of 0.8 at 30 per group goes back in as an
    // input, and the power computed from it has to return to 0.8.
    v.set("mean_difference", *delta->value);
    const auto check =
        facade().compute(request("means-dunnett-vs-control", InferenceTarget::power, v));
    ASSERT_TRUE(check.has_value()) << check.error().text();
    EXPECT_NEAR(*check->achieved.get("power"), 0.8, 1e-6);

    const auto rows = facade().derived_values("means-dunnett-vs-control", {}, v);
    ASSERT_TRUE(rows.has_value()) << rows.error().text();
    const auto two = std::ranges::find(*rows, "dunnett_critical_value_two_sided",
                                       &AssumptionRow::param_id);
    ASSERT_NE(two, rows->end());
    // An empty optional compares below any number, so a row without a value fails too. One
    // two-sided comparison at 0.05 already needs about 1.96, and allowing for several raises it,
    // so 2 is a loose floor.
    EXPECT_GT(two->value, 2);
}

}  // namespace
}  // namespace sorvelt::means
