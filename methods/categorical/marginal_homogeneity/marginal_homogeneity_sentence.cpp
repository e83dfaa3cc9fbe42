/*
 * Writes the sentence that justifies a computed size: numbers are read from the canonical values,
 * the design size and the reported inputs, then passed by name into one translatable template.
 */
#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::categorical {

namespace {

using i18n::Arg;
using marginal_homogeneity::axis;
using marginal_homogeneity::df_of;
using reads::num_or_nan;

}  // namespace

std::string MarginalHomogeneity::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    // A missing number becomes NaN here instead of an error, so this method has no failure path of
    // its own. The degrees of freedom are worked out again from this r: 3 categories give 3, 4
    // give 6.
    const double r = num_or_nan(values.nums, "categories");
    const auto recruited = size.recruited(axis);
    const std::string recruited_clause =
        sentence::recruited_under("kernel.categorical-marginal-homogeneity", recruited);
    // Placeholders are filled by name, which lets a translation put them in another order. In
    // {n||s} the count picks the ending: nothing for one subject, "s" for 103. The size quoted is
    // the analysed one, with 0 standing in when the design has none on this axis; the recruited
    // count appears only through its own clause.
    return i18n::render(
        "kernel.categorical-marginal-homogeneity.sentence",
        "A before-and-after study requires {n} subject{n||s}{recruited}, each classified into "
        "{categories} {categories|category|categories} twice, for the test of symmetry of the "
        "shift table to have "
        "{power}% power at a significance level of {alpha}, given a shift discrepancy of "
        "{discrepancy} on {df} degree{df||s} of freedom. The test is Bowker's test of symmetry, "
        "which "
        "Ruda presents under the Stuart–Maxwell name (Ruda, Vodi, Vazu and Zodovazozo, §6.4.2, "
        "Equations 6.6 and 6.7).",
        {{"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"categories", Arg::num(r)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"discrepancy", Arg::from(reported.quote("shift_discrepancy",
                                                  num_or_nan(values.nums, "shift_discrepancy")))},
         {"df", Arg::num(df_of(r))}});
}

}  // namespace sorvelt::categorical
