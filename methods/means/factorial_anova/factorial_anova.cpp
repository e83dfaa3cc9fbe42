#include "methods/means/factorial_anova/factorial_anova.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/f_test_power.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/outcome_params.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::factorial_anova {

using i18n::Arg;

std::expected<FactorialLayout, ComputeError> layout(const IdMap<double>& nums, double n) {
    const auto cells = inputs::required(nums, "cells");
    if (!cells) return std::unexpected(cells.error());
    if (!(*cells >= 4)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "cells", i18n::render("kernel.anova-factorial.refusal.cells",
                                  "a factorial design has at least two factors of two levels, so "
                                  "at least four treatment combinations; for a single factor use "
                                  "the one-way ANOVA kernel")));
    }
    const double max_df = *cells - 1;
    const auto entered_model_df = nums.find("model_df");
    const double model_df = entered_model_df == nums.end() ? max_df : entered_model_df->second;
    if (!(model_df >= 1 && model_df <= max_df)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "model_df",
            i18n::render("kernel.anova-factorial.refusal.model_df",
                         "the fitted terms have between 1 and {max_df} degrees of freedom in a "
                         "design of {cells} cells, because every term is a contrast among the "
                         "cell means",
                         {{"max_df", Arg::real(max_df)}, {"cells", Arg::real(*cells)}})));
    }
    const auto term_df = inputs::required(nums, "term_df");
    if (!term_df) return std::unexpected(term_df.error());
    if (!(*term_df >= 1 && *term_df <= model_df)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "term_df", i18n::render("kernel.anova-factorial.refusal.term_df",
                                    "the term being tested must be one of the terms in the model, "
                                    "so its degrees of freedom lie between 1 and {model_df}",
                                    {{"model_df", Arg::real(model_df)}})));
    }
    const double total = n * *cells;
    const double df_residual = total - 1 - model_df;
    // Written so that a size that is not a number is refused too.
    if (!(df_residual >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_cell",
            i18n::render("kernel.anova-factorial.refusal.participants_per_cell",
                         "this design leaves no residual degrees of freedom: {cells} cells and a "
                         "model of {model_df} degrees of freedom need more than {needed} "
                         "participants in total",
                         {{"cells", Arg::real(*cells)},
                          {"model_df", Arg::real(model_df)},
                          {"needed", Arg::real(model_df + 1)}})));
    }
    return FactorialLayout{*cells, model_df, *term_df, total, df_residual};
}

}  // namespace sorvelt::means::factorial_anova

namespace sorvelt::means {
namespace {

using i18n::Arg;

using factorial_anova::size_axis;

ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      double at_least) {
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{at_least, std::nullopt, false, false});
}

ParamSpec levels_param(std::string_view id, std::string_view label, std::string_view help,
                       std::string_view variant) {
    return count_param(id, label, help, 2)
        .with_default(ParamValue::integer(2))
        .in_variant("term", variant);
}

// (levels − 1) multiplied over the ids; absent when one is missing.
std::optional<double> interaction_df(const Values& values,
                                     std::initializer_list<std::string_view> ids) {
    double df = 1;
    for (const std::string_view id : ids) {
        const auto levels = values.num(id);
        if (!levels) return std::nullopt;
        df *= *levels - 1;
    }
    return df;
}

}  // namespace

std::string_view FactorialAnovaF::id() const {
    return "anova-factorial";
}

MethodMeta FactorialAnovaF::metadata() const {
    return MethodMeta{
        "anova-factorial",
        "M1",
        "Factorial ANOVA — main effects and interactions",
        "Sizes a balanced two- or three-factor design for the F test of one nominated term: a "
        "main effect, a two-way interaction or a three-way interaction. Exact noncentral F, equal "
        "allocation across treatment combinations, and a residual degrees-of-freedom override for "
        "reduced models such as Latin squares and fractional factorials.",
        {"factorial ANOVA", "two-way ANOVA", "three-way ANOVA", "multi-factor ANOVA",
         "interaction", "main effect", "analysis of variance", "randomised block", "Latin square",
         "2x2 factorial", "Vuvez's f"},
        {"means", "factorial", "continuous", "multi-factor", "interaction", "anova"},
        Maturity::validated,
    };
}

ParameterSchema FactorialAnovaF::schema() const {
    ParameterSchema s;
    ParamSpec model_df = count_param(
        "model_df", "Degrees of freedom of all fitted terms",
        "Leave blank for the usual case, where every main effect and every interaction is fitted "
        "and this is one less than the number of treatment combinations. Set it only for a "
        "reduced design that drops terms — a Latin square with three 5-level factors and no "
        "interactions fits 12.",
        1);
    model_df.required = false;
    model_df.advanced = true;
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

    ParameterisationGroup term;
    term.id = "term";
    term.label = "Term being tested";
    term.help =
        "Which F test the design is being sized for. A factorial design runs one test per main "
        "effect and one per interaction; they share the participants and the standard deviation "
        "but not the power, so the protocol has to name the one it is powered for.";
    term.default_variant = "main_effect";
    term.canonical_variant = "degrees_of_freedom";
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
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How large the term's effects are. The F test sees them only through their spread, so "
        "that spread — raw or standardised — is the whole effect.";
    effect.default_variant = "sd_of_effects";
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

    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants per treatment combination (equal allocation)"));
    s.targets = multi_arm::targets(
        "Precision sizing has no single meaning for an omnibus test: a main effect over three "
        "levels is not one quantity to put a confidence interval around. Size a specific "
        "contrast instead, with the single planned contrast kernel.");
    return s;
}

