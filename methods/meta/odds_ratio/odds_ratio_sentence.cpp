// The justification sentence of "meta-odds-ratio": the studies and their
// average groups, the pooled odds ratio, the model, the level and the design
// of the studies.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/meta/odds_ratio/odds_ratio.hpp"
#include "methods/meta/two_group.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::meta {

using i18n::Arg;
using reads::num_or_nan;

// The sentence is assembled from clauses for the groups, the model and the design, plus the quoted
// odds ratio and control proportion, so wording that depends on the design stays out of the
// template.
std::string MetaOddsRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // The size may be the very thing that was solved, so it is merged into the inputs before the
    // study is rebuilt. Without a study the variance goes on as NaN instead of an empty optional
    // being read.
    const auto study = study_at(at_solved_size(values.nums, size));
    const ReviewClauses c =
        review_clauses_under("kernel.meta-odds-ratio", values.nums, size, reported,
                             study ? study->variance() : std::numeric_limits<double>::quiet_NaN());
    // No space or comma precedes {design}, so that clause has to bring its own, as in ", the
    // studies being cluster-randomised". Placeholder names must match the argument list below.
    return i18n::render(
        "kernel.meta-odds-ratio.sentence",
        "A meta-analysis of {studies} two-group {studies|study|studies}, each with an average of "
        "{groups} "
        "({total} in all), has {power}% power to detect a pooled odds ratio of {odds_ratio} under "
        "{model} at a {sided} significance level of {alpha}, assuming an event proportion of "
        "{p_control} in group 2{design}. The test is the normal test of the pooled log odds "
        "ratio (PASS chapters 632–633 and 645–646, after Hedges and Pigott, 2001).",
        {{"studies", Arg::integer(c.studies)},
         {"groups", Arg::from(c.groups)},
         {"total", Arg::from(c.total)},
         sentence::power_arg(achieved),
         {"odds_ratio", Arg::from(reported.quote(
                            "odds_ratio", std::exp(num_or_nan(values.nums, "log_odds_ratio"))))},
         {"model", Arg::from(c.model)},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"p_control",
          Arg::from(reported.quote("p_control", num_or_nan(values.nums, "p_control")))},
         {"design", Arg::from(c.design)}});
}

}  // namespace sorvelt::meta
