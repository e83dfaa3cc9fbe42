/*
 * Writes the justification sentence for the ordered-outcome design, taking the group sizes from
 * the design and the allocation ratio, and the rest from the canonical and reported inputs.
 */
#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/categorical/distributions.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::categorical {

namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

std::string OrdinalMannWhitney::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    // Control, treatment and recruitment figures come from one object, so the counts in the
    // sentence rest on the same allocation ratio.
    const two_groups::GroupCounts groups =
        two_groups::group_counts(size, reads::allocation_ratio(values.nums));
    // The plural of "subject" follows n2, the number next to it, and not the control count. The
    // effect is described in words, without quoting π, because the input is two whole
    // distributions.
    return i18n::render(
        "kernel.ordinal-mann-whitney.sentence",
        "A two-group trial with an ordered outcome of {k} {k|category|categories} requires {n1} "
        "control and "
        "{n2} treatment subject{n2||s}{recruited} for the Wilcoxon–Mann–Whitney test, adjusted for "
        "ties, to have {power}% power at a {sided} significance level of {alpha} to detect the "
        "anticipated difference between the two groups' category distributions, with no "
        "proportional-odds assumption (Zhao, Rahardja and Qu 2008, Equation 12).",
        {{"k", Arg::num(num_or_nan(values.nums, "categories"))},
         {"n1", Arg::integer(groups.control)},
         {"n2", groups.treatment_arg()},
         {"recruited", Arg::from(groups.in_all)},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.ordinal-mann-whitney", reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::categorical
