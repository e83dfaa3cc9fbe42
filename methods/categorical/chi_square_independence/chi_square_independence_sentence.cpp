/*
 * Writes the sentence that justifies a sample size for the independence test. The table shape,
 * level and w come from the canonical values, the subject counts from the design size and the
 * power from the achieved value. Everything is handed as named arguments to one translatable
 * template.
 */
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/categorical/effect_size_w.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::categorical {

namespace {

using chi_square_independence::axis;
using i18n::Arg;
using reads::num_or_nan;

}  // namespace

std::string ChiSquareIndependence::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    const double r = num_or_nan(values.nums, "rows");
    const double c = num_or_nan(values.nums, "columns");
    const auto recruited = size.recruited(axis);
    // The template puts {recruited} straight after "all" with no space, so the clause has to bring
    // its own leading space. Without a separate recruited number the sentence reads "in all for".
    const std::string recruited_clause =
        sentence::recruited_under("kernel.categorical-chi-square-independence", recruited);
    // Forms such as {r||s} and {c|category|categories} pick the singular or plural from the
    // number. For a 3 × 3 table, df is (3 − 1)(3 − 1) = 4, and an achieved 0.80012 prints as
    // 80.0%. An absent analysed size prints as 0.
    return i18n::render(
        "kernel.categorical-chi-square-independence.sentence",
        "A study comparing {r} group{r||s} on an outcome with {c} {c|category|categories} requires "
        "{n} subject{n||s} in "
        "all{recruited} for Pearson's chi-square test of independence on {df} degree{df||s} of "
        "freedom "
        "to have {power}% power at a significance level of {alpha} to detect an association of "
        "effect size w = {w} (Vuvez 1988, chapter 7; Ruda, Vodi, Vazu and Zodovazozo 2017, "
        "§6.2).",
        {{"r", Arg::num(r)},
         {"c", Arg::num(c)},
         {"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"df", Arg::num((c - 1) * (r - 1))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"w",
          Arg::from(reported.quote("effect_size_w", num_or_nan(values.nums, "effect_size_w")))}});
}

}  // namespace sorvelt::categorical
