// The two matched case-control designs by the conditional score test through
// their contract: the power at the null and its symmetry in the log odds
// ratio, Lachin's first example (761 sets, information 0.084, 1522 subjects;
// 95 sets for a quantitative exposure), the refusals in their order, the
// derived rows, the sentence's clauses and plurals in English and French, the
// published examples and the French texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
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

// One object of each design for the whole file. first_example tells them apart by address, so the
// tests have to pass these objects and not others of the same class.
const MatchedCaseControlBinary binary;
const MatchedCaseControlQuantitative quantitative;

// Lachin's first example: OR 1.5, R² 0.2, one case and one control a set.
Inputs first_example(const Method& method) {
    // Neither level nor sidedness is entered; the tests that use these inputs rely on the
    // defaults, a level of 0.05 and a two-sided test.
    Inputs in;
    in.nums = {{"odds_ratio", 1.5},
               {"r_squared_covariates", 0.2},
               {"cases_per_set", 1},
               {"controls_per_set", 1}};
    if (&method == &binary)
        in.nums["exposure_prevalence"] = 0.3;
    else
        in.nums["sd_exposure"] = 1.3;
    // A size for the tests that ask for the power. Those that solve for the size look for another
    // number, such as 761.
    in.sizes = {{"matched_sets", 100}};
    return in;
}

TEST(MatchedLachin, IdentityAndSchema) {
    EXPECT_EQ(binary.id(), "epi-matched-case-control-binary");
    EXPECT_EQ(quantitative.id(), "epi-matched-case-control-quantitative");
    EXPECT_EQ(binary.metadata().synonyms.size(), 12u);
    EXPECT_EQ(quantitative.metadata().synonyms.back(), "dose");
    EXPECT_EQ(binary.effect_null(), EffectNull(1.0));
    const ParameterSchema s = quantitative.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is checked as well as the ids, since the lines below address cases_per_set as
    // parameter 3.
    EXPECT_EQ(ids, (std::vector<std::string>{"odds_ratio", "sd_exposure", "r_squared_covariates",
                                             "cases_per_set", "controls_per_set", "tails"}));
    EXPECT_EQ(s.params[3].param_type.name(), "integer");
    EXPECT_EQ(*s.params[3].param_type.bounds(), (Bounds{1.0, 50.0, false, false}));
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(1));
    // The unit follows from the probability dimension that the schema gives the prevalence.
    EXPECT_EQ(binary.schema().params[1].default_unit, "proportion");
    EXPECT_EQ(s.size_axes.at(0).id, "matched_sets");
    EXPECT_EQ(s.targets.size(), 6u);
    // The reason a target is not offered. Its middle part is the phrase that the schema hands to
    // the shared targets.
    EXPECT_EQ(*s.targets[3].reason,
              "No source on disk sizes the odds ratio of a matched case-control study to a "
              "confidence-interval width; the method offers the test's power and size.");
}

// At an odds ratio of 1 the log is 0 and the test rejects at its own level. Two-sided, the
// expected 0.05 needs both tails; one alone would give 0.025.
TEST(MatchedLachin, AnOddsRatioOfOneGivesTheLevelAndAReciprocalTheSamePower) {
    for (const Method* method :
         {static_cast<const Method*>(&binary), static_cast<const Method*>(&quantitative)}) {
        for (const char* tails : {"two_sided", "one_sided"}) {
            Inputs in = first_example(*method);
            in.choices = {{"tails", tails}};
            in.nums["odds_ratio"] = 1;
            EXPECT_NEAR(*method->power(in.context()), 0.05, 1e-15) << tails;
            // 0.5 and 2 have logs of −0.693 and +0.693, so the power must agree. It agrees
            // one-sided too, because a one-sided test looks in the direction of the odds ratio
            // entered.
            in.nums["odds_ratio"] = 0.5;
            const double below = *method->power(in.context());
            in.nums["odds_ratio"] = 2;
            EXPECT_NEAR(*method->power(in.context()), below, 1e-15) << tails;
            // Keeps the symmetry from being met trivially by a power that never leaves the level.
            EXPECT_GT(below, 0.05);
        }
    }
}

