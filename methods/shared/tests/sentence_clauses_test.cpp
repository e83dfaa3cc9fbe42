/*
 * Compares whole rendered clauses about group sizes with literal English and French texts, so that
 * a change in wording, spacing or rounding shows up as a failure. Counts go in as an analysed
 * number, an optional recruited number and an allocation ratio, from which the helpers derive the
 * second arm and the totals. A French scope lasts to the end of the test that opens it, so English
 * expectations come before it. The last test works in two steps: arms::clause gathers the counts
 * and arms::clause_under words them under a method's key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/values/design_size.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt {
namespace {

using sentence::Per;

TEST(SentenceClauses, PublishedExamples) {
    EXPECT_EQ(sentence::arms_clause(64, std::nullopt, 1), "64 participants per arm (128 in all)");
    // Both totals are derived from the per-arm counts: 2 × 64 = 128 analysed and 2 × 71 = 142
    // recruited.
    EXPECT_EQ(sentence::arms_clause(64, 71, 1),
              "64 participants per arm (128 in all; 71 per arm and 142 in all recruited after "
              "dropout inflation)");
    EXPECT_EQ(sentence::arms_clause(50, std::nullopt, 2),
              "50 participants in the control arm and 100 in the treatment arm (150 in all)");
    // Both arms inflated for dropout: the treatment arm's recruited number
    // and the total to recruit are stated beside the control arm's, so that
    // the analysed total of 150 is not read as the number to recruit.
    EXPECT_EQ(sentence::arms_clause(50, 56, 2),
              "50 participants in the control arm and 100 in the treatment arm (150 in all; 56 in "
              "the control arm and 112 in the treatment arm recruited after dropout inflation, "
              "168 in all)");
    // The pair is the recruited count per unit, then the recruited total. Both are printed as
    // given, so the caller must have worked out the total.
    EXPECT_EQ(sentence::note("40", std::pair<std::int64_t, std::int64_t>{44, 88}, Per::cluster),
              " (40 in all; 44 per cluster and 88 in all recruited after dropout inflation)");
    // The last argument chooses the noun: true gives "control group", false "control arm".
    EXPECT_EQ(sentence::in_all_control(300, 330, true),
              " (300 in all; 330 recruited in the control group after dropout inflation)");
}

TEST(SentenceClauses, EveryMessageOfTheParenthesis) {
    // 33 is three times 11, so these cases would fail if the total were taken to be twice the
    // count per unit.
    const std::pair<std::int64_t, std::int64_t> recruited{11, 33};
    // The texts are rendered while this table is being filled, not in the loop, so the language in
    // force here is the one that counts. A total passed as text, such as "1,024", keeps its own
    // grouping.
    const std::pair<std::string, std::string> cases[] = {
        {sentence::total_only("1,024"), " (1,024 in all)"},
        {sentence::note("30", std::nullopt, Per::site), " (30 in all)"},
        {sentence::note("30", recruited, Per::arm),
         " (30 in all; 11 per arm and 33 in all recruited after dropout inflation)"},
        {sentence::note("30", recruited, Per::group),
         " (30 in all; 11 per group and 33 in all recruited after dropout inflation)"},
        {sentence::note("30", recruited, Per::sequence),
         " (30 in all; 11 per sequence and 33 in all recruited after dropout inflation)"},
        {sentence::note("30", recruited, Per::site),
         " (30 in all; 11 per site and 33 in all recruited after dropout inflation)"},
        {sentence::in_all_first(120, std::nullopt), " (120 in all)"},
        {sentence::in_all_first(-5, std::nullopt), " (-5 in all)"},
        {sentence::in_all_first(120, 130),
         " (120 in all; 130 recruited in group 1 after dropout inflation)"},
        {sentence::in_all_control(120, std::nullopt, false), " (120 in all)"},
        {sentence::in_all_control(120, 130, false),
         " (120 in all; 130 recruited in the control arm after dropout inflation)"},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

// A ratio within rounding error of 1 takes the equal form, but 1.000001 does not: 50 × 1.000001 =
// 50.00005 rounds up to 51. The rounding must still forgive the tiny excess of 1.1 × 50, which has
// to stay 55 and not become 56. A ratio that is NaN or infinite falls back to the equal form, so
// no such value reaches the sentence.
TEST(SentenceClauses, EqualOrUnequalArms) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<std::string, std::string> cases[] = {
        {sentence::arms_clause(50, std::nullopt, 1 + 1e-13), "50 participants per arm (100 in all)"},
        {sentence::arms_clause(50, std::nullopt, 1.000001),
         "50 participants in the control arm and 51 in the treatment arm (101 in all)"},
        // 1.1·50 lies a hair above 55 in floating point.
        {sentence::arms_clause(50, std::nullopt, 1.1),
         "50 participants in the control arm and 55 in the treatment arm (105 in all)"},
        {sentence::arms_clause(11, std::nullopt, 1.5),
         "11 participants in the control arm and 17 in the treatment arm (28 in all)"},
        {sentence::arms_clause(40, std::nullopt, 0.5),
         "40 participants in the control arm and 20 in the treatment arm (60 in all)"},
        {sentence::arms_clause(50, std::nullopt, nan), "50 participants per arm (100 in all)"},
        {sentence::arms_clause(50, std::nullopt, inf), "50 participants per arm (100 in all)"},
        {sentence::arms_clause(50, 60, -inf),
         "50 participants per arm (100 in all; 60 per arm and 120 in all recruited after dropout "
         "inflation)"},
        {sentence::arms_clause(0, std::nullopt, 1), "0 participants per arm (0 in all)"},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

// French groups thousands with the narrow no-break space U+202F and puts the same space before a
// semicolon. It is written as an escape because it can't be told from an ordinary space on screen.
TEST(SentenceClauses, FrenchNumbersForIntegersAndTotalsAlike) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The doubled count of the equal form comes as digits: grouped as the
    // counts beside it.
    EXPECT_EQ(sentence::arms_clause(1234, 1400, 1),
              "1\u202F234 participants par bras (2\u202F468 au total\u202F; 1\u202F400 par "
              "bras et 2\u202F800 au total à "
              "recruter après majoration pour les sorties d’étude)");
    EXPECT_EQ(sentence::arms_clause(1000, std::nullopt, 2),
              "1\u202F000 participants dans le bras contrôle et 2\u202F000 dans le bras traité "
              "(3\u202F000 au total)");
    EXPECT_EQ(sentence::in_all_control(3000, 3300, false),
              " (3\u202F000 au total\u202F; 3\u202F300 à recruter dans le bras contrôle après "
              "majoration pour les "
              "sorties d’étude)");
    // Without a recruited number the total's digits are grouped too, and a
    // total already in French form goes in as it stands.
    EXPECT_EQ(sentence::in_all_first(3000, std::nullopt), " (3\u202F000 au total)");
    // A comma is a decimal mark here, so text such as "12,5" must not be read as digits to group.
    EXPECT_EQ(sentence::total_only("12,5"), " (12,5 au total)");
    EXPECT_EQ(sentence::total_only("1\u202F234"), " (1\u202F234 au total)");
}

// The clauses rendered under the calling method's own keys: its prefix picks
// the method's French text.
TEST(SentenceClauses, UnderAMethodsOwnKeys) {
    // Without a recruited number the clause is empty, with no leading space either, so a sentence
    // can append it without a check.
    EXPECT_EQ(sentence::recruited_under("kernel.means-one-sample", std::nullopt), "");
    EXPECT_EQ(sentence::recruited_under("kernel.means-one-sample", 77),
              " (77 recruited after dropout inflation)");
    // The wording under this key differs from the shared clause: "on the control arm" where the
    // shared one says "in". The expected texts can therefore match only if the method's own
    // wording is found.
    const std::string z = "kernel.proportions-two-sample-z";
    EXPECT_EQ(arms::clause_under(z, arms::clause(70, std::nullopt, 1)),
              "70 participants per arm (140 in all)");
    EXPECT_EQ(arms::clause_under(z, arms::clause(70, 78, 1)),
              "70 participants per arm (140 in all; 78 per arm and 156 in all recruited after "
              "dropout inflation)");
    // Both arms inflated for dropout: each arm's recruited number and their
    // total, the analysed total first.
    EXPECT_EQ(arms::clause_under(z, arms::clause(50, 56, 2)),
              "50 participants on the control arm and 100 on the treatment arm (150 in all; 56 in "
              "the control arm and 112 in the treatment arm recruited after dropout inflation, "
              "168 in all)");
    // 1.1·50 lies a hair above 55 in floating point.
    EXPECT_EQ(arms::clause_under(z, arms::clause(50, std::nullopt, 1.1)),
              "50 participants on the control arm and 55 on the treatment arm (105 in all)");
    // From a solved size: the per-arm axis's analysed and recruited counts, the
    // other axes passed over.
    const DesignSize size{{{"participants_total", SizeStage::analysed, 999, 999.0, true},
                           {"participants_per_arm", SizeStage::analysed, 70, 69.4, true},
                           {"participants_per_arm", SizeStage::recruited, 78, 77.2, true}}};
    // Must equal the clause built from 70 and 78 directly. Taking the first entry would give 999,
    // and taking the unrounded sizes would give 69.4 and 77.2.
    EXPECT_EQ(arms::clause_under(z, arms::clause(size, 1)),
              arms::clause_under(z, arms::clause(70, 78, 1)));
    // A size without entries counts as zero participants and is not refused.
    EXPECT_EQ(arms::clause_under(z, arms::clause(DesignSize{}, 1)),
              "0 participants per arm (0 in all)");

    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(sentence::recruited_under("kernel.means-one-sample", 1200),
              " (1\u202F200 à recruter après majoration pour les sorties d’étude)");
    EXPECT_EQ(arms::clause_under(z, arms::clause(50, 56, 2)),
              "50 participants dans le bras contrôle et 100 dans le bras traité (150 au "
              "total\u202F; 56 dans le bras contrôle et 112 dans le bras traité à recruter après "
              "majoration pour les sorties d’étude, 168 au total)");
}

}  // namespace
}  // namespace sorvelt
