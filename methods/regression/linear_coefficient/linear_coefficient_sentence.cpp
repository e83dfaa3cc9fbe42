// The justification sentence of "regression-linear-coefficient": the
// predictors and observations, the coefficient, the predictor's spread and
// its R² on the covariates with their variance inflation, the residual
// spread, the power and the level, by the t-test on N − m − 1 degrees of
// freedom.

#include "core/i18n/render.hpp"
#include "methods/regression/linear_coefficient/linear_coefficient.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using linear_coefficient::size_axis;
using reads::num_or_nan;

// An absent tails choice reads as "two_sided", the default power() takes too. Any other stored
// value, not just "one_sided", gets the one-sided wording, so a further sidedness option would
// need its own branch here.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.regression-linear-coefficient.clause.two-sided", "two-sided");
    return i18n::render("kernel.regression-linear-coefficient.clause.one-sided", "one-sided");
}

}  // namespace

// Numbers come from the canonical set, but reported.quote lets a reported row speak for itself: a
// residual spread of 4 whose row reads "4 mmHg" is printed with its unit. A value that is absent
// becomes NaN instead of stopping the sentence.
std::string LinearCoefficient::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    // An absent R² is 0, which gives an inflation of 1. The inflation is computed from this number
    // and not from the quoted text, so 0.2 may be printed as "20%" while the quotient is still
    // 1/(1 − 0.2) = 1.25. The quotient needs R² below 1.
    const double r2 = reads::num_or(values.nums, "r_squared_covariates", 0);
    // The argument names must match the placeholders of the template. Without an analysed size on
    // the axis, {n} prints 0.
    return i18n::render(
        "kernel.regression-linear-coefficient.sentence",
        "A multiple linear regression with {m} predictor{m||s} requires {n} "
        "observation{n||s}{recruited} "
        "to detect a coefficient of {beta} for a predictor of standard deviation {sx} whose R² on "
        "the other covariates is {r2x} (variance inflation {vif}), with a residual standard "
        "deviation of {sres}, with {power}% power at a {sided} significance level of {alpha}, by "
        "the t-test on N − m − 1 degrees of freedom.",
        {{"m", Arg::from(reported.quote("total_predictors",
                                        num_or_nan(values.nums, "total_predictors")))},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.regression-linear-coefficient",
                                                           size.recruited(size_axis)))},
         {"beta", Arg::from(reported.quote("coefficient", num_or_nan(values.nums, "coefficient")))},
         {"sx", Arg::from(reported.quote("sd_x", num_or_nan(values.nums, "sd_x")))},
         {"r2x", Arg::from(reported.quote("r_squared_covariates", r2))},
         {"vif", Arg::num(1 / (1 - r2))},
         {"sres", Arg::from(reported.quote("sd_residual", num_or_nan(values.nums, "sd_residual")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::regression
