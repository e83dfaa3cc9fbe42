// The parameter schema of "correlation-pearson-two-independent": the first
// group's correlation, the second's (or their difference) and the sidedness;
// the axis of group 1's pairs and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

ParameterSchema build_schema() {
    ParameterSchema s;
    s.params = {
        schema_parts::correlation_param(
            "correlation_1", "Correlation in group 1 (ρ₁)",
            "The population correlation between the two variables in the first group, whose size "
            "is the axis.",
            0.3),
        schema_parts::correlation_param("correlation_2", "Correlation in group 2 (ρ₂)",
                                        "The population correlation in the second group.", 0.5)
            .in_variant("effect", "correlation_2"),
        schema_parts::difference_param("Difference between the correlations (ρ₂ − ρ₁)",
                                       "The canonical effect, which the detectable-effect target "
                                       "solves."),
        z_approx::tails_spec("Two-sided unless the direction of the difference is known in "
                             "advance; the one-sided test looks in the direction of ρ₂ − ρ₁."),
    };
    s.groups.push_back(schema_parts::effect_group(
        "The second group's correlation, or its distance from the first's.",
        ParameterisationVariant::make("correlation_2", "Second group's correlation",
                                      "The clinical quantity.", {"correlation_2"}),
        ParameterisationVariant::make("difference", "Difference", "ρ₂ − ρ₁, the canonical effect.",
                                      {"difference"})));
    // Fisher's z needs n − 3 above 0 in each group: four pairs per group at least.
    s.size_axes.push_back(
        SizeAxis::participants(two_groups::group_axis,
                               "Pairs in group 1 (group 2 is the allocation ratio times this)")
            .at_least(4));
    s.targets = schema_parts::targets(
        "An interval for the difference of two correlations is a question on the Fisher-z scale "
        "with no accepted back-transformation of its width; PASS offers none, and it is not "
        "built.");
    return s;
}

}  // namespace

ParameterSchema PearsonTwoIndependent::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
