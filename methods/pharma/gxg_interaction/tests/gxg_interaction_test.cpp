// The gene-gene interaction method through its contract and the catalogue:
// the published examples and their tolerances, Gauderman's four designs at
// one cell, the refusals in their reading order, the conversions of each
// locus's frequency, the warning, the derived rows and the sentence in
// English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const instance serves the whole file, so the tests can only call const methods on it and
// pass no state to each other through it.
const GxgInteraction method;
constexpr std::string_view id = "pharma-gxg-interaction";
constexpr double inf = std::numeric_limits<double>::infinity();

// Gauderman's Table 1 (GSTM1 × GSTT1): both recessive, Pr(G=1) 0.4,
// Pr(H=1) 0.25, R_g = R_h = 1, R_gh 3, K_p 1e-4.
Inputs table_one_cell(std::string_view design, double units = 100) {
    Inputs in;
    // The table gives shares of susceptible people, whereas the method takes allele frequencies.
    // For a recessive locus the share is q², so the square root recovers q: √0.4 ≈ 0.632 for the
    // first locus and √0.25 = 0.5 for the second.
    in.nums = {{"first_risk_allele_frequency", std::sqrt(0.4)},
               {"second_risk_allele_frequency", std::sqrt(0.25)},
               {"first_odds_ratio", 1},
               {"second_odds_ratio", 1},
               {"interaction_odds_ratio", 3},
               {"disease_prevalence", 0.0001}};
    in.choices = {{"design", std::string(design)},
                  {"first_inheritance", "recessive"},
                  {"second_inheritance", "recessive"}};
    // The default of 100 units is an acceptable size, so a test that spoils one other input sees
    // the refusal for that input and not one about the size.
    in.sizes = {{"sampling_units", units}};
    return in;
}

TEST(GxgInteraction, EveryPublishedExampleReproduces) {
    catalogue_checks::expect_examples_reproduced(id, 126);
}

// Pins the tolerance of four fixtures, looked up by id, and ties the wording of each description
// to it, so that a changed tolerance cannot leave its explanation behind.
TEST(GxgInteraction, TheExamplesTolerancesFollowTheRareDiseaseLimit) {
    struct Case {
        std::string id;
        double tolerance;
    };
    // The vector is kept in a local because the iterator found in the loop points into it; the
    // end() it is compared with must come from the same vector.
    const std::vector<Fixture> fixtures = method.fixtures();
    for (const Case& c :
         {Case{"gauderman-aje-table-2-pg0.01-ph0.01-dominant-dominant-case-control", 40},
          Case{"gauderman-aje-table-2-pg0.01-ph0.01-dominant-dominant-case-only", 2},
          Case{"gauderman-aje-table-1-gstm1-gstt1-rgh1.5-case-sibling", 3},
          Case{"gauderman-aje-table-1-gstm1-gstt1-rgh1.5-case-parent", 1}}) {
        const auto found = std::ranges::find(fixtures, c.id, &Fixture::id);
        // This has to be an ASSERT: a renamed fixture would leave the iterator at the end, and the
        // lines below dereference it.
        ASSERT_NE(found, fixtures.end()) << c.id;
        EXPECT_EQ(found->tolerance, c.tolerance) << c.id;
        // The comparison works in both directions: tolerances 40 and 3 need the description to end
        // with this phrase, while 2 and 1 need it to be absent.
        EXPECT_EQ(found->description.ends_with("tolerance one unit and 0.05%)"), c.tolerance > 2)
            << c.id;
    }
}

// The same genetic model is solved under each design, then the units are turned into people. A
// pair counts two, a trio three and a lone case one: 270 pairs are 540 people, 319 are 638, 146
// trios are 438 and 116 cases stay 116.
TEST(GxgInteraction, GaudermansFourDesignsAtOneCell) {
    struct Case {
        std::string_view design;
        std::int64_t units;
        double people;
    };
    for (const Case& c : {Case{"case_control", 270, 540}, Case{"case_sibling", 319, 638},
                          Case{"case_parent", 146, 438}, Case{"case_only", 116, 116}}) {
        Inputs in = table_one_cell(c.design);
        const auto solved = in.solve(method, 0.8);
        ASSERT_TRUE(solved) << c.design;
        // The solved size may differ by one unit from the tabulated one, in either direction.
        EXPECT_LE(std::abs(*solved - c.units), 1) << c.design << " " << *solved;
        // The tabulated count replaces the solved one before the rows are derived. The number of
        // people can then be compared exactly even when the solver landed one unit away.
        in.sizes["sampling_units"] = static_cast<double>(c.units);
        const auto rows = method.derived_extras(in.values(), in.sizes);
        // The rows are read by position below, so their number is asserted first.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].id, "noncentrality_per_unit");
        EXPECT_EQ(rows[1].value, c.people) << c.design;
    }
}

