// The factorial analysis of variance through the method contract: the
// layout's checks in their order, the power and its refusals, the
// conversions of the term and the effect, the derived rows at the rounded
// size, the sentence with its clauses, and the texts in French.

#include <gtest/gtest.h>

#include <optional>

#include "core/i18n/lang.hpp"
#include "methods/means/factorial_anova/factorial_anova.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// Checks the method from its arithmetic outward: first the layout on its own, then power and the
// size search, the conversions, the derived rows, the sentence and the schema. The tests share
// this one method object, and each builds its own inputs, often repairing or removing one value at
// a time to show which check comes first. The French checks come last in their tests, after the
// English texts have been compared.
const FactorialAnovaF factorial;

// An empty argument leaves its key out of the map, so a test can tell a missing number from one
// that is out of range.
IdMap<double> design(std::optional<double> cells, std::optional<double> model_df,
                     std::optional<double> term_df) {
    IdMap<double> nums;
    if (cells) nums["cells"] = *cells;
    if (model_df) nums["model_df"] = *model_df;
    if (term_df) nums["term_df"] = *term_df;
    return nums;
}

// Order shows only when several things are wrong at once, so some rows break more than one rule
// and name the parameter that must be reported first.
TEST(FactorialAnova, TheLayoutChecksRunInOrder) {
    struct Case {
        std::optional<double> cells, model_df, term_df;
        double n;
        // The parameter refused, or empty when the layout is accepted.
        std::string refused;
    };
    // The first row lacks cells and term_df and has no participants, yet cells is named. In the
    // row with 6 cells, model 5 and n 0, the missing term_df wins over the lack of residual
    // degrees of freedom. A term may equal the whole model (4 of 4) but not exceed it (5 of 4).
    // The smallest accepted design, 4 cells with 2 each, leaves 8 − 1 − 3 = 4.
    const Case cases[] = {
        {std::nullopt, 3, std::nullopt, 0, "cells"},  // cells before the term
        {3, std::nullopt, 1, 5, "cells"},
        {4, std::nullopt, 1, 2, ""},
        {6, 0, 1, 5, "model_df"},
        {6, 6, 1, 5, "model_df"},
        {6, 5, std::nullopt, 0, "term_df"},
        {6, 4, 4, 5, ""},
        {6, 4, 5, 5, "term_df"},
        {6, std::nullopt, 0, 5, "term_df"},
        {6, std::nullopt, 2, 1, "participants_per_cell"},  // saturated, one per cell
        {6, std::nullopt, 2, 1.1, "participants_per_cell"},  // 0.6 residual
        {6, std::nullopt, 2, 1.2, ""},                       // 1.2 residual
        {25, 12, 4, 1, ""},  // the Latin square
    };
    for (const Case& c : cases) {
        const auto layout = factorial_anova::layout(design(c.cells, c.model_df, c.term_df), c.n);
        // Printed with a failure to identify the row; −1 stands for a missing cell count.
        const std::string where = "cells " + std::to_string(c.cells.value_or(-1)) + " n " +
                                  std::to_string(c.n);
        if (c.refused.empty()) {
            // The streamed text is evaluated only when the expectation fails, which is the only
            // time the layout holds an error to read.
            EXPECT_TRUE(layout.has_value()) << where << ": " << layout.error().text();
        } else {
            // This has to be an ASSERT: reading error() from an accepted layout on the next line
            // would be undefined behaviour.
            ASSERT_FALSE(layout.has_value()) << where;
            EXPECT_EQ(param_of(layout.error()), c.refused) << where;
        }
    }
    // The table compares parameter names only, and a missing cell count and one of 3 both name
    // cells. This pins down that a missing one is reported as missing.
    const auto missing = factorial_anova::layout(design(std::nullopt, 3, 1), 5);
    EXPECT_EQ(missing.error(), ComputeError::missing_parameter("cells"));

    // 25 participants less 1 and less the model's 12 leave 12. Exact comparison is fine, as whole
    // numbers of this size are exact in a double.
    const auto latin = factorial_anova::layout(design(25, 12, 4), 1);
    EXPECT_EQ(latin->df_residual, 12);
    EXPECT_EQ(latin->total, 25);
    // Degrees of freedom stay real along a continuous search.
    const auto fractional = factorial_anova::layout(design(6, std::nullopt, 2), 2.5);
    // 2.5 per cell is used as it stands: 6 × 2.5 = 15 in total and 15 − 1 − 5 = 9 residual.
    // Rounding up to 3 first would have given 18 and 12.
    EXPECT_EQ(fractional->total, 15);
    EXPECT_EQ(fractional->df_residual, 9);
    // No model was entered, so the layout reports the saturated 6 − 1.
    EXPECT_EQ(fractional->model_df, 5);
}

