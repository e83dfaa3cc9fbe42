/*
 * Works in f², the increase in R² over the unexplained variance, as the one effect that the power
 * calculation reads. to_canonical turns entered R² values into f², from_canonical inverts it to
 * recover the full model's R², and power and derived_extras take f² with the predictor counts q
 * and m and the size. The class holds no data of its own, so what passes between these steps
 * travels in the values under string keys such as "f_squared", which must match the names the
 * schema declares. The F distribution work is left to multiple_r2; the code here checks inputs and
 * does the R² algebra.
 */
#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"

#include "core/i18n/render.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/multiple_r2/f_test_power.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using inputs::refused;
using multiple_r2_increase::size_axis;

// 1 ≤ q ≤ m, written so that a count that is not a number fails.
bool tested_within_model(double q, double m) {
    return q >= 1 && q <= m;
}

}  // namespace

std::string_view MultipleR2Increase::id() const {
    return identity::multiple_r2_increase.method_id;
}

MethodMeta MultipleR2Increase::metadata() const {
    return MethodMeta{
        std::string(identity::multiple_r2_increase.method_id),
        "M7",
        "Increase in R² (partial F-test)",
        "Sizes a multiple regression to show that adding a set of predictors explains more "
        "variance — the partial F-test of the increase in R², with or without further covariates "
        "in the model (Vuvez's cases 1 and 2; G*Power). Factorial effects and regression "
        "interactions are cases of it.",
        {"R squared change", "partial F", "hierarchical regression", "incremental variance",
         "semipartial", "nested models", "Vuvez"},
        {"regression", "continuous", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MultipleR2Increase::admitted_modifiers() const {
    return identity::multiple_r2_increase.admitted_modifiers;
}

std::string_view MultipleR2Increase::effect_param() const {
    return identity::multiple_r2_increase.effect_param;
}

// Each read depends on the ones before it having succeeded, so the first failing input is the one
// reported and nothing is computed from a partial set.
std::expected<double, ComputeError> MultipleR2Increase::power(const PowerContext& ctx) const {
    const auto f2 =
        multiple_r2::f_squared_under("kernel.regression-multiple-r2-increase", ctx.nums);
    if (!f2) return f2;
    const auto q = inputs::required(ctx.nums, "tested_predictors");
    if (!q) return q;
    const auto m = inputs::required(ctx.nums, "total_predictors");
    if (!m) return m;
    // Negating the helper, rather than testing q < 1 or q > m, also refuses a NaN count, for which
    // both of those comparisons would be false.
    if (!tested_within_model(*q, *m)) {
        return std::unexpected(refused(
            "total_predictors",
            i18n::render("kernel.regression-multiple-r2-increase.refusal.total_predictors",
                         "the model must hold at least the tested predictors, and at least one "
                         "is tested")));
    }
    // The least admissible size grows with m, so m has to be read and checked first. With m = 9
    // the residual has N − 10 degrees of freedom, and 11 observations leave one.
    const auto n =
        multiple_r2::observations_under("kernel.regression-multiple-r2-increase", ctx.sizes, *m);
    if (!n) return n;
    return multiple_r2::f_test_power(ctx.analysis.alpha, *f2, *q, *m, *n);
}

// Three outcomes must stay distinct: an empty optional means an R² is still missing, an error
// means an unknown name or contradictory values, and a number is f². Entered f² passes straight
// through without a range check here; power checks it later.
std::expected<std::optional<double>, ComputeError> MultipleR2Increase::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "f_squared") return values.num("f_squared");
    if (variant != "r_squared_full")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    const auto full = values.num("r_squared_full");
    const auto reduced = values.num("r_squared_reduced");
    if (!full || !reduced) return std::nullopt;
    // Vuvez's case 2 when the further covariates' R² is entered, case 1
    // otherwise.
    const double error_r2 = values.num("r_squared_all").value_or(*full);
    // Equal R² values pass and give f² = 0, an increase of nothing. Testing this before the error
    // R² puts a reversed pair down to r_squared_full, the field that needs changing.
    if (*reduced > *full) {
        return std::unexpected(refused(
            "r_squared_full",
            i18n::render("kernel.regression-multiple-r2-increase.refusal.r_squared_full",
                         "the full model's R² {full} cannot be below the reduced model's {reduced}",
                         {{"full", Arg::real(*full)}, {"reduced", Arg::real(*reduced)}})));
    }
    // In case 1 error_r2 is the full model's own R², so the first half cannot hold and the refusal
    // arises from an R² of one or more. Past this point 1 − error_r2 is above zero, which the
    // division below relies on.
    if (*full > error_r2 || error_r2 >= 1) {
        return std::unexpected(refused(
            "r_squared_all",
            i18n::render("kernel.regression-multiple-r2-increase.refusal.r_squared_all",
                         "the R² with the further covariates ({error_r2}) must be at least the "
                         "full model's and below one",
                         {{"error_r2", Arg::real(error_r2)}})));
    }
    // Case 1 with 0.25 rising to 0.30 gives 0.05 / 0.70 = 0.0714286. Case 2 with 0.10 rising to
    // 0.16 and 0.20 in all gives 0.06 / 0.80 = 0.075.
    return (*full - *reduced) / (1 - error_r2);
}

// f² fixes only the size of the increase, so the reduced model's R² is needed as the starting
// point. Without it, or for an unknown group or variant, the result is empty rather than an error.
std::optional<std::vector<IdValue>> MultipleR2Increase::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    const auto f2 = values.num("f_squared");
    if (group != "effect" || !f2) return std::nullopt;
    if (variant == "f_squared") return std::vector<IdValue>{{"f_squared", *f2}};
    const auto reduced = values.num("r_squared_reduced");
    if (variant != "r_squared_full" || !reduced) return std::nullopt;
    // With the error R² known, f² scales a fixed remainder: 0.10 + 0.075 × 0.80 = 0.16. Without it
    // the full R² stands on both sides of the definition and has to be solved for: (0.25 +
    // 0.0714286) / 1.0714286 = 0.30.
    if (const auto all = values.num("r_squared_all"))
        return std::vector<IdValue>{{"r_squared_full", *reduced + *f2 * (1 - *all)}};
    return std::vector<IdValue>{{"r_squared_full", (*reduced + *f2) / (1 + *f2)}};
}

