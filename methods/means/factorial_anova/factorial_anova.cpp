/*
 * Computes the power of the F test for one nominated term of a balanced factorial design. layout
 * checks the cells, the model and the term and turns a per-cell size into a total and residual
 * degrees of freedom; power and derived_extras both go through it, so they agree on which designs
 * are possible. Power then passes total × f² to f_test::power as the noncentrality. to_canonical
 * reduces factor levels or a spread of effects to the term_df and effect_f that power reads, and
 * from_canonical goes back where the answer is unique.
 */
#include "methods/means/factorial_anova/factorial_anova.hpp"

#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/f_test_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::factorial_anova {

using i18n::Arg;

// The checks run in the order cells, model, term, residual, each using numbers the earlier ones
// have vetted, and only the first failure is returned. For a 2 × 3 design with 10 per cell and the
// full model: 6 cells, model_df 5, total 60, residual 60 − 1 − 5 = 54. The size n may be
// fractional.
std::expected<FactorialLayout, ComputeError> layout(const IdMap<double>& nums, double n) {
    const auto cells = inputs::required(nums, "cells");
    if (!cells) return std::unexpected(cells.error());
    // Negating the comparison also turns away a cell count that is not a number, which a plain
    // "less than 4" would let through. The two range checks below are written the same way.
    if (!(*cells >= 4)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "cells", i18n::render("kernel.anova-factorial.refusal.cells",
                                  "a factorial design has at least two factors of two levels, so "
                                  "at least four treatment combinations; for a single factor use "
                                  "the one-way ANOVA method")));
    }
    const double max_df = *cells - 1;
    // An absent model_df means the full model, with every cell mean free. A smaller value hands
    // the difference to the residual: main effects only in a 2 × 3 design take 1 + 2 = 3, so 60
    // participants leave 56 and not 54.
    const auto entered_model_df = nums.find("model_df");
    const double model_df = entered_model_df == nums.end() ? max_df : entered_model_df->second;
    if (!(model_df >= 1 && model_df <= max_df)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "model_df",
            i18n::render(
                "kernel.anova-factorial.refusal.model_df",
                "the fitted terms have between 1 and {max_df} degree{max_df||s} of freedom in a "
                "design of {cells} cell{cells||s}, because every term is a contrast among the "
                "cell means",
                {{"max_df", Arg::real(max_df)}, {"cells", Arg::real(*cells)}})));
    }
    const auto term_df = inputs::required(nums, "term_df");
    if (!term_df) return std::unexpected(term_df.error());
    // The limit is the fitted model, not the number of cells: with 6 cells and model_df 3, a term
    // of 4 is refused although 5 contrasts exist.
    if (!(*term_df >= 1 && *term_df <= model_df)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "term_df", i18n::render("kernel.anova-factorial.refusal.term_df",
                                    "the term being tested must be one of the terms in the model, "
                                    "so its degrees of freedom lie between 1 and {model_df}",
                                    {{"model_df", Arg::real(model_df)}})));
    }
    const double total = n * *cells;
    // The 1 is the grand mean. One participant per cell is possible only with a reduced model: 9
    // cells with model_df 6 leave 9 − 1 − 6 = 2, while the full model would leave 0.
    const double df_residual = total - 1 - model_df;
    // Written so that a size that is not a number is refused too.
    if (!(df_residual >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_cell",
            i18n::render(
                "kernel.anova-factorial.refusal.participants_per_cell",
                "this design leaves no residual degrees of freedom: {cells} cell{cells||s} and a "
                "model of {model_df} degree{model_df||s} of freedom need more than {needed} "
                "participant{needed||s}"
                " in total",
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

// (levels − 1) multiplied over the ids; absent when one is missing.
std::optional<double> interaction_df(const Values& values,
                                     std::initializer_list<std::string_view> ids) {
    // A main effect passes a single id, so 3 levels give 2; an interaction of 3 by 4 levels gives
    // 2 × 3 = 6. Levels are not range-checked here: a factor of one level makes the product 0,
    // which layout refuses as a term_df below 1.
    double df = 1;
    for (const std::string_view id : ids) {
        const auto levels = values.num(id);
        if (!levels) return std::nullopt;
        df *= *levels - 1;
    }
    return df;
}

}  // namespace

// The same literal opens metadata() and forms the middle of every "kernel.anova-factorial" text
// key, so a change here has to be carried to both.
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

// The span does not own its elements, so the list it points to must outlive the caller's use of
// it.
std::span<const std::string_view> FactorialAnovaF::admitted_modifiers() const {
    return admitted::dropout_only;
}

// This has to be the id that power and derived_extras look up and that the "effect" group converts
// to.
std::string_view FactorialAnovaF::effect_param() const {
    return "effect_f";
}

std::expected<double, ComputeError> FactorialAnovaF::power(const PowerContext& ctx) const {
    // The frame is refused before any input is read, so a margin frame is reported even when sizes
    // or effects are missing too.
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
    // The noncentrality uses the total over all cells, not the per-cell size: 60 participants at f
    // = 0.25 give 60 × 0.0625 = 3.75. Squaring makes the sign of f irrelevant, and f = 0 brings
    // the power down to alpha.
    return f_test::power(ctx.analysis.alpha, design->term_df, design->df_residual,
                         design->total * *f * *f);
}

// There are three outcomes: a value, an empty optional when an entry is incomplete, and an error
// for a name that is not known. A known group with an unmatched variant drops out of the chain to
// the last return; an unknown group leaves earlier through the else.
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
            // The test on sd keeps zero, negative and not-a-number values out of the division. A
            // spread of 2 with an sd of 8 gives f = 0.25.
            if (!spread || !sd || !(*sd > 0)) return std::nullopt;
            return *spread / *sd;
        }
    } else {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Unlike to_canonical, this gives the same empty answer for an unknown name, a missing input and a
// conversion that has no unique result.
std::optional<std::vector<IdValue>> FactorialAnovaF::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    if (group == "effect") {
        const auto f = values.num("effect_f");
        if (!f) return std::nullopt;
        // Answered before sd is looked at, so the standardised form comes back even when no sd was
        // entered.
        if (variant == "standardised") return std::vector<IdValue>{{"effect_f", *f}};
        const auto sd = values.num("sd");
        if (variant == "sd_of_effects" && sd)
            return std::vector<IdValue>{{"sd_of_effects", *f * *sd}};
    } else if (group == "term") {
        // The levels of an interaction cannot be told from its degrees of freedom.
        const auto df = values.num("term_df");
        if (!df) return std::nullopt;
        // The inverse of levels − 1: a term_df of 2 came from 3 levels.
        if (variant == "main_effect") return std::vector<IdValue>{{"term_levels", *df + 1}};
        if (variant == "degrees_of_freedom") return std::vector<IdValue>{{"term_df", *df}};
    }
    // Interactions end here: 6 degrees of freedom could be 3 by 4 levels or 2 by 7.
    return std::nullopt;
}

std::vector<DerivedExtra> FactorialAnovaF::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const auto f = values.num("effect_f");
    const auto size = sizes.find(size_axis);
    // The effect is required for all the rows, although only the noncentrality uses it; without it
    // the counts are withheld as well.
    if (!f || size == sizes.end()) return {};
    // The rows describe a whole number of participants per cell, whereas power also accepts a
    // fractional size.
    const double n = static_cast<double>(whole_size(size->second));
    const auto design = factorial_anova::layout(values.nums, n);
    // The reason for a refusal is dropped here; power reports it for the same inputs.
    if (!design) return {};
    // The last row repeats the product that power passes to the F test, so the two expressions
    // have to change together.
    return {
        {"participants_total",
         i18n::render("kernel.anova-factorial.derived.participants_total",
                      "Total participants analysed (all treatment combinations)"),
         counts::total(design->total)},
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
