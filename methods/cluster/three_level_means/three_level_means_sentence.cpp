// The justification sentence of "cluster-three-level-means": the design
// clause, the level-3 and level-1 units in all, the difference in means, the
// sidedness, the standard deviation and the two correlations.

#include "core/i18n/render.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/cluster/three_level_means/three_level_means.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {

using i18n::Arg;
using reads::num_or_nan;

// Each argument name has to match a placeholder in the template. Numbers go through
// reported.quote, with the canonical value as its second argument, and num_or_nan stands in NaN
// for a value that is absent, so a gap does not stop the sentence.
std::string ClusterThreeLevelMeans::justification(const CanonicalSet& values,
                                                  const DesignSize& size, const Reported& reported,
                                                  double achieved) const {
    // Every frame other than equality_two_sided is worded as one-sided, non_inferiority for
    // example. Both wordings are rendered through their own keys, so the clause is already
    // translated when it enters the sentence.
    const std::string sided =
        reported.choice("frame", "equality_two_sided") == "equality_two_sided"
            ? i18n::render("kernel.cluster-three-level-means.clause.sided.two", "two-sided")
            : i18n::render("kernel.cluster-three-level-means.clause.sided.one", "one-sided");
    // The unit counts are totals over the trial, not per group, while the design clause describes
    // the layout. The {level3||s} form adds the plural ending according to the count. The English
    // text carries the same placeholders that a translation under this key can use.
    return i18n::render(
        "kernel.cluster-three-level-means.sentence",
        "A trial {design} requires the sizes stated ({level3} level-3 unit{level3||s} and {level1} "
        "level-1 unit{level1||s}"
        " in all) to detect a difference in means of {delta} with {power}% power at a "
        "{sided} significance level of {alpha}, with a standard deviation of {sd}, a correlation "
        "of {icc_level2} within level-2 units and {icc_level3} within level-3 units, by the "
        "mixed-model z-test of Zur, Ruv & Vodir (2015; PASS 2026 chapters 380–382).",
        {{"level3", three_level::units_total(reported, "level3_units_total")},
         {"level1", three_level::units_total(reported, "level1_units_total")},
         {"design", Arg::from(three_level::design_clause(values, size, reported))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))},
         {"icc_level2",
          Arg::from(reported.quote("icc_level2", num_or_nan(values.nums, "icc_level2")))},
         {"icc_level3",
          Arg::from(reported.quote("icc_level3", num_or_nan(values.nums, "icc_level3")))}});
}

}  // namespace sorvelt::cluster
