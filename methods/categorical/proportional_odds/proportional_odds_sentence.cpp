/*
 * Writes the sentence that justifies a finished design, from the canonical values, the size found
 * and the power achieved. The odds ratio is recovered from its logarithm, the group counts from
 * the size and the allocation ratio, and the control list is shown scaled. All of them go by name
 * into one translatable template.
 */
#include "methods/categorical/proportional_odds/proportional_odds.hpp"

#include <cmath>
#include <string>

#include "core/engine/assumption_rows.hpp"
#include "core/i18n/render.hpp"
#include "methods/categorical/distributions.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::categorical {

namespace {

using i18n::Arg;
using reads::num_or_nan;

// The control group's distribution as the test reads it, scaled to sum to
// one, best category first: with the odds ratio it sets the size, so two
// designs of one odds ratio and different controls are told apart.
std::string control_distribution(const CanonicalSet& values) {
    const auto entered = values.vectors.find("control_probability");
    // Without a list the sentence gets an empty string here, not a failure.
    if (entered == values.vectors.end()) return {};
    // Counts of 2/5/2/1 come out as (0.2, 0.5, 0.2, 0.1). If the scaling is refused, the numbers
    // are shown as they were entered, so the sentence can still be written.
    const auto p = normalise("control_probability", entered->second);
    return "(" + engine::vector_display(p ? *p : entered->second) + ")";
}

}  // namespace

std::string ProportionalOdds::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double achieved) const {
    const double beta = num_or_nan(values.nums, "log_odds_ratio");
    const two_groups::GroupCounts groups =
        two_groups::group_counts(size, reads::allocation_ratio(values.nums));
    // The key selects the translation and the names in braces pick the arguments, so a translation
    // may reorder them. A renamed argument has to change in the template and in its translations
    // too.
    return i18n::render(
        "kernel.ordinal-proportional-odds.sentence",
        "A two-group trial with an ordered outcome of {k} {k|category|categories} requires {n1} "
        "control and "
        "{n2} treatment subject{n2||s}{recruited} for Whitehead's test under a proportional-odds "
        "model "
        "to have {power}% power at a {sided} significance level of {alpha} to detect a common "
        "odds ratio of {or} against a control-group distribution of {control}, best category "
        "first (Whitehead 1993; Machin, Campbell, Tan and Tan 2018, §4.2).",
        {{"k", Arg::num(num_or_nan(values.nums, "categories"))},
         {"n1", Arg::integer(groups.control)},
         {"n2", groups.treatment_arg()},
         {"recruited", Arg::from(groups.in_all)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"or", Arg::from(reported.quote("odds_ratio", std::exp(beta)))},
         {"control", Arg::from(control_distribution(values))}});
}

}  // namespace sorvelt::categorical
