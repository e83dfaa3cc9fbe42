/*
 * Answers the method contract for the omnibus F test by handing the arithmetic to the shared
 * F-test helpers. An entered R² or f² goes through to_canonical first, because power and
 * derived_extras read only the canonical f². Power stops at the first input that fails and returns
 * its error, while derived_extras answers the same conditions with an empty list. The object holds
 * no state, so each result depends only on the arguments.
 */
#include "methods/regression/multiple_r2/multiple_r2.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/multiple_r2/f_test_power.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::regression {
namespace {

using inputs::refused;
using multiple_r2::size_axis;

}  // namespace

std::string_view MultipleR2::id() const {
    return identity::multiple_r2.method_id;
}

MethodMeta MultipleR2::metadata() const {
    return MethodMeta{
        std::string(identity::multiple_r2.method_id),
        "M7",
        "Multiple regression R² (fixed predictors)",
        "Sizes a multiple regression with fixed predictors to show that they explain any "
        "variance in the outcome — the omnibus F-test of R² — from the R² expected or Vuvez's f² "
        "(Vuvez 1988 chapter 9; G*Power).",
        {"multiple regression", "R squared", "coefficient of determination", "omnibus F",
         "f squared", "Vuvez", "variance explained"},
        {"regression", "continuous", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MultipleR2::admitted_modifiers() const {
    return identity::multiple_r2.admitted_modifiers;
}

std::string_view MultipleR2::effect_param() const {
    return identity::multiple_r2.effect_param;
}

std::expected<double, ComputeError> MultipleR2::power(const PowerContext& ctx) const {
    // The prefix selects this method's own refusal texts; the reader appends ".refusal.f_squared"
    // to it.
    const auto f2 = multiple_r2::f_squared_under("kernel.regression-multiple-r2", ctx.nums);
    if (!f2) return f2;
    const auto m = inputs::required(ctx.nums, "predictors");
    if (!m) return m;
    // Written so that a count that is not a number is refused too.
    if (!(*m >= 1)) {
        return std::unexpected(
            refused("predictors", i18n::render("kernel.regression-multiple-r2.refusal.predictors",
                                               "at least one predictor is needed")));
    }
    // The size is read last because its lower limit depends on a valid m.
    const auto n = multiple_r2::observations_under("kernel.regression-multiple-r2", ctx.sizes, *m);
    if (!n) return n;
    // The omnibus test covers the whole model, so m is both the tested and the total count. With m
    // = 5 and n = 95 the degrees of freedom are 5 and 89.
    return multiple_r2::f_test_power(ctx.analysis.alpha, *f2, *m, *m, *n);
}

std::expected<std::optional<double>, ComputeError> MultipleR2::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The group is checked before the variant, so a wrong group is reported even when the variant
    // is known.
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "f_squared") return values.num("f_squared");
    if (variant == "r_squared") {
        const auto r2 = values.num("r_squared");
        // A value not yet entered is an empty result, not an error; errors are kept for unknown
        // names.
        if (!r2) return std::nullopt;
        // The divisor stays positive for R² inside the schema's open range of 0 to 1. R² = 0.6
        // gives 0.6 / 0.4 = 1.5.
        return *r2 / (1 - *r2);
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> MultipleR2::from_canonical(std::string_view group,
                                                               std::string_view variant,
                                                               const Values& values) const {
    const auto f2 = values.num("f_squared");
    // There is no error channel here: a wrong group, an unknown variant and a missing f² all give
    // nullopt.
    if (group != "effect" || !f2) return std::nullopt;
    if (variant == "f_squared") return std::vector<IdValue>{{"f_squared", *f2}};
    // Inverts the conversion in to_canonical: f² = 1.5 gives 1.5 / 2.5 = 0.6.
    if (variant == "r_squared") return std::vector<IdValue>{{"r_squared", *f2 / (1 + *f2)}};
    return std::nullopt;
}

std::vector<DerivedExtra> MultipleR2::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    const auto f2 = values.num("f_squared");
    const auto m = values.num("predictors");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    // The comparisons are negated so that NaN fails them as well. Alpha comes from the values
    // here, whereas power takes it from the analysis.
    if (!f2 || !(*f2 >= 0) || !m || !(*m >= 1) || !alpha || !(*alpha > 0 && *alpha < 1) ||
        size == sizes.end())
        return {};
    // Rounding comes before the size check, so with m = 5 a size of 6.9 becomes 7 and has rows,
    // although power refuses 6.9 itself.
    const double n = arm_counts::whole_count(size->second);
    if (!multiple_r2::enough_observations(n, *m)) return {};
    // A very large f² can overflow f²·n; finite_rows then drops that row and keeps the others in
    // order.
    return finite_rows({
        {"noncentrality",
         i18n::render("kernel.regression-multiple-r2.derived.noncentrality",
                      "Non-centrality of the F statistic at this size, f²N"),
         *f2 * n},
        {"critical_f",
         i18n::render("kernel.regression-multiple-r2.derived.critical_f",
                      "F beyond which the null is rejected"),
         multiple_r2::critical_f(*alpha, *m, *m, n)},
        {"vuvez_f",
         i18n::render("kernel.regression-multiple-r2.derived.vuvez_f",
                      "Vuvez's f, √f², the ANOVA effect size the same design corresponds to"),
         std::sqrt(*f2)},
    });
}

std::vector<Reference> MultipleR2::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §13: F test — Multiple "
         "Regression, omnibus (deviation of R² from zero), fixed model."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale, NJ: "
         "Lawrence Erlbaum; 1988. Chapter 9."},
    };
}

}  // namespace sorvelt::regression
