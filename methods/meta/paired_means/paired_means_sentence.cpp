// The justification sentence of "meta-paired-means": the paired studies and
// their average pairs, the pooled standardised paired difference, the model,
// the level and the within-pair correlation.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/meta/paired_means/paired_means.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::meta {

using i18n::Arg;
using paired_means::per_study_axis_id;
using reads::num_or_nan;

// Does not refuse: a missing δ or r is read as not a number, and a missing size falls back to 0 or
// to empty text, so a sentence is still rendered.
std::string MetaPairedMeans::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    const double delta = num_or_nan(values.nums, "standardised_difference");
    const double r = num_or_nan(values.nums, "correlation");
    const SizeComponent* n = size.get(per_study_axis_id, SizeStage::analysed);
    // The pointer is tested before it is read, and r < 1 is false for an r that is not a number.
    // Any of these failures leaves v as not a number, where variance_of() would otherwise divide
    // by zero or return a variance of zero or less. The variance takes the exact size, while the
    // text below quotes the shown one.
    const double v = n && r < 1 && n->exact > 0 ? paired_means::variance_of(delta, r, n->exact)
                                                : std::numeric_limits<double>::quiet_NaN();
    // The braces with bars choose the wording by count: 16 gives "studies" and 1 gives "study",
    // and "pair" gains an "s" unless there is one. The names in braces have to match the argument
    // list below.
    return i18n::render(
        "kernel.meta-paired-means.sentence",
        "A meta-analysis of {studies} paired {studies|study|studies}, each with an average of "
        "{pairs} pair{pairs||s} "
        "({total} subject{total||s} in all), has {power}% power to detect a pooled standardised "
        "mean "
        "paired difference of {delta} under {model} at a {sided} significance level of {alpha}, "
        "assuming a correlation of {r} between the paired measurements. The test is the normal "
        "test of the pooled effect (PASS chapters 638–639, after Hedges and Pigott, 2001).",
        {{"studies", Arg::integer(size.analysed(studies_axis_id).value_or(0))},
         {"total", Arg::from(std::string(reported.display("subjects_total").value_or("")))},
         {"pairs", Arg::from(size.shown(per_study_axis_id).value_or(""))},
         sentence::power_arg(achieved),
         {"delta", Arg::from(reported.quote("standardised_difference", delta))},
         {"model", Arg::from(model_clause(reads::num_or(values.nums, "tau_squared", 0.0), v))},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"r", Arg::from(reported.quote("correlation", r))}});
}

}  // namespace sorvelt::meta
