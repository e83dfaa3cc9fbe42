// The parameter schema of "correlation-pearson-two-dependent-common": the two
// tested correlations (the second or their difference), the third, the test
// and the sidedness; the axis of subjects and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

// The parameter ids are the contract with the rest of the method: `power`, the conversions and the
// justification look values up by these strings, so a renamed id has to be renamed in all of them.
ParameterSchema build_schema() {
    ParameterSchema s;
    s.params = {
        schema_parts::correlation_param(
            "correlation_ab", "Correlation of a with b (ρ_ab)",
            "The first correlation under test: the shared variable a with b.", 0.4),
        schema_parts::correlation_param(
            "correlation_ac", "Correlation of a with c (ρ_ac)",
            "The second correlation under test: the shared variable a with c.", 0.5)
            .in_variant("effect", "correlation_ac"),
        schema_parts::difference_param(
            "Difference (ρ_ac − ρ_ab)",
            "The canonical effect, which the detectable-effect target solves."),
        schema_parts::correlation_param(
            "correlation_bc", "Correlation of b with c (ρ_bc)",
            "Not part of the hypothesis, but the covariance of the two tested correlations "
            "depends on it; with ρ_ab and ρ_ac it must form a valid correlation matrix.",
            0.1),
        pearson_two_dependent_common::test_type_spec("Pooled (Steiger's Z̄₁*)",
                                                     "Unpooled (Steiger's Z₁*)"),
        z_approx::tails_spec("Two-sided unless the direction is known in advance; the one-sided "
                             "test looks in the direction of ρ_ac − ρ_ab."),
    };
    // The two variants are alternative ways to enter one quantity. Their ids must be ones the
    // effect conversions recognise, since an unknown id is refused there. With ρ_ab 0.4, entering
    // ρ_ac as 0.5 or the difference as 0.1 describes the same design.
    s.groups.push_back(schema_parts::effect_group(
        "The second correlation, or its distance from the first.",
        ParameterisationVariant::make("correlation_ac", "Correlation of a with c",
                                      "The clinical quantity.", {"correlation_ac"}),
        ParameterisationVariant::make("difference", "Difference",
                                      "ρ_ac − ρ_ab, the canonical effect.", {"difference"})));
    // The axis id is the key under which `power` reads n. Four is the smallest whole number that
    // leaves n − 3 positive; `power` keeps its own check for sizes that arrive by another route.
    s.size_axes.push_back(
        // Fisher's z needs n − 3 above 0: four subjects at least.
        SizeAxis::participants("participants", "Subjects, each measured on all three variables")
            .at_least(4));
    // The text is the reason given for not offering a target based on interval width.
    s.targets = schema_parts::targets(
        "An interval for a difference of dependent correlations has no accepted width on the "
        "correlation scale; PASS offers none, and it is not built.");
    return s;
}

}  // namespace

// The schema is built on the first call and copied out on each one, so a caller may alter its copy
// without touching the stored one. The initialisation of a local static is thread-safe. Whatever
// `build_schema` reads is fixed from that first call on, so it should not depend on state that
// changes later.
ParameterSchema PearsonTwoDependentCommon::schema() const {
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