std::vector<DerivedExtra> MultipleR2Increase::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto f2 = values.num("f_squared");
    const auto q = values.num("tested_predictors");
    const auto m = values.num("total_predictors");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    // The range tests are written as negated positives so that NaN ends here too. Bad input yields
    // no rows instead of an error, since power is where refusals are worded.
    if (!f2 || !(*f2 >= 0) || !q || !m || !tested_within_model(*q, *m) || !alpha ||
        !(*alpha > 0 && *alpha < 1) || size == sizes.end())
        return {};
    const double n = arm_counts::whole_count(size->second);
    // Must follow the rounding, because the rows describe the whole number of observations and not
    // the fractional size that was passed in.
    if (!multiple_r2::enough_observations(n, *m)) return {};
    // For f² 0.0714286 at 90 observations with q = 4 and m = 9, the noncentrality is 6.4286, the
    // critical F has 4 and 80 degrees of freedom, and the partial R² is 0.0666667, which equals
    // 0.05 / 0.75, the increase over what the reduced model left unexplained.
    return finite_rows({
        {"noncentrality",
         i18n::render("kernel.regression-multiple-r2-increase.derived.noncentrality",
                      "Non-centrality of the partial F statistic at this size, f²N"),
         *f2 * n},
        {"critical_f",
         i18n::render("kernel.regression-multiple-r2-increase.derived.critical_f",
                      "F beyond which no increase is rejected"),
         multiple_r2::critical_f(*alpha, *q, *m, n)},
        {"partial_r_squared",
         i18n::render("kernel.regression-multiple-r2-increase.derived.partial_r_squared",
                      "Squared partial multiple correlation of the tested set, f²/(1 + f²)"),
         *f2 / (1 + *f2)},
    });
}

std::vector<Reference> MultipleR2Increase::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §14: F test — Multiple "
         "Regression, special (increase of R²), fixed model."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale, NJ: "
         "Lawrence Erlbaum; 1988. Chapter 9."},
    };
}

}  // namespace sorvelt::regression
