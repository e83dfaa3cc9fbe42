// The two parallel-arm tests of means end to end through the catalogue
// facade: computations for each target they offer, the design curve drawn
// under a result, and a sensitivity grid.

#include <gtest/gtest.h>

#include "core/base/processor_time.hpp"
#include "core/i18n/lang.hpp"
#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

using testing::facade;
using testing::request;

// Views of string literals, whose storage lasts for the whole program, so requests may be built
// from them at any point.
constexpr std::string_view pooled = "means-two-sample-pooled";
constexpr std::string_view known = "means-two-sample-known-variance";

TEST(TwoSampleEndToEnd, TheDefaultsSizedByEachTest) {
    const auto t = facade().compute(request(pooled, InferenceTarget::sample_size));
    ASSERT_TRUE(t.has_value()) << t.error().text();
    // The standardised difference is 0.05 / 0.1 = 0.5. The normal formula gives 2 (1.960 + 0.842)²
    // / 0.5² = 62.8, hence 63 for the z test below; estimating the variance costs the t test one
    // more participant per arm.
    EXPECT_EQ(t->size.analysed("participants_per_arm"), 64);
    // The achieved power lies above the 0.8 target because it is evaluated at the whole size, not
    // at the fractional size where the target is met exactly.
    EXPECT_NEAR(*t->achieved.get("power"), 0.8015, 1e-4);
    EXPECT_TRUE(t->achieved.get("half_width"));
    EXPECT_EQ(t->justification,
              "A two-sample comparison of means using the pooled-variance t-test requires 64 "
              "participants per arm (128 in all) to detect a difference of 0.05 (SD 0.1) with "
              "80.1% power at a two-sided significance level of 0.05 (Ruda, Vodi, Vazu & "
              "Zodovazozo 2017, §3.2). The target power was 80%; the design reported achieves "
              "80.1%.");
    EXPECT_EQ(t->fingerprint.size(), 64u);

    const auto z = facade().compute(request(known, InferenceTarget::sample_size));
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->size.analysed("participants_per_arm"), 63);
}

// A standard deviation entered in the wrong unit makes noncentralities of
// 8e4 to 8e17: the answers come at once (in little processor time), the
// smallest size with a power of 1.
TEST(TwoSampleEndToEnd, ExtremeStandardisedDifferencesAnswerAtOnce) {
    // The difference and sd pairs give standardised differences of 8e4, 8e17 and -9.2e18; the
    // negative one must reach full power just as the positive ones do.
    struct Case {
        InferenceTarget target;
        double difference;
        double sd;
    };
    for (const Case& c : {Case{InferenceTarget::power, 8, 0.0001}, Case{InferenceTarget::sample_size, 8, 1e-17},
                          Case{InferenceTarget::sample_size, -9.2e18, 1}}) {
        RawValues values;
        values.set("difference", c.difference).set("sd", c.sd);
        // For the power target the size is an input; for the sample-size target it is left out
        // because it is what the search has to find.
        if (c.target == InferenceTarget::power) values.set("participants_per_arm", 50);
        // Two readings bracket the computation, so the bound of 0.05 seconds applies to a single
        // case and not to the loop as a whole.
        const double start = processor_seconds();
        const auto result = facade().compute(request(pooled, c.target, values));
        const double seconds = processor_seconds() - start;
        ASSERT_TRUE(result.has_value()) << result.error().text();
        EXPECT_LT(seconds, 0.05) << c.difference << " " << c.sd;
        // Exact equality on purpose: at such noncentralities the power must saturate at 1, not
        // merely come near it, and a NaN would fail too.
        EXPECT_EQ(*result->achieved.get("power"), 1.0);
        // The power target hands back the 50 that was entered, while the size search stops at 2,
        // the smallest size the pooled test allows per arm.
        EXPECT_EQ(result->size.analysed("participants_per_arm"), c.target == InferenceTarget::power ? 50 : 2);
    }
}

TEST(TwoSampleEndToEnd, PowerDetectableEffectAndPrecision) {
    RawValues at_64;
    at_64.set("participants_per_arm", 64);
    const auto power = facade().compute(request(pooled, InferenceTarget::power, at_64));
    ASSERT_TRUE(power.has_value());
    EXPECT_NEAR(*power->achieved.get("power"), 0.8015, 1e-4);

    const auto effect = facade().compute(request(known, InferenceTarget::detectable_effect, at_64));
    ASSERT_TRUE(effect.has_value()) << effect.error().text();
    // By the normal formula (1.960 + 0.842) × 0.1 × √(2 / 64) = 0.0495. It falls just under 0.05
    // because 64 is one more than the z test needs for a difference of 0.05.
    const double d = *effect->achieved.get("detectable_effect");
    EXPECT_LT(d, 0.05);
    EXPECT_GT(d, 0.049);
    // Closes the loop: the power at the effect found must return to the default target of 0.8.
    EXPECT_NEAR(*effect->achieved.get("power"), 0.8, 1e-6);

    RawValues interval;
    interval.set("sd", 1).set("half_width_target", 0.5);
    const auto precise = facade().compute(request(pooled, InferenceTarget::precision, interval));
    ASSERT_TRUE(precise.has_value()) << precise.error().text();
    // With 32 per arm the half-width is 1.999 × √(2 / 32) = 0.4997, within 0.5; with 31 it is
    // 2.000 × √(2 / 31) = 0.508, which is too wide.
    EXPECT_EQ(precise->size.analysed("participants_per_arm"), 32);
    EXPECT_TRUE(precise->justification.starts_with(
        "A two-arm trial requires 32 participants per arm (64 in all) to estimate the "
        "difference between the group means to within 0.5 of it, with 95% confidence"))
        << precise->justification;

    // The effect entered as two means.
    RawValues means;
    means.set("mean_control", 220).set("mean_treatment", 200).set("sd", 30);
    // Selecting the variant makes the two means the source of the effect; the request further down
    // enters a difference without selecting any variant.
    means.select_variant("effect", "means");
    const auto from_means = facade().compute(request(pooled, InferenceTarget::sample_size, means));
    ASSERT_TRUE(from_means.has_value()) << from_means.error().text();
    RawValues difference;
    // The difference is treatment minus control, 200 - 220 = -20, so both requests describe the
    // same design and must give equal size components.
    difference.set("difference", -20).set("sd", 30);
    EXPECT_EQ(from_means->size.components,
              facade()
                  .compute(request(pooled, InferenceTarget::sample_size, difference))
                  ->size.components);
}

