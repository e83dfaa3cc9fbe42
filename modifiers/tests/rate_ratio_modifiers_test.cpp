// The rate-ratio methods under the frame and multiplicity modifiers, as a
// request meets them: a margin entered as a rate ratio names the same pair
// of limits in either spelling, an equivalence design needs more subjects
// than the non-inferiority one at the same margin, and a detectable ratio
// solved on the log scale reads back as a ratio.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

// Zhu's example: equal rates 1.5 over 0.85 units of exposure, one-sided 0.025.
RawValues zhu(std::string_view frame, double margin) {
    RawValues v = RawValues()
                      .set("rate_control", 1.5)
                      .set("rate_ratio", 1)
                      .set("exposure_control", 0.85)
                      .set("exposure_treatment", 0.85)
                      .set("mean_exposure", 0.85)
                      .set("dispersion", 0.24)
                      .set("margin", margin)
                      .set("alpha", 0.025)
                      .set("power_target", 0.9)
                      .select_variant("effect", "rate_ratio");
    choose(v, "frame", std::string(frame));
    choose(v, "direction", "lower_better");
    return v;
}

std::int64_t size_of(std::string_view method, std::initializer_list<std::string_view> modifiers,
                     RawValues values) {
    const auto result =
        catalogue().compute(request(method, modifiers, InferenceTarget::sample_size, values));
    EXPECT_TRUE(result) << method << ": " << result.error().text();
    return result ? result->size.analysed("participants_per_group").value_or(-1) : -1;
}

TEST(RateRatioModifiers, ARatioMarginAndItsReciprocalGiveOneDesign) {
    for (const char* method : {"rates-two-poisson-ratio", "rates-negative-binomial-ratio"}) {
        for (const char* frame : {"non_inferiority", "equivalence", "superiority_margin"}) {
            RawValues above = zhu(frame, 1.1);
            RawValues below = zhu(frame, 1 / 1.1);
            if (std::string_view(frame) == "superiority_margin") {
                above.set("rate_ratio", 0.7);
                below.set("rate_ratio", 0.7);
            }
            EXPECT_EQ(size_of(method, {"frame"}, above), size_of(method, {"frame"}, below))
                << method << " " << frame;
        }
    }
}

TEST(RateRatioModifiers, EquivalenceCostsMoreThanNonInferiorityAtOneMargin) {
    for (const char* method : {"rates-two-poisson-ratio", "rates-negative-binomial-ratio"}) {
        const std::int64_t ni = size_of(method, {"frame"}, zhu("non_inferiority", 1.1));
        const std::int64_t equivalence = size_of(method, {"frame"}, zhu("equivalence", 1.1));
        EXPECT_GT(equivalence, ni) << method;
        // Shared over three tests by Bonferroni, each at a third of the level.
        const std::int64_t shared =
            size_of(method, {"frame", "multiplicity"}, zhu("non_inferiority", 1.1).set("tests", 3));
        EXPECT_GT(shared, ni) << method;
    }
}

TEST(RateRatioModifiers, TheDetectableRatioReadsBackOnTheRatioScale) {
    for (const char* method : {"rates-two-poisson-ratio", "rates-negative-binomial-ratio"}) {
        RawValues v = zhu("non_inferiority", 1.1).set("participants_per_group", 2500);
        const auto result =
            catalogue().compute(request(method, {"frame"}, InferenceTarget::detectable_effect, v));
        ASSERT_TRUE(result) << result.error().text();
        const double log_ratio = *result->achieved.get("detectable_effect");
        // Above 2450 subjects the equal rates meet the target with room to
        // spare: the ratio found sits a little above 1, below the margin.
        EXPECT_GT(std::exp(log_ratio), 1) << method;
        EXPECT_LT(std::exp(log_ratio), 1.1) << method;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