std::span<const std::string_view> FactorialAnovaF::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view FactorialAnovaF::effect_param() const {
    return "effect_f";
}

std::expected<double, ComputeError> FactorialAnovaF::power(const PowerContext& ctx) const {
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.anova-factorial.refusal.frame",
                                  "the F test asks only whether a term's effects are all zero; a "
                                  "margin frame has no meaning for it")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const auto design = factorial_anova::layout(ctx.nums, *n);
    if (!design) return std::unexpected(design.error());
    const auto f = inputs::required(ctx.nums, "effect_f");
    if (!f) return std::unexpected(f.error());
    return f_test::power(ctx.analysis.alpha, design->term_df, design->df_residual,
                         design->total * *f * *f);
}

std::expected<std::optional<double>, ComputeError> FactorialAnovaF::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "term") {
        if (variant == "main_effect") return interaction_df(values, {"term_levels"});
        if (variant == "interaction_2")
            return interaction_df(values, {"interaction_levels_a", "interaction_levels_b"});
        if (variant == "interaction_3") {
            return interaction_df(values, {"interaction3_levels_a", "interaction3_levels_b",
                                           "interaction3_levels_c"});
        }
        if (variant == "degrees_of_freedom") return values.num("term_df");
    } else if (group == "effect") {
        if (variant == "standardised") return values.num("effect_f");
        if (variant == "sd_of_effects") {
            const auto spread = values.num("sd_of_effects");
            const auto sd = values.num("sd");
            if (!spread || !sd || !(*sd > 0)) return std::nullopt;
            return *spread / *sd;
        }
    } else {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> FactorialAnovaF::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    if (group == "effect") {
        const auto f = values.num("effect_f");
        if (!f) return std::nullopt;
        if (variant == "standardised") return std::vector<IdValue>{{"effect_f", *f}};
        const auto sd = values.num("sd");
        if (variant == "sd_of_effects" && sd)
            return std::vector<IdValue>{{"sd_of_effects", *f * *sd}};
    } else if (group == "term") {
        // The levels of an interaction cannot be told from its degrees of freedom.
        const auto df = values.num("term_df");
        if (!df) return std::nullopt;
        if (variant == "main_effect") return std::vector<IdValue>{{"term_levels", *df + 1}};
        if (variant == "degrees_of_freedom") return std::vector<IdValue>{{"term_df", *df}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> FactorialAnovaF::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const auto f = values.num("effect_f");
    const auto size = sizes.find(size_axis);
    if (!f || size == sizes.end()) return {};
    const double n = static_cast<double>(whole_size(size->second));
    const auto design = factorial_anova::layout(values.nums, n);
    if (!design) return {};
    return {
        {"participants_total",
         i18n::render("kernel.anova-factorial.derived.participants_total",
                      "Total participants analysed (all treatment combinations)"),
         design->total},
        {"df_numerator",
         i18n::render("kernel.anova-factorial.derived.df_numerator",
                      "Numerator degrees of freedom of the F test"),
         design->term_df},
        {"df_denominator",
         i18n::render("kernel.anova-factorial.derived.df_denominator",
                      "Residual degrees of freedom"),
         design->df_residual},
        {"noncentrality",
         i18n::render("kernel.anova-factorial.derived.noncentrality",
                      "Noncentrality of the F test at this size"),
         design->total * *f * *f},
    };
}

std::vector<Reference> FactorialAnovaF::references() const {
    return {
        {"winer1991",
         "Winer BJ, Brown DR, Michels KM. Statistical Principles in Experimental Design. 3rd ed. "
         "New York: McGraw-Rozi; 1991. pp. 428-429 (power of the F tests of a two-factor "
         "design)."},
        {"neter1996",
         "Neter J, Kutner MH, Nachtsheim CJ, Wasserman W. Applied Linear Statistical Models. 4th "
         "ed. Chicago: Irwin; 1996. p. 1057 (power of a two-factor analysis of variance)."},
        {"prihoda1983",
         "Prihoda TJ. A generalized approach to the power of the analysis of variance for "
         "arbitrary sets of means. PhD dissertation, Baylor University; 1983. pp. 7-8."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale: "
         "Lawrence Erlbaum; 1988. Ch. 8 (the f effect-size convention for factorial designs)."},
    };
}

}  // namespace sorvelt::means
