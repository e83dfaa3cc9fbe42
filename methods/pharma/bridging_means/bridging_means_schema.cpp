// The parameter schema of "pharma-bridging-means": the original study's group
// sizes, effect and SDs, the new region's SDs, the assumed difference between
// the regions' effects (in the outcome's units or as a fraction of the
// original effect), then the framework's hypothesis, level and margin; the
// bridging study's subjects per group and the targets.

#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_means/bridging_means.hpp"
#include "methods/pharma/bridging_schema.hpp"

namespace sorvelt::pharma {
namespace {

// Zero is the lower limit and there is no upper one. The four SD parameters share it through sd()
// below.
constexpr Bounds positive{0.0, std::nullopt, true, false};

// Gives the four SDs the same unit and limits, so that they differ only in id, texts and default.
ParamSpec sd(std::string_view id, std::string_view label, std::string_view help,
             double default_value) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, positive)
        .with_default(ParamValue::real(default_value));
}

}  // namespace

ParameterSchema BridgingMeans::schema() const {
    // The result supplies both a list of parameters and the margin group. Each is moved out once
    // further down, so zov must not be read after s.groups is filled.
    bridging_means::ZovParams zov = bridging_means::zov_params(0.2);
    ParameterSchema s;
    // Starts the parameter list, so the original study's sizes come first, followed by this
    // method's own entries and then the framework's. Together with the defaults below, 973, 948,
    // 11.33, 11.86 and 10.39 describe the same original study as Example 1 in the published
    // fixtures.
    s.params = bridging_means::original_sizes(973, 948);
    // The ids here are plain strings that power, the conversions, the sentence and the fixtures
    // look up by name, so renaming one means changing it in all of those places. effect_difference
    // defaults to 0, while effect_fraction gets no default and applies only once its variant is
    // chosen.
    const std::vector<ParamSpec> own{
        ParamSpec::real("original_difference", "Original study: treatment effect (D_O)",
                        "The original study's difference between its treatment and control means "
                        "(treatment minus control), in the outcome's units. The test takes a "
                        "higher effect to be the better one, as PASS's chapters do: for an "
                        "outcome the treatment lowers, enter control minus treatment here and in "
                        "θ.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(11.33))
            .with_expert_label("D_O = μ̂_OT − μ̂_OC"),
        sd("original_sd_treatment", "Original study: treatment-group SD (S_OT)",
           "The standard deviation of the outcome in the original study's treatment group.", 11.86),
        sd("original_sd_control", "Original study: control-group SD (S_OC)",
           "The standard deviation of the outcome in the original study's control group.", 10.39),
        sd("bridging_sd_treatment", "New region: treatment-group SD (σ_BT)",
           "The standard deviation expected in the bridging study's treatment group; PASS's "
           "examples take the original study's.",
           11.86),
        sd("bridging_sd_control", "New region: control-group SD (σ_BC)",
           "The standard deviation expected in the bridging study's control group; PASS's "
           "examples take the original study's.",
           10.39),
        ParamSpec::real("effect_difference", "Assumed difference between the regions' effects (θ)",
                        "The new region's treatment effect minus the original study's, (μ_BT − "
                        "μ_BC) − (μ_OT − μ_OC), assumed true when sizing; negative when the new "
                        "region's effect is the weaker. Zov, Hsueh and Chen and every PASS example "
                        "take it to be zero.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(0))
            .in_variant("effect", "difference")
            .with_expert_label("θ = D_B − D_O"),
        ParamSpec::real("effect_fraction",
                        "Assumed difference as a fraction of the original effect",
                        "θ divided by |D_O|: −0.1 assumes the new region's effect is a tenth "
                        "smaller than the original's.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "fraction"),
    };
    // These entries are copied because own is const, whereas the framework's are moved in the loop
    // that follows.
    s.params.insert(s.params.end(), own.begin(), own.end());
    for (ParamSpec& spec : zov.params)
        s.params.push_back(std::move(spec));
    // Lets θ be entered in two ways that lead to one stored value. The ids effect, difference and
    // fraction are the strings to_canonical and from_canonical compare against; a variant added
    // here without a branch there would end in the unknown-variant error.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Assumed difference between the regions' effects";
    effect.help =
        "θ, the new region's treatment effect minus the original's, in the outcome's units or as "
        "a fraction of the original effect.";
    effect.default_variant = "difference";
    // Names the form the computation works with: a fraction of −0.1 with an original difference of
    // 11.33 is turned into effect_difference −1.133 before power reads it.
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = false;
    effect.variants = {
        ParameterisationVariant::make("difference", "In the outcome's units", "θ directly.",
                                      {"effect_difference"}),
        ParameterisationVariant::make("fraction", "Fraction of the original effect", "θ/|D_O|.",
                                      {"effect_fraction"}),
    };
    s.groups = {std::move(effect), std::move(zov.margin)};
    // Declared under the same constant that power_ceiling compares its axis with, so the two agree
    // by construction. With unequal allocation the number counts the control group, and the
    // treatment group follows from the allocation ratio.
    s.size_axes.push_back(SizeAxis::participants(
        bridging_means::size_axis,
        "Bridging study: subjects per group (control group when allocation is unequal)"));
    s.targets = bridging_means::zov_targets();
    return s;
}

}  // namespace sorvelt::pharma
