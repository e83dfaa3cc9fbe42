// The parameter schema of "cluster-three-level-proportions": the control
// proportion and the difference, entered as such or through the treatment
// proportion, then the three-level design's shared parameters, axes and
// targets.

#include "methods/cluster/three_level_design.hpp"
#include "methods/cluster/three_level_proportions/three_level_proportions.hpp"

namespace sorvelt::cluster {
namespace {

// Both ends are excluded, matching the strict test that power applies to P₁; at 0 or 1 a group's
// Bernoulli variance would vanish.
constexpr Bounds open_unit{0.0, 1.0, true, true};
// Necessary but not sufficient: 0.7 lies inside, yet with a control proportion of 0.4 it makes P₁
// 1.1, which power refuses.
constexpr Bounds open_difference{-1.0, 1.0, true, true};

ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The treatment proportion against the control's.";
    // The default is also the canonical variant, so the default entry needs no arithmetic in
    // to_canonical. The variant ids below must match the strings compared there and in
    // from_canonical.
    g.default_variant = "difference";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("difference", "Difference in proportions", "P₁ − P₂.",
                                      {"difference"}),
        ParameterisationVariant::make("proportion", "Treatment proportion",
                                      "P₁ itself; the difference is derived.", {"p_treatment"}),
    };
    return g;
}

}  // namespace

ParameterSchema ClusterThreeLevelProportions::schema() const {
    ParameterSchema s;
    // p_control belongs to no variant because both ways of entering the effect need it. The
    // defaults give 0.4 + 0.1 = 0.5 for the treatment group; p_treatment has no default here.
    s.params = {
        ParamSpec::real("p_control", "Control proportion (P₂)",
                        "The proportion with the outcome in the control group.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.4)),
        ParamSpec::real("difference", "Difference to detect (P₁ − P₂)",
                        "The treatment proportion minus the control proportion.",
                        Dimension::probability, open_difference)
            .with_default(ParamValue::real(0.1))
            .in_variant("effect", "difference"),
        ParamSpec::real("p_treatment", "Treatment proportion (P₁)",
                        "The proportion with the outcome in the treatment group.",
                        Dimension::probability, open_unit)
            .in_variant("effect", "proportion"),
    };
    // Appended after the assignment above, which would otherwise replace them; the effect's
    // parameters therefore come first in the list.
    for (ParamSpec& p : three_level::shared_params())
        s.params.push_back(std::move(p));
    s.groups = {effect_group()};
    s.size_axes = three_level::axes();
    s.targets = three_level::targets();
    return s;
}

}  // namespace sorvelt::cluster