TEST(TwoSampleEndToEnd, TheDesignCurveUnderTheDefaultsResult) {
    const auto curve = facade().design_curve_over(pooled, {}, InferenceTarget::sample_size, {},
                                                  std::nullopt, std::nullopt, std::nullopt, {});
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->axis_id, "participants_per_arm");
    EXPECT_EQ(curve->quantity_label, "Power");
    EXPECT_EQ(curve->target_value, 0.8);
    // The operating point is the size that the same defaults give when computed directly.
    EXPECT_EQ(curve->operating.n(), 64);
    // Power at most 0.4 at 12 and at least 0.95 at 128: the default range.
    ASSERT_EQ(curve->points.size(), 61u);
    // The sizes match an even step of (128 - 12) / 60 = 1.93 cut down to whole numbers: 12, then
    // 13.93 to 13, then 15.87 to 15, ending on 128.
    EXPECT_EQ(curve->points[0].n(), 12);
    EXPECT_EQ(curve->points[1].n(), 13);
    EXPECT_EQ(curve->points[2].n(), 15);
    EXPECT_EQ(curve->points.back().n(), 128);
    EXPECT_LE(curve->points.front().value(), 0.4);
    EXPECT_GE(curve->points.back().value(), 0.95);
    // The rise is strict, so this also fails if two neighbouring points share a size; a step above
    // 1 keeps the whole sizes distinct.
    for (std::size_t i = 1; i < curve->points.size(); ++i)
        EXPECT_GT(curve->points[i].value(), curve->points[i - 1].value());

    // The precision curve draws the half-width, labelled as its goal.
    RawValues interval;
    interval.set("sd", 1).set("half_width_target", 0.5);
    const auto widths = facade().design_curve_over(known, {}, InferenceTarget::precision, interval,
                                                   std::nullopt, std::nullopt, std::nullopt, {});
    ASSERT_TRUE(widths.has_value()) << widths.error().text();
    EXPECT_EQ(widths->quantity, CurveQuantity::half_width);
    EXPECT_EQ(widths->target_value, 0.5);
    // The z interval at 31 per arm has half-width 1.960 × √(2 / 31) = 0.498, within 0.5, and at 30
    // it is 0.506. The t interval for the same inputs needs 32.
    EXPECT_EQ(widths->operating.n(), 31);
}

TEST(TwoSampleEndToEnd, ASensitivityGridOverTheStandardDeviationAndTheDifference) {
    // The guard has to be alive while the grid is built, since the axis label is expected in
    // French; the ids stay the same in either language.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto grid = facade().design_grid_with(request(pooled, InferenceTarget::sample_size),
                                                GridAxis{"sd", {0.08, 0.1, 0.12}},
                                                GridAxis{"difference", {0.05, 0}}, {});
    ASSERT_TRUE(grid.has_value()) << grid.error().text();
    EXPECT_EQ(grid->quantity_id, "participants_per_arm");
    EXPECT_EQ(grid->axis_a.label, "Écart-type");
    // Three standard deviations by two differences. The second axis varies fastest, so the cell at
    // (i, j) has index 2i + j: cell 2 is sd 0.1 with difference 0.05, cell 3 is sd 0.1 with
    // difference 0.
    ASSERT_EQ(grid->cells.size(), 6u);
    EXPECT_EQ(grid->cells[2].a, 0.1);
    EXPECT_EQ(grid->cells[2].b, 0.05);
    // This cell has the default inputs, so it must repeat the default answer of 64.
    EXPECT_EQ(grid->cells[2].value, 64);
    EXPECT_EQ(grid->cells[2].display, "64");
    // No difference to detect: no size reaches the power, and the cell says so.
    EXPECT_EQ(grid->cells[3].display, "\u2014");
    // The failure stays inside its cell: the grid as a whole still holds a value, and the
    // neighbouring cells keep their sizes.
    EXPECT_TRUE(grid->cells[3].error);
    EXPECT_FALSE(grid->simulation);
}

}  // namespace
}  // namespace sorvelt::means
