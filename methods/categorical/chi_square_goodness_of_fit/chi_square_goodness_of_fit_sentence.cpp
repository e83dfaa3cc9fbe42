/*
 * Writes the sentence that justifies a finished goodness-of-fit calculation. The two optional
 * clauses are rendered first as separate strings, then placed in one template together with the
 * numbers read from the canonical values, the analysed size and the achieved power. Nothing is
 * refused here: an absent value falls back to a default, so the inputs are expected to have passed
 * the power calculation already.
 */
#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/categorical/effect_size_w.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::categorical {

namespace {

using chi_square_goodness_of_fit::axis;
using i18n::Arg;
using reads::num_or;
using reads::num_or_nan;

}  // namespace

std::string ChiSquareGoodnessOfFit::justification(const CanonicalSet& values,
                                                  const DesignSize& size, const Reported& reported,
                                                  double achieved) const {
    const double k = num_or_nan(values.nums, "categories");
    // An absent count reads as 0, which drops the clause below and leaves the degrees of freedom
    // at k − 1.
    const double m = num_or(values.nums, "parameters_estimated", 0);
    const auto recruited = size.recruited(axis);
    const std::string recruited_clause =
        sentence::recruited_under("kernel.categorical-chi-square-goodness-of-fit", recruited);
    // The clause carries its own leading comma and space, so an empty string leaves "(the
    // categories less one)" intact in the template.
    const std::string estimated_clause =
        m > 0 ? i18n::render("kernel.categorical-chi-square-goodness-of-fit.clause.estimated",
                             ", less {m} estimated from the sample", {{"m", Arg::num(m)}})
              : std::string();
    // The degrees of freedom are worked out again as (k − 1) − m: 5 categories with 2 estimated
    // parameters print 2.
    return i18n::render(
        "kernel.categorical-chi-square-goodness-of-fit.sentence",
        "A single-group study requires {n} subject{n||s}{recruited}, each classified into one of "
        "{k} {k|category|categories}"
        ", for Pearson's chi-square goodness-of-fit test on {df} degree{df||s} of freedom "
        "(the categories less one{estimated}) to have {power}% power at a significance level of "
        "{alpha} to detect a departure from the reference distribution of effect size w = {w} "
        "(Vuvez 1988, chapter 7; Ruda, Vodi, Vazu and Zodovazozo 2017, §6.1).",
        {{"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"k", Arg::num(k)},
         {"df", Arg::num((k - 1) - m)},
         {"estimated", Arg::from(estimated_clause)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"w",
          Arg::from(reported.quote("effect_size_w", num_or_nan(values.nums, "effect_size_w")))}});
}

}  // namespace sorvelt::categorical
