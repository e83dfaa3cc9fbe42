// The gene-environment interaction method through its contract and the
// catalogue: the published examples, the sizes of Gauderman's three designs
// at one cell, the refusals in their reading order, the conversions of the
// genotype frequency, the warnings, the derived rows and the sentence in
// English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One constant instance serves all the tests here; they vary the inputs and leave the method
// itself unchanged.
const GxeInteraction method;
constexpr std::string_view id = "pharma-gxe-interaction";
constexpr double inf = std::numeric_limits<double>::infinity();

// Table I's cell: Pr(G=1) 0.01 dominant, p_E 0.2, R_g = R_e = 1, R_ge 10,
// K_p 0.01, as canonical values.
Inputs table_one_cell(std::string_view design, double sets = 1000) {
    // The frequency is converted because the method takes the allele's: a share of 0.01 under a
    // dominant model is q = 1 − √0.99 ≈ 0.005013. A test that changes the mode but keeps this q
    // therefore also changes the share of susceptible people.
    Inputs in;
    in.nums = {{"risk_allele_frequency", genetic_interaction::allele_from_susceptible(0.01, true)},
               {"exposure_prevalence", 0.2},
               {"genetic_odds_ratio", 1},
               {"exposure_odds_ratio", 1},
               {"interaction_odds_ratio", 10},
               {"sibling_exposure_odds_ratio", 1},
               {"disease_prevalence", 0.01}};
    // The sidedness is left out on purpose of the cell's callers: they get the method's fallback,
    // unless a test such as the one on refusals sets "tails" itself.
    in.choices = {{"design", std::string(design)}, {"inheritance", "dominant"}};
    in.sizes = {{"matched_sets", sets}};
    return in;
}

