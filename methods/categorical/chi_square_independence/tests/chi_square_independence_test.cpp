// The chi-square test of independence through its contract: the refusals in
// their order, w of two groups' distributions at the allocation's shares,
// the derived rows and their group split, the sentence, and the published
// examples' ids and descriptions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"
#include "methods/shared/tests/answer_text.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;
using call_inputs::Inputs;

const ChiSquareIndependence method;

// Frequencies in tenths, left unscaled so that the conversion has to normalise them: {2, 7, 1}
// becomes 0.2, 0.7, 0.1. No effect_size_w is set, since the tests derive it from the lists.
Inputs hypotension() {
    Inputs in;
    in.nums = {{"rows", 2}, {"columns", 3}};
    in.vectors = {{"probability_group_1", {2, 7, 1}}, {"probability_group_2", {2, 5, 3}}};
    return in;
}

// The result has two layers: the outer one holds a refusal, the inner one is empty when an input
// is absent. Tests that want the number therefore dereference twice.
std::expected<std::optional<double>, ComputeError> two_groups(const Inputs& in) {
    return method.to_canonical("effect", "two_groups", in.values());
}

// Each step repairs only the fault just reported and leaves later ones in place, so the answers
// pin the order of the checks: rows, columns and w present, w positive, the table's shape, then
// the size present and at least 1.
TEST(ChiSquareIndependence, RefusalsInTheirOrder) {
    Inputs in;
    EXPECT_EQ(answer(method.power(in.context())), "missing rows");
    // One row is already an invalid shape, yet the absent column count is reported first, because
    // presence is checked before values.
    in.nums["rows"] = 1;
    EXPECT_EQ(answer(method.power(in.context())), "missing columns");
    in.nums["columns"] = 3;
    EXPECT_EQ(answer(method.power(in.context())), "missing effect_size_w");
    in.nums["effect_size_w"] = 0;
    EXPECT_EQ(answer(method.power(in.context())),
              "effect_size_w: the effect size w must be positive: an independent table has "
              "nothing to detect");
    // The row count is still 1 here, so the shape is refused only once w has passed.
    in.nums["effect_size_w"] = 0.3;
    const char* shape = "rows: a contingency table has at least two rows and two columns";
    EXPECT_EQ(answer(method.power(in.context())), shape);
    in.nums["rows"] = 2;
    in.nums["columns"] = 1;
    EXPECT_EQ(answer(method.power(in.context())), shape);
    in.nums["columns"] = 2;
    EXPECT_EQ(answer(method.power(in.context())), "missing participants_total");
    in.sizes["participants_total"] = 0;
    EXPECT_EQ(answer(method.power(in.context())),
              "participants_total: at least one subject is required");
    // A 2 × 2 table has one degree of freedom.
    in.sizes["participants_total"] = 100;
    // The noncentrality is 100 · 0.3² = 9. On one degree of freedom that is a normal shifted by 3
    // against 1.96, so the power is about Φ(1.04) = 0.8508.
    EXPECT_NEAR(*method.power(in.context()), 1 - 0.1492, 1e-4);
}

TEST(ChiSquareIndependence, WOfTwoGroupsAtTheAllocationsShares) {
    Inputs in = hypotension();
    // With equal shares the pooled distribution is 0.2, 0.6, 0.2, and w² = ½ · ½ · (0.2²/0.6 +
    // 0.2²/0.2) = 0.0667. The first category is the same in both groups and adds nothing.
    EXPECT_NEAR(std::pow(**two_groups(in), 2), 0.0667, 5e-5);
    EXPECT_NEAR(**two_groups(in), 0.2582, 5e-5);
    // At a ratio of 2 group 1 holds a third of the sample.
    in.nums["allocation_ratio"] = 2;
    // Shares of 1/3 and 2/3 pool to 0.2, 0.5667, 0.2333, so w² = 2/9 · (0.04/0.5667 + 0.04/0.2333)
    // = 0.05378.
    EXPECT_NEAR(std::pow(**two_groups(in), 2), 0.05378, 5e-6);
    // The direct call takes lists that already sum to one and group 1's share, not the allocation
    // ratio: a ratio of 2 is a share of 1/3.
    const auto direct = chi_square_independence::two_group_w(std::vector{0.2, 0.7, 0.1},
                                                             std::vector{0.2, 0.5, 0.3}, 1.0 / 3);
    EXPECT_NEAR(*direct, **two_groups(in), 1e-15);
    // An entered w is used whatever the ratio.
    in.nums["effect_size_w"] = 0.31;
    EXPECT_EQ(*method.to_canonical("effect", "w", in.values()), 0.31);
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(answer(two_groups(in)), "allocation_ratio: the allocation ratio must be positive");
}

