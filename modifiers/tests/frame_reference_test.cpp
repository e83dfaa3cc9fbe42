// Non-inferiority and equivalence sizes and powers of the pooled two-sample t
// test and of the one-sample t test, requested through the catalogue with the
// frame modifier, against the laws computed directly in R (noncentral t for
// non-inferiority, the exact two one-sided tests by integration over the
// sample deviation; reference/make_frame_reference.R, output committed beside
// it): sizes exact, powers to 1e-9.

#include <gtest/gtest.h>

#include <string>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

struct FrameRow {
    const char* design;
    const char* frame;
    double delta, margin, sd, alpha, power;
    int size;
    double power_there, power_below;
};
#include "modifiers/tests/reference/frame_reference.inc"

TEST(FrameReference, SizesAndPowersUnderMarginFramesAgreeWithTheLaws) {
    for (const FrameRow& row : frame_rows) {
        const bool pooled = std::string_view(row.design) == "pooled";
        const std::string_view method = pooled ? testing::pooled : testing::one_sample;
        const std::string axis = pooled ? "participants_per_arm" : "participants";
        RawValues values = RawValues()
                               .set("difference", row.delta)
                               .set("sd", row.sd)
                               .set("alpha", row.alpha)
                               .set("power_target", row.power)
                               .set("margin", row.margin);
        testing::choose(values, "frame", row.frame);
        const std::string where = std::string(row.design) + " " + row.frame + " delta " +
                                  std::to_string(row.delta) + " margin " +
                                  std::to_string(row.margin);

        const auto sized = testing::catalogue().compute(
            testing::request(method, {"frame"}, InferenceTarget::sample_size, values));
        ASSERT_TRUE(sized.has_value()) << where << ": " << sized.error().text();
        EXPECT_EQ(sized->size.analysed(axis), row.size) << where;
        EXPECT_NEAR(*sized->achieved.get("power"), row.power_there, 1e-9) << where;

        const auto below = testing::catalogue().compute(testing::request(
            method, {"frame"}, InferenceTarget::power, values.clone().set(axis, row.size - 1)));
        ASSERT_TRUE(below.has_value()) << where << ": " << below.error().text();
        EXPECT_NEAR(*below->achieved.get("power"), row.power_below, 1e-9) << where;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