double noncentrality_row(const Inputs& in) {
    for (const DerivedExtra& row : method.derived_extras(in.values(), in.sizes)) {
        if (row.id == "noncentrality_per_set") return row.value;
    }
    // NaN makes a missing row fail the test, because no comparison with NaN holds; a value such as
    // 0 could pass for a real result.
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(GxeInteraction, EveryPublishedExampleReproduces) {
    catalogue_checks::expect_examples_reproduced(id, 187);
}

TEST(GxeInteraction, GaudermansThreeDesignsAtOneCell) {
    struct Case {
        std::string_view design;
        double lambda;
        std::int64_t sets;
    };
    // The sizes can be checked by hand. At a two-sided 5% level, 80% power needs a total
    // noncentrality of about (1.960 + 0.842)² ≈ 7.849, and the sets are this total over Λ, rounded
    // up: 7.849 / 0.007622 ≈ 1029.8 gives 1030, 7.849 / 0.009756 ≈ 804.5 gives 805, and 7.849 /
    // 0.007995 ≈ 981.7 gives 982.
    for (const Case& c : {Case{"case_control", 0.007622, 1030}, Case{"case_sibling", 0.009756, 805},
                          Case{"case_parent", 0.007995, 982}}) {
        const Inputs in = table_one_cell(c.design);
        // Half a unit in the sixth decimal, the last one the expected values are written to.
        EXPECT_NEAR(noncentrality_row(in), c.lambda, 5e-7) << c.design;
        EXPECT_EQ(in.solve(method, 0.8, Analysis{}), c.sets) << c.design;
    }
}

// With R_ge = 1 the log odds ratio of the interaction is 0, so Λ should be 0 and stay 0 when
// multiplied by the number of sets; the power is then the level itself. The size of 1e8 makes the
// check strict: a leftover Λ of only 1e-9 would become a noncentrality of 0.1 and lift the power
// visibly above 0.05.
TEST(GxeInteraction, NoInteractionHasThePowerOfTheLevelAtAnySize) {
    for (const std::string_view design : {"case_control", "case_sibling", "case_parent"}) {
        for (const double sets : {1.0, 1e3, 1e8}) {
            Inputs in = table_one_cell(design, sets);
            in.nums["interaction_odds_ratio"] = 1;
            EXPECT_NEAR(method.power(in.context(Analysis{})).value(), 0.05, 1e-9)
                << design << " " << sets;
        }
    }
}

TEST(GxeInteraction, RefusalsInTheirReadingOrder) {
    // Each case takes a valid cell and spoils it. Where two inputs are spoiled at once, the
    // expected text shows which of them is read first, so reordering the checks in the method
    // changes these results.
    struct Case {
        std::string name;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string odds = "an odds ratio must be positive and finite";
    const std::string probability =
        "a frequency, a prevalence or a proportion must lie strictly between 0 and 1";
    // The full message is compared, including the id in front. Negative zero is listed apart from
    // zero because it compares equal to 0 but carries a sign. The last case differs in kind: 1e-35
    // lies strictly between 0 and 1 and passes the range check, and is refused later, when no
    // baseline risk can produce it.
    const std::vector<Case> cases = {
        {"case-only", [](Inputs& in) { in.choices["design"] = "case_only"; },
         "design: `case_only` is not one of this method's designs"},
        {"mode before design",
         [](Inputs& in) {
             // Both choices are invalid here, and the mode is the one reported, so the mode must
             // be read before the design.
             in.choices["design"] = "case_only";
             in.choices["inheritance"] = "additive";
         },
         "inheritance: `additive` is not one of the modes of inheritance"},
        {"half a set", [](Inputs& in) { in.sizes["matched_sets"] = 0.5; },
         "matched_sets: at least one matched set is needed"},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing matched_sets"},
        {"zero", [](Inputs& in) { in.nums["interaction_odds_ratio"] = 0.0; },
         "interaction_odds_ratio: " + odds},
        {"negative zero", [](Inputs& in) { in.nums["genetic_odds_ratio"] = -0.0; },
         "genetic_odds_ratio: " + odds},
        {"infinite", [](Inputs& in) { in.nums["exposure_odds_ratio"] = inf; },
         "exposure_odds_ratio: " + odds},
        {"psi before the main effects",
         [](Inputs& in) {
             // Both odds ratios are invalid and ψ is the one reported. The cell is a case-control
             // one, so this also shows that ψ is checked outside the case-sibling design.
             in.nums["sibling_exposure_odds_ratio"] = -1;
             in.nums["genetic_odds_ratio"] = 0;
         },
         "sibling_exposure_odds_ratio: " + odds},
        {"prevalence 0", [](Inputs& in) { in.nums["disease_prevalence"] = 0; },
         "disease_prevalence: " + probability},
        {"prevalence 1", [](Inputs& in) { in.nums["exposure_prevalence"] = 1; },
         "exposure_prevalence: " + probability},
        {"frequency absent", [](Inputs& in) { in.nums.erase("risk_allele_frequency"); },
         "missing risk_allele_frequency"},
        {"tails", [](Inputs& in) { in.choices["tails"] = "both"; },
         "tails: `both` is not one of the sidedness options"},
        {"a prevalence the logistic model cannot reach",
         [](Inputs& in) { in.nums["disease_prevalence"] = 1e-35; },
         "disease_prevalence: no baseline risk of the logistic model gives a disease prevalence "
         "of 1e-35 with these odds ratios and frequencies (the nearest reached is 1.83734e-35)"},
    };
    for (const Case& c : cases) {
        // A fresh cell for each case keeps one case's change from leaking into the next.
        Inputs in = table_one_cell("case_control");
        c.change(in);
        EXPECT_EQ(refusal_of(method.power(in.context())), c.refusal) << c.name;
    }
    // A trio does not depend on the prevalence, so it is not refused there.
    Inputs trio = table_one_cell("case_parent");
    // The same prevalence that the case-control cell above refuses must give a power here.
    trio.nums["disease_prevalence"] = 1e-35;
    EXPECT_TRUE(method.power(trio.context()).has_value());
    // One set is enough.
    EXPECT_TRUE(method.power(table_one_cell("case_control", 1).context()).has_value());
}

TEST(GxeInteraction, TheGenotypeFrequencyConvertsBothWays) {
    Inputs in;
    in.nums = {{"susceptible_proportion", 0.05}};
    // No mode is given, so the dominant fallback applies and the result is 1 − √0.95. The
    // comparison is exact to the last bit, so a rearranged formula that rounds differently fails
    // here.
    EXPECT_EQ(method.to_canonical("gene_frequency", "susceptible", in.values()).value(),
              0.025320565519103614);
    // Under a recessive model two copies are needed, so the share is q² and the way back is the
    // plain square root.
    in.choices["inheritance"] = "recessive";
    EXPECT_EQ(method.to_canonical("gene_frequency", "susceptible", in.values()).value(),
              std::sqrt(0.05));
    // Clearing the choices brings back the dominant fallback; with the recessive mode left in
    // place, the share would come out as q² ≈ 0.00064 and not 0.05.
    in.choices.clear();
    in.nums = {{"risk_allele_frequency", 0.025320565519103614}};
    const auto back = method.from_canonical("gene_frequency", "susceptible", in.values());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->front().id, "susceptible_proportion");
    // Neighbouring doubles near 0.05 are about 6.9e-18 apart, so this tolerance lets the round
    // trip miss by one step at most.
    EXPECT_NEAR(back->front().value, 0.05, 1e-17);
    EXPECT_EQ(method.to_canonical("gene_frequency", "allele", in.values()).value(),
              0.025320565519103614);
    // An unknown group and an unknown variant of a known group are refused with the same text.
    EXPECT_EQ(refusal_of(method.to_canonical("frequency", "allele", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("gene_frequency", "genotype", in.values())),
              "unknown_parameterisation");
    // A frequency of 1 is outside the open interval from 0 to 1, so there is no share to show and
    // the result is empty instead of an error.
    in.nums["risk_allele_frequency"] = 1;
    EXPECT_FALSE(method.from_canonical("gene_frequency", "susceptible", in.values()));
}

TEST(GxeInteraction, PeopleGenotypedRoundTheSetsUp) {
    struct Case {
        std::string_view design;
        double sets;
        double people;
    };
    // The first size is above 100 by no more than rounding noise and must count as 100 sets, hence
    // 200 people and not 202. A real fraction goes up to the next whole set before people are
    // counted: 100.5 becomes 101, which is 202 people in pairs and 303 in trios.
    for (const Case& c : {Case{"case_control", 100.0000000001, 200},
                          Case{"case_sibling", 100.5, 202}, Case{"case_parent", 100.5, 303}}) {
        const Inputs in = table_one_cell(c.design, c.sets);
        const auto rows = method.derived_extras(in.values(), in.sizes);
        // The rows are read by position, with Λ first and the people second, so the count is
        // asserted before the second one is touched.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].id, "participants_genotyped");
        EXPECT_EQ(rows[1].value, c.people) << c.design;
    }
    // A model that cannot be built leaves no rows at all, not even the head count, which does not
    // itself need the odds ratio.
    Inputs bad = table_one_cell("case_control");
    bad.nums["interaction_odds_ratio"] = 0;
    EXPECT_TRUE(method.derived_extras(bad.values(), bad.sizes).empty());
}

TEST(GxeInteraction, WarningsOnSiblingsSharingAndOnALogLinearRiskAboveOne) {
    struct Case {
        std::string_view design;
        double pe;
        double psi;
        double rg;
        std::vector<std::string> codes;
    };
    // The first five cases change one condition at a time: the sharing warning needs the sibling
    // design, and it disappears when ψ is 1 or when the exposure's prevalence is 0.5. The last two
    // isolate the design: with R_g = 200, R_ge = 10 and risks that multiply, a mean risk of 0.01
    // needs a baseline near 0.01 / 6.59 ≈ 0.0015, and exposed susceptible people would then have a
    // risk of 2000 × 0.0015 ≈ 3. The trio is warned about this and the case-control design is not.
    const std::vector<Case> cases = {
        {"case_sibling", 0.2, 5, 1, {"gxe_sibling_sharing_unconfirmed"}},
        {"case_sibling", 0.5, 5, 1, {}},
        {"case_sibling", 0.2, 1, 1, {}},
        {"case_control", 0.2, 5, 1, {}},
        {"case_parent", 0.2, 5, 1, {}},
        {"case_parent", 0.2, 1, 200, {"loglinear_risk_above_one"}},
        {"case_control", 0.2, 1, 200, {}},
    };
    for (const Case& c : cases) {
        Inputs in = table_one_cell(c.design);
        in.nums["exposure_prevalence"] = c.pe;
        in.nums["sibling_exposure_odds_ratio"] = c.psi;
        in.nums["genetic_odds_ratio"] = c.rg;
        std::vector<std::string> codes;
        for (const Warning& w : method.warnings(in.context()))
            codes.push_back(w.code);
        // Whole lists are compared, so an extra warning fails the test just as a missing one does.
        EXPECT_EQ(codes, c.codes) << c.design << " " << c.pe << " " << c.psi << " " << c.rg;
    }
}

TEST(GxeInteraction, TheSentence) {
    using reported_rows::row;
    CanonicalSet values;
    // Only the allele frequency and the level are given as canonical numbers. The other figures
    // reach the sentence from the reported rows, which shows that the rows are enough for quoting.
    // The mode is missing from the choices too, so "a dominant" comes from the fallback.
    values.nums = {
        {"risk_allele_frequency", genetic_interaction::allele_from_susceptible(0.05, true)},
        {"alpha", 0.05}};
    const IdMap<std::string> choices{{"design", "case_sibling"}, {"tails", "one_sided"}};
    const IdMap<std::string> variants;
    const std::vector<AssumptionRow> rows{row("interaction_odds_ratio", 5, "5"),
                                          row("exposure_prevalence", 0.2, "0.2"),
                                          row("genetic_odds_ratio", 1, "1"),
                                          row("exposure_odds_ratio", 2, "2"),
                                          row("disease_prevalence", 0.01, "0.01"),
                                          row("sibling_exposure_odds_ratio", 5, "5"),
                                          row("alpha", 0.05, "0.05")};
    const Reported reported{Selection{variants, choices}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("matched_sets", 464, 516),
                                   reported, 0.80012),
              "A study of gene–environment interaction requires 464 case-sibling pairs (516 "
              "recruited after dropout inflation) to detect an interaction odds ratio of 5 "
              "between a dominant susceptibility genotype carried by 0.05 of the population and "
              "an exposure of prevalence 0.2 (genotype and exposure odds ratios 1 and 2, a "
              "disease prevalence of 0.01, a sibling exposure odds ratio of 5) with 80.0% power "
              "at a one-sided significance level of 0.05, by Gauderman's expected "
              "likelihood-ratio statistic for the interaction in a conditional logistic "
              "regression (2002).");
}

TEST(GxeInteraction, EveryTextHasItsFrenchForm) {
    // The scope object must stay named and alive to the end of the test, since the language it
    // sets applies to all the rendering below.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.target = InferenceTarget::sample_size;
    request.values =
        gxe_interaction::cell({"case_sibling", true, false, 0.05, 0.2, 200, 1, 5, 5, 0.01});
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Une étude d’interaction gène–environnement"))
        << result->justification;
    // The change to trios keeps the large odds ratio of 200, so that texts particular to this
    // design are rendered in French as well.
    request.values =
        gxe_interaction::cell({"case_parent", true, false, 0.05, 0.2, 200, 1, 5, 1, 0.01});
    ASSERT_TRUE(catalogue_checks::facade().compute(request));
    CanonicalSet values;
    const IdMap<std::string> none;
    // Empty inputs drive the sentence through its fallbacks: matched pairs, a dominant mode, a
    // two-sided level and no recruited count. This and the two computations come before the checks
    // for missing keys, so that the texts they render are covered.
    method.justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.pharma.interaction");
}

}  // namespace
}  // namespace sorvelt::pharma
