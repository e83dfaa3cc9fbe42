// The parameter schema of "reliability-cronbach-alpha": the reference and the
// anticipated alpha (or their difference), the scale's items and the test's
// sidedness; the subjects axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

ParameterSchema build_schema() {
    ParameterSchema s;
    s.params = {
        schema_parts::correlation_param(
            "coefficient_alpha_null", "Reference alpha (ρ₀)",
            "The coefficient alpha under the null hypothesis — 0.7 is the usual floor of "
            "acceptability, 0.8 of good reliability. It does not enter the interval.",
            0.7),
        schema_parts::correlation_param(
            "coefficient_alpha", "Anticipated alpha (ρ₁)",
            "The coefficient alpha the scale is expected to have, or, under the precision "
            "target, the value the interval is planned around.",
            0.8)
            .in_variant("effect", "coefficient"),
        schema_parts::difference_param(
            "Difference from the reference (ρ₁ − ρ₀)",
            "The canonical effect, which the detectable-effect target solves."),
        schema_parts::items_param("items", "Items in the scale (K)",
                                  "Questions, or raters: the parts whose consistency alpha "
                                  "measures. More items sharpen the F-test's denominator; the "
                                  "gain flattens past about twenty."),
        z_approx::tails_spec("Two-sided in PASS's examples and Virevi's table; one-sided looks in "
                             "the direction of the difference, which for a reliability floor is "
                             "upward."),
    };
    s.groups.push_back(schema_parts::effect_group(
        "The coefficient to detect, or its distance from the reference.",
        ParameterisationVariant::make("coefficient", "Anticipated alpha", "The clinical quantity.",
                                      {"coefficient_alpha"}),
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "ρ₁ − ρ₀, the canonical effect.", {"difference"})));
    s.size_axes.push_back(
        // The F test's degrees of freedom: three subjects at least.
        SizeAxis::participants(cronbach_alpha::size_axis, "Subjects completing the scale")
            .at_least(3));
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace

ParameterSchema CronbachAlpha::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
