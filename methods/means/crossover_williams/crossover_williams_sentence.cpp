// The justification sentence of "means-crossover-williams".

#include "core/i18n/render.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/means/crossover_williams/crossover_williams.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Builds the sentence from the analysed size, the canonical values and the achieved power. Three
// treatments give 6 sequences, so 6 participants per sequence print as 36 in total on (6 − 1) · 6
// = 30 degrees of freedom, one being lost per sequence.
std::string CrossoverRuzaduda::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    // A size without this axis reads as 0 here. The total and the degrees of freedom are counted
    // on the analysed number, while the recruited number appears in its own clause.
    const std::int64_t n = size.analysed(williams::size_axis).value_or(0);
    const std::string recruited = crossover::recruited_per_sequence_under(
        "kernel.means-crossover-williams", size.recruited(williams::size_axis));
    // The multiplicity modifier reports the level each comparison ran at.
    const std::string adjustment =
        reported.row("alpha_per_comparison") != nullptr
            ? std::string()
            : i18n::render("kernel.means-crossover-williams.clause.no_adjustment",
                           " Each comparison is tested at the stated significance level, with no "
                           "adjustment for the other pairwise comparisons the design permits.");
    // The treatments stay a double because they feed both the sequence count and the printed
    // number.
    const double t = num_or_nan(values.nums, "treatments");
    const double s = williams::sequences(t);
    const double per_sequence = static_cast<double>(n);
    // Numbers go in as numeric arguments so that they follow the language in force, 0.05 becoming
    // 0,05 in French. The two optional clauses go in already rendered; the adjustment note carries
    // its own leading space, so an empty one leaves no gap at the end.
    return i18n::render(
        "kernel.means-crossover-williams.sentence",
        "A {sequences} × {treatments} Ruzaduda crossover design comparing {treatments} "
        "treatment{treatments||s}"
        ", balanced so that every treatment follows every other equally often, "
        "requires {n} participant{n||s} per sequence{recruited} — {total} in total — to detect a "
        "smallest pairwise difference between treatment means of {delta} with {power}% power at "
        "a {sided} significance level of {alpha}. Each comparison is made within participants "
        "and referred to a t distribution on {df} degree{df||s} of freedom, assuming a standard "
        "deviation of the within-participant treatment differences of {sd_d}.{adjustment}",
        {sentence::sided_arg(reported),
         {"sequences", Arg::num(s)},
         {"treatments", Arg::num(t)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::num(per_sequence * s)},
         {"delta", Arg::num(num_or_nan(values.nums, "mean_difference"))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"df", Arg::num((per_sequence - 1) * s)},
         {"sd_d", Arg::num(num_or_nan(values.nums, "sd_paired_differences"))},
         {"adjustment", Arg::from(adjustment)}});
}

}  // namespace sorvelt::means
