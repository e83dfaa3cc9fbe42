// The justification sentence of "cluster-three-level-proportions": the
// design clause, the level-3 and level-1 units in all, the two proportions,
// the sidedness and the two correlations.

#include "core/i18n/render.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/cluster/three_level_proportions/three_level_proportions.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {

using i18n::Arg;
using reads::num_or_nan;

std::string ClusterThreeLevelProportions::justification(const CanonicalSet& values,
                                                        const DesignSize& size,
                                                        const Reported& reported,
                                                        double achieved) const {
    // A frame that was not reported counts as two-sided, and a frame other than equality_two_sided
    // reads as one-sided. The word is a message with its own key, so it can be translated before
    // it fills {sided}.
    const std::string sided =
        reported.choice("frame", "equality_two_sided") == "equality_two_sided"
            ? i18n::render("kernel.cluster-three-level-proportions.clause.sided.two", "two-sided")
            : i18n::render("kernel.cluster-three-level-proportions.clause.sided.one", "one-sided");
    const double p2 = num_or_nan(values.nums, "p_control");
    // The treatment proportion is rebuilt from the canonical difference, so the sentence reads the
    // same whichever variant was entered: 0.4 and 0.1 give 0.5. A NaN from either read carries
    // through to p1.
    const double p1 = p2 + num_or_nan(values.nums, "difference");
    // Each placeholder needs an argument of the same name in the list below; power_arg and
    // alpha_arg supply those for {power} and {alpha}. The unit counts come from the reported
    // totals because the text says "in all", not per group. The English text stands beside its
    // key, so a change in its placeholders concerns translations under that key too.
    return i18n::render(
        "kernel.cluster-three-level-proportions.sentence",
        "A trial {design} requires the sizes stated ({level3} level-3 unit{level3||s} and {level1} "
        "level-1 unit{level1||s}"
        " in all) to detect a change in the proportion from {p_control} to {p_treatment} "
        "with {power}% power at a {sided} significance level of {alpha}, with a correlation of "
        "{icc_level2} within level-2 units and {icc_level3} within level-3 units, by the "
        "mixed-model z-test of Zur, Ruv & Vodir (2015; PASS 2026 chapters 377–379).",
        {{"level3", three_level::units_total(reported, "level3_units_total")},
         {"level1", three_level::units_total(reported, "level1_units_total")},
         {"design", Arg::from(three_level::design_clause(values, size, reported))},
         {"p_control", Arg::from(reported.quote("p_control", p2))},
         {"p_treatment", Arg::num(p1)},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"icc_level2",
          Arg::from(reported.quote("icc_level2", num_or_nan(values.nums, "icc_level2")))},
         {"icc_level3",
          Arg::from(reported.quote("icc_level3", num_or_nan(values.nums, "icc_level3")))}});
}

}  // namespace sorvelt::cluster