// The limits in these messages are worked out from the design, so they are compared word for word,
// including that 5 is printed without decimals.
TEST(FactorialAnova, TheRefusalsNameTheirNumbersInShortestForm) {
    EXPECT_EQ(reason_of(factorial_anova::layout(design(6, 7, 1), 5).error()),
              "the fitted terms have between 1 and 5 degrees of freedom in a design of 6 cells, "
              "because every term is a contrast among the cell means");
    // The upper limit is the entered model's 4, not the 5 that a saturated model of 6 cells would
    // allow.
    EXPECT_EQ(reason_of(factorial_anova::layout(design(6, 4, 5), 5).error()),
              "the term being tested must be one of the terms in the model, so its degrees of "
              "freedom lie between 1 and 4");
    // One participant per cell makes 6 in total, and 6 − 1 − 5 leaves 0. The message asks for more
    // than model + 1 participants, here more than 6.
    EXPECT_EQ(reason_of(factorial_anova::layout(design(6, std::nullopt, 2), 1).error()),
              "this design leaves no residual degrees of freedom: 6 cells and a model of 5 "
              "degrees of freedom need more than 6 participants in total");
    EXPECT_EQ(reason_of(factorial_anova::layout(design(3, std::nullopt, 1), 5).error()),
              "a factorial design has at least two factors of two levels, so at least four "
              "treatment combinations; for a single factor use the one-way ANOVA method");
}

