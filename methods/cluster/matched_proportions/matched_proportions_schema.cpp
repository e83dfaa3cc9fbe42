// The parameter schema of "cluster-matched-proportions": the control
// proportion, the effect as a difference or as the treated proportion, the
// between-cluster standard deviation of the rates within a pair, and the
// balancing and pair-correction choices; the pairs and the cluster size as
// size axes, and the targets.

#include "methods/cluster/matched_parts.hpp"
#include "methods/cluster/matched_proportions/matched_proportions.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::cluster {
namespace {

using probability_params::open_difference;
using probability_params::rate;

std::vector<ParamSpec> params() {
    return {
        rate("p_control", "Control-group proportion (p₂)",
             "The proportion expected in the control clusters.")
            .with_default(ParamValue::real(0.01)),
        rate("difference", "Difference to detect (p₁ − p₂)",
             "The absolute difference in proportions the trial should be able to detect. "
             "Negative when the treatment lowers the rate.",
             open_difference)
            .with_default(ParamValue::real(-0.0025))
            .in_variant("effect", "difference"),
        rate("p_treatment", "Treatment-group proportion (p₁)",
             "The proportion expected in the treated clusters.")
            .in_variant("effect", "proportion"),
        rate("sd_between_pair",
             "Between-cluster standard deviation of the rates within a pair (σ_bm)",
             "How much the true rates of two matched clusters still differ after matching, on the "
             "proportion scale. Ruda's Example 15.5 pairs hospitals down from a between-hospital "
             "1% to a within-pair 0.75%, so this is entered as 0.0075. It is the quantity "
             "matching exists to reduce.",
             Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.0075)),
        matched_means::design_spec(),
        matched_means::correction_spec(),
    };
}

}  // namespace

ParameterSchema ClusterMatchedProportions::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(difference_effect::effect_group(
        {"The treatment effect as a difference in proportions, or as the treated proportion it "
         "implies.",
         "Difference in proportions", "Enter p₁ − p₂ directly.", "Treated proportion",
         "Enter p₁; the difference follows from it and p₂."}));
    s.size_axes = matched_means::matched_axes(100);
    s.targets = matched_means::matched_targets();
    return s;
}

}  // namespace sorvelt::cluster
