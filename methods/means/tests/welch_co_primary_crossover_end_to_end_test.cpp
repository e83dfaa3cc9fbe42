// The Welch test, the co-primary endpoints and the ratio crossover end to end
// through the catalogue facade: a precision and a size, the vector of effects
// checked against its length, the targets refused, and one design entered in
// two spellings.

#include <gtest/gtest.h>

#include <algorithm>

#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

using testing::facade;
using testing::request;

// Sends raw entries through the facade as a user would and checks the result or the kind of error
// that returns. Each test fills a RawValues, wraps it in a request naming a method and a target,
// and calls compute; entries that depend on a spelling also select a variant. Results are tested
// for success before their sizes, powers or sentences are read. Some tests change one entry and
// send the same values again, so the order of their steps matters.
TEST(MeansEndToEnd, WelchSizesAnIntervalAndATest) {
    RawValues interval;
    interval.set("sd_control", 32).set("sd_treatment", 38).set("half_width_target", 6);
    const auto precise =
        facade().compute(request("means-two-sample-welch", InferenceTarget::precision, interval));
    ASSERT_TRUE(precise.has_value()) << precise.error().text();
    // The normal formula gives 1.96² × (32² + 38²) / 6², about 263.4; the t quantile at about 513
    // degrees of freedom lifts this to about 264.6, hence 265.
    EXPECT_EQ(precise->size.analysed("participants_per_arm"), 265);
    // Rounding the size up leaves the half-width a little under the target, about 5.996, so this
    // is a bound and not an equality.
    EXPECT_LE(*precise->achieved.get("half_width"), 6);
    EXPECT_TRUE(precise->justification.starts_with(
        "A two-arm trial requires 265 participants per arm (530 in all) to estimate the "
        "difference between the group means to within 6 of it, with 95% confidence, assuming "
        "standard deviations of 32 and 38."))
        << precise->justification;

    RawValues means;
    means.set("mean_control", 9).set("mean_treatment", 11).set("sd_treatment", 1);
    means.set("sd_control", 2.5).set("power_target", 0.9);
    // Tells the method to take the effect from the two means, 11 − 9 = 2. Without a selection the
    // effect is entered as a difference, as in the next test.
    means.select_variant("effect", "means");
    const auto sized =
        facade().compute(request("means-two-sample-welch", InferenceTarget::sample_size, means));
    ASSERT_TRUE(sized.has_value()) << sized.error().text();
    EXPECT_EQ(sized->size.analysed("participants_per_arm"), 21);
    // The power exceeds the 0.9 asked for because 21 is the first whole size that reaches it.
    EXPECT_NEAR(*sized->achieved.get("power"), 0.90607, 5e-6);
}

// Standard deviations near the largest doubles overflow their squares: the
// degrees of freedom come from their ratio, and the answer is a result or a
// refusal, never an internal error (found by fuzzing).
TEST(MeansEndToEnd, WelchAtStandardDeviationsNearTheLargestDoubles) {
    // 1e200 overflows once squared, while 1.7e308 already overflows when a third of itself is
    // added.
    for (const double sd : {1e200, 1.7e308}) {
        RawValues values;
        values.set("difference", 5).set("sd_control", sd).set("sd_treatment", sd / 3);
        values.set("participants_per_arm", 40);
        const auto power =
            facade().compute(request("means-two-sample-welch", InferenceTarget::power, values));
        // A refusal passes without further checks. A NaN power would fail both bounds, since
        // comparisons with NaN are false.
        if (power) {
            EXPECT_GE(*power->achieved.get("power"), 0.0) << sd;
            EXPECT_LE(*power->achieved.get("power"), 1.0) << sd;
        }
    }
}

TEST(MeansEndToEnd, CoPrimaryEffectsFollowTheirCount) {
    RawValues three;
    three.set_vector("standardised_effect", std::vector{0.3, 0.3, 0.3});
    // The count is stored as an integer beside the vector, and the two must agree: three effects,
    // three endpoints.
    three.values.insert_or_assign("endpoints", ParamValue::integer(3));
    const auto sized = facade().compute(
        request("means-co-primary-endpoints", InferenceTarget::sample_size, three));
    ASSERT_TRUE(sized.has_value()) << sized.error().text();
    // Two-sided 0.05 by default, the critical value of one-sided 0.025.
    EXPECT_EQ(sized->size.analysed("participants_per_group"), 261);

    // Replaces the count alone, so three effects now meet two endpoints and the request must be
    // refused.
    three.values.insert_or_assign("endpoints", ParamValue::integer(2));
    const auto mismatch = facade().compute(
        request("means-co-primary-endpoints", InferenceTarget::sample_size, three));
    ASSERT_FALSE(mismatch.has_value());
    EXPECT_EQ(mismatch.error().kind_name(), "invalid_parameter");

    // No effects or sizes are entered, yet the error concerns the target and not a missing value.
    const auto effect =
        facade().compute(request("means-co-primary-endpoints", InferenceTarget::detectable_effect));
    ASSERT_FALSE(effect.has_value());
    EXPECT_EQ(effect.error().kind_name(), "unsupported_target");
}

TEST(MeansEndToEnd, TheRatioCrossoverInTwoSpellings) {
    RawValues as_ratio;
    as_ratio.set("mean_ratio", 1.2).set("cv", 0.5).set("participants_per_sequence", 50);
    const auto by_ratio =
        facade().compute(request("means-crossover-2x2-ratio", InferenceTarget::power, as_ratio));
    ASSERT_TRUE(by_ratio.has_value()) << by_ratio.error().text();
    EXPECT_NEAR(*by_ratio->achieved.get("power"), 0.77107, 5e-6);

    RawValues as_percent;
    // This is √ln(1 + 0.5²) = √0.223144, the log-scale spread of a coefficient of variation of
    // 0.5; likewise a change of 20 percent is the ratio 1.2.
    as_percent.set("percent_change", 20).set("sd_log", 0.47238072707743883);
    as_percent.set("participants_per_sequence", 50);
    // Effect and spread are separate groups of variants, and both must be switched for these
    // entries to be read.
    as_percent.select_variant("effect", "percent").select_variant("spread", "sd_log");
    const auto by_percent =
        facade().compute(request("means-crossover-2x2-ratio", InferenceTarget::power, as_percent));
    ASSERT_TRUE(by_percent.has_value()) << by_percent.error().text();
    EXPECT_NEAR(*by_percent->achieved.get("power"), *by_ratio->achieved.get("power"), 1e-12);

    const auto rows = facade().derived_values("means-crossover-2x2-ratio", {}, as_ratio);
    ASSERT_TRUE(rows.has_value()) << rows.error().text();
    const auto sd = std::ranges::find(*rows, "sd_log", &AssumptionRow::param_id);
    ASSERT_NE(sd, rows->end());
    // Compared exactly, so the literal entered above is the same double the method derives from
    // the coefficient of variation.
    EXPECT_EQ(sd->value, 0.47238072707743883);

    const auto precision =
        facade().compute(request("means-crossover-2x2-ratio", InferenceTarget::precision));
    ASSERT_FALSE(precision.has_value());
    EXPECT_EQ(precision.error().kind_name(), "unsupported_target");
}

}  // namespace
}  // namespace sorvelt::means
