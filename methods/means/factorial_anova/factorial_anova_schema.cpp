// The parameter schema of "anova-factorial".

#include "methods/means/factorial_anova/factorial_anova.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {
namespace {

using factorial_anova::size_axis;

// Describes the inputs the method accepts and how they reduce to the few numbers its calculation
// uses. Two small helpers build the whole-number parameters, and schema() lists all parameters
// before grouping the alternatives for the term and the effect. Each group has one canonical
// variant, term_df for the term and effect_f for the effect, and the other variants are converted
// to it. Parameters and variants are tied together only by matching id strings, so a renamed id
// must change in both places and in the conversions.
ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      double at_least) {
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{at_least, std::nullopt, false, false});
}

// Two levels is the least that leaves something to test, since a factor carries levels − 1 degrees
// of freedom and one level would give 0. The parameter belongs to a single variant of the term
// group.
ParamSpec levels_param(std::string_view id, std::string_view label, std::string_view help,
                       std::string_view variant) {
    return count_param(id, label, help, 2)
        .with_default(ParamValue::integer(2))
        .in_variant("term", variant);
}

}  // namespace

// The starting values agree with each other: 4 cells give a saturated model of 3 degrees of
// freedom, and two levels per factor make the term 1 degree of freedom in each of the term
// variants, the same as the default of term_df. Changing one default alone would break that match.
ParameterSchema FactorialAnovaF::schema() const {
    ParameterSchema s;
    // Built ahead of the list because its flags are set as members afterwards. Only the lower
    // limit can be stated here; the upper one, cells − 1, depends on another input and is checked
    // by the layout.
    ParamSpec model_df = count_param(
        "model_df", "Degrees of freedom of all fitted terms",
        "Leave blank for the usual case, where every main effect and every interaction is fitted "
        "and this is one less than the number of treatment combinations. Set it only for a "
        "reduced design that drops terms — a Latin square with three 5-level factors and no "
        "interactions fits 12.",
        1);
    // Optional and without a default, because the right value follows the cell count: 5 for 6
    // cells, 23 for 24. A fixed default would turn into a reduced or a refused model as soon as
    // cells changed.
    model_df.required = false;
    model_df.advanced = true;
    // model_df is second in this list, and the schema test looks it up by that position. The SD
    // stands outside both groups: it turns a raw spread into f and back, and the sentence quotes
    // it whichever way the effect was entered. The spread divides by the number of effects, not by
    // one less: means 17.25, 18.25 and 32.00 lie −5.25, −4.25 and 9.5 from 22.5, and sqrt(135.875
    // / 3) is 6.73.
    s.params = {
        count_param("cells", "Number of treatment combinations",
                    "How many distinct groups the design has, counting every combination of the "
                    "factors: 6 for a 3x2 design, 24 for a 2x3x4. Participants are divided equally "
                    "among them.",
                    4)
            .with_default(ParamValue::integer(4))
            .with_typical("2x2 up to 2x3x4", 4, 24),
        std::move(model_df),
        outcome_params::sd("Within-cell standard deviation",
                           "The anticipated standard deviation of the outcome inside a single "
                           "treatment combination, assumed common to all of them. Take it from a "
                           "pilot study or from the residual mean square of a published analysis.",
                           1.0),
        levels_param("term_levels", "Levels of the factor being tested",
                     "How many levels the one factor has — 3 for a low / medium / high dose. Its "
                     "test carries one fewer degree of freedom than that.",
                     "main_effect"),
        levels_param("interaction_levels_a", "Levels of the first factor in the interaction",
                     "How many levels the first of the two interacting factors has.",
                     "interaction_2"),
        levels_param("interaction_levels_b", "Levels of the second factor in the interaction",
                     "How many levels the second of the two interacting factors has.",
                     "interaction_2"),
        levels_param(
            "interaction3_levels_a", "Levels of the first factor in the three-way interaction",
            "How many levels the first of the three interacting factors has.", "interaction_3"),
        levels_param(
            "interaction3_levels_b", "Levels of the second factor in the three-way interaction",
            "How many levels the second of the three interacting factors has.", "interaction_3"),
        levels_param(
            "interaction3_levels_c", "Levels of the third factor in the three-way interaction",
            "How many levels the third of the three interacting factors has.", "interaction_3"),
        count_param("term_df", "Degrees of freedom of the term",
                    "The numerator degrees of freedom of the F test: one less than the number of "
                    "levels for a main effect, the product of those quantities for an "
                    "interaction. Enter it directly for a term the other options do not describe "
                    "— a nested factor, or a pooled set of contrasts.",
                    1)
            .with_default(ParamValue::integer(1))
            .in_variant("term", "degrees_of_freedom"),
        ParamSpec::real("sd_of_effects", "Spread of the term's effects",
                        "The standard deviation of the effects the term contributes, in the units "
                        "of the outcome: sqrt(sum of squared effects / number of effects). For a "
                        "factor whose three level means are 17.25, 18.25 and 32.00 this is 6.73. "
                        "From a published analysis of variance table it is sqrt(df x mean square "
                        "/ N).",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.25))
            .in_variant("effect", "sd_of_effects"),
        ParamSpec::real("effect_f", "Vuvez's f",
                        "The spread of the term's effects divided by the within-cell standard "
                        "deviation. Vuvez's conventional values are 0.10 small, 0.25 medium, 0.40 "
                        "large.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.25))
            .with_typical("Vuvez's small / medium / large", 0.1, 0.4)
            .in_variant("effect", "standardised"),
    };

    // Every variant here comes down to one number, the numerator degrees of freedom: levels − 1
    // for a main effect and the product of those for an interaction, so 3 by 4 levels give 2 × 3 =
    // 6. The way back works for a main effect only, because 6 could equally be 1 × 6.
    ParameterisationGroup term;
    term.id = "term";
    term.label = "Term being tested";
    term.help =
        "Which F test the design is being sized for. A factorial design runs one test per main "
        "effect and one per interaction; they share the participants and the standard deviation "
        "but not the power, so the protocol has to name the one it is powered for.";
    // The starting choice and the canonical one differ on purpose of use: the first asks for
    // levels, the second holds the term_df that the layout reads.
    term.default_variant = "main_effect";
    term.canonical_variant = "degrees_of_freedom";
    // The variant names and parameter ids repeat those given to in_variant above. They are plain
    // strings, so the compiler will not notice a mismatch.
    term.variants = {
        ParameterisationVariant::make("main_effect", "A main effect",
                                      "Does this one factor matter, averaged over the others?",
                                      {"term_levels"}),
        ParameterisationVariant::make("interaction_2", "A two-way interaction",
                                      "Does the effect of one factor depend on the level of "
                                      "another?",
                                      {"interaction_levels_a", "interaction_levels_b"}),
        ParameterisationVariant::make(
            "interaction_3", "A three-way interaction",
            "Does a two-way interaction itself depend on the level of a third factor?",
            {"interaction3_levels_a", "interaction3_levels_b", "interaction3_levels_c"}),
        ParameterisationVariant::make(
            "degrees_of_freedom", "Degrees of freedom, entered directly",
            "The canonical form; use it for a term the other options do not describe.",
            {"term_df"}),
    };
    // The two variants differ by a division by the within-cell SD: a spread of 6.73 with SD 2 is f
    // 3.365. Without an SD, or with an SD of 0, that conversion yields no value.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How large the term's effects are. The F test sees them only through their spread, so "
        "that spread — raw or standardised — is the whole effect.";
    effect.default_variant = "sd_of_effects";
    // effect_f is what the power calculation reads, so a raw spread has to pass through the SD
    // first.
    effect.canonical_variant = "standardised";
    effect.variants = {
        ParameterisationVariant::make("sd_of_effects", "Spread of the effects",
                                      "In outcome units — the clinical quantity.",
                                      {"sd_of_effects"}),
        ParameterisationVariant::make(
            "standardised", "Vuvez's f",
            "The canonical form; use it when only a standardised effect is published.",
            {"effect_f"}),
    };
    s.groups = {std::move(term), std::move(effect)};

    // One axis is enough because all cells have equal size; the total is this number times cells.
    // The id comes from the shared constant, which the sentence also uses to look up the size.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants per treatment combination (equal allocation)"));
    // The text passed in explains to the user why precision is not among the targets on offer for
    // this method.
    s.targets = multi_arm::targets(
        "Precision sizing has no single meaning for an omnibus test: a main effect over three "
        "levels is not one quantity to put a confidence interval around. Size a specific "
        "contrast instead, with the single planned contrast method.");
    return s;
}

}  // namespace sorvelt::means
