// The parameter schema of "cluster-three-level-means": the difference in
// means, entered as such or in standard deviations, the total standard
// deviation, then the three-level design's shared parameters, axes and
// targets.

#include "methods/cluster/three_level_design.hpp"
#include "methods/cluster/three_level_means/three_level_means.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::cluster {
namespace {

// The variant ids are the strings that to_canonical and from_canonical compare against, so a
// variant added here without a branch there is answered with unknown_variant.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The difference between the group means, in the outcome's units or in standard "
        "deviations.";
    g.default_variant = "difference";
    // Must name the variant whose parameter power reads; a standardised entry is multiplied by σ
    // before it gets there, so 0.5 at σ = 2 is computed as a difference of 1.
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("difference", "Difference in means",
                                      "The difference in the outcome's own units.", {"difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference",
                                      "δ/σ; multiplied by the standard deviation.",
                                      {"standardised_effect"}),
    };
    return g;
}

}  // namespace

// The ids declared here are the keys under which power and the conversions look their values up.
// The standardised effect belongs to its variant alone, while the standard deviation stands
// outside the group because power needs it whichever way the effect was entered.
ParameterSchema ClusterThreeLevelMeans::schema() const {
    ParameterSchema s;
    s.params = {
        outcome_params::difference("Difference to detect (δ = μ₁ − μ₂)",
                                   "The treatment mean minus the control mean, in the outcome's "
                                   "units.",
                                   0.5),
        ParamSpec::real("standardised_effect", "Standardised difference (δ/σ)",
                        "The difference in standard deviations of a level-1 response.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "standardised"),
        outcome_params::sd("Standard deviation of a level-1 response (σ)",
                           "The total standard deviation across all three levels, σ² = σ_e² + "
                           "σ₂² + σ₃².",
                           1),
    };
    // Appended after the assignment above, which would otherwise replace them; this keeps the
    // outcome's own parameters first.
    for (ParamSpec& p : three_level::shared_params())
        s.params.push_back(std::move(p));
    s.groups = {effect_group()};
    s.size_axes = three_level::axes();
    s.targets = three_level::targets();
    return s;
}

}  // namespace sorvelt::cluster
