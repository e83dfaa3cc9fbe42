// The point-biserial correlation as a request meets it through the
// catalogue: dropout inflation in its sentence, the detectable correlation
// at a given size, the precision target refusing the fixed design, and a
// level too small for the mixture's critical values refused rather than
// answered.

#include <gtest/gtest.h>

#include <string>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

constexpr std::string_view point_biserial = "correlation-point-biserial";

RawValues correlation(double reference, double anticipated) {
    return RawValues()
        .set("correlation_null", reference)
        .set("correlation", anticipated)
        .set("probability_x", 0.5)
        .select_variant("effect", "correlation");
}

TEST(PointBiserialModifiers, DropoutInflatesTheSubjectsOfTheRandomDesign) {
    RawValues v = correlation(0, 0.2).set("power_target", 0.9);
    const auto plain =
        catalogue().compute(request(point_biserial, {}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(plain) << plain.error().text();
    EXPECT_EQ(plain->size.analysed("participants"), 256);

    v.set("dropout_rate", 0.1);
    const auto inflated =
        catalogue().compute(request(point_biserial, {"dropout"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(inflated) << inflated.error().text();
    EXPECT_EQ(inflated->size.analysed("participants"), 256);
    const auto recruited = inflated->size.recruited("participants");
    ASSERT_TRUE(recruited);
    EXPECT_GE(*recruited * 0.9, 256);
    EXPECT_NE(inflated->justification.find("requires 256 subjects (" + std::to_string(*recruited) +
                                           " recruited after dropout inflation) to detect a "
                                           "point-biserial correlation of 0.2"),
              std::string::npos)
        << inflated->justification;
}

TEST(PointBiserialModifiers, TheDetectableCorrelationReachesTheTargetPower) {
    RawValues v = correlation(0.1, 0.3).set("participants", 250).set("power_target", 0.8);
    const auto effect =
        catalogue().compute(request(point_biserial, {}, InferenceTarget::detectable_effect, v));
    ASSERT_TRUE(effect) << effect.error().text();
    const double difference = *effect->achieved.get("detectable_effect");
    EXPECT_GT(difference, 0.1);
    EXPECT_LT(difference, 0.3);

    v.set("correlation", 0.1 + difference);
    const auto power = catalogue().compute(request(point_biserial, {}, InferenceTarget::power, v));
    ASSERT_TRUE(power) << power.error().text();
    EXPECT_NEAR(*power->achieved.get("power"), 0.8, 1e-6);
}

TEST(PointBiserialModifiers, ThePrecisionTargetRefusesTheFixedDesign) {
    RawValues v = correlation(0, 0.4).set("half_width_target", 0.21).set("alpha", 0.01);
    v.set("probability_x", 0.65);
    testing::choose(v, "design", "fixed");
    const auto refused =
        catalogue().compute(request(point_biserial, {}, InferenceTarget::precision, v));
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("Tate's interval, and PASS chapter 816, are for the "
                                          "random design"),
              std::string::npos)
        << refused.error().text();
}

TEST(PointBiserialModifiers, ALevelBeyondTheNoncentralTsReachIsRefused) {
    // Under a reference of 0.1 the critical values are noncentral t tails,
    // known only to an absolute error: a level of 2e-15 is below their reach.
    RawValues v = correlation(0.1, 0.3).set("participants", 100).set("alpha", 2e-15);
    const auto refused =
        catalogue().compute(request(point_biserial, {}, InferenceTarget::power, v));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind_name(), "invalid_parameter");
    EXPECT_EQ(refused.error().text().find("nan"), std::string::npos) << refused.error().text();
}

}  // namespace
}  // namespace sorvelt::modifiers
