// The justification sentence of "regression-linear-slope": the observations,
// the predictor's and the residual spreads, the slope against the null, the
// power and the level, by the t-test on N − 2 degrees of freedom.

#include "core/i18n/render.hpp"
#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using linear_slope::size_axis;
using reads::num_or_nan;

// An unset sidedness falls back to two-sided. Any other value than "two_sided" is worded as
// one-sided, without a check that it is a known option.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.regression-linear-slope.clause.two-sided", "two-sided");
    return i18n::render("kernel.regression-linear-slope.clause.one-sided", "one-sided");
}

}  // namespace

// The predictor's spread and the null slope are quoted as the user entered them where such a row
// exists, so "7.5 mg" keeps its unit. The residual spread and the slope come from the canonical
// values, whichever variant was entered: a total spread of 4 shows up as its residual 3.968595. A
// size that is absent prints as 0.
std::string LinearSlope::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    // Serves twice, as the number behind the quoted null and to turn the departure back into a
    // slope: 1 + 0.5 reads as 1.5. If it is NaN, so is the slope.
    const double null = num_or_nan(values.nums, "slope_null");
    return i18n::render(
        "kernel.regression-linear-slope.sentence",
        "A simple linear regression on {n} observation{n||s}{recruited}, the predictor spread with "
        "a "
        "standard deviation of {sx} and the outcome scattered about the line with a residual "
        "standard deviation of {sres}, detects a slope of {slope} against a null slope of {b0} "
        "with {power}% power at a {sided} significance level of {alpha}, by the t-test on N − 2 "
        "degrees of freedom.",
        {{"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.regression-linear-slope",
                                                           size.recruited(size_axis)))},
         {"sx", Arg::from(reported.quote("sd_x", num_or_nan(values.nums, "sd_x")))},
         {"sres", Arg::num(num_or_nan(values.nums, "sd_residual"))},
         {"slope", Arg::num(num_or_nan(values.nums, "slope_difference") + null)},
         {"b0", Arg::from(reported.quote("slope_null", null))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::regression
