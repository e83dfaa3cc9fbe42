/*
 * Computes the power of a t test for a difference between two regression slopes and converts
 * between the ways a user can state that difference. power() reads one effect, "slope_difference";
 * to_canonical() derives it from the two slopes when the "slope_2" variant is in use, and
 * from_canonical() turns a difference back into group 2's slope. The class holds no state here, so
 * each result depends on the arguments alone. Refused inputs travel back as the error side of
 * std::expected, and the first one found ends the calculation.
 */
#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/linear_slope/t_test_power.hpp"
#include "methods/regression/positive_finite.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

using inputs::refused;
using linear_two_slopes::size_axis;

// The three spreads share this one message, so the parameter id is what tells the caller which of
// them was refused.
ComputeError sd_refused(std::string_view param_id) {
    return refused(param_id, i18n::render("kernel.regression-linear-two-slopes.refusal.sd",
                                          "a standard deviation must be positive"));
}

}  // namespace

std::string_view LinearTwoSlopes::id() const {
    return identity::linear_two_slopes.method_id;
}

MethodMeta LinearTwoSlopes::metadata() const {
    return MethodMeta{
        std::string(identity::linear_two_slopes.method_id),
        "M7",
        "Two regression slopes (group × predictor interaction)",
        "Sizes a study to show that the slope of an outcome on a predictor differs between two "
        "groups — the group-by-predictor interaction of a linear model — by the t-test on n₁ + "
        "n₂ − 4 degrees of freedom, with equal or unequal groups (Dupont and Plummer; G*Power).",
        {"two slopes", "interaction", "moderation", "parallel lines", "difference in slopes",
         "Dupont and Plummer", "Armitage"},
        {"regression", "continuous", "two-sample", "interaction"},
        Maturity::validated,
    };
}

// The span does not own its elements: the identity entry must outlive whatever holds the result.
std::span<const std::string_view> LinearTwoSlopes::admitted_modifiers() const {
    return identity::linear_two_slopes.admitted_modifiers;
}

std::string_view LinearTwoSlopes::effect_param() const {
    return identity::linear_two_slopes.effect_param;
}

// Works on the canonical difference and never looks at slope_1 or slope_2, so an effect given as
// two slopes has to pass through to_canonical() first. A difference of zero is not refused; it
// gives a noncentrality of 0.
std::expected<double, ComputeError> LinearTwoSlopes::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "slope_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd_x_1 = inputs::required(ctx.nums, "sd_x_1");
    if (!sd_x_1) return std::unexpected(sd_x_1.error());
    const auto sd_x_2 = inputs::required(ctx.nums, "sd_x_2");
    if (!sd_x_2) return std::unexpected(sd_x_2.error());
    const auto sd = inputs::required(ctx.nums, "sd_residual");
    if (!sd) return std::unexpected(sd.error());
    // These checks come before the standard error because the predictor spreads are divisors
    // there, and a zero residual spread would make the standard error itself a zero divisor.
    if (!positive_finite(*sd_x_1)) return std::unexpected(sd_refused("sd_x_1"));
    if (!positive_finite(*sd_x_2)) return std::unexpected(sd_refused("sd_x_2"));
    if (!positive_finite(*sd)) return std::unexpected(sd_refused("sd_residual"));
    const double k = reads::allocation_ratio(ctx.nums);
    if (!positive_finite(k)) {
        return std::unexpected(
            refused("allocation_ratio",
                    i18n::render("kernel.regression-linear-two-slopes.refusal.allocation_ratio",
                                 "the allocation ratio must be positive")));
    }
    const auto n1 = inputs::required(ctx.sizes, size_axis);
    if (!n1) return std::unexpected(n1.error());
    // Group 2's size stays fractional: 163 in group 1 at a ratio of 1.571428 gives 256.14. The
    // limit below applies to the total, so 2 and 2 are refused (4 in all) while 2 and 3 pass with
    // one degree of freedom.
    const double n2 = k * *n1;
    // Written so that a size that is not a number is refused too.
    if (!(*n1 + n2 >= 5)) {
        return std::unexpected(refused(
            size_axis,
            i18n::render("kernel.regression-linear-two-slopes.refusal.participants_per_group",
                         "at least five observations in all are needed: the test has n₁ + n₂ − 4 "
                         "degrees of freedom")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Each group adds the variance of its own slope, 1/(n·σ_x²), scaled by the common residual
    // spread. With 23 a group, predictor spreads of 2 and a residual spread of 2, this is
    // 2·√(2/92) ≈ 0.295, so a difference of 1 has a noncentrality of about 3.39 on 42 degrees of
    // freedom.
    const double se =
        *sd * std::sqrt(1 / (*n1 * (*sd_x_1 * *sd_x_1)) + 1 / (n2 * (*sd_x_2 * *sd_x_2)));
    return linear_slope::t_test_power(*one_sided, *delta / se, *n1 + n2 - 4, ctx.analysis.alpha);
}

// A missing slope gives an empty optional, which is a success without a value; an unknown group or
// variant is an error. Slopes of −0.04653 and −0.03061 give −0.03061 + 0.04653 = 0.01592.
std::expected<std::optional<double>, ComputeError> LinearTwoSlopes::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "slope_2") {
        const auto slope_2 = values.num("slope_2");
        const auto slope_1 = values.num("slope_1");
        if (!slope_2 || !slope_1) return std::nullopt;
        return *slope_2 - *slope_1;
    }
    if (variant == "slope_difference") return values.num("slope_difference");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The inverse of to_canonical(): group 2's slope is slope_1 plus the difference, so slope_1 must
// be present for that variant. This return type has no error side, so an unknown group or variant
// gives the same empty result as a missing value.
std::optional<std::vector<IdValue>> LinearTwoSlopes::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    const auto delta = values.num("slope_difference");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "slope_2") {
        const auto slope_1 = values.num("slope_1");
        if (!slope_1) return std::nullopt;
        return std::vector<IdValue>{{"slope_2", *slope_1 + *delta}};
    }
    if (variant == "slope_difference") return std::vector<IdValue>{{"slope_difference", *delta}};
    return std::nullopt;
}

std::vector<Reference> LinearTwoSlopes::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §17: t test — Linear "
         "Regression (two groups)."},
        {"pass854",
         "NCSS, LLC. PASS 2026 Documentation, chapter 854: Tests for the Difference Between Two "
         "Linear Regression Slopes. Kaysville, Utah; 2026."},
        {"dupont1998",
         "Dupont WD, Plummer WD. Power and sample size calculations for studies involving linear "
         "regression. Control Clin Trials. 1998;19(6):589-601."},
        {"armitage2002",
         "Armitage P, Berry G, Matthews JNS. Statistical Methods in Medical Research. 4th ed. "
         "Oxford: Blackwell; 2002. Chapter 11."},
    };
}

}  // namespace sorvelt::regression