TEST(MatchedLachin, LachinsFirstExample) {
    Inputs in = first_example(binary);
    // By hand: (1.960 + 1.282)²/(ln 1.5)² ≈ 63.9, and 63.9/0.084 ≈ 760.8, which rounds up to 761.
    EXPECT_EQ(*in.solve(binary, 0.9), 761);
    const std::vector<DerivedExtra> rows =
        binary.derived_extras(in.values(), {{"matched_sets", 761}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "information_per_set");
    // The exposure's variance 0.3·0.7 = 0.21, times 1 − R² = 0.8, times 1·1/(1 + 1) = 0.5.
    EXPECT_NEAR(rows[0].value, 0.084, 1e-15);
    EXPECT_EQ(rows[1].id, "total_subjects");
    // 761 sets of two subjects.
    EXPECT_EQ(rows[1].value, 1522);
    // The same 63.9 divided by 1.3²·0.8·0.5 = 0.676 is about 94.5, hence 95.
    EXPECT_EQ(*first_example(quantitative).solve(quantitative, 0.9), 95);
}

TEST(MatchedLachin, RefusalsInTheirOrder) {
    struct Case {
        const char* param;
        double value;
        const char* refusal;
    };
    // Each row spoils one more input than the row below it, so each refusal
    // is the first one in the reading order.
    const std::vector<Case> cases = {
        {"odds_ratio", 0, "odds_ratio: an odds ratio must be positive"},
        {"exposure_prevalence", 1,
         "exposure_prevalence: the exposure prevalence must lie strictly between 0 and 1"},
        {"r_squared_covariates", 1,
         "r_squared_covariates: the exposure's R² on the other covariates must lie in [0, 1)"},
        {"cases_per_set", 0, "cases_per_set: a matched set holds at least one of each"},
        {"controls_per_set", 0, "controls_per_set: a matched set holds at least one of each"},
        {"matched_sets", 0.5, "matched_sets: at least one matched set is needed"},
    };
    Inputs in = first_example(binary);
    // The sidedness is read after every other input, so this bad choice stays in place for the
    // whole loop and must be outranked by each row.
    in.choices = {{"tails", "both"}};
    EXPECT_EQ(refusal_of(binary.power(in.context())),
              "tails: `both` is not one of the sidedness options");
    // Runs from the last row to the first and never repairs an input. By the final round
    // everything is spoiled, and the refusal must still name the odds ratio.
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
        if (std::string(it->param) == "matched_sets")
            in.sizes["matched_sets"] = it->value;
        else
            in.nums[it->param] = it->value;
        EXPECT_EQ(refusal_of(binary.power(in.context())), it->refusal);
    }
    // Then each missing input in turn, in the same order.
    Inputs partial;
    // R² is not in this list because its absence is no refusal; it reads as zero, which the end of
    // the test confirms.
    const std::vector<std::pair<const char*, double>> entered = {{"odds_ratio", 2},
                                                                 {"exposure_prevalence", 0.3},
                                                                 {"cases_per_set", 1},
                                                                 {"controls_per_set", 1}};
    // The refusal is checked before the value is filled in, so each round finds exactly the next
    // input missing.
    for (const auto& [id, value] : entered) {
        EXPECT_EQ(refusal_of(binary.power(partial.context())), std::string("missing ") + id);
        partial.nums[id] = value;
    }
    EXPECT_EQ(refusal_of(binary.power(partial.context())), "missing matched_sets");
    partial.sizes["matched_sets"] = 1;
    // With nothing left to refuse, the text is "power", which stands for a computed result. A
    // single set is enough.
    EXPECT_EQ(refusal_of(binary.power(partial.context())), "power");

    // Independent cases, unlike the table above. The last one gives the quantitative design a
    // prevalence of 0, which the binary design would refuse; a parameter of the other kind must
    // have no effect.
    const struct {
        const char* param;
        double value;
        const char* refusal;
    } quantitative_cases[] = {
        {"sd_exposure", 0, "sd_exposure: the exposure's standard deviation must be positive"},
        {"r_squared_covariates", -0.1,
         "r_squared_covariates: the exposure's R² on the other covariates must lie in [0, 1)"},
        {"exposure_prevalence", 0, "power"},
    };
    for (const auto& c : quantitative_cases) {
        // Fresh inputs for each row, so one spoiled value does not reach the next.
        Inputs q = first_example(quantitative);
        q.nums[c.param] = c.value;
        EXPECT_EQ(refusal_of(quantitative.power(q.context())), c.refusal) << c.param;
    }
    Inputs no_r2 = first_example(binary);
    no_r2.nums.erase("r_squared_covariates");
    Inputs zero_r2 = first_example(binary);
    zero_r2.nums["r_squared_covariates"] = 0;
    // Compared exactly, without tolerance, because a missing R² and an R² of 0 must lead to the
    // same computation.
    EXPECT_EQ(*binary.power(no_r2.context()), *binary.power(zero_r2.context()));
}