// Several faults are present at once, so that each answer shows which check comes first.
TEST(ChiSquareIndependence, TwoGroupsRefusalsInTheirOrder) {
    Inputs in = hypotension();
    in.nums["rows"] = 3;
    // Group 2's list is absent too, but the row count is judged before the lists are looked for.
    in.vectors.erase("probability_group_2");
    EXPECT_EQ(answer(two_groups(in)),
              "rows: two groups' distributions make a table of 2 rows, not 3; enter 2 rows, or "
              "enter w for a larger table");
    // Three rows with w entered are sized as usual.
    in.nums["effect_size_w"] = 0.3;
    in.sizes["participants_total"] = 100;
    EXPECT_TRUE(method.power(in.context()));
    in.nums["rows"] = 2;
    // An absent list is not a refusal: the conversion succeeds with an empty optional.
    EXPECT_EQ(*two_groups(in), std::nullopt);
    // Three faults together: a short list for group 2, an all-zero group 1 and a negative ratio.
    // They surface as group 1's sum, then the ratio, then the lengths.
    in.vectors["probability_group_2"] = {1, 2};
    in.vectors["probability_group_1"] = {0, 0, 0};
    in.nums["allocation_ratio"] = -1;
    EXPECT_EQ(answer(two_groups(in)), "probability_group_1: the category frequencies sum to zero");
    in.vectors["probability_group_1"] = {1, 1, 1};
    EXPECT_EQ(answer(two_groups(in)), "allocation_ratio: the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    EXPECT_EQ(answer(two_groups(in)),
              "probability_group_2: 2 probabilities were given for group 2 against 3 for group 1");
    // A category empty in both groups is named by its position; empty in one is fine.
    in.vectors["probability_group_1"] = {1, 0, 1, 0};
    // Category 2 is empty in group 1 only, so its pooled probability stays positive and it passes.
    // Category 4 is empty in both, which would put a zero in the denominator of w; the message
    // counts positions from 1.
    in.vectors["probability_group_2"] = {1, 1, 1, 0};
    EXPECT_EQ(answer(two_groups(in)),
              "probability_group_1: outcome category 4 has no probability in either group and "
              "cannot be a column of the table");
    in.vectors["probability_group_2"] = {1, 1, 1, 1};
    EXPECT_TRUE(two_groups(in));
    EXPECT_EQ(method.to_canonical("table", "w", in.values()).error(),
              ComputeError::unknown_group("table"));
    EXPECT_EQ(method.to_canonical("effect", "cells", in.values()).error(),
              ComputeError::unknown_variant("effect", "cells"));
}

