// The matched case-control design with M controls a case through its
// contract: the cases' exposure at no effect and the level it gives, the
// worked design of ψ 2, p₀ 0.3, φ 0.2 (p₁, the marginal odds ratio, the
// informative sets and the powers at 100 cases with one and two controls),
// the cell check on the correlation, the refusals in their order, the
// derived rows, the sentence with its plurals and clauses in English and
// French, the published examples and the French texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;

// The tests share this one const instance and vary the Inputs they hand to it, so no test depends
// on what another has set.
const MatchedCaseControlDupont method;

// ψ 2, p₀ 0.3, φ 0.2, one control a case, 100 cases.
Inputs worked() {
    // Built afresh on each call, so a test can change or erase entries without touching the
    // others. The sidedness is left unset on purpose of the contract: power still computes, and
    // the unset choice gives the two-sided result.
    Inputs in;
    in.nums = {{"odds_ratio", 2},
               {"exposure_control", 0.3},
               {"correlation", 0.2},
               {"controls_per_case", 1}};
    in.sizes = {{"cases", 100}};
    return in;
}

TEST(MatchedDupont, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "epi-matched-case-control-dupont");
    EXPECT_EQ(method.effect_null(), EffectNull(1.0));
    // The order of the parameters is pinned as well as their names, since the lookups by index
    // below rely on it: 2 is the correlation and 3 the controls per case.
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"odds_ratio", "exposure_control", "correlation",
                                             "controls_per_case", "tails"}));
    // The two flags say which ends are open: −1 itself belongs to the range and 1 does not,
    // matching the interval [−1, 1) in the refusal.
    EXPECT_EQ(*s.params[2].param_type.bounds(), (Bounds{-1.0, 1.0, false, true}));
    EXPECT_EQ(s.params[3].param_type.name(), "integer");
    EXPECT_EQ(s.size_axes.at(0).id, "cases");
}

TEST(MatchedDupont, AnOddsRatioOfOneGivesTheControlsExposureAndTheLevel) {
    // With no effect the correlation of 0.2 must drop out and leave p₀. Doubles near 0.3 lie about
    // 5.6e-17 apart, so the tolerance allows a last-bit difference and no more.
    EXPECT_NEAR(matched_dupont::case_exposure(0.3, 0.2, 1), 0.3, 1e-16);
    for (const char* tails : {"two_sided", "one_sided"}) {
        Inputs in = worked();
        in.nums["odds_ratio"] = 1;
        // With ψ at 1 the power is the chance of a false rejection, so it must equal the level of
        // 0.05 whichever sidedness is chosen. Four controls a case instead of one exercise the sum
        // over several set counts as well.
        in.nums["controls_per_case"] = 4;
        in.choices = {{"tails", tails}};
        EXPECT_NEAR(*method.power(in.context()), 0.05, 1e-15) << tails;
    }
}

TEST(MatchedDupont, TheWorkedDesign) {
    Inputs in = worked();
    // No sizes are passed, so the total of subjects cannot be formed and three rows come back
    // instead of four.
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "exposure_case");
    // The three values check one another. With p₁ = 0.42667 the covariance term is
    // 0.2·√(0.42667·0.57333·0.3·0.7) = 0.04533, so a pair has only its case exposed with
    // probability 0.29867 − 0.04533 = 0.25334, and only its control with 0.17200 − 0.04533 =
    // 0.12667. Their ratio is the conditional odds ratio 2, and their sum is the 0.38001 of
    // informative sets.
    EXPECT_NEAR(rows[0].value, 0.42667, 5e-6);
    EXPECT_EQ(rows[1].id, "marginal_odds_ratio");
    // The marginal odds ratio ignores the matching: (0.42667/0.57333) / (0.3/0.7) = 1.7365, nearer
    // to one than the conditional 2.
    EXPECT_NEAR(rows[1].value, 1.7365, 5e-5);
    EXPECT_EQ(rows[2].id, "informative_sets");
    EXPECT_NEAR(rows[2].value, 0.38001, 5e-6);
    EXPECT_NEAR(*method.power(in.context()), 0.54008, 5e-6);
    // A second control for each of the same 100 cases raises the power from 0.54 to 0.70. The
    // count is then put back to one, because the size of 180 below belongs to the one-to-one
    // design.
    in.nums["controls_per_case"] = 2;
    EXPECT_NEAR(*method.power(in.context()), 0.70183, 5e-6);
    in.nums["controls_per_case"] = 1;
    EXPECT_EQ(*in.solve(method, 0.8), 180);
}

TEST(MatchedDupont, TheCorrelationMustLeaveEveryCellPossible) {
    Inputs in = worked();
    // −1 lies inside the allowed range, so it is the cell check that must stop it. At these inputs
    // p₁ would be about 0.632, and the probability of both members being exposed 0.632·0.3 −
    // 0.221, about −0.03.
    in.nums["correlation"] = -1;
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "correlation: at a control exposure of 0.3 and an odds ratio of 2, a correlation of "
              "\u22121 leaves a pair's cell probabilities at or below zero; the correlation must be "
              "small enough for every combination of exposures to be possible");
    // Derived rows carry no refusal: where the cells are impossible the list is simply empty, even
    // though a number of cases is given.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"cases", 10}}).empty());
    in.nums["correlation"] = 0.9;
    // The text "power" is what refusal_of gives when a power was computed, so this line asserts
    // that a strong positive correlation is accepted.
    EXPECT_EQ(refusal_of(method.power(in.context())), "power");
    // The open end of the range is refused by the range check, with a different message from that
    // of the cell check.
    in.nums["correlation"] = 1;
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "correlation: the within-set correlation of exposure must lie in [−1, 1)");
}

