/*
 * Computes the power of the t test on one regression coefficient and describes the method to the
 * rest of the program. power() does the work: it checks the inputs, turns them into a
 * noncentrality and degrees of freedom, and hands both to the t-test routine shared with
 * linear_slope. derived_extras() starts from the same inputs but leaves rows out where power()
 * would refuse. The identifying strings come from the family's identity table, and no method keeps
 * state between calls, so each answer depends on its arguments alone.
 */
#include "methods/regression/linear_coefficient/linear_coefficient.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/linear_slope/t_test_power.hpp"
#include "methods/regression/missing_participants.hpp"
#include "methods/regression/positive_finite.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

using inputs::refused;
using linear_coefficient::size_axis;

// Both spreads share this one message, so param_id is what tells the caller which of the two was
// refused.
ComputeError sd_refused(std::string_view param_id) {
    return refused(param_id, i18n::render("kernel.regression-linear-coefficient.refusal.sd",
                                          "a standard deviation must be positive"));
}

}  // namespace

std::string_view LinearCoefficient::id() const {
    return identity::linear_coefficient.method_id;
}

// The id is taken from the same table entry that id() reads, so the two cannot drift apart.
MethodMeta LinearCoefficient::metadata() const {
    return MethodMeta{
        std::string(identity::linear_coefficient.method_id),
        "M7",
        "One coefficient in a multiple linear regression",
        "Sizes a multiple linear regression to detect one predictor's coefficient while the "
        "others are adjusted for, the adjustment entering as the predictor's R² on the other "
        "covariates (its variance inflation) — the t-test on N − m − 1 degrees of freedom (Hsieh "
        "et al.; G*Power).",
        {"adjusted coefficient", "covariate adjustment", "variance inflation factor", "VIF",
         "multiple regression coefficient", "Hsieh", "partial regression"},
        {"regression", "continuous", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> LinearCoefficient::admitted_modifiers() const {
    return identity::linear_coefficient.admitted_modifiers;
}

// The name in the table must stay the one power() reads as its effect, "coefficient"; power()
// spells it as a literal, so renaming it in one place alone would separate the two.
std::string_view LinearCoefficient::effect_param() const {
    return identity::linear_coefficient.effect_param;
}

// Each check returns at once, so a request with several faults reports only the first, in the
// order written here.
std::expected<double, ComputeError> LinearCoefficient::power(const PowerContext& ctx) const {
    const auto beta = inputs::required(ctx.nums, "coefficient");
    if (!beta) return std::unexpected(beta.error());
    const auto sd_x = inputs::required(ctx.nums, "sd_x");
    if (!sd_x) return std::unexpected(sd_x.error());
    const auto sd = inputs::required(ctx.nums, "sd_residual");
    if (!sd) return std::unexpected(sd.error());
    if (!positive_finite(*sd_x)) return std::unexpected(sd_refused("sd_x"));
    if (!positive_finite(*sd)) return std::unexpected(sd_refused("sd_residual"));
    // An absent R² counts as 0, meaning a predictor uncorrelated with the covariates.
    const double r2 = reads::num_or(ctx.nums, "r_squared_covariates", 0);
    // The negated form refuses NaN as well. An R² of exactly 1 is shut out because 1 − R² would be
    // 0 and the noncentrality would vanish at every size.
    if (!(r2 >= 0 && r2 < 1)) {
        return std::unexpected(refused(
            "r_squared_covariates",
            i18n::render("kernel.regression-linear-coefficient.refusal.r_squared_covariates",
                         "the predictor's R² on the other covariates must lie in [0, 1)")));
    }
    const auto m = inputs::required(ctx.nums, "total_predictors");
    if (!m) return std::unexpected(m.error());
    // Written so that a count that is not a number is refused too.
    if (!(*m >= 1)) {
        return std::unexpected(
            refused("total_predictors",
                    i18n::render("kernel.regression-linear-coefficient.refusal.total_predictors",
                                 "the model holds at least the predictor of interest")));
    }
    const auto n = ctx.sizes.find(size_axis);
    if (n == ctx.sizes.end()) return std::unexpected(missing_participants());
    // The residual degrees of freedom N − m − 1, at least one; compared as a
    // difference so that a count beyond the whole doubles is not rounded
    // onto the size.
    if (!(n->second - *m >= 2)) {
        // With m = 5, N = 7 is the smallest size accepted and leaves 1 degree of freedom; N = 6.5
        // is refused.
        return std::unexpected(refused(
            size_axis,
            i18n::render("kernel.regression-linear-coefficient.refusal.participants",
                         "at least m + 2 observations are needed for the residual degrees of "
                         "freedom")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The sign of β₁ is kept in the noncentrality. For β₁ = 0.408, unit spreads, R² = 0 and N = 50
    // it is about 2.89, with 44 degrees of freedom when m = 5; an R² of 0.5 would shrink it by
    // √0.5 to about 2.04.
    const double ncp = *beta * *sd_x * std::sqrt(n->second * (1 - r2)) / *sd;
    return linear_slope::t_test_power(*one_sided, ncp, n->second - *m - 1, ctx.analysis.alpha);
}

// The size map goes unused because neither row depends on N. The partial f² is the squared
// noncentrality of power() divided by N, so the two formulas must change together.
std::vector<DerivedExtra> LinearCoefficient::derived_extras(const Values& values,
                                                            const IdMap<double>&) const {
    const auto beta = values.num("coefficient");
    const auto sd_x = values.num("sd_x");
    const auto sd = values.num("sd_residual");
    // Missing inputs, and spreads that are NaN, zero or negative, give no rows instead of an
    // error.
    if (!beta || !sd_x || !sd || !(*sd_x > 0) || !(*sd > 0)) return {};
    const double r2 =
        std::clamp(values.num("r_squared_covariates").value_or(0), 0.0, 0.999999999999);
    // For β₁ = 0.5, σ_x = 2, σ = 1 and R² = 0.2 the rows are 1/0.8 = 1.25 and 0.25 · 4 · 0.8 =
    // 0.8. Each row is filtered separately, so a partial f² that overflows is dropped while the
    // variance inflation stays.
    return finite_rows({
        {"variance_inflation",
         i18n::render("kernel.regression-linear-coefficient.derived.variance_inflation",
                      "Variance inflation factor of the predictor, 1/(1 − R²)"),
         1 / (1 - r2)},
        {"partial_f_squared",
         i18n::render("kernel.regression-linear-coefficient.derived.partial_f_squared",
                      "Vuvez's partial f² of the coefficient, β₁²σ²_x1(1 − R²)/σ²"),
         *beta * *beta * (*sd_x * *sd_x) * (1 - r2) / (*sd * *sd)},
    });
}

std::vector<Reference> LinearCoefficient::references() const {
    return {
        {"gpower31", "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §12 and §14."},
        {"pass858",
         "NCSS, LLC. PASS 2026 Documentation, chapter 858: Multiple Regression. Kaysville, Utah; "
         "2026."},
        {"hsieh1998",
         "Hsieh FY, Bloch DA, Larsen MD. A simple method of sample size calculation for linear "
         "and logistic regression. Stat Med. 1998;17(14):1623-1634."},
    };
}

}  // namespace sorvelt::regression
