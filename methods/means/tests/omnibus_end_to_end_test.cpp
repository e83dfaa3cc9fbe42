// The one-way analysis of variance, the analysis of covariance and the
// Kruskal–Wallis test end to end through the catalogue facade: equal means
// and no effect ending in the explanation of a power stuck at the level, an
// R² entered as a percentage, the list of means checked against the arms,
// and a detectable noncentrality shown as an exceedance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

using testing::facade;
using testing::request;

const AssumptionRow* row_of(const std::vector<AssumptionRow>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &AssumptionRow::param_id);
    return it == rows.end() ? nullptr : &*it;
}

TEST(OmnibusEndToEnd, EqualMeansAreNoEffectAndNoSizeReachesThePower) {
    RawValues v;
    v.set_vector("arm_means", std::vector{5.0, 5.0, 5.0}).select_variant("effect", "means");
    const auto sized = facade().compute(request("anova-one-way-f", InferenceTarget::sample_size, v));
    ASSERT_FALSE(sized.has_value());
    EXPECT_EQ(sized.error().kind_name(), "no_solution");
    EXPECT_NE(sized.error().text().find("at every size"), std::string::npos)
        << sized.error().text();
    v.set("participants_per_arm", 10);
    const auto power = facade().compute(request("anova-one-way-f", InferenceTarget::power, v));
    ASSERT_TRUE(power.has_value()) << power.error().text();
    EXPECT_NEAR(*power->achieved.get("power"), 0.05, 1e-14);

    v.set_vector("arm_means", std::vector{5.0, 6.0});
    const auto short_list =
        facade().compute(request("anova-one-way-f", InferenceTarget::power, v));
    ASSERT_FALSE(short_list.has_value());
    EXPECT_EQ(short_list.error().kind_name(), "invalid_parameter");

    RawValues none;
    none.set("noncentrality_per_participant", 0).select_variant("effect", "noncentrality");
    const auto kw =
        facade().compute(request("anova-kruskal-wallis", InferenceTarget::sample_size, none));
    ASSERT_FALSE(kw.has_value());
    EXPECT_NE(kw.error().text().find("at every size"), std::string::npos) << kw.error().text();
}

TEST(OmnibusEndToEnd, AnRSquaredOfThirtySixPercent) {
    RawValues v;
    v.set("r_squared", 36).set("sd", 2).set("participants_per_group", 40);
    v.units["r_squared"] = "percent";
    const auto result = facade().compute(request("ancova", InferenceTarget::power, v));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const AssumptionRow* r2 = row_of(result->assumptions, "r_squared");
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->value, 0.36);
    const AssumptionRow* residual = row_of(result->assumptions, "sd_residual");
    ASSERT_NE(residual, nullptr);
    EXPECT_NEAR(residual->value.value_or(NAN), 1.6, 1e-15);

    v.set("r_squared", 100);
    const auto whole = facade().compute(request("ancova", InferenceTarget::power, v));
    ASSERT_FALSE(whole.has_value());
    EXPECT_EQ(whole.error().kind_name(), "invalid_parameter");
}

TEST(OmnibusEndToEnd, ADetectableNoncentralityAndItsExceedance) {
    RawValues v;
    v.set("participants_per_group", 44);
    const auto result =
        facade().compute(request("anova-kruskal-wallis", InferenceTarget::detectable_effect, v));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const AssumptionRow* lambda = row_of(result->assumptions, "noncentrality_per_participant");
    ASSERT_NE(lambda, nullptr);
    ASSERT_TRUE(lambda->value.has_value());
    // Three groups at 80%: Λ·132 is the noncentrality the chi-square on two
    // degrees of freedom needs.
    EXPECT_NEAR(*lambda->value * 132, 9.6347, 1e-3);
    const AssumptionRow* p = row_of(result->assumptions, "p_exceed_apart");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->value.has_value());
    EXPECT_NEAR(*p->value, 0.5 + std::sqrt(*lambda->value * 9 / 24), 1e-12);
}

}  // namespace
}  // namespace sorvelt::means
