// The published worked examples of "anova-factorial": Winer's two-factor
// design, Prihoda's interaction at three sizes, Neter's main effect, and the
// Latin square and the three-factor sizing of the PASS documentation, each
// entered as the term's degrees of freedom and Vuvez's f.

#include <cmath>
#include <cstdint>
#include <optional>

#include "methods/means/factorial_anova/factorial_anova.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::expecting;
using sorvelt::example::sized;
using sorvelt::example::Texts;

// Holds the known answers the method is checked against. Each entry starts as a Design, which
// values_of turns into raw inputs in the canonical form of the term and the effect. For a design
// whose size is known, powered pairs those inputs with the published power and a tolerance; the
// sizing example carries a power target instead and expects a whole number per cell.
// FactorialAnovaF::fixtures hands the finished list to callers.
constexpr const char* winer = "Winer, Statistical Principles in Experimental Design, 3rd ed. "
                              "(1991), pp. 428-429";
constexpr const char* prihoda = "Prihoda 1983, pp. 7-8 (two-way design, power of the "
                                "interaction test)";

// The entries below fill this by position, so the member order is part of their meaning: {6, 2,
// 2.97, 2.65 / 2.97, 3} is 6 cells, a term of 2 degrees of freedom, SD 2.97, f 0.892 and 3 per
// cell. Swapping two members of one type would still compile and quietly change each example.
struct Design {
    std::int64_t cells;
    std::int64_t term_df;
    double sd;
    double effect_f;
    // Left empty when the number per cell is the unknown, as in the sizing example.
    std::optional<double> per_cell = std::nullopt;
    // Left empty for a saturated design, whose model is then cells − 1. It comes last so that only
    // the Latin square has to spell it out.
    std::optional<std::int64_t> model_df = std::nullopt;
};

// Alpha is 0.05 for every example. An optional that is empty leaves its key out altogether,
// because a zero would be a refused value and not a blank one: model_df 0 fails the layout's lower
// limit of 1.
RawValues values_of(const Design& design) {
    RawValues values = RawValues().set("alpha", 0.05).set("sd", design.sd);
    values.set("effect_f", design.effect_f);
    if (design.per_cell) values.set("participants_per_cell", *design.per_cell);
    // The degrees of freedom and the cell count are integer parameters in the schema, so they are
    // stored as integers and not through the set calls used for the real numbers above.
    values.values.insert_or_assign("cells", ParamValue::integer(design.cells));
    values.values.insert_or_assign("term_df", ParamValue::integer(design.term_df));
    if (design.model_df)
        values.values.insert_or_assign("model_df", ParamValue::integer(*design.model_df));
    // Both choices must be named, since the schema starts from main_effect and sd_of_effects, and
    // those read term_levels and sd_of_effects, which are not filled in here.
    values.select_variant("term", "degrees_of_freedom").select_variant("effect", "standardised");
    return values;
}

Fixture powered(Texts texts, const Design& design, double expected, double tolerance) {
    return expecting(std::move(texts), InferenceTarget::power, {}, values_of(design), "power",
                     expected, tolerance);
}

}  // namespace

std::vector<Fixture> factorial_anova_examples() {
    // A spread of 2.345208 over an SD of 8 gives f 0.29315. Three entries share it, so only the
    // number per cell differs between them.
    const double prihoda_f = 2.345208 / 8;
    // No number per cell and no model_df: the model takes 23 degrees of freedom, and the term's 6
    // are (3 − 1)(4 − 1). At the expected 19 per cell that makes 456 participants and 456 − 1 − 23
    // = 432 residual degrees of freedom.
    RawValues three_factor = values_of({24, 6, 1, 0.2});
    // The power target takes the place of the number per cell that the other entries give.
    three_factor.set("power_target", 0.9);
    return {
        powered({"winer-1991-p428-interaction", winer,
                 "2x3 factorial, n 3 per cell, sigma 2.97, A*B spread of effects 2.65 (df 2) => "
                 "Winer's interpolated 0.86; exact noncentral F 0.85338, which is what PASS 2026 "
                 "also reports (0.8534)"},
                {6, 2, 2.97, 2.65 / 2.97, 3}, 0.86, 0.01),
        powered({"winer-1991-p428-main-effect-a", winer,
                 "Same design, factor A (df 1), spread of effects 0.714 => Winer brackets the "
                 "power between 0.10 and 0.26 and interpolates 0.17; exact noncentral F 0.15576 "
                 "(PASS 0.1558), inside his bracket and below his interpolation"},
                {6, 1, 2.97, 0.714 / 2.97, 3}, 0.17, 0.02),
        powered({"prihoda-1983-interaction-n6", prihoda,
                 "2x4 factorial, sigma 8, A*B spread 2.345208 (df 3), n 6 per cell => 0.34; "
                 "engine 0.33722"},
                {8, 3, 8, prihoda_f, 6}, 0.34, 0.005),
        powered({"prihoda-1983-interaction-n10", prihoda,
                 "Same design, n 10 per cell => 0.56; engine 0.55558"},
                {8, 3, 8, prihoda_f, 10}, 0.56, 0.005),
        powered({"prihoda-1983-interaction-n14", prihoda,
                 "Same design, n 14 per cell => 0.73; engine 0.72541"},
                {8, 3, 8, prihoda_f, 14}, 0.73, 0.005),
        powered({"neter-1996-p1057-main-effect-a",
                 "Neter, Kutner, Nachtsheim & Wasserman, Applied Linear Statistical Models, 4th "
                 "ed. (1996), p. 1057",
                 "3x2 factorial, n 2 per cell, sigma 3, factor A means 50 / 55 / 45 (spread "
                 "sqrt(50/3) = 4.0824829, df 2) => their 'about 0.89'; exact noncentral F "
                 "0.90162, which PASS 2026 also reports (0.9016)"},
                {6, 2, 3, 4.082482904638631 / 3, 2}, 0.89, 0.015),
        powered({"pass-560-example-3-latin-square-c",
                 "PASS 2026 documentation, chapter 560 (Factorial Analysis of Variance), Example "
                 "3 - Latin Square Design",
                 "5x5 Latin square: 25 cells, one observation each, three 5-level main effects "
                 "and no interactions (model_df 12, residual df 12), sigma 1, factor C level "
                 "means 1..5 (spread sqrt(2), df 4) => 0.9987"},
                {25, 4, 1, std::sqrt(2.0), 1, 12}, 0.9987, 0.0002),
        sized({"pass-560-example-2-three-factor-sizing",
               "PASS 2026 documentation, chapter 560 (Factorial Analysis of Variance), Example 2 "
               "- Finding the Sample Size",
               "2x3x4 factorial (24 cells, saturated), Vuvez's f 0.2 on every term, alpha 0.05, "
               "90% power on the B*C interaction (df 6) => 19 participants per cell"},
              {}, std::move(three_factor), 19, "participants_per_cell"),
    };
}

std::vector<Fixture> FactorialAnovaF::fixtures() const {
    return factorial_anova_examples();
}

}  // namespace sorvelt::means