TEST(MatchedDupont, RefusalsInTheirOrder) {
    struct Case {
        const char* param;
        double value;
        const char* refusal;
    };
    // From the last check to the first, each row spoiling one more input.
    const std::vector<Case> cases = {
        {"cases", 0.5, "cases: at least one case is needed"},
        {"controls_per_case", 51, "controls_per_case: between one and 50 controls a case"},
        {"correlation", 1,
         "correlation: the within-set correlation of exposure must lie in [−1, 1)"},
        {"exposure_control", 0,
         "exposure_control: the controls' exposure probability must lie strictly between 0 and 1"},
        {"odds_ratio", 0, "odds_ratio: an odds ratio must be positive"},
    };
    // The spoiled inputs pile up and are not reset between steps. Each new message therefore shows
    // that its check runs ahead of those for the inputs already spoiled; resetting them would
    // leave the order untested.
    Inputs in = worked();
    in.choices = {{"tails", "left"}};
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "tails: `left` is not one of the sidedness options");
    in.nums["correlation"] = -1;
    // The first 34 characters end at "exposure", enough to tell the cell refusal from the range
    // refusal on the same parameter. It appears while the sidedness is still invalid, so the cells
    // are checked before the tails.
    EXPECT_EQ(refusal_of(method.power(in.context())).substr(0, 34),
              "correlation: at a control exposure");
    // The correlation is made valid again so that the loop starts with the sidedness as the one
    // bad input.
    in.nums["correlation"] = 0.2;
    for (const Case& c : cases) {
        // The number of cases is a size and the other entries are numeric parameters, so they go
        // into different maps.
        if (std::string(c.param) == "cases")
            in.sizes["cases"] = c.value;
        else
            in.nums[c.param] = c.value;
        EXPECT_EQ(refusal_of(method.power(in.context())), c.refusal);
    }
    // The loop tried 51 controls, above the range; a fresh set of inputs tries a value below it,
    // with nothing else spoiled.
    Inputs half = worked();
    half.nums["controls_per_case"] = 0.5;
    EXPECT_EQ(refusal_of(method.power(half.context())),
              "controls_per_case: between one and 50 controls a case");
    // Both limits are inclusive: one case with 50 controls still gives a power.
    half.sizes["cases"] = 1;
    half.nums["controls_per_case"] = 50;
    EXPECT_EQ(refusal_of(method.power(half.context())), "power");
    EXPECT_EQ(refusal_of(matched_dupont::need_size({})), "missing cases");
    Inputs partial;
    const std::vector<std::pair<const char*, double>> entered = {{"odds_ratio", 2},
                                                                 {"exposure_control", 0.3},
                                                                 {"correlation", 0.2},
                                                                 {"controls_per_case", 1}};
    // The refusal is read before the value is added, so each pass names the first input still
    // absent. After all four, the missing size is reported.
    for (const auto& [id, value] : entered) {
        EXPECT_EQ(refusal_of(method.power(partial.context())), std::string("missing ") + id);
        partial.nums[id] = value;
    }
    EXPECT_EQ(refusal_of(method.power(partial.context())), "missing cases");
}

TEST(MatchedDupont, DerivedRows) {
    Inputs in = worked();
    in.nums["controls_per_case"] = 3;
    // A fractional size is rounded up to whole cases before the total is taken: 49.5 becomes 50,
    // and 50·(1 + 3) = 200.
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {{"cases", 49.5}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].id, "total_subjects");
    EXPECT_EQ(rows[3].value, 200);
    // Without any one of these four inputs no row is given, not even those that would not need it.
    for (const char* id : {"odds_ratio", "exposure_control", "correlation", "controls_per_case"}) {
        Inputs missing = worked();
        missing.nums.erase(id);
        EXPECT_TRUE(method.derived_extras(missing.values(), {{"cases", 10}}).empty()) << id;
    }
}

