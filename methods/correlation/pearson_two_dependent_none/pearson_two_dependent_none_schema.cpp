// The parameter schema of "correlation-pearson-two-dependent-none": the two
// tested correlations (the second or their difference), the four
// cross-correlations, the test and the sidedness; the axis of subjects and
// the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

// Shared by the four cross-correlations, because each enters steiger_psi() and the matrix check in
// the same way.
constexpr std::string_view cross_help =
    "Not part of the hypothesis, but the covariance of the two tested correlations depends on "
    "it; the six correlations must form a valid correlation matrix.";

// The parameter names here must match the keys that power() looks up, and the defaults must be
// jointly possible. The defaults 0.5, 0.6, 0.7, 0.5, 0.5 and 0.8 pass the matrix check with a last
// pivot of about 0.306; changing one of them alone can make the default design one that power()
// refuses.
ParameterSchema build_schema() {
    ParameterSchema s;
    s.params = {
        schema_parts::correlation_param("correlation_ab", "Correlation of a with b (ρ_ab)",
                                        "The first correlation under test.", 0.5),
        schema_parts::correlation_param("correlation_cd", "Correlation of c with d (ρ_cd)",
                                        "The second correlation under test.", 0.6)
            .in_variant("effect", "correlation_cd"),
        schema_parts::difference_param(
            "Difference (ρ_cd − ρ_ab)",
            "The canonical effect, which the detectable-effect target solves."),
        schema_parts::correlation_param("correlation_ac", "Correlation of a with c (ρ_ac)",
                                        cross_help, 0.7),
        schema_parts::correlation_param("correlation_ad", "Correlation of a with d (ρ_ad)",
                                        cross_help, 0.5),
        schema_parts::correlation_param("correlation_bc", "Correlation of b with c (ρ_bc)",
                                        cross_help, 0.5),
        schema_parts::correlation_param("correlation_bd", "Correlation of b with d (ρ_bd)",
                                        cross_help, 0.8),
        pearson_two_dependent_common::test_type_spec("Pooled (Steiger's Z̄₂*)",
                                                     "Unpooled (Steiger's Z₂*)"),
        z_approx::tails_spec("Two-sided unless the direction is known in advance; the one-sided "
                             "test looks in the direction of ρ_cd − ρ_ab."),
    };
    // Two ways to state one effect. The variant names are the ones to_canonical() and
    // from_canonical() receive, so renaming one here without the converter's entry would end in an
    // unknown parameterisation. With ρ_ab 0.5, entering ρ_cd as 0.6 or the difference as 0.1
    // describes the same design.
    s.groups.push_back(schema_parts::effect_group(
        "The second correlation, or its distance from the first.",
        ParameterisationVariant::make("correlation_cd", "Correlation of c with d",
                                      "The clinical quantity.", {"correlation_cd"}),
        ParameterisationVariant::make("difference", "Difference",
                                      "ρ_cd − ρ_ab, the canonical effect.", {"difference"})));
    // The floor agrees with power(), which refuses a size of 3 and accepts 4; lowering it would
    // offer sizes that have no power.
    s.size_axes.push_back(
        // Fisher's z needs n − 3 above 0: four subjects at least.
        SizeAxis::participants("participants", "Subjects, each measured on all four variables")
            .at_least(4));
    // The text gives the reason why no target for the width of an interval is offered.
    s.targets = schema_parts::targets(
        "An interval for a difference of dependent correlations has no accepted width on the "
        "correlation scale; PASS offers none, and it is not built.");
    return s;
}

}  // namespace

// The schema is built on the first call, once even if several threads arrive together, and each
// caller receives its own copy, so changing the returned value does not affect later calls.
ParameterSchema PearsonTwoDependentNone::schema() const {
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
