// The justification sentence of "cluster-parallel-survival": the clusters of
// each arm, the participants per cluster, the hazard ratio and the events the
// design expects.

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/render.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_survival/parallel_survival.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// The values arrive in canonical form, so the hazard ratio is present whichever way the effect was
// entered, and the treated proportion has to be worked out again from it.
std::string ClusterParallelSurvival::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    const double s1 = num_or_nan(values.nums, "survival_control");
    const double hr = num_or_nan(values.nums, "hazard_ratio");
    // The analysed size is the control arm's count, and the allocation ratio scales the treated
    // arm: 10 clusters at a ratio of 2 give 10 and 20, 30 in all. A missing size counts as 0.
    const ClusterCounts counts = cluster_counts(size.analysed(clusters_axis_id).value_or(0),
                                                reads::allocation_ratio(values.nums));
    // The events are taken from the reported rows and not computed again, so the sentence cannot
    // disagree with the figure shown beside it.
    const auto events = reported.display("expected_events");
    // The cluster size uses its shown text, which keeps an average such as 2.7 where the analysed
    // size is 3. The quoted values take the wording of their reported row when there is one, so
    // 0.223 can read as 22.3%. s_treatment is S₁^HR: 0.223^1.3633 is about 0.129.
    std::vector<i18n::NamedArg> args{
        {"arms", Arg::from(arms_clause_under("kernel.cluster-parallel-survival", counts))},
        {"per_cluster", Arg::from(size.shown(cluster_size_axis_id).value_or(""))},
        {"recruited", Arg::from(participants_note(reported, size, counts.total))},
        {"hr", Arg::from(reported.quote("hazard_ratio", hr))},
        {"s_treatment", Arg::num(std::pow(s1, hr))},
        {"s_control", Arg::from(reported.quote("survival_control", s1))},
        sentence::power_arg(achieved),
        sentence::alpha_arg(values),
        {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))}};
    // Without the events row there is no count to state, so the sentence
    // names the rule instead.
    if (!events) {
        // This message has its own key and so its own translation. It repeats the opening of the
        // one below, and a change of wording there is needed in both.
        return i18n::render(
            "kernel.cluster-parallel-survival.sentence.without_events",
            "A parallel cluster-randomised trial requires {arms}, with {per_cluster} "
            "participant{per_cluster||s} "
            "in each{recruited}, to detect a hazard ratio of {hr} — a proportion surviving of "
            "{s_treatment} against {s_control} on control — with {power}% power at a two-sided "
            "significance level of {alpha}, assuming an intracluster correlation of the event "
            "indicator of {icc}, the events being Freedman's requirement inflated by the design "
            "effect (PASS chapter 699; Xie and Waksman 2003; Gao and colleagues 2015).",
            args);
    }
    // The argument is added only on this path because the other message has no {events} to fill.
    args.emplace_back("events", Arg::from(std::string(*events)));
    // {events||s} picks the plural from the events value itself, so 444.96 reads "events".
    return i18n::render(
        "kernel.cluster-parallel-survival.sentence",
        "A parallel cluster-randomised trial requires {arms}, with {per_cluster} "
        "participant{per_cluster||s} in "
        "each{recruited}, to detect a hazard ratio of {hr} — a proportion surviving of "
        "{s_treatment} against {s_control} on control — with {power}% power at a two-sided "
        "significance level of {alpha}, assuming an intracluster correlation of the event "
        "indicator of {icc}. It expects {events} event{events||s}, which is Freedman's requirement "
        "inflated "
        "by the design effect (PASS chapter 699; Xie and Waksman 2003; Gao and colleagues 2015).",
        args);
}

}  // namespace sorvelt::cluster
