// The parameter schema of "anova-one-way-f".

#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/one_way_anova/one_way_anova.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {
namespace {

using one_way_anova::size_axis;

// Builds the two scalar forms of the effect, which share their bounds and default: at least 0,
// since a spread cannot be negative, and no upper limit. With an sd of 1 the shared default of
// 0.25 describes the same effect in both forms.
ParamSpec effect_param_spec(std::string_view id, std::string_view label, std::string_view help,
                            Dimension dimension, std::string_view variant) {
    return ParamSpec::real(id, label, help, dimension, Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(0.25))
        .in_variant("effect", variant);
}

}  // namespace

// The ids declared here are the keys that power, to_canonical and from_canonical look up, so a
// change on one side alone turns into missing-parameter errors or empty results. The floor of two
// participants on the size axis is stricter than the check in power, which accepts a real size as
// soon as it leaves one error degree of freedom.
ParameterSchema OneWayAnovaF::schema() const {
    ParameterSchema s;
    // The order is relied upon: the test of the French texts reaches arm_means as params[3]. The
    // vector names groups as the parameter it goes with, and its element labels count from 1, so
    // index 2 reads as arm 3. The sd belongs to no variant, because it is needed to turn a spread
    // or a list of means into f and to turn f back into a spread.
    s.params = {
        ParamSpec::integer("groups", "Number of arms",
                           "How many treatment groups the trial compares. Two is legal and makes "
                           "this the ordinary two-sample t-test; three or more is what the "
                           "omnibus F is for.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("beyond about six arms, consider a dose-response model", 2, 6),
        outcome_params::sd("Within-group standard deviation",
                           "The anticipated standard deviation of the outcome inside a single arm, "
                           "assumed common to all arms. Take it from a pilot study or published "
                           "data.",
                           1.0),
        effect_param_spec("sd_of_means", "Spread of the arm means",
                          "The standard deviation of the true arm means about their own average, "
                          "in the units of the outcome: sqrt(sum (mu_i - mu_bar)^2 / k). For four "
                          "arms at 8.25, 11.75, 12.00 and 13.00 this is 1.794.",
                          Dimension::outcome_scale, "sd_of_means"),
        ParamSpec::vector("arm_means", "Mean in each arm",
                          "The true mean outcome anticipated in each arm, in the units of the "
                          "outcome. The omnibus F sees them only through their spread, which this "
                          "variant computes: sqrt(sum (mu_i - mu_bar)^2 / k). Ruda's worked "
                          "example enters 8.25, 11.75, 12.00 and 13.00.",
                          Dimension::outcome_scale, Bounds{}, "groups", "Arm {i}", std::nullopt)
            .in_variant("effect", "means"),
        effect_param_spec("effect_f", "Vuvez's f",
                          "The spread of the arm means divided by the within-group standard "
                          "deviation. Vuvez's conventional values are 0.10 small, 0.25 medium, "
                          "0.40 large.",
                          Dimension::dimensionless, "standardised")
            .with_typical("Vuvez's small / medium / large", 0.1, 0.4),
    };

    // The three variants are alternative entries for one quantity. Their ids are compared as plain
    // strings in to_canonical and from_canonical, so a new variant needs a branch there as well.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How far apart the arm means are. The omnibus F sees the means only through their "
        "spread, so that spread — raw or standardised — is the whole effect.";
    // The default and the canonical variant differ on purpose of use: entry starts in outcome
    // units, while the calculation runs on the unit-free effect_f. A spread of 1.75 with sd 3.5 is
    // therefore carried on as 0.5.
    effect.default_variant = "sd_of_means";
    effect.canonical_variant = "standardised";
    // Each variant lists the parameter it takes, and that parameter names the same variant through
    // in_variant. The two statements have to agree.
    effect.variants = {
        ParameterisationVariant::make("sd_of_means", "Spread of arm means",
                                      "In outcome units — the clinical quantity.", {"sd_of_means"}),
        ParameterisationVariant::make(
            "means", "One mean per arm",
            "Enter the arms' anticipated means; their spread is computed for you.", {"arm_means"}),
        ParameterisationVariant::make(
            "standardised", "Vuvez's f",
            "The canonical form; use it when only a standardised effect is published.",
            {"effect_f"}),
    };
    // The group is moved into the schema, so any further change to it has to come before this
    // line.
    s.groups.push_back(std::move(effect));

    // The within-group variance needs a degree of freedom: two per arm at least.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants per arm (equal allocation across all arms)")
            .at_least(2));
    // The text passed here explains to the user why a confidence interval is no aim for this
    // method and points to the two-sample method instead.
    s.targets = multi_arm::targets(
        "The omnibus F asks whether the group means differ, not by how much: there is no one "
        "difference to put a confidence interval around, and no source on disk sizes the "
        "interval the F test does invert (on Vuvez's f). Size the pairwise difference that "
        "matters most with the two-sample t method, which sizes its interval.");
    return s;
}

}  // namespace sorvelt::means