// Each step mends just the fault reported before it, so every refusal shows what is looked at
// next.
TEST(FactorialAnova, PowerRefusesAMarginFrameFirstThenReadsSizeLayoutAndEffect) {
    Inputs in;
    // The inputs are still empty here, so an answer about the frame proves it is examined before
    // any number is read.
    const auto margin = factorial.power(in.context({Frame::superiority(0.1), 0.05}));
    EXPECT_EQ(param_of(margin.error()), "frame");
    EXPECT_EQ(reason_of(margin.error()),
              "the F test asks only whether a term's effects are all zero; a margin frame has no "
              "meaning for it");
    // Three cells are already invalid, yet the missing size is what gets reported, so the size is
    // read before the layout is checked.
    in.nums = design(3, std::nullopt, 1);
    EXPECT_EQ(factorial.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_cell"));
    in.sizes["participants_per_cell"] = 3;
    EXPECT_EQ(param_of(factorial.power(in.context()).error()), "cells");
    // The layout is now valid, which leaves effect_f as the last thing missing.
    in.nums = design(6, std::nullopt, 2);
    EXPECT_EQ(factorial.power(in.context()).error(), ComputeError::missing_parameter("effect_f"));
}

// No SD is supplied to either design: f is already a ratio, and power needs nothing else about the
// scale.
TEST(FactorialAnova, WinersDesignAndTheThreeFactorSizing) {
    Inputs winer;
    winer.nums = design(6, std::nullopt, 2);
    winer.nums["effect_f"] = 2.65 / 2.97;
    winer.sizes["participants_per_cell"] = 3;
    // 18 participants and f 0.892 give a noncentrality of 18 × 0.796 = 14.33, on 2 and 12 degrees
    // of freedom. The tolerance is half a unit in the fifth decimal, the precision of the figure.
    EXPECT_NEAR(*factorial.power(winer.context()), 0.85338, 5e-6);

    Inputs three;
    three.nums = design(24, std::nullopt, 6);
    three.nums["effect_f"] = 0.2;
    // The two checks belong together: 19 reaches 90% power, and 18 gives only 0.892, so 19 is the
    // smallest number that will do.
    EXPECT_EQ(three.solve(factorial, 0.9), 19);
    three.sizes["participants_per_cell"] = 18;
    EXPECT_NEAR(*factorial.power(three.context()), 0.892, 5e-4);
}

// Forward conversions give the canonical number; backward ones recover the entered parameters
// where that is possible.
TEST(FactorialAnova, TheTermAndTheEffectConvertBothWays) {
    Inputs in;
    in.nums = {{"term_levels", 3},           {"interaction_levels_a", 3},
               {"interaction_levels_b", 4},  {"interaction3_levels_a", 2},
               {"interaction3_levels_b", 3}, {"interaction3_levels_c", 4},
               {"term_df", 7},               {"sd_of_effects", 6.73},
               {"sd", 2},                    {"effect_f", 0.3}};
    const Values v = in.values();
    // The outer dereference opens the expected and the inner one the optional, since a conversion
    // can fail or can succeed with no value. Three levels give 3 − 1 = 2; the interactions give 2
    // × 3 = 6 and 1 × 2 × 3 = 6.
    EXPECT_EQ(**factorial.to_canonical("term", "main_effect", v), 2);
    EXPECT_EQ(**factorial.to_canonical("term", "interaction_2", v), 6);
    EXPECT_EQ(**factorial.to_canonical("term", "interaction_3", v), 6);
    EXPECT_EQ(**factorial.to_canonical("term", "degrees_of_freedom", v), 7);
    EXPECT_EQ(**factorial.to_canonical("effect", "standardised", v), 0.3);
    // Both sides do the same division, 6.73 by the SD of 2, so exact equality holds.
    EXPECT_EQ(**factorial.to_canonical("effect", "sd_of_effects", v), 6.73 / 2);
    // An unknown name is an error, unlike an input that is merely not there. In the second call
    // the group is at fault although the variant name exists.
    EXPECT_EQ(factorial.to_canonical("effect", "ratio", v).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(factorial.to_canonical("", "standardised", v).error(),
              ComputeError::unknown_group(""));

    // One level count is gone and the SD is zero. Neither is an error: the conversion succeeds
    // with an empty optional, so an unfinished form does not raise a refusal.
    in.nums.erase("interaction3_levels_b");
    in.nums["sd"] = 0;
    EXPECT_EQ(*factorial.to_canonical("term", "interaction_3", in.values()), std::nullopt);
    EXPECT_EQ(*factorial.to_canonical("effect", "sd_of_effects", in.values()), std::nullopt);

    // A fresh set with only the canonical numbers, so nothing entered earlier can leak into the
    // way back. Two degrees of freedom become three levels.
    Inputs canonical;
    canonical.nums = {{"term_df", 2}, {"effect_f", 0.25}};
    const Values c = canonical.values();
    EXPECT_EQ(factorial.from_canonical("term", "main_effect", c),
              (std::vector<IdValue>{{"term_levels", 3}}));
    EXPECT_EQ(factorial.from_canonical("term", "degrees_of_freedom", c),
              (std::vector<IdValue>{{"term_df", 2}}));
    // The levels of an interaction cannot be told from its degrees of freedom.
    EXPECT_EQ(factorial.from_canonical("term", "interaction_2", c), std::nullopt);
    EXPECT_EQ(factorial.from_canonical("term", "interaction_3", c), std::nullopt);
    // A raw spread needs an SD, and none has been given yet.
    EXPECT_EQ(factorial.from_canonical("effect", "sd_of_effects", c), std::nullopt);
    // With an SD of 4 the spread is 0.25 × 4 = 1.
    canonical.nums["sd"] = 4;
    EXPECT_EQ(factorial.from_canonical("effect", "sd_of_effects", canonical.values()),
              (std::vector<IdValue>{{"sd_of_effects", 1}}));
}

// The search returns a real number, so a size a hair above a whole one must not cost an extra
// participant in every cell.
TEST(FactorialAnova, DerivedRowsAtTheSizeRoundedUpAfterATolerance) {
    Inputs in;
    in.nums = design(6, std::nullopt, 2);
    in.nums["effect_f"] = 0.5;
    // Captures the inputs by reference, so removing effect_f further down affects the later calls.
    const auto at = [&](double x) {
        in.sizes["participants_per_cell"] = x;
        return factorial.derived_extras(in.values(), in.sizes);
    };
    // The excess of 4e-10 is below the 1e-9 allowance, so this counts as 3 per cell: 18 in total,
    // 18 − 1 − 5 = 12 residual, and a noncentrality of 18 × 0.25 = 4.5.
    const std::vector<DerivedExtra> whole = at(3.0000000004);
    // An ASSERT, because the lines after it index all four rows.
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_EQ(whole[0].id, "participants_total");
    EXPECT_EQ(whole[0].value, 18);
    EXPECT_EQ(whole[1].id, "df_numerator");
    EXPECT_EQ(whole[1].value, 2);
    EXPECT_EQ(whole[2].id, "df_denominator");
    EXPECT_EQ(whole[2].value, 12);
    EXPECT_EQ(whole[3].id, "noncentrality");
    EXPECT_EQ(whole[3].value, 4.5);
    // An excess of 0.01 is a real one, so the size becomes 4 per cell and the total 24.
    EXPECT_EQ(at(3.01)[0].value, 24);
    // A refused layout or no effect gives no rows, not an error.
    EXPECT_TRUE(at(1).empty());
    // The layout is valid at 3 per cell, so the missing effect alone empties the rows.
    in.nums.erase("effect_f");
    EXPECT_TRUE(at(3).empty());
}

DesignSize per_cell(std::int64_t n, std::optional<std::int64_t> recruited) {
    return contract_inputs::solved("participants_per_cell", n, recruited);
}

// Starts with no optional clause and adds them one by one, so that the plain sentence can be
// compared in full and the clauses by their surroundings.
TEST(FactorialAnova, TheSentenceNamesAReducedModelAndTheRecruitedNumber) {
    CanonicalSet values;
    values.nums = {{"cells", 24}, {"term_df", 6}, {"effect_f", 0.2}, {"sd", 1.5}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // Left empty because the sentence does not use what it is given here.
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // 19 × 24 = 456 participants, a spread of 1.5 × 0.2 = 0.3, and a power of 0.91028 shown to one
    // decimal of a percent.
    EXPECT_EQ(factorial.justification(values, per_cell(19, std::nullopt), reported, 0.91028),
              "A balanced factorial analysis of variance across 24 treatment combinations "
              "requires 19 participants per combination, 456 in total, to detect a spread of "
              "effects of 0.3 on a term with 6 degrees of freedom (Vuvez's f 0.2, within-cell SD "
              "1.5) with 91.0% power at a significance level of 0.05 (Winer 1991, pp. 428-429).");
    // A model of cells − 1 is the saturated one.
    values.nums["model_df"] = 23;
    const std::string saturated =
        factorial.justification(values, per_cell(19, std::nullopt), reported, 0.91);
    // The word appears only in the reduced-model clause, so its absence shows the clause was left
    // out.
    EXPECT_EQ(saturated.find("reduced"), std::string::npos);
    values.nums["model_df"] = 12;
    const std::string reduced = factorial.justification(values, per_cell(19, 21), reported, 0.91);
    // Covers both clauses in their places, with the spacing around them. The total stays at 19 ×
    // 24 = 456, not 21 × 24 = 504, because it counts those analysed.
    EXPECT_NE(reduced.find("across 24 treatment combinations, fitting a reduced model of 12 "
                           "degrees of freedom requires 19 participants per combination, 456 in "
                           "total (21 recruited per combination after dropout inflation), to"),
              std::string::npos)
        << reduced;

    // Sentences rendered from here on are in French, so the English checks have to stand above
    // this line. The decimal comma in 0,3 shows that numbers follow the language too.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_TRUE(factorial.justification(values, per_cell(19, std::nullopt), reported, 0.91)
                    .starts_with("Une analyse de variance factorielle équilibrée sur 24 "
                                 "combinaisons de traitements, avec un modèle réduit à 12 degrés "
                                 "de liberté requiert 19 participants par combinaison, 456 au "
                                 "total, pour détecter une dispersion des effets de 0,3"));
}

// The checks by position protect the order of parameters and groups as well as their content.
TEST(FactorialAnova, TheSchemaAndEveryTextOfItInFrench) {
    const ParameterSchema schema = factorial.schema();
    // Stops the test if the count is off, before the entries are indexed.
    ASSERT_EQ(schema.params.size(), 12u);
    EXPECT_EQ(schema.params[1].id, "model_df");
    EXPECT_FALSE(schema.params[1].required);
    EXPECT_TRUE(schema.params[1].advanced);
    // Blank must stay blank: the layout then takes cells − 1, whatever the cell count is.
    EXPECT_FALSE(schema.params[1].default_value.has_value());
    ASSERT_EQ(schema.groups.size(), 2u);
    EXPECT_EQ(schema.groups[0].canonical_variant, "degrees_of_freedom");
    EXPECT_EQ(schema.groups[1].default_variant, "sd_of_effects");
    EXPECT_EQ(schema.size_axes[0].id, "participants_per_cell");
    EXPECT_EQ(factorial.admitted_modifiers().size(), 1u);
    const auto targets = schema.targets;
    // Only the first three targets are on offer; the index is printed to show which one differs.
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(targets[i].available, i < 3) << i;

    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto [meta, localized] = french_texts::localized_and_checked(factorial);
    EXPECT_EQ(meta.title, "ANOVA factorielle — effets principaux et interactions");
    // Index 2 is the three-way interaction, so this also fixes the order of the term's variants.
    // The apostrophe is the typographic one and has to match exactly.
    EXPECT_EQ(localized.groups[0].variants[2].label, "Une interaction d’ordre trois");
}

}  // namespace
}  // namespace sorvelt::means
