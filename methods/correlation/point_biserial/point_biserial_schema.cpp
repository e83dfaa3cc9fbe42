// The parameter schema of "correlation-point-biserial": the reference and the
// anticipated correlation (or their difference), the probability that X = 1,
// the design and the sidedness; the subjects axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/point_biserial/point_biserial.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

// Puts together the parameter schema in one pass: the parameters in display order, the two ways of
// entering the effect, the subjects axis and the targets. The effect group and the parameters are
// tied by identifiers alone, so "correlation" and "difference" must be spelled the same in both
// places. PointBiserial::schema() keeps one finished schema and hands out copies of it.
ParameterSchema build_schema() {
    ParameterSchema s;
    // The order counts, since the tests read these entries by index as well as by identifier.
    // "correlation" belongs to the variant of the same name in the "effect" group. The bounds of
    // "probability_x" are open at both ends: 0 and 1 are excluded because P(1 − P) would be 0
    // there, and the standardised effect divides by its root.
    s.params = {
        schema_parts::correlation_param(
            "correlation_null", "Reference correlation (ρ₀)",
            "The point-biserial correlation under the null hypothesis, usually zero.", 0),
        schema_parts::correlation_param(
            "correlation", "Anticipated correlation (ρ₁)",
            "The population point-biserial correlation to detect, or the value the interval is "
            "planned around. Because one variable is binary, values near ±1 are not reachable: "
            "at P = 0.5 the largest possible is about 0.8.",
            0.3)
            .in_variant("effect", "correlation"),
        schema_parts::difference_param("Difference from the reference (ρ₁ − ρ₀)",
                                       "The canonical effect, which the detectable-effect target "
                                       "solves."),
        ParamSpec::real("probability_x", "Probability that X = 1 (P)",
                        "The proportion of subjects in the group coded 1: the Bernoulli "
                        "probability in the random design, the planned split in the fixed one.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.5)),
        params::choice(
            "design", "Design",
            "Random: the binary variable is observed, so the group sizes are binomial "
            "and the test's distribution is Tate's mixture. Fixed: the investigator "
            "sets the split — a comparison of two groups in the correlation's "
            "spelling.",
            {ChoiceOption::make("random", "Random (X observed)",
                                "Tate's exact mixture; PASS's default."),
             ChoiceOption::make("fixed", "Fixed (split set by design)", "One non-central t.")},
            "random"),
        z_approx::tails_spec("The usual test of any association is two-sided; one-sided looks in "
                             "the direction of the difference."),
    };
    // Both variants describe one effect, and calculations read only the difference. A correlation
    // of 0.5 against a reference of 0.2 is carried as 0.3.
    s.groups.push_back(schema_parts::effect_group(
        "The correlation to detect, or its distance from the reference.",
        ParameterisationVariant::make("correlation", "Anticipated correlation",
                                      "The clinical quantity.", {"correlation"}),
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "ρ₁ − ρ₀, the canonical effect.", {"difference"})));
    // The statistic has n − 2 degrees of freedom: four subjects at least.
    s.size_axes.push_back(
        SizeAxis::participants(point_biserial::size_axis, "Subjects").at_least(4));
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace

// The language lets just one thread initialise the function's static, so concurrent first calls
// are sound. Returning by value leaves a caller free to alter its copy without touching the shared
// one.
ParameterSchema PointBiserial::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