// Each case starts from an accepted cell, changes it and expects the exact text of the first
// refusal. The cases that spoil two inputs at once are the ones that prove the order; the others
// only prove the message.
TEST(GxgInteraction, RefusalsInTheirReadingOrder) {
    struct Case {
        std::string name;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string odds = "an odds ratio must be positive and finite";
    const std::string probability =
        "a frequency, a prevalence or a proportion must lie strictly between 0 and 1";
    const std::vector<Case> cases = {
        {"first mode",
         [](Inputs& in) {
             // Both modes are unreadable here, and the expected message names the first locus,
             // which shows that it is read before the second.
             in.choices["first_inheritance"] = "additive";
             in.choices["second_inheritance"] = "codominant";
         },
         "first_inheritance: `additive` is not one of the modes of inheritance"},
        {"second mode", [](Inputs& in) { in.choices["second_inheritance"] = "codominant"; },
         "second_inheritance: `codominant` is not one of the modes of inheritance"},
        {"design", [](Inputs& in) { in.choices["design"] = "trio"; },
         "design: `trio` is not one of this method's designs"},
        {"half a unit", [](Inputs& in) { in.sizes["sampling_units"] = 0.5; },
         "sampling_units: at least one sampling unit is needed"},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing sampling_units"},
        {"interaction 0", [](Inputs& in) { in.nums["interaction_odds_ratio"] = 0; },
         "interaction_odds_ratio: " + odds},
        {"first -1", [](Inputs& in) { in.nums["first_odds_ratio"] = -1; },
         "first_odds_ratio: " + odds},
        {"second infinite", [](Inputs& in) { in.nums["second_odds_ratio"] = inf; },
         "second_odds_ratio: " + odds},
        {"prevalence 1", [](Inputs& in) { in.nums["disease_prevalence"] = 1; },
         "disease_prevalence: " + probability},
        {"prevalence 0", [](Inputs& in) { in.nums["disease_prevalence"] = 0; },
         "disease_prevalence: " + probability},
        {"frequencies before odds ratios",
         [](Inputs& in) {
             // A frequency of 1 and an odds ratio of 0 are both out of range. The refusal must
             // name the frequency although the odds ratio belongs to the first locus, so both
             // frequencies are read before the odds ratios.
             in.nums["second_risk_allele_frequency"] = 1;
             in.nums["first_odds_ratio"] = 0;
         },
         "second_risk_allele_frequency: " + probability},
        {"tails after the model", [](Inputs& in) { in.choices["tails"] = "both"; },
         "tails: `both` is not one of the sidedness options"},
    };
    for (const Case& c : cases) {
        // A fresh cell for each case keeps one change from leaking into the next.
        Inputs in = table_one_cell("case_control");
        c.change(in);
        EXPECT_EQ(refusal_of(method.power(in.context())), c.refusal) << c.name;
    }
    // The counterpart of the half-unit case above: a single sampling unit is the boundary and is
    // accepted.
    EXPECT_TRUE(method.power(table_one_cell("case_only", 1).context()).has_value());
}

// With carrier share s, a dominant locus has q = 1 − √(1 − s) and a recessive one q = √s. The same
// share of 0.25 therefore gives 0.13397… for the first locus and 0.5 for the second, and the way
// back must return 0.25 for both.
TEST(GxgInteraction, EachLocusFrequencyConvertsBothWays) {
    Inputs in;
    in.nums = {{"first_susceptible_proportion", 0.25}, {"second_susceptible_proportion", 0.25}};
    // Only the second mode is set, so the first locus also checks that a missing mode converts as
    // dominant.
    in.choices = {{"second_inheritance", "recessive"}};
    EXPECT_EQ(method.to_canonical("first_frequency", "susceptible", in.values()).value(),
              0.13397459621556135);
    EXPECT_EQ(method.to_canonical("second_frequency", "susceptible", in.values()).value(), 0.5);
    in.nums = {{"first_risk_allele_frequency", 0.13397459621556135},
               {"second_risk_allele_frequency", 0.5}};
    const auto first = method.from_canonical("first_frequency", "susceptible", in.values());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->front().id, "first_susceptible_proportion");
    // 0x1p-54 is the distance from 0.25 to the next larger double, which leaves room for one
    // rounding in the last place. The recessive way back needs no such room, because 0.5² is
    // exactly 0.25.
    EXPECT_NEAR(first->front().value, 0.25, 0x1p-54);
    EXPECT_EQ(method.from_canonical("second_frequency", "susceptible", in.values())->front().value,
              0.25);
    // An unknown group and, below, an unknown form within a known group end in the same refusal.
    EXPECT_EQ(refusal_of(method.to_canonical("third_frequency", "allele", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("first_frequency", "genotype", in.values())),
              "unknown_parameterisation");
    // An unreadable mode is refused even for the allele form. The way back has no message to give
    // and simply comes out empty.
    in.choices["first_inheritance"] = "additive";
    EXPECT_EQ(refusal_of(method.to_canonical("first_frequency", "allele", in.values())),
              "first_inheritance: `additive` is not one of the modes of inheritance");
    EXPECT_FALSE(method.from_canonical("first_frequency", "susceptible", in.values()));
    // The second locus still has a readable mode, so here it is the frequency of 0 alone that
    // leaves the conversion empty.
    in.nums["second_risk_allele_frequency"] = 0;
    EXPECT_FALSE(method.from_canonical("second_frequency", "susceptible", in.values()));
}

TEST(GxgInteraction, TheLogLinearWarningOnlyInTheTrioAndCasesAlone) {
    for (const std::string_view design :
         {"case_control", "case_sibling", "case_parent", "case_only"}) {
        Inputs in = table_one_cell(design);
        // These values push a multiplicative risk above one. With carrier shares 0.4 and 0.25 and
        // ratios 4, 1 and 3, the average relative risk is 0.45 + 0.15 + 0.3·4 + 0.1·12 = 3, so the
        // baseline risk is 0.5 / 3 ≈ 0.167 and carriers of both genotypes would reach 12 times
        // that, or 2.
        in.nums["disease_prevalence"] = 0.5;
        in.nums["first_odds_ratio"] = 4;
        const auto warnings = method.warnings(in.context());
        const bool loglinear = design == "case_parent" || design == "case_only";
        // The same values must stay silent in the two paired designs. The count is asserted
        // because the first warning is read next.
        ASSERT_EQ(warnings.size(), loglinear ? 1u : 0u) << design;
        if (loglinear) {
            EXPECT_EQ(warnings[0].code, "loglinear_risk_above_one");
        }
        // The unchanged cell, with a prevalence of 0.0001, must not warn in any of the four
        // designs.
        EXPECT_TRUE(method.warnings(table_one_cell(design).context()).empty()) << design;
    }
}

// Compares the whole English sentence, built without the solver. No tails choice is given, so it
// also covers the two-sided default, and the absence of a recruited part shows that the clause
// vanishes cleanly.
TEST(GxgInteraction, TheSentence) {
    using reported_rows::row;
    // Only the two allele frequencies are needed here, because the carrier shares are computed
    // from them. The other figures reach the sentence through the reported rows below.
    CanonicalSet values;
    values.nums = {{"first_risk_allele_frequency", std::sqrt(0.4)},
                   {"second_risk_allele_frequency", 0.5}};
    const IdMap<std::string> choices{{"design", "case_only"},
                                     {"first_inheritance", "recessive"},
                                     {"second_inheritance", "recessive"}};
    const IdMap<std::string> variants;
    const std::vector<AssumptionRow> rows{
        row("interaction_odds_ratio", 3, "3"), row("first_odds_ratio", 1, "1"),
        row("second_odds_ratio", 1, "1"), row("disease_prevalence", 0.0001, "0.0001"),
        row("alpha", 0.05, "0.05")};
    const Reported reported{Selection{variants, choices}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("sampling_units", 116), reported, 0.8),
        "A study of gene–gene interaction requires 116 cases (a case-only design, which "
        "assumes the two genotypes independent in the population) to detect an "
        "interaction odds ratio of 3 between a recessive susceptibility genotype carried "
        "by 0.4 of the population and a recessive one at an unlinked locus carried by 0.25 "
        "(odds ratios 1 and 1 for each alone, a disease prevalence of 0.0001) with 80.0% "
        "power at a two-sided significance level of 0.05, by Gauderman's expected "
        "likelihood-ratio statistic for the interaction (2002).");
}

TEST(GxgInteraction, EveryTextHasItsFrenchForm) {
    // The scope object is named so that it lives to the end of the test; the calls below depend on
    // French still being in force.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.target = InferenceTarget::sample_size;
    request.values = gxg_interaction::cell({"case_parent", true, false, 1, 1, 3, 0.1, 0.2});
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Une étude d’interaction gène–gène"))
        << result->justification;
    CanonicalSet values;
    const IdMap<std::string> none;
    // The returned text is dropped on purpose: the call is made for the lookups it causes. With
    // nothing chosen it goes through the case-control, dominant and two-sided clauses, which the
    // trio request above does not all reach, and it has to come before the check for missing keys.
    method.justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::pharma
