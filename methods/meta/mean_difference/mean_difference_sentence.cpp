// The justification sentence of "meta-mean-difference": the studies and
// their average groups, the pooled standardised difference, the model, the
// level and the design of the studies.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/meta/mean_difference/mean_difference.hpp"
#include "methods/meta/two_group.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::meta {

using i18n::Arg;

// The wording comes from two steps: review_clauses_under turns the values, the size and the report
// into ready clauses, then i18n::render puts them into the template by name. A placeholder added
// to the template needs an argument of the same name in the list below it.
std::string MetaMeanDifference::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    // study_at is the lenient reading: a study that cannot be formed gives an empty optional
    // instead of an error. The sentence is then still written, with NaN passed on as the
    // within-study variance.
    const auto study = study_at(at_solved_size(values.nums, size));
    const ReviewClauses c =
        review_clauses_under("kernel.meta-mean-difference", values.nums, size, reported,
                             study ? study->variance() : std::numeric_limits<double>::quiet_NaN());
    // {studies|study|studies} picks the noun by the count, so "studies" has to be passed as an
    // integer argument.
    return i18n::render(
        "kernel.meta-mean-difference.sentence",
        "A meta-analysis of {studies} two-group {studies|study|studies}, each with an average of "
        "{groups} "
        "({total} in all), has {power}% power to detect a pooled standardised mean difference of "
        "{delta} under {model} at a {sided} significance level of {alpha}{design}. The test is "
        "the normal test of the pooled effect (PASS chapters 630–631 and 643–644, after Hedges "
        "and Pigott, 2001).",
        {{"studies", Arg::integer(c.studies)},
         {"groups", Arg::from(c.groups)},
         {"total", Arg::from(c.total)},
         sentence::power_arg(achieved),
         {"delta",
          Arg::from(reported.quote("standardised_difference",
                                   reads::num_or_nan(values.nums, "standardised_difference")))},
         {"model", Arg::from(c.model)},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"design", Arg::from(c.design)}});
}

}  // namespace sorvelt::meta
