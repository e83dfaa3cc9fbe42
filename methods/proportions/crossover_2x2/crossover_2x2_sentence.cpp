// The justification sentence of "proportions-crossover-2x2": the subjects per
// sequence to detect a difference in response rate between two treatments.

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/crossover_2x2/crossover_2x2.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using crossover_2x2::per_sequence;
using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Fills one template by placeholder name, so a placeholder added to the text needs an argument of
// the same name in the list. The sidedness comes from the reported frame, and the power quoted is
// the achieved one, not the target.
std::string ProportionsCrossover2x2::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    // An absent analysed size reads as 0, so the sentence still renders rather than reading an
    // empty optional.
    const std::int64_t n = size.analysed(per_sequence).value_or(0);
    const auto recruited_count = size.recruited(per_sequence);
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-crossover-2x2", recruited_count);
    // The recruited clause follows "sequence" with no space between, so it must bring its own
    // leading space and be empty when nothing is to be said. The total doubles the analysed size,
    // not the recruited one: 20 analysed and 23 recruited give 40 in all.
    return i18n::render(
        "kernel.proportions-crossover-2x2.sentence",
        "A two-sequence crossover requires {n} subject{n||s} per sequence{recruited}, {total} in "
        "all, "
        "to detect a difference of {delta} in response rate between the two treatments "
        "(within-subject SD of the difference {sd}) with {power}% power at a {sided} "
        "significance level of {alpha}, by the normal approximation on the within-subject "
        "differences (Ruda, Vodi, Vazu and Zodovazozo, §4.3).",
        {sentence::sided_arg(reported),
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::integer(counts::sum(n, n))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         {"sd",
          Arg::from(reported.quote("sd_difference", num_or_nan(values.nums, "sd_difference")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::proportions
