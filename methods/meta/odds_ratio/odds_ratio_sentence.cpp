// The justification sentence of "meta-odds-ratio": the studies and their
// average groups, the pooled odds ratio, the model, the level and the design
// of the studies.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/meta/odds_ratio/odds_ratio.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/meta/two_group.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::meta {

using i18n::Arg;
using reads::num_or_nan;

std::string MetaOddsRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double theta = num_or_nan(values.nums, "log_odds_ratio");
    const double tau2 = reads::num_or(values.nums, "tau_squared", 0.0);
    const double r = group_ratio_of(values.nums);
    const double de = design_effect_of(values.nums);
    const std::int64_t k = size.analysed(studies_axis_id).value_or(0);
    const SizeComponent* per_group = size.get(per_group_axis_id, SizeStage::analysed);
    const double n1 = per_group ? per_group->exact : nan;

    IdMap<double> at_size = values.nums;
    at_size.insert_or_assign(std::string(per_group_axis_id), n1);
    const auto study = study_at(at_size);
    const double v = study ? study->variance() : nan;

    const bool cluster = reported.selection.variant("clustering", "design_effect") == "cluster";
    const auto m = values.nums.find("cluster_size");
    const bool m_known = m != values.nums.end();
    return i18n::render(
        "kernel.meta-odds-ratio.sentence",
        "A meta-analysis of {studies} two-group studies, each with an average of {groups} "
        "({total} in all), has {power}% power to detect a pooled odds ratio of {odds_ratio} under "
        "{model} at a {sided} significance level of {alpha}, assuming an event proportion of "
        "{p_control} in group 2{design}. The test is the normal test of the pooled log odds "
        "ratio (PASS chapters 632–633 and 645–646, after Hedges and Pigott, 2001).",
        {{"studies", Arg::integer(k)},
         {"groups",
          Arg::from(groups_clause_under("kernel.meta-odds-ratio",
                                        size.shown(per_group_axis_id).value_or(""), r, n1))},
         {"total", Arg::from(std::string(reported.display("subjects_total").value_or("")))},
         sentence::power_arg(achieved),
         {"odds_ratio", Arg::from(reported.quote("odds_ratio", std::exp(theta)))},
         {"model", Arg::from(model_clause(tau2, v))},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"p_control",
          Arg::from(reported.quote("p_control", num_or_nan(values.nums, "p_control")))},
         {"design", Arg::from(design_clause(cluster, m_known, de, m_known ? m->second : nan))}});
}

}  // namespace sorvelt::meta
