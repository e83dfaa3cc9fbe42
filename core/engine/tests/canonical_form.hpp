/*
 * Builds a fresh schema on each call, so a test can alter its own copy without touching another's,
 * and pairs it with the smallest set of entries that settles both variant groups. Specs start from
 * a shared numeric builder and are then adjusted by small helpers that take a spec by value and
 * return it, so calls nest inside the parameter list. Tests reach into that list by position, so
 * its order is part of the contract.
 */
#pragma once
// The effective schema of a small two-sample form for the canonicalisation
// tests, built field by field: the shared level and target power, a choice,
// a switch, an arm count with a list of weights, a follow-up time, the effect
// in three variants, the spread in two, a margin on the effect's scale, and
// two size axes.

#include "core/engine/assemble.hpp"
#include "core/engine/shared_params.hpp"
#include "core/engine/tests/test_kernel.hpp"

namespace sorvelt::engine::testing {

// Replaces the type alone: id, label and dimension stay as the numeric builder set them.
inline ParamSpec typed(ParamSpec spec, ParamType type) {
    spec.param_type = std::move(type);
    return spec;
}

// Clears the choices and the default together. Choices left without a default unit would make the
// parameter refuse even its own default value, as the canonicalisation tests show for alpha.
inline ParamSpec unitless(ParamSpec spec) {
    spec.unit_choices.clear();
    spec.default_unit.reset();
    return spec;
}

inline EffectiveSchema canonical_form() {
    EffectiveSchema schema;
    schema.method_id = "test-kernel";
    schema.effect_param = "difference";
    ParamSpec alpha = alpha_param();
    alpha.source = ParamSource::core();
    ParamSpec power = power_target_param();
    power.source = ParamSource::core();
    const auto real = [](std::string_view id, std::string_view label, Dimension d, Bounds b) {
        return ParamSpec::real(id, label, "", d, b);
    };
    // The length follows `arms`, whose default of 2 matches the two elements here. The last
    // argument, 0.5, is the fill: with 4 arms the default becomes four times 0.5.
    ParamSpec weights = ParamSpec::vector("weights", "Weights", "", Dimension::dimensionless,
                                          Bounds{0.0, 1.0, false, false}, "arms", "Arm {i}", 0.5)
                            .with_default(ParamValue::vector({0.5, 0.5}))
                            .with_typical("an even split", 0.1, 0.9);
    ParamSpec margin = real("margin", "Margin", Dimension::outcome_scale, Bounds{});
    margin.scale = ScaleRef::group("effect", Dimension::outcome_scale);
    margin.required = false;
    // Typed as an integer of at least 1, yet its size-axis source lets 40.5 through with a
    // warning, where `arms` would refuse it.
    ParamSpec n = typed(unitless(real("n", "Participants", Dimension::count, Bounds{})),
                        ParamType{ParamType::Integer{Bounds{1.0, {}, false, false}}});
    n.source = ParamSource::size_axis("n");
    n.required = false;
    // Copied after n was made optional, so clusters is optional too; id and source must then be
    // replaced.
    ParamSpec clusters = n;
    clusters.id = "clusters";
    clusters.source = ParamSource::size_axis("clusters");
    // Refusals are reported in this order, and tests index it: 0 is alpha, 4 arms, 5 weights, 6
    // follow_up. Add new parameters at the end.
    schema.params = {
        alpha,
        power,
        typed(unitless(real("tails", "Sidedness", Dimension::dimensionless, Bounds{})),
              ParamType{ParamType::Choice{{ChoiceOption::make("two_sided", "Two-sided", ""),
                                           ChoiceOption::make("one_sided", "One-sided", "")}}})
            .with_default(ParamValue::choice("two_sided")),
        typed(unitless(real("paired", "Paired", Dimension::dimensionless, Bounds{})),
              ParamType{ParamType::Bool{}})
            .with_default(ParamValue::boolean(false)),
        typed(unitless(real("arms", "Arms", Dimension::count, Bounds{})),
              ParamType{ParamType::Integer{Bounds{1.0, {}, false, false}}})
            .with_default(ParamValue::integer(2)),
        weights,
        real("follow_up", "Follow-up", Dimension::time, Bounds{0.0, {}, false, false})
            .with_default(ParamValue::real(30.0)),
        real("difference", "Difference", Dimension::outcome_scale, Bounds{})
            .in_variant("effect", "difference"),
        real("mean_treatment", "Treatment mean", Dimension::outcome_scale, Bounds{})
            .in_variant("effect", "means"),
        real("mean_control", "Control mean", Dimension::outcome_scale, Bounds{})
            .in_variant("effect", "means"),
        real("standardised", "Standardised difference", Dimension::dimensionless, Bounds{})
            .in_variant("effect", "standardised"),
        real("sd", "Standard deviation", Dimension::outcome_scale, Bounds{0.0, {}, true, false})
            .in_variant("spread", "sd"),
        real("variance", "Variance", Dimension::outcome_scale, Bounds{0.0, {}, true, false})
            .in_variant("spread", "variance"),
        margin,
        n,
        clusters,
    };
    schema.groups = {effect_group(), spread_group()};
    schema.size_axes = {SizeAxis::participants("n", "Participants"),
                        SizeAxis::participants("clusters", "Clusters")};
    return schema;
}

// Entries every computation of the form needs: an effect and a spread.
inline RawValues complete_entries() {
    // No variant is selected explicitly: the entered ids themselves decide that the effect is a
    // difference and the spread an sd.
    RawValues raw;
    raw.set("difference", 1.0).set("sd", 2.0);
    return raw;
}

}  // namespace sorvelt::engine::testing