TEST(ChiSquareIndependence, DerivedRowsSplitTheTotalRoundingHalvesAway) {
    Inputs in = hypotension();
    in.nums["effect_size_w"] = 0.2582;
    auto rows = method.derived_extras(in.values(), {{"participants_total", 145}});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "degrees_of_freedom");
    EXPECT_EQ(rows[0].value, 2);
    EXPECT_EQ(rows[1].id, "cramers_v");
    // V = w/√(min(2, 3) − 1) = w/1, so any table with two rows has V equal to w.
    EXPECT_DOUBLE_EQ(rows[1].value, 0.2582);
    EXPECT_EQ(rows[2].id, "chi_square_at_size");
    EXPECT_DOUBLE_EQ(rows[2].value, 145 * 0.2582 * 0.2582);
    EXPECT_EQ(rows[3].id, "participants_group_1");
    // Half of 145 is 72.5, which rounds to 73 for group 1; group 2 takes the remaining 72, so the
    // two still add up to the total.
    EXPECT_EQ(rows[3].value, 73);
    EXPECT_EQ(rows[4].id, "participants_group_2");
    EXPECT_EQ(rows[4].value, 72);
    in.nums["allocation_ratio"] = 2;
    // A fractional size is first raised to 145 whole subjects. A third of that is 48.33, giving 48
    // for group 1 and 97 for group 2; splitting 144 would have given 96.
    rows = method.derived_extras(in.values(), {{"participants_total", 144.2}});
    EXPECT_EQ(rows[3].value, 48);
    EXPECT_EQ(rows[4].value, 97);
    // A 3 × 2 table: V is w, and no group split.
    in.nums["rows"] = 3;
    in.nums["columns"] = 2;
    rows = method.derived_extras(in.values(), {{"participants_total", 100}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].value, 0.2582);
    // No V for a table of one column; nothing without the shape.
    in.nums["columns"] = 1;
    // With one column V would divide by √0, so its row is dropped. No size is passed either, which
    // leaves only the degrees of freedom, (3 − 1)(1 − 1) = 0.
    rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 0);
    in.nums.erase("rows");
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(ChiSquareIndependence, TheSentence) {
    Inputs in;
    in.nums = {{"rows", 3}, {"columns", 3}, {"effect_size_w", 0.1}, {"alpha", 0.05}};
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_total", 1194),
                             in.reported(), 0.80012),
        "A study comparing 3 groups on an outcome with 3 categories requires 1194 subjects in "
        "all for Pearson's chi-square test of independence on 4 degrees of freedom to have "
        "80.0% power at a significance level of 0.05 to detect an association of effect size "
        "w = 0.1 (Vuvez 1988, chapter 7; Ruda, Vodi, Vazu and Zodovazozo 2017, §6.2).");
    // The scope object sets the language for as long as it lives, so it needs a name, and the
    // English expectation has to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_total", 1194, 1327),
                             in.reported(), 0.80012),
        "Une étude comparant 3 groupes sur un critère à 3 catégories requiert 1\u202F194 "
        "sujets au total (1\u202F327 à recruter après majoration pour les sorties d’étude) "
        "pour que le test d’indépendance du chi-deux de Pearson à 4 degrés de liberté ait "
        "une puissance de 80,0\u202F% à un seuil de signification de 0,05 pour détecter une "
        "association de taille d’effet w = 0,1 (Vuvez 1988, chapitre 7\u202F; Ruda, Vodi, "
        "Vazu et Zodovazozo 2017, §6.2).");
}

// Positions are pinned as well as ids: 1 to 15 are the political-party powers, whose two ends are
// checked, and the 3 × 3 sizes start at 16. Inserting an example shifts the later indexes.
TEST(ChiSquareIndependence, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(all[0].id, "ruda-6-2-3-hypotension");
    EXPECT_EQ(all[0].expect_key, "participants_total");
    EXPECT_EQ(all[1].id, "pass-250-ex1-n20-a0.01");
    EXPECT_EQ(all[1].description,
              "The 3 x 2 political-party table, w 0.366213, N 20, alpha 0.01 => power 0.12127");
    EXPECT_EQ(all[15].id, "pass-250-ex1-n311-a0.1");
    EXPECT_EQ(all[15].description,
              "The 3 x 2 political-party table, w 0.366213, N 311, alpha 0.1 => power 1.00000");
    EXPECT_EQ(all[16].id, "pass-250-ex2-w0.1-p0.8");
    EXPECT_EQ(all[16].description,
              "A 3 x 3 table, w 0.1, alpha 0.05, power 0.8 => 1194 respondents");
    EXPECT_EQ(all[22].id, "pass-250-ex3-vuvez-w0.3");
    EXPECT_EQ(all[22].description,
              "Vuvez's sex-by-party table (2 df), N 140, alpha 0.01, w 0.3 => power 0.74841 "
              "(Vuvez's tables print 0.75)");
    EXPECT_EQ(all[23].id, "pass-250-ex3-vuvez-w0.4");
    for (const Fixture& f : all)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
}

}  // namespace
}  // namespace sorvelt::categorical
