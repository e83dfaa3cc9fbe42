/*
 * Computes the power of the t-test of a regression slope on N − 2 degrees of freedom.
 * to_canonical() turns what was entered into slope_difference and sd_residual, power() reads those
 * two with sd_x and the size, and from_canonical() leads back to either way of entering them.
 * Turning a total spread into a residual one needs the alternative slope, so the variation group
 * depends on the effect variant chosen. A missing value is an empty optional in the conversions
 * but an error in power(). The methods work from their arguments and keep no results between
 * calls.
 */
#include "methods/regression/linear_slope/linear_slope.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/linear_slope/alternative_slope.hpp"
#include "methods/regression/linear_slope/t_test_power.hpp"
#include "methods/regression/missing_participants.hpp"
#include "methods/regression/positive_finite.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using inputs::refused;
using linear_slope::size_axis;

// Shared by both spreads so that they are refused in the same words; the parameter id tells them
// apart.
ComputeError sd_refused(std::string_view param_id) {
    return refused(param_id, i18n::render("kernel.regression-linear-slope.refusal.sd",
                                          "a standard deviation must be positive"));
}

}  // namespace

std::string_view LinearSlope::id() const {
    return identity::linear_slope.method_id;
}

MethodMeta LinearSlope::metadata() const {
    return MethodMeta{
        std::string(identity::linear_slope.method_id),
        "M7",
        "Simple linear regression slope",
        "Sizes a study to test the slope of a simple linear regression against a fixed value — "
        "zero, or a slope of clinical interest — by the t-test on N − 2 degrees of freedom, from "
        "the spread of the predictor and the residual (or total) spread of the outcome (Dupont "
        "and Plummer; G*Power).",
        {"slope", "linear regression", "regression coefficient", "dose-response", "trend",
         "Dupont and Plummer"},
        {"regression", "continuous", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> LinearSlope::admitted_modifiers() const {
    return identity::linear_slope.admitted_modifiers;
}

std::string_view LinearSlope::effect_param() const {
    return identity::linear_slope.effect_param;
}

// Checks run in a fixed order: presence of the three values, range of the spreads, the size, then
// the sidedness. With several bad inputs, the first in that order is the one reported. The
// difference may be zero or negative, and its sign carries over to the non-centrality.
std::expected<double, ComputeError> LinearSlope::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "slope_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd_x = inputs::required(ctx.nums, "sd_x");
    if (!sd_x) return std::unexpected(sd_x.error());
    const auto sd = inputs::required(ctx.nums, "sd_residual");
    if (!sd) return std::unexpected(sd.error());
    if (!positive_finite(*sd_x)) return std::unexpected(sd_refused("sd_x"));
    if (!positive_finite(*sd)) return std::unexpected(sd_refused("sd_residual"));
    const auto n = ctx.sizes.find(size_axis);
    if (n == ctx.sizes.end()) return std::unexpected(missing_participants());
    // Written so that a size that is not a number is refused too.
    if (!(n->second >= 3)) {
        return std::unexpected(
            refused(size_axis, i18n::render("kernel.regression-linear-slope.refusal.participants",
                                            "at least three observations are needed: the test "
                                            "has N − 2 degrees of freedom")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // A difference of 0.5 with spreads 2 and 5 at N = 100 gives λ = 0.5·2·10/5 = 2 on 98 degrees
    // of freedom. N is used as given, so it may be fractional.
    const double ncp = *delta * *sd_x * std::sqrt(n->second) / *sd;
    return linear_slope::t_test_power(*one_sided, ncp, n->second - 2, ctx.analysis.alpha);
}

// An empty optional means that an input is still missing; an error means an unknown name, or a
// total spread that does not fit the slope. Callers must tell the two apart.
std::expected<std::optional<double>, ComputeError> LinearSlope::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (variant == "slope") {
            // The power depends on the difference alone, so a slope of 0.7 against a null of 0.2
            // reduces to 0.5.
            const auto slope = values.num("slope");
            const auto null = values.num("slope_null");
            if (!slope || !null) return std::nullopt;
            return *slope - *null;
        }
        if (variant == "slope_difference") return values.num("slope_difference");
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    }
    if (group == "variation") {
        if (variant == "residual") return values.num("sd_residual");
        if (variant == "total") {
            // σ = √(σ_y² − b₁²σ_x²): with slope 2, σ_x 2 and σ_y 5, the residual spread is √(25 −
            // 16) = 3.
            const auto sd_y = values.num("sd_y");
            const auto sd_x = values.num("sd_x");
            // The alternative slope b₁ counts here, not its difference from the null. The effect
            // variant decides how it is found, and is taken as "slope" when unset.
            const auto slope =
                linear_slope::alternative_slope(values.nums, values.variant("effect", "slope"));
            if (!sd_y || !sd_x || !slope) return std::nullopt;
            // The spread the slope explains, which no total spread a double
            // holds can exceed once it leaves the doubles itself.
            if (!std::isfinite(std::fabs(*slope) * *sd_x)) {
                return std::unexpected(refused(
                    "sd_y",
                    i18n::render(
                        "kernel.regression-linear-slope.refusal.sd_y.beyond",
                        "the spread the slope explains, |b₁|σ_x, is too large to be computed")));
            }
            const double explained = *slope * *slope * (*sd_x * *sd_x);
            // Equality is refused too: it would leave a residual spread of 0, which power() does
            // not accept.
            if (explained >= *sd_y * *sd_y) {
                return std::unexpected(refused(
                    "sd_y",
                    i18n::render("kernel.regression-linear-slope.refusal.sd_y",
                                 "the outcome's total spread {sy} cannot be below the spread the "
                                 "slope explains, |b₁|σ_x = {explained}",
                                 {{"sy", Arg::real(*sd_y)},
                                  {"explained", Arg::real(std::fabs(*slope) * *sd_x)}})));
            }
            return std::sqrt(*sd_y * *sd_y - explained);
        }
        return std::unexpected(ComputeError::unknown_variant("variation", std::string(variant)));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// Inverse of to_canonical(), except that unknown names and missing values both give an empty
// optional, with no error to tell them apart.
std::optional<std::vector<IdValue>> LinearSlope::from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) const {
    const auto null = values.num("slope_null");
    const auto delta = values.num("slope_difference");
    if (group == "effect") {
        if (variant == "slope" && null && delta)
            return std::vector<IdValue>{{"slope", *null + *delta}};
        if (variant == "slope_difference" && delta)
            return std::vector<IdValue>{{"slope_difference", *delta}};
        return std::nullopt;
    }
    if (group != "variation") return std::nullopt;
    const auto sd = values.num("sd_residual");
    if (variant == "residual" && sd) return std::vector<IdValue>{{"sd_residual", *sd}};
    const auto sd_x = values.num("sd_x");
    if (variant == "total" && null && delta && sd_x && sd) {
        // Rebuilds b₁ from its two canonical parts. The explained and residual spreads then add in
        // quadrature, so 2·2 and 3 give σ_y = 5, undoing the conversion above; hypot avoids an
        // overflow from squaring.
        const double slope = *null + *delta;
        return std::vector<IdValue>{{"sd_y", std::hypot(slope * *sd_x, *sd)}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> LinearSlope::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto null = values.num("slope_null");
    const auto delta = values.num("slope_difference");
    const auto sd_x = values.num("sd_x");
    const auto sd = values.num("sd_residual");
    const auto n = sizes.find(size_axis);
    // The negated comparisons also turn away NaN, and a positive σ keeps the denominator of r
    // above zero. A size below 3 withholds all three rows, though only the non-centrality uses it.
    if (!null || !delta || !sd_x || !sd || !(*sd_x > 0) || !(*sd > 0) || n == sizes.end() ||
        !(n->second >= 3))
        return {};
    const double slope = *null + *delta;
    // σ_y = √(b₁²σ_x² + σ²) without squaring, so that a steep slope still
    // implies a correlation near ±1.
    const double r = slope * *sd_x / std::hypot(slope * *sd_x, *sd);
    // The correlation uses the full slope b₁, the non-centrality only its distance from the null:
    // slope 2, σ_x 2 and σ 3 give r = 4/5 and r² = 0.64 whatever the null. The size goes through
    // whole_count here, while power() takes it as it is.
    return finite_rows({
        {"correlation_implied",
         i18n::render("kernel.regression-linear-slope.derived.correlation_implied",
                      "Correlation between predictor and outcome the slope implies, b₁σ_x/σ_y"),
         r},
        {"r_squared_implied",
         i18n::render("kernel.regression-linear-slope.derived.r_squared_implied",
                      "Proportion of the outcome's variance the predictor explains"),
         r * r},
        {"noncentrality",
         i18n::render("kernel.regression-linear-slope.derived.noncentrality",
                      "Non-centrality of the t statistic at this size, √N σ_x (b₁ − b₀)/σ"),
         *delta * *sd_x * std::sqrt(arm_counts::whole_count(n->second)) / *sd},
    });
}

std::vector<Reference> LinearSlope::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §12: t test — Linear "
         "Regression (size of slope, one group)."},
        {"dupont1998",
         "Dupont WD, Plummer WD. Power and sample size calculations for studies involving linear "
         "regression. Control Clin Trials. 1998;19(6):589-601."},
    };
}

}  // namespace sorvelt::regression
