/*
 * Builds the size axes and the list of targets for trials clustered in the treated arm alone. A
 * method's schema takes both from here, passing in the modifiers it admits.
 */
#include "methods/cluster/partially_nested_parts.hpp"

#include "methods/cluster/parallel_parts.hpp"

namespace sorvelt::cluster::partially_nested {

std::vector<SizeAxis> axes() {
    SizeAxis clusters =
        SizeAxis::participants(treated_clusters_axis_id, "Clusters in the treated arm (k)");
    clusters.attrition_applies = false;
    SizeAxis individuals =
        SizeAxis::participants(individuals_axis_id, "Participants in the individual arm (N₂)");
    individuals.default_value = 100;
    return {std::move(clusters), std::move(individuals)};
}

std::vector<TargetAvailability> targets(std::span<const std::string_view> admitted) {
    // The qualifier is needed: the function being defined hides the outer one of the same name.
    return cluster::targets(
        "A confidence interval for the difference is defined — it is the same variance — but no "
        "source on disk sizes a partially nested trial to one.",
        admitted,
        "The outcome is measured at a fixed follow-up, so calendar time does not enter the power "
        "function separately.");
}

}  // namespace sorvelt::cluster::partially_nested
