// The parameter schema of "correlation-spearman" and "correlation-kendall":
// the reference coefficient, the anticipated one (or the difference) and the
// sidedness, their labels composed in English from the variant's name and
// symbol; the axis of pairs and the targets, the precision among them.

#include <string>

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/rank/rank.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {

ParameterSchema Rank::schema() const {
    const std::string name(this->name());
    const std::string symbol = kendall() ? "τ_b" : "ρ_s";
    ParameterSchema s;
    s.params = {
        schema_parts::correlation_param(
            "correlation_null", "Reference " + name + " (" + symbol + "₀)",
            "The coefficient under the null hypothesis: zero for the usual test of any "
            "association. It does not enter the interval.",
            0),
        schema_parts::correlation_param(
            "correlation", "Anticipated " + name + " (" + symbol + "₁)",
            "The population coefficient the study should detect, or, under the precision target, "
            "the value the interval is planned around — the interval is widest at zero.",
            0.3)
            .in_variant("effect", "correlation"),
        schema_parts::difference_param(
            "Difference from the reference",
            "The anticipated coefficient minus the reference: the canonical effect."),
        z_approx::tails_spec("The usual test of any association is two-sided; one-sided looks in "
                             "the direction of the difference."),
    };
    s.groups.push_back(schema_parts::effect_group(
        "The coefficient to detect, or its distance from the reference.",
        ParameterisationVariant::make("correlation", "Anticipated coefficient",
                                      "The clinical quantity.", {"correlation"}),
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "The canonical effect.", {"difference"})));
    // Virevi and Wright's variances: four pairs for Spearman's coefficient,
    // five for Kendall's.
    s.size_axes.push_back(
        SizeAxis::participants("participants", "Pairs observed").at_least(kendall() ? 5 : 4));
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace sorvelt::correlation
