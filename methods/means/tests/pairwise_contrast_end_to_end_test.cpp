// Tukey's all-pairs comparisons and one planned contrast end to end through
// the catalogue facade: Hsu's target above its ceiling refused before any
// search, a number of groups too large for the level, coefficients scaled
// together, coefficients that make no contrast, and the schema's bound on the
// groups of a contrast.

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

using testing::facade;
using testing::request;

// CPU seconds spent by this thread, unaffected by the load of the machine.
double thread_seconds() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

RawValues tukey_values(std::int64_t groups, std::string_view definition) {
    RawValues v;
    v.values.insert_or_assign("groups", ParamValue::integer(groups));
    v.values.insert_or_assign("power_definition", ParamValue::choice(std::string(definition)));
    return v;
}

TEST(PairwiseContrastEndToEnd, HsusTargetAboveOneMinusAlphaIsRefusedAtOnce) {
    RawValues v = tukey_values(4, "coverage_and_narrowness");
    v.set("power_target", 0.96);
    const double start = thread_seconds();
    const auto refused =
        facade().compute(request("means-tukey-all-pairs", InferenceTarget::sample_size, v));
    const double elapsed = thread_seconds() - start;
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind_name(), "no_solution");
    EXPECT_NE(refused.error().text().find("cannot exceed 0.95 at this design, below the target "
                                          "0.96: Hsu's power"),
              std::string::npos)
        << refused.error().text();
    // No search up the size axis: one ceiling, no power evaluations to 10⁹.
    EXPECT_LT(elapsed, 0.2);

    v.set("power_target", 0.9);
    const auto reached =
        facade().compute(request("means-tukey-all-pairs", InferenceTarget::sample_size, v));
    ASSERT_TRUE(reached.has_value()) << reached.error().text();
    EXPECT_GE(*reached->achieved.get("power"), 0.9);
}

TEST(PairwiseContrastEndToEnd, TenToTheEightGroupsAreRefusedOnTheGroups) {
    RawValues v = tukey_values(100000000, "per_comparison");
    v.set("participants_per_group", 5);
    const auto refused =
        facade().compute(request("means-tukey-all-pairs", InferenceTarget::power, v));
    ASSERT_FALSE(refused.has_value());
    ASSERT_EQ(refused.error().kind_name(), "invalid_parameter");
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(refused.error().kind).param_id, "groups");
}

RawValues listed(const std::vector<double>& coefficients, const std::vector<double>& means) {
    RawValues v;
    v.set("sd", 18).set_vector("contrast_coefficients", coefficients);
    v.set_vector("group_means", means);
    v.values.insert_or_assign("groups",
                              ParamValue::integer(static_cast<std::int64_t>(coefficients.size())));
    v.select_variant("coefficients", "listed").select_variant("effect", "means");
    return v;
}

TEST(PairwiseContrastEndToEnd, CoefficientsScaledTogetherChangeNothing) {
    const std::vector<double> means = {40, 10, 10, 10};
    for (const InferenceTarget target : {InferenceTarget::power, InferenceTarget::sample_size}) {
        RawValues once = listed({-3, 1, 1, 1}, means);
        RawValues twice = listed({-6, 2, 2, 2}, means);
        for (RawValues* v : {&once, &twice}) {
            if (target == InferenceTarget::power) v->set("participants_per_group", 6);
            else v->set("power_target", 0.9);
        }
        const auto a = facade().compute(request("means-planned-contrast", target, once));
        const auto b = facade().compute(request("means-planned-contrast", target, twice));
        ASSERT_TRUE(a.has_value()) << a.error().text();
        ASSERT_TRUE(b.has_value()) << b.error().text();
        EXPECT_NEAR(*a->achieved.get("power"), *b->achieved.get("power"), 1e-13);
        EXPECT_EQ(a->size.analysed("participants_per_group"),
                  b->size.analysed("participants_per_group"));
        if (target == InferenceTarget::power) {
            EXPECT_NEAR(*a->achieved.get("power"), 0.91944, 5e-6);
        }
    }
}

// Coefficients that make no contrast are refused on the coefficients, with
// their sum; group means without their coefficients listed at the choice
// of the effect's spelling, naming the choice to make.
TEST(PairwiseContrastEndToEnd, CoefficientsThatMakeNoContrastAreRefusedInPlainWords) {
    for (const auto& [coefficients, sum] :
         {std::pair{std::vector<double>{1, 1, -2.0000001}, "−1e-7"},
          std::pair{std::vector<double>{0, 0, 0}, "0"}}) {
        RawValues v = listed(coefficients, {1, 2, 3});
        v.set("participants_per_group", 10);
        const auto refused =
            facade().compute(request("means-planned-contrast", InferenceTarget::power, v));
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error().text(),
                  ComputeError::invalid_parameter(
                      "contrast_coefficients",
                      std::string("a contrast's coefficients are not all zero and sum to zero; "
                                  "these sum to ") +
                          sum)
                      .text());
    }
    // The means with the coefficients entered as a sum of squares.
    RawValues v = listed({1, 1, -2}, {1, 2, 3});
    v.select_variant("coefficients", "sum_of_squares").set("coefficient_ss", 6);
    v.set("participants_per_group", 10);
    const auto refused =
        facade().compute(request("means-planned-contrast", InferenceTarget::power, v));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(refused.error().kind).param_id, "effect");
    EXPECT_NE(refused.error().text().find("choose “One coefficient per group”"), std::string::npos)
        << refused.error().text();
}

TEST(PairwiseContrastEndToEnd, SixtyFiveGroupsAreBeyondTheSchemasBound) {
    RawValues v;
    v.set("participants_per_group", 10);
    v.values.insert_or_assign("groups", ParamValue::integer(65));
    const auto refused =
        facade().compute(request("means-planned-contrast", InferenceTarget::power, v));
    ASSERT_FALSE(refused.has_value());
    ASSERT_EQ(refused.error().kind_name(), "invalid_parameter");
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(refused.error().kind).param_id, "groups");
}

}  // namespace
}  // namespace sorvelt::means
