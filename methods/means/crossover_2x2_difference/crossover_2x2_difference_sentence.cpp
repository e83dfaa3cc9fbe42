// The justification sentence of "means-crossover-2x2".

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Reads canonical values only, so the sentence gives the difference and the within-subject SD in
// outcome units whichever spelling was entered.
std::string Crossover2x2::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    // The analysed count per sequence; a size without one on this axis is written as 0.
    const std::int64_t n = size.analysed(crossover_2x2::size_axis).value_or(0);
    // Blank unless dropout raised the number to recruit. The fragment brings its own leading
    // space, because the template puts {recruited} straight after "sequence".
    const std::string recruited = crossover::recruited_per_sequence_under(
        "kernel.means-crossover-2x2", size.recruited(crossover_2x2::size_axis));
    // Total and degrees of freedom follow from the analysed count, not the recruited one: 44
    // analysed and 49 recruited per sequence still give 88 in total, and 2 × 44 - 2 = 86 degrees
    // of freedom.
    return i18n::render(
        "kernel.means-crossover-2x2.sentence",
        "A two-sequence, two-period crossover requires {n} participant{n||s} per "
        "sequence{recruited}, "
        "{total} in total, to detect a difference between the treatment means of {delta} with "
        "{power}% power at a {sided} significance level of {alpha}. The comparison is made "
        "within each subject and referred to a t distribution on {df} degree{df||s} of freedom, "
        "assuming a within-subject standard deviation of {sd_within} and a washout long enough "
        "that no treatment effect carries into the following period.",
        {sentence::sided_arg(reported),
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::integer(counts::sum(n, n))},
         {"delta", Arg::num(num_or_nan(values.nums, "mean_difference"))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"df", Arg::num(2 * static_cast<double>(n) - 2)},
         {"sd_within", Arg::num(num_or_nan(values.nums, "sd_within"))}});
}

}  // namespace sorvelt::means
