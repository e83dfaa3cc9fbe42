// The parameter schema of "pharma-bridging-proportions": the original study's
// group sizes and response proportions, the new region's control proportion,
// the assumed difference between the regions' effects (directly or through
// the new region's treatment proportion), then the framework's hypothesis,
// level and margin; the bridging study's subjects per group and the targets.

#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_proportions/bridging_proportions.hpp"
#include "methods/pharma/bridging_schema.hpp"

namespace sorvelt::pharma {
namespace {

// Both ends are excluded: at 0 or 1 the Bernoulli variance p(1 − p) is 0 and the group would add
// no uncertainty. `power` applies the same open range to the treatment proportion it derives.
constexpr Bounds open_unit{0.0, 1.0, true, true};

ParamSpec proportion(std::string_view id, std::string_view label, std::string_view help,
                     std::optional<double> default_value) {
    // One builder for all four proportions, so they share the same bounds and dimension. An empty
    // default leaves the parameter without a value until the user enters one.
    ParamSpec spec = ParamSpec::real(id, label, help, Dimension::probability, open_unit);
    if (default_value) spec.default_value = ParamValue::real(*default_value);
    return spec;
}

}  // namespace

ParameterSchema BridgingProportions::schema() const {
    // Supplies both the shared parameters and the margin group. Each part is moved out further
    // down, so `zov` must not be read again after that.
    bridging_means::ZovParams zov = bridging_means::zov_params(0.4);
    ParameterSchema s;
    // These sizes and the defaults below describe one coherent design: 973 and 948 subjects, 0.732
    // against 0.508, and θ 0. The treatment proportion they imply for the new region is 0.732,
    // inside the range `power` accepts.
    s.params = bridging_means::original_sizes(973, 948);
    // The ids are plain strings that `power`, `power_ceiling` and the two conversions look up by
    // name, so a rename here has to be made there too; the compiler will not notice a mismatch.
    // The new region's treatment proportion is the one entry without a default: until it is given,
    // `to_canonical` has no θ to return for that variant.
    const std::vector<ParamSpec> own{
        proportion("original_proportion_treatment",
                   "Original study: treatment-group response proportion (P_OT)",
                   "The proportion of responders in the original study's treatment group. The "
                   "test takes a higher difference in proportions to be the better one, as PASS's "
                   "chapters do: for an outcome the treatment lowers (an adverse event), enter the "
                   "proportions of the opposite outcome, 1 − p, in all four groups, which leaves "
                   "every variance unchanged.",
                   0.732),
        proportion("original_proportion_control",
                   "Original study: control-group response proportion (P_OC)",
                   "The proportion of responders in the original study's control group.", 0.508),
        proportion("bridging_proportion_control",
                   "New region: control-group response proportion (P_BC)",
                   "The proportion of responders expected in the bridging study's control group; "
                   "PASS's examples take the original study's.",
                   0.508),
        ParamSpec::real("effect_difference", "Assumed difference between the regions' effects (θ)",
                        "The new region's difference in proportions minus the original study's, "
                        "(P_BT − P_BC) − (P_OT − P_OC), assumed true when sizing; the new "
                        "region's treatment proportion is then P_BC + (P_OT − P_OC) + θ; negative "
                        "when the new region's effect is the weaker. Every PASS example takes it "
                        "to be zero.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0))
            .in_variant("effect", "difference")
            .with_expert_label("θ = D_B − D_O"),
        proportion("bridging_proportion_treatment",
                   "New region: treatment-group response proportion (P_BT)",
                   "The proportion of responders expected in the bridging study's treatment "
                   "group, as PASS enters it; θ follows from the four proportions.",
                   std::nullopt)
            .in_variant("effect", "proportion"),
    };
    // Copied, since `own` is const, and placed after the original sizes; the shared parameters are
    // then moved in behind them. The list therefore runs from the original study through the new
    // region to the hypothesis, level and margin.
    s.params.insert(s.params.end(), own.begin(), own.end());
    for (ParamSpec& spec : zov.params)
        s.params.push_back(std::move(spec));
    ParameterisationGroup effect;
    // `to_canonical` and `from_canonical` compare against this exact id and answer an unknown one
    // with an error or an empty result.
    effect.id = "effect";
    effect.label = "Assumed difference between the regions' effects";
    effect.help =
        "θ, the new region's difference in proportions minus the original's, or the new region's "
        "treatment proportion from which it follows.";
    // The default and canonical variants are the same, so an untouched form already holds the θ
    // that `power` reads, and `to_canonical` hands it through unchanged. An entry under
    // `proportion` is converted first: 0.70 with the other defaults becomes 0.70 − 0.508 − 0.224 =
    // −0.032.
    effect.default_variant = "difference";
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = false;
    // The link between a variant and its parameter is stated twice, in the lists here and in the
    // `in_variant` calls above, so a new variant needs both, plus a branch in each conversion.
    effect.variants = {
        ParameterisationVariant::make(
            "difference", "Difference between the effects",
            "θ directly; zero assumes the new region reproduces the original effect.",
            {"effect_difference"}),
        ParameterisationVariant::make("proportion", "New region's treatment proportion",
                                      "P_BT, PASS's input; θ = (P_BT − P_BC) − (P_OT − P_OC).",
                                      {"bridging_proportion_treatment"}),
    };
    s.groups = {std::move(effect), std::move(zov.margin)};
    // The axis id is the same constant that `power_ceiling` compares with; under a different id
    // the ceiling would no longer be given. The number on this axis is the control group's, and an
    // allocation ratio scales the treatment group from it.
    s.size_axes.push_back(SizeAxis::participants(
        bridging_means::size_axis,
        "Bridging study: subjects per group (control group when allocation is unequal)"));
    s.targets = bridging_means::zov_targets();
    return s;
}

}  // namespace sorvelt::pharma
