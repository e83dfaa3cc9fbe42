// The parameter schema of "cluster-partially-nested-proportions": the
// individual arm's proportion, the effect as a difference or as the
// clustered arm's proportion, and the clustered arm's intracluster
// correlation and cluster size; the treated arm's clusters and the control
// arm's participants as size axes, and the targets.

#include "methods/cluster/partially_nested_parts.hpp"
#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::cluster {
namespace {

using probability_params::open_difference;
using probability_params::rate;

std::vector<ParamSpec> params() {
    return {
        rate("p_control", "Proportion in the individual arm (P₂)",
             "The proportion with the outcome among participants treated individually.")
            .with_default(ParamValue::real(0.4)),
        rate("difference", "Difference to detect (P₁ − P₂)",
             "The treated arm's proportion minus the individual arm's.", open_difference)
            .with_default(ParamValue::real(-0.15))
            .in_variant("effect", "difference"),
        rate("p_treatment", "Proportion in the clustered arm (P₁)",
             "The proportion with the outcome among participants treated in groups.")
            .in_variant("effect", "proportion"),
        ParamSpec::real("icc", "Intracluster correlation in the clustered arm (ρ)",
                        "The correlation between two participants treated in the same group.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.05))
            .with_typical("therapist and group effects in behavioural trials", 0, 0.1),
        ParamSpec::real("cluster_size", "Average cluster size in the clustered arm (m̄)",
                        "How many participants each group treats.", Dimension::dimensionless,
                        Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::real(10)),
    };
}

}  // namespace

ParameterSchema ClusterPartiallyNestedProportions::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(difference_effect::effect_group(
        {"The treated arm's proportion against the individual arm's.", "Difference in proportions",
         "P₁ − P₂.", "Treated-arm proportion", "P₁ itself; the difference is derived."}));
    s.size_axes = partially_nested::axes();
    s.targets = partially_nested::targets(admitted_modifiers());
    return s;
}

}  // namespace sorvelt::cluster