TEST(MatchedDupont, Sentences) {
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    CanonicalSet values;
    values.nums = {{"odds_ratio", 2},
                   {"exposure_control", 0.3},
                   {"correlation", 0.2},
                   {"controls_per_case", 1},
                   {"alpha", 0.05}};
    // The cases' exposure reaches the sentence as a reported row, not through the values, and is
    // printed to six significant digits: 0.4266666 reads 0.426667.
    const std::vector<AssumptionRow> rows = {reported_rows::row("exposure_case", 0.4266666)};
    EXPECT_EQ(
        method.justification(values, solved("cases", 180), {Selection{none, none}, rows}, 0.8),
        "A matched case-control study of 180 cases, each matched to 1 control — 360 "
        "subjects in all — is required to detect a conditional odds ratio of 2 for the "
        "exposure, with 80.0% power at a two-sided significance level of 0.05, by the "
        "conditional test of two correlated proportions (McNemar's test generalised to "
        "several controls a case), assuming that 0.3 of sampled controls are exposed, so "
        "that 0.426667 of the cases are expected to be exposed and a correlation of "
        "exposure within a matched set of 0.2 (Dupont 1988).");
    values.nums["controls_per_case"] = 3;
    // 108 is the number needed and 120 the number recruited. The total of 432 is 108·4, so it
    // counts the needed cases and not the recruits. With no assumption rows, the clause on the
    // cases' exposure must vanish and leave the sentence whole.
    const std::string three = method.justification(values, solved("cases", 108, 120),
                                                   {Selection{none, one_sided}, {}}, 0.8);
    EXPECT_NE(three.find("108 cases (120 recruited after dropout inflation), each matched to 3 "
                         "controls — 432 subjects in all"),
              std::string::npos)
        << three;
    EXPECT_NE(three.find("one-sided"), std::string::npos);
    EXPECT_NE(three.find("are exposed and a correlation"), std::string::npos);
    // An empty design size must still give a readable sentence, with zero cases and zero subjects.
    EXPECT_NE(method.justification(values, {}, {Selection{none, none}, {}}, 0.8)
                  .find("of 0 cases, each matched to 3 controls — 0 subjects"),
              std::string::npos);

    // The language holds as long as this object lives, so everything from here to the end of the
    // test is rendered in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        method.justification(values, solved("cases", 108), {Selection{none, none}, rows}, 0.8),
        "Une étude cas-témoins appariée de 108 cas, chacun apparié à 3 témoins — 432 sujets "
        "en tout — est nécessaire pour détecter un rapport de cotes conditionnel de 2 pour "
        "l’exposition, avec une puissance de 80,0\u202F% à un seuil de signification "
        "bilatéral de 0,05, par le test conditionnel de deux proportions corrélées (test de "
        "McNemar généralisé à plusieurs témoins par cas), en supposant qu’une part 0,3 des "
        "témoins échantillonnés est exposée, si bien qu’une part 0,426667 des cas devrait "
        "être exposée et une corrélation de l’exposition au sein d’un groupe apparié de 0,2 "
        "(Dupont 1988).");
    // The results from here on are dropped. The calls are made to render the remaining French
    // texts, the dropout and one-sided clauses, the refusals and the derived labels, before the
    // closing check for missing keys.
    method.justification(values, solved("cases", 108, 120), {Selection{none, one_sided}, {}}, 0.8);
    for (const char* id : {"odds_ratio", "exposure_control", "correlation", "controls_per_case"}) {
        Inputs spoiled = worked();
        // −2 is outside the range of all four parameters, so one value draws the range refusal of
        // each.
        spoiled.nums[id] = -2;
        method.power(spoiled.context());
    }
    Inputs cells = worked();
    cells.nums["correlation"] = -1;
    method.power(cells.context());
    Inputs few = worked();
    few.sizes["cases"] = 0;
    method.power(few.context());
    method.derived_extras(worked().values(), {{"cases", 10}});
    french_texts::expect_no_missing_keys(method);
}

TEST(MatchedDupont, ThePublishedExamplesReproduce) {
    const std::vector<Fixture> own = method.fixtures();
    // The count and a few entries by position are pinned, so adding, removing or reordering
    // examples means updating these indices and the 39 passed to the catalogue check.
    ASSERT_EQ(own.size(), 39u);
    EXPECT_EQ(own[0].id, "pass-155-ex1-or1.5-n25");
    EXPECT_EQ(own[0].description,
              "p₀ 0.6, φ 0.2, one control a case, OR 1.5 at 25 cases, two-sided 0.05 => power "
              "0.08863");
    EXPECT_EQ(own[15].id, "pass-155-ex2-or1.5-m1");
    EXPECT_EQ(own[15].description,
              "p₀ 0.3, φ 0.2, 1 control(s) a case, OR 1.5, two-sided 0.05, 80% power => 539 "
              "cases");
    EXPECT_EQ(own[36].source,
              "PASS 2026 chapter 155, Tests for Two Correlated Proportions in a Matched "
              "Case-Control Design, Example 3, validating Dupont (1988) p. 1164");
    EXPECT_EQ(own[38].tolerance, 1);
    catalogue_checks::expect_examples_reproduced(method.id(), 39);
    // Schlesselman's design gives 187 cases against the printed 186.
    Inputs pairs;
    // With a correlation of 0 the members of a pair are independent and p₁ reduces to ψp₀ / (1 +
    // p₀(ψ − 1)) = 0.6/1.3, about 0.4615.
    pairs.nums = {
        {"odds_ratio", 2}, {"exposure_control", 0.3}, {"correlation", 0}, {"controls_per_case", 1}};
    EXPECT_EQ(*pairs.solve(method, 0.9), 187);
}

TEST(MatchedDupont, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // The translated synonyms must match in number those the method itself returns, so an entry
    // lost or added in the checked copy fails here.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
