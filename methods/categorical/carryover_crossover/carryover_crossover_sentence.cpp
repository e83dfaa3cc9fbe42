/*
 * Writes the sentence that reports a finished design, in the language in force. The size comes
 * from the design on the per-sequence axis, the contrast and the deviations from the canonical
 * values, and the power from the caller. The recruitment clause is rendered first under its own
 * key and then passed to the main sentence as an argument, so a translation can word and place it
 * freely.
 */
#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"

#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::categorical {

namespace {

using carryover_crossover::axis;
using i18n::Arg;
using reads::num_or_nan;

}  // namespace

std::string CarryoverCrossover::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    // The analysed size per sequence; a design without this axis would read as 0 subjects.
    const std::int64_t n = size.analysed(axis).value_or(0);
    const auto recruited = size.recruited(axis);
    // The clause carries its own leading space, so that without a recruited size the empty string
    // leaves "in all," with no stray gap.
    const std::string recruited_clause =
        recruited ? i18n::render("kernel.categorical-carryover-crossover.clause.recruited",
                                 " ({r} recruited per sequence after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    // The total doubles the analysed size, not the recruited one: 110 analysed and 123 recruited
    // per sequence still read 220 in all. The contrast is passed through the reported values with
    // the canonical number beside it, while the deviations are printed from the canonical numbers
    // directly. An absent number becomes NaN, which cannot be mistaken for a real input.
    return i18n::render(
        "kernel.categorical-carryover-crossover.sentence",
        "A two-sequence, two-period crossover trial with a binary outcome requires {n} "
        "subject{n||s} "
        "per sequence, {total} in all{recruited}, for the test of a carryover "
        "(treatment-by-period interaction) to have {power}% power at a {sided} significance "
        "level of {alpha} to detect a carryover contrast of {gamma} on the log-odds scale, given "
        "score standard deviations of {sd1} and {sd2} in the two sequences (Becker and Balagtas "
        "1993; Ruda, Vodi, Vazu and Zodovazozo 2017, §6.5).",
        {{"n", Arg::integer(n)},
         {"total", Arg::integer(counts::sum(n, n))},
         {"recruited", Arg::from(recruited_clause)},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.categorical-carryover-crossover", reported),
         sentence::alpha_arg(values),
         {"gamma", Arg::from(reported.quote("carryover_contrast",
                                            num_or_nan(values.nums, "carryover_contrast")))},
         {"sd1", Arg::num(num_or_nan(values.nums, "sd_sequence_1"))},
         {"sd2", Arg::num(num_or_nan(values.nums, "sd_sequence_2"))}});
}

}  // namespace sorvelt::categorical
