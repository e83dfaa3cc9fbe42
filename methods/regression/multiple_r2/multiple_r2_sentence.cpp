// The justification sentence of "regression-multiple-r2": the observations
// needed with m fixed predictors to detect the R² (and its f²), the power and
// the level, by the omnibus F-test on its degrees of freedom.

#include "core/i18n/render.hpp"
#include "methods/regression/multiple_r2/multiple_r2.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using multiple_r2::size_axis;
using reads::num_or_nan;

}  // namespace

std::string MultipleR2::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    const double f2 = num_or_nan(values.nums, "f_squared");
    const double m = num_or_nan(values.nums, "predictors");
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    return i18n::render(
        "kernel.regression-multiple-r2.sentence",
        "A multiple regression of the outcome on {m} predictor{m||s} requires {n} observation{n||s}"
        "{recruited} to detect an R² of {r2} (Vuvez's f² {f2}) with {power}% power "
        "at a significance level of {alpha}, by the F-test on {df1} and {df2} degree{df2||s} of "
        "freedom.",
        {{"m", Arg::from(reported.quote("predictors", m))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(sentence::recruited_under("kernel.regression-multiple-r2",
                                                           size.recruited(size_axis)))},
         {"r2", Arg::num(f2 / (1 + f2))},
         {"f2", Arg::num(f2)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"df1", Arg::num(m)},
         {"df2", Arg::num(static_cast<double>(n) - m - 1)}});
}

}  // namespace sorvelt::regression
