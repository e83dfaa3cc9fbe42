// The difference of two Poisson rates as a request meets it under the
// modifiers: the precision target sized at each test's level when the
// multiplicity modifier shares the entered one, its sentence quoting that
// level, and the square-root statistic refused under a margin frame.

#include <gtest/gtest.h>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

constexpr std::string_view method = "rates-two-poisson-difference";

// Rothman, Greenland and Lash's rates, sized for a half-width of 0.0006.
RawValues rothman() {
    return RawValues()
        .set("rate_control", 15.0 / 19017)
        .set("rate_treatment", 41.0 / 28010)
        .set("half_width_target", 0.0006)
        .select_variant("effect", "rate_treatment");
}

TEST(RateDifferenceModifiers, PrecisionUnderMultiplicityIsAtEachTestsLevel) {
    const auto alone =
        catalogue().compute(request(method, {}, InferenceTarget::precision, rothman()));
    ASSERT_TRUE(alone) << alone.error().text();
    EXPECT_NE(alone->justification.find("the two-sided 95% Wald interval"), std::string::npos)
        << alone->justification;

    const auto shared = catalogue().compute(
        request(method, {"multiplicity"}, InferenceTarget::precision, rothman().set("tests", 2)));
    ASSERT_TRUE(shared) << shared.error().text();
    EXPECT_NE(shared->justification.find("the two-sided 97.5% Wald interval"), std::string::npos)
        << shared->justification;
    EXPECT_GT(shared->size.analysed("participants_per_group"),
              alone->size.analysed("participants_per_group"));
    EXPECT_LE(*shared->achieved.get("half_width"), 0.0006);
}

TEST(RateDifferenceModifiers, TheSquareRootStatisticHasNoMarginForm) {
    RawValues v = RawValues()
                      .set("rate_control", 1)
                      .set("rate_treatment", 0.8)
                      .set("margin", 0.05)
                      .select_variant("effect", "rate_treatment");
    choose(v, "frame", "non_inferiority");
    choose(v, "direction", "lower_better");
    choose(v, "test_statistic", "square_root");
    const auto refused =
        catalogue().compute(request(method, {"frame"}, InferenceTarget::sample_size, v));
    ASSERT_FALSE(refused);
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(refused.error().kind).param_id,
              "test_statistic");
    choose(v, "test_statistic", "large_sample");
    const auto sized =
        catalogue().compute(request(method, {"frame"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(sized) << sized.error().text();
}

}  // namespace
}  // namespace sorvelt::modifiers
