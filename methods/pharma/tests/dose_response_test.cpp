// The dose-response trials' shared contrast: its refusals and their order,
// the length check of a profile, the size of group 1, the no-effect test, the
// frame power and Ruda's closed-form total.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/dose_response.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma::dose_response {
namespace {

using refusal_text::refusal_of;

// Declared inside the unnamed namespace, so it does not clash with the function of the same name
// that the C math header may put in the global one.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Gives either the refusal's text or the accepted relative sizes, so one table can hold both
// outcomes; the leading word keeps them apart. Sizes are cut to four characters, not rounded:
// 0.719 would show as 0.71, and 10 as 10.0.
std::string made(const std::vector<double>& coefficients, const std::vector<double>& shares) {
    const auto contrast = Contrast::make(coefficients, shares);
    if (!contrast) return refusal_of(contrast);
    std::string sizes;
    for (const double r : contrast->relative_sizes)
        sizes += (sizes.empty() ? "" : " ") + std::to_string(r).substr(0, 4);
    return "sizes " + sizes;
}

TEST(DoseResponseContrast, RefusesInTheOrderOfItsChecks) {
    const std::string lengths =
        "contrast_coefficients: 3 coefficients and 2 relative sizes; there "
        "must be one of each per group, and at least two groups";
    const std::string zero =
        "contrast_coefficients: every contrast coefficient is zero, so the contrast compares "
        "nothing; give the groups weights that sum to zero, such as -3, -1, 1, 3 for a linear "
        "trend across four groups";
    const std::string sum_three =
        "contrast_coefficients: the contrast coefficients sum to 3, not zero; a combination that "
        "does not sum to zero is not a contrast, and would be tested against a flat "
        "dose-response as if it were an effect";
    // The pair of infinities is there because its sum is NaN, which compares false with any
    // tolerance; it has to be refused before the sum is judged. The value 0.0078125 is 1/128,
    // exact in binary, so the message can print it without rounding noise.
    const struct {
        std::vector<double> coefficients, shares;
        std::string expected;
    } cases[] = {
        {{-3, -1, 1, 3}, {1, 1, 1, 1}, "sizes 1.00 1.00 1.00 1.00"},
        {{-3, -1, 1, 3}, {2, 2, 2, 2}, "sizes 1.00 1.00 1.00 1.00"},
        {{-3, 1, 1, 1}, {1, 2, 2, 2}, "sizes 1.00 2.00 2.00 2.00"},
        {{-1, 1.000000001}, {1, 1}, "sizes 1.00 1.00"},
        // The lengths come first, whatever the shares and coefficients hold.
        {{1, 1, 1}, {0, -1}, lengths},
        {{1},
         {1},
         "contrast_coefficients: 1 coefficient and 1 relative size; there must be one "
         "of each per group, and at least two groups"},
        // A bad share before any fault of the coefficients, the first one named.
        {{1, 1, 1}, {1, 0, -1}, "group_share: every group's relative size must be positive; got 0"},
        {{-1, 1}, {-1, 1}, "group_share: every group's relative size must be positive; got \u22121"},
        {{0, 0, 0}, {1, 1, 1}, zero},
        {{-inf, inf}, {1, 1}, zero},
        {{1, 1, 1}, {1, 1, 1}, sum_three},
        // Judged relative to Σ|cᵢ|: 0.0078125 against 2.0078125.
        {{-1, 1.0078125},
         {1, 1},
         "contrast_coefficients: the contrast coefficients sum to "
         "0.0078125, not zero; a combination that does not sum to zero "
         "is not a contrast, and would be tested against a flat "
         "dose-response as if it were an effect"},
        {{-1e6, 1e6 + 0.001}, {1, 1}, "sizes 1.00 1.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(made(c.coefficients, c.shares), c.expected) << c.expected;
    // Shares that are not finite numbers (the engine's bounds stop them before
    // a request reaches the method) are refused all the same.
    for (const double bad : {nan, inf}) {
        // Neither NaN nor infinity is caught by a plain test for zero or less, so these need a
        // finiteness check of their own. Only the parameter blamed is compared, not the wording.
        EXPECT_EQ(refusal_text::refused_param_of(
                      Contrast::make(std::vector<double>{-1, 1}, std::vector<double>{1, bad})),
                  "group_share");
    }
}

// Both sums use the shares after division by the first, here 1, 2, 2, 2. The load is Σcᵢ²/rᵢ = 9/1
// + 3·(1/2) = 10.5 and the total is 7; the raw shares would give 5.25 and 14. Multiplying the
// total by group 1's size therefore gives the size of the whole trial.
TEST(DoseResponseContrast, SumsTheLoadAndTheRelativeSizes) {
    const std::vector<double> coefficients{-3, 1, 1, 1};
    const std::vector<double> shares{2, 4, 4, 4};
    const auto contrast = Contrast::make(coefficients, shares);
    ASSERT_TRUE(contrast);
    EXPECT_DOUBLE_EQ(contrast->coefficient_load(), 9 + 3 * 0.5);
    EXPECT_DOUBLE_EQ(contrast->total_relative_size(), 7);
}

TEST(DoseResponseProfile, NeedsOneValuePerCoefficient) {
    EXPECT_TRUE(check_length("response_rate", 4, 4));
    // One value too many is refused just as a missing one would be, since a profile is matched to
    // the coefficients by position.
    EXPECT_EQ(refusal_of(check_length("response_rate", 5, 4), "fits"),
              "response_rate: 5 values for 4 groups; give one per group, in the order of the "
              "coefficients");
}

// An absent size, one below 1 and one that is not finite each have their own text. NaN must get
// the finiteness text, though it compares false with 1, and infinity must too, though it is above
// 1. Exactly 1 is accepted, and 44.48 comes back unrounded.
TEST(DoseResponseReferenceSize, IsAtLeastOneFiniteParticipant) {
    const struct {
        IdMap<double> sizes;
        std::string expected;
    } cases[] = {
        {{}, "missing participants_reference"},
        {{{"participants_reference", 0.5}},
         "participants_reference: at least one participant in group 1 is required"},
        {{{"participants_reference", -3}},
         "participants_reference: at least one participant in group 1 is required"},
        {{{"participants_reference", nan}},
         "participants_reference: the size of group 1 must be a finite number of participants"},
        {{{"participants_reference", inf}},
         "participants_reference: the size of group 1 must be a finite number of participants"},
        {{{"participants_reference", 1}}, "1.000000"},
        {{{"participants_reference", 44.48}}, "44.480000"},
    };
    for (const auto& c : cases) {
        const auto n1 = reference_size(c.sizes);
        EXPECT_EQ(n1 ? std::to_string(*n1) : refusal_of(n1), c.expected);
    }
}

TEST(DoseResponseNoEffect, IsRoundingResidueAgainstTheProfile) {
    const std::vector<double> coefficients{-3, -1, 1, 3};
    const std::vector<double> flat{0.3, 0.3, 0.3, 0.3};
    // Summed in floating point rather than written as zero, because 0.3 has no exact binary form
    // and the products may leave a residue near 1e-16. That residue has to count as no effect.
    double delta = 0;
    for (std::size_t i = 0; i < 4; ++i)
        delta += coefficients[i] * flat[i];
    EXPECT_TRUE(negligible(delta, coefficients, flat));
    // NaN counts as negligible, so a contrast that could not be computed is never taken for an
    // effect.
    EXPECT_TRUE(negligible(nan, coefficients, flat));
    // A relative threshold: hazards of 1e-9 are not a flat profile.
    const std::vector<double> tiny{1e-9, 2e-9, 3e-9, 4e-9};
    // The value is the contrast of this profile: (−3 − 2 + 3 + 12)·1e-9 = 1e-8. The terms'
    // absolute values add up to 2e-8, so it is half of them and far from residue, small as it
    // looks.
    EXPECT_FALSE(negligible(1e-8, coefficients, tiny));
    // The function returns the bare error, so it is wrapped in an expected to be read by the same
    // helper as the other refusals.
    EXPECT_EQ(refusal_of(
                  std::expected<double, ComputeError>(std::unexpected(no_effect("response_rate")))),
              "response_rate: these values have no component along the contrast — its value is "
              "zero — so no number of participants detects it; choose coefficients that follow "
              "the dose-response shape you expect, or check the values");
}

// The standard error under no effect, √(V₀/n₁), sets the critical value, and the one under the
// effect, √(V₁/n₁), scales the distance to it. One-sided: se0 ≈ 0.859 puts the critical value at
// 1.414, and (2 − 1.414)/0.697 ≈ 0.84 gives a power of about 0.80. Swapping V₀ and V₁ would change
// the result.
TEST(DoseResponsePower, IsTheNormalPowerAtTwoStandardErrors) {
    // V₀ 4.8, V₁ 3.16, δ 2 (Ruda's linear profile under the linear contrast).
    const Analysis at_5{Frame::equality(), 0.05, Direction::higher_better};
    const double n1 = 6.5;
    const double se0 = std::sqrt(4.8 / n1);
    const double se1 = std::sqrt(3.16 / n1);
    const double z1 = dist::norm_quantile(0.95);
    const double z2 = dist::norm_quantile(0.975);
    EXPECT_DOUBLE_EQ(power(4.8, 3.16, n1, 2, true, at_5), dist::norm_cdf((2 - z1 * se0) / se1));
    // One-sided looks on the side of the contrast's sign.
    EXPECT_DOUBLE_EQ(power(4.8, 3.16, n1, -2, true, at_5), power(4.8, 3.16, n1, 2, true, at_5));
    // Two-sided power adds both tails at the 0.975 quantile. The far tail is tiny here, but
    // without it the power at no effect would be 0.025 instead of 0.05.
    EXPECT_DOUBLE_EQ(power(4.8, 3.16, n1, 2, false, at_5),
                     dist::norm_cdf((2 - z2 * se0) / se1) + dist::norm_cdf((-2 - z2 * se0) / se1));
    // No effect: the level itself.
    EXPECT_NEAR(power(2.42, 2.42, 44.48, 0, false, at_5), 0.05, 1e-15);
    // Holds because V₀ and V₁ are equal here: the two standard errors cancel and leave Φ(−z),
    // which is the level.
    EXPECT_NEAR(power(2.42, 2.42, 44.48, 0, true, at_5), 0.05, 1e-15);
}

// Puts the size among the computed sizes and not among the entered numbers, which is what marks it
// as solved for.
contract_inputs::Inputs solved_at(double n1) {
    contract_inputs::Inputs in;
    in.nums = {{"alpha", 0.05}, {"power_target", 0.8}};
    in.sizes = {{"participants_reference", n1}};
    return in;
}

// Inverting the normal power for group 1 gives ((z₁₋α + z_power)·√V/δ)² when V₀ = V₁: (1.645 +
// 0.842)·1.556/0.58 ≈ 6.669, squared 44.476, and times the total relative size of 4 it is
// 177.9047. The solved 45 does not enter the figure; it only has to be present.
TEST(DoseResponseClosedForm, IsRudasTotalForASolvedSizeOnly) {
    // Ruda's asthma example: V = 0.0484·50 = 2.42, δ 0.58, one-sided.
    contract_inputs::Inputs in = solved_at(45);
    const auto total = closed_form_total(in.values(), in.sizes, true, 0.58, 2.42, 2.42, 4);
    ASSERT_TRUE(total);
    const double root = (dist::norm_quantile(0.95) + dist::norm_quantile(0.8)) * std::sqrt(2.42);
    EXPECT_NEAR(*total, 4 * std::pow(root / 0.58, 2), 1e-12);
    EXPECT_NEAR(*total, 177.9047, 1e-4);
    // Two-sided at α/2.
    const double two = (dist::norm_quantile(0.975) + dist::norm_quantile(0.8)) * std::sqrt(2.42);
    EXPECT_NEAR(*closed_form_total(in.values(), in.sizes, false, 0.58, 2.42, 2.42, 4),
                4 * std::pow(two / 0.58, 2), 1e-12);

    // The size entered (target power) is not a solved one.
    in.nums["participants_reference"] = 45;
    // The size is still among the solved ones, but its presence among the entered numbers is
    // enough to withhold the total.
    EXPECT_FALSE(closed_form_total(in.values(), in.sizes, true, 0.58, 2.42, 2.42, 4));
    // Each case spoils one condition and keeps the others good, so a failure points to a single
    // check. A level of 0 or 1 and a power of 1 have infinite normal quantiles, and a zero effect
    // would divide by zero.
    const struct {
        const char* what;
        IdMap<double> nums;
        IdMap<double> sizes;
        double delta;
    } none[] = {
        {"no size", {{"alpha", 0.05}, {"power_target", 0.8}}, {}, 0.58},
        {"no target power", {{"alpha", 0.05}}, {{"participants_reference", 45}}, 0.58},
        {"no level", {{"power_target", 0.8}}, {{"participants_reference", 45}}, 0.58},
        {"level 1", {{"alpha", 1}, {"power_target", 0.8}}, {{"participants_reference", 45}}, 0.58},
        {"power 1", {{"alpha", 0.05}, {"power_target", 1}}, {{"participants_reference", 45}}, 0.58},
        {"level 0", {{"alpha", 0}, {"power_target", 0.8}}, {{"participants_reference", 45}}, 0.58},
        {"no effect",
         {{"alpha", 0.05}, {"power_target", 0.8}},
         {{"participants_reference", 45}},
         0},
        {"NaN effect",
         {{"alpha", 0.05}, {"power_target", 0.8}},
         {{"participants_reference", 45}},
         nan},
    };
    for (const auto& c : none) {
        contract_inputs::Inputs at;
        at.nums = c.nums;
        at.sizes = c.sizes;
        EXPECT_FALSE(closed_form_total(at.values(), at.sizes, true, c.delta, 2.42, 2.42, 4))
            << c.what;
    }
}

}  // namespace
}  // namespace sorvelt::pharma::dose_response