// Each derived row depends on its own inputs, and what cannot be computed is dropped without
// taking the others with it.
TEST(MatchedLachin, DerivedRowsLeaveOutWhatCannotBeComputed) {
    Inputs in = first_example(binary);
    // An invalid prevalence removes the information per set, while the subjects need only the
    // set's composition and the number of sets.
    in.nums["exposure_prevalence"] = 0;
    std::vector<DerivedExtra> rows = binary.derived_extras(in.values(), {{"matched_sets", 10}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "total_subjects");
    // Without a size the information remains, since it belongs to a single set.
    rows = binary.derived_extras(first_example(binary).values(), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "information_per_set");
    in = first_example(binary);
    // The number of controls enters both rows, so both disappear.
    in.nums.erase("controls_per_set");
    EXPECT_TRUE(binary.derived_extras(in.values(), {{"matched_sets", 10}}).empty());
}

TEST(MatchedLachin, SentencesWithTheirPlurals) {
    // The empty map serves as a selection without a sidedness, which the sentence words as
    // two-sided.
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    CanonicalSet values;
    values.nums = {{"odds_ratio", 1.5},           {"exposure_prevalence", 0.3},
                   {"r_squared_covariates", 0.2}, {"cases_per_set", 1},
                   {"controls_per_set", 1},       {"alpha", 0.05}};
    EXPECT_EQ(
        binary.justification(values, solved("matched_sets", 761), {Selection{none, none}, {}}, 0.9),
        "A matched case-control study of 761 matched sets — 1 case and 1 matched control "
        "in each, 1522 subjects in all — is required to detect an odds ratio of exposure "
        "of 1.5 — the odds that a case was exposed against the odds that a control was — "
        "assuming that 0.3 of the population is exposed, the exposure's R² on the other "
        "covariates in the model being 0.2, with 90.0% power at a two-sided significance "
        "level of 0.05, by the score test of the exposure's coefficient in a conditional "
        "logistic regression (Lachin 2008).");
    // Two of each make both plurals appear, and removing R² must remove its whole clause, comma
    // included.
    values.nums["cases_per_set"] = 2;
    values.nums["controls_per_set"] = 2;
    values.nums.erase("r_squared_covariates");
    // 10 sets are analysed and 12 recruited; the 40 subjects are 10·(2 + 2).
    const std::string plural = binary.justification(values, solved("matched_sets", 10, 12),
                                                    {Selection{none, one_sided}, {}}, 0.8);
    EXPECT_NE(plural.find("10 matched sets (12 recruited after dropout inflation) — 2 cases and "
                          "2 matched controls in each, 40 subjects in all"),
              std::string::npos)
        << plural;
    EXPECT_NE(plural.find("is exposed, with 80.0% power at a one-sided"), std::string::npos);
    // The two plurals are decided separately: two cases beside a single control. The empty size
    // gives the 0 sets.
    values.nums["controls_per_set"] = 1;
    EXPECT_NE(binary.justification(values, {}, {Selection{none, none}, {}}, 0.8)
                  .find("of 0 matched sets — 2 cases and 1 matched control in each, 0 subjects"),
              std::string::npos);

    CanonicalSet q;
    q.nums = {{"odds_ratio", 1.4},
              {"sd_exposure", 1},
              {"cases_per_set", 1},
              {"controls_per_set", 2},
              {"alpha", 0.05}};
    // The reported text "1.40" is quoted as entered, so it keeps its point and its zero in the
    // French sentence, while computed numbers such as 0,05 take a comma.
    const std::vector<AssumptionRow> rows = {reported_rows::row("odds_ratio", 1.4, "1.40")};
    // French holds until this object goes out of scope at the end of the test, so the checks of
    // English sentences have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        quantitative.justification(q, solved("matched_sets", 1119), {Selection{none, none}, rows},
                                   0.85),
        "Une étude cas-témoins appariée de 1\u202F119 groupes appariés — 1 malade et 2 "
        "témoins appariés dans chacun, 3\u202F357 sujets en tout — est nécessaire pour détecter un "
        "rapport de cotes de 1.40 par unité d’une exposition quantitative d’écart-type 1, "
        "avec une puissance de 85,0\u202F% à un seuil de signification bilatéral de 0,05, "
        "par le test du score du coefficient de l’exposition dans une régression logistique "
        "conditionnelle (Lachin 2008).");
    // The results from here on are not compared. These calls take the remaining texts through
    // French, here the one-sided wording and the recruited sets, so that the checks at the end
    // cover them.
    binary.justification(values, solved("matched_sets", 10, 12), {Selection{none, one_sided}, {}},
                         0.8);
    // Brings in the clause on the other covariates, which the sentences rendered in French so far
    // did not have.
    values.nums["r_squared_covariates"] = 0.1;
    binary.justification(values, {}, {Selection{none, none}, {}}, 0.8);
    // Refusals are texts too, so each message is provoked once; a prevalence of 2 gives the binary
    // design's own.
    Inputs bad = first_example(binary);
    bad.nums["exposure_prevalence"] = 2;
    binary.power(bad.context());
    // One spoiled input a round, because the first refusal hides those after it. Controls are not
    // in the list, as their message has the same words as that for the cases.
    for (const char* id : {"odds_ratio", "r_squared_covariates", "cases_per_set", "sd_exposure"}) {
        Inputs spoiled = first_example(quantitative);
        spoiled.nums[id] = -1;
        quantitative.power(spoiled.context());
    }
    Inputs few = first_example(binary);
    few.sizes["matched_sets"] = 0;
    binary.power(few.context());
    // Inputs that allow both derived rows, the information and the subjects.
    binary.derived_extras(first_example(binary).values(), {{"matched_sets", 3}});
    // These checks stay last, after the calls above have used their texts. The first covers the
    // prefix the two designs share, the others each design itself.
    french_texts::expect_no_missing_keys("methods.epidemiology.matched_lachin");
    french_texts::expect_no_missing_keys(binary);
    french_texts::expect_no_missing_keys(quantitative);
}

