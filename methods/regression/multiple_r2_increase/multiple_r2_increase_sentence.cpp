// The justification sentence of "regression-multiple-r2-increase": the
// observations needed with m predictors in all to show that the q tested ones
// add explained variance worth the f², the power and the level, by the
// partial F-test on its degrees of freedom.

#include "core/i18n/render.hpp"
#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using multiple_r2_increase::size_axis;
using reads::num_or_nan;

}  // namespace

std::string MultipleR2Increase::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    const double q = num_or_nan(values.nums, "tested_predictors");
    const double m = num_or_nan(values.nums, "total_predictors");
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    return i18n::render(
        "kernel.regression-multiple-r2-increase.sentence",
        "A multiple regression with {m} predictor{m||s} in all requires {n} "
        "observation{n||s}{recruited} "
        "to show that the {q} tested predictor{q||s} {q|adds|add} explained variance worth Vuvez's "
        "f² {f2} "
        "with {power}% power at a significance level of {alpha}, by the partial F-test on {df1} "
        "and {df2} degree{df2||s} of freedom.",
        {{"m", Arg::from(reported.quote("total_predictors", m))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(sentence::recruited_under("kernel.regression-multiple-r2-increase",
                                                           size.recruited(size_axis)))},
         {"q", Arg::from(reported.quote("tested_predictors", q))},
         {"f2", Arg::num(num_or_nan(values.nums, "f_squared"))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"df1", Arg::num(q)},
         {"df2", Arg::num(static_cast<double>(n) - m - 1)}});
}

}  // namespace sorvelt::regression
