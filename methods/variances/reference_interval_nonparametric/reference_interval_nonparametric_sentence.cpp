// The justification sentence of "reference-interval-nonparametric": the
// individuals (and those recruited after dropout), the coverage, the
// confidence and the margin.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"

namespace sorvelt::variances {

// The last two parameters are unnamed because the sentence quotes the margin that was asked for,
// not the one achieved at the final size.
std::string ReferenceIntervalNonparametric::justification(const CanonicalSet& values,
                                                          const DesignSize& size, const Reported&,
                                                          double) const {
    using i18n::Arg;
    using reads::num_or_nan;
    constexpr std::string_view axis = reference_interval_nonparametric::size_axis;
    // Inputs are stored as fractions and shown as percentages, and alpha is turned into a
    // confidence level: 0.1 becomes 90%. An absent number is rendered from NaN and an absent size
    // from 0, so the sentence is built without failing. The recruited clause follows the
    // individuals directly, and it is empty when no recruited number is given.
    return i18n::render(
        "kernel.reference-interval-nonparametric.sentence",
        "A reference study requires {n} reference individual{n||s}{recruited} for the {coverage}% "
        "reference interval, its limits taken from the ranked observations, to have {level}% "
        "confidence intervals for those limits no wider than {margin}% of the interval itself "
        "(Machin, Campbell, Tan and Tan, 2018, equation 21.14; PASS chapter 813).",
        {{"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under(
                           "kernel.reference-interval-nonparametric", size.recruited(axis)))},
         {"coverage", Arg::num(100 * num_or_nan(values.nums, "reference_coverage"))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"margin", Arg::num(100 * num_or_nan(values.nums, "half_width_target"))}});
}

}  // namespace sorvelt::variances