TEST(MatchedLachin, ThePublishedExamplesReproduce) {
    const std::vector<Fixture> own = binary.fixtures();
    // 12 rows with a size and a power each, 2 from the second PASS example and 2 from the
    // textbook. The fixed indices below depend on that order.
    ASSERT_EQ(own.size(), 28u);
    EXPECT_EQ(own[0].id, "pass-156-ex1-or1.5-mh1-size");
    EXPECT_EQ(own[0].source,
              "PASS 2026 chapter 156, Tests for the Odds Ratio in a Matched Case-Control Design "
              "with a Binary X, Example 1");
    EXPECT_EQ(own[0].description,
              "OR 1.5, P_E 0.3, R² 0.2, one case and 1 control(s) a set, two-sided 0.05, 90% "
              "power => 761 matched sets");
    EXPECT_EQ(own[1].description,
              "The same design at 761 sets => power 0.9 (four printed decimals)");
    // Index 24 is the first fixture after the 24 of the first example.
    EXPECT_EQ(own[24].source,
              "PASS 2026 chapter 156, Tests for the Odds Ratio in a Matched Case-Control Design "
              "with a Binary X, Example 2, validating Lachin (2011) p. 351");
    EXPECT_EQ(own[26].id, "lachin-2011-example-7.20-size");
    const std::vector<Fixture> q = quantitative.fixtures();
    // One more than the binary design: the 2008 paper adds two powers and a detectable odds ratio.
    ASSERT_EQ(q.size(), 29u);
    EXPECT_EQ(q[26].description,
              "EDIC: 125 cases, two time-matched controls each, odds ratio 1.39 per SD, "
              "two-sided 0.05 => power 0.85 (\"85 per cent\")");
    EXPECT_EQ(q[28].target, InferenceTarget::detectable_effect);
    // Beyond the texts, each example is computed and compared with its printed value; the counts
    // guard against examples that drop out.
    catalogue_checks::expect_examples_reproduced(binary.id(), 28);
    catalogue_checks::expect_examples_reproduced(quantitative.id(), 29);
}

// Runs each method's description and schema under French, independently of the sentences and
// refusals tested above.
TEST(MatchedLachin, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* method :
         {static_cast<const Method*>(&binary), static_cast<const Method*>(&quantitative)}) {
        const MethodMeta meta = french_texts::localized_and_checked(*method).meta;
        // Synonyms are translated as a list, so a French list with an entry too few or too many is
        // noticed here.
        EXPECT_EQ(meta.synonyms.size(), method->metadata().synonyms.size());
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
