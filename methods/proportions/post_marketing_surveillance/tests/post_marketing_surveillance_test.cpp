// Post-marketing surveillance against a known background through its
// contract and the catalogue: the cohort sizes against Machin's formula and
// the exact Poisson test computed in R, the spellings of the excess, the
// refusals in their order, the derived rows, the sentence in both languages,
// and the published examples.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/proportions/post_marketing_surveillance/post_marketing_surveillance.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using z_tests::outcome;

// One const instance serves the whole file, so no test can leave anything behind in it for the
// next.
const PostMarketingSurveillance method;

using catalogue_checks::facade;

// The rows of the included file fill these members by position, so their order must match the
// columns written there. Everything is a double, including the two_sided flag, read as greater
// than 0, and n, which is cast back to an integer before it is compared.
struct Reference {
    double background, excess, alpha, target, two_sided, n, exact_power_at_n, exact_n;
};
constexpr Reference reference[] = {
#include "methods/proportions/post_marketing_surveillance/tests/reference/surveillance_reference.inc"
};

// Leaving n out gives an input with no size at all, which is what solving starts from. Alpha is
// not set here: the solving tests pass it in the Analysis, and the others take the one that comes
// with the context.
Inputs entered(double background, double excess, std::optional<double> n,
               std::string_view tails = "one_sided") {
    Inputs in;
    in.nums = {{"background_incidence", background}, {"additional_incidence", excess}};
    if (n) in.sizes = {{"participants", *n}};
    in.choices = {{"tails", std::string(tails)}};
    return in;
}

TEST(PostMarketingSurveillance, SizesAgreeWithMachinsFormulaAndStayBelowTheExactPoissonTests) {
    // Pins the number of rows, because a shortened reference file would otherwise just make the
    // loop check less and still pass.
    ASSERT_EQ(std::size(reference), 11u);
    for (const Reference& r : reference) {
        const Inputs in = entered(r.background, r.excess, std::nullopt,
                                  r.two_sided > 0 ? "two_sided" : "one_sided");
        const auto n = in.solve(method, r.target, Analysis{Frame::equality(), r.alpha});
        const std::string what = std::to_string(r.background) + " " + std::to_string(r.excess);
        ASSERT_TRUE(n) << what << ": " << n.error().text();
        EXPECT_EQ(*n, static_cast<std::int64_t>(r.n)) << what;
        // The normal approximation understates the exact test's size: at the
        // cohort found here the exact one-sided Poisson test (at the tail's
        // level) falls short of the target by up to 0.11, and reaching it
        // takes up to 1.42 times as many patients.
        EXPECT_LT(r.exact_power_at_n, r.target) << what;
        // The limits of 0.12 here and 1.45 below sit slightly outside the worst figures quoted
        // above, so they hold for the present rows yet fail if the approximation drifts further
        // from the exact test.
        EXPECT_GT(r.exact_power_at_n, r.target - 0.12) << what;
        EXPECT_GE(r.exact_n, static_cast<double>(*n)) << what;
        EXPECT_LE(r.exact_n, 1.45 * static_cast<double>(*n)) << what;
    }
}

TEST(PostMarketingSurveillance, TheSizesItsBehaviourIsPinnedOn) {
    const auto size = [](double background, double excess, double alpha, double power,
                         std::string_view tails = "one_sided") {
        return *entered(background, excess, std::nullopt, tails)
                    .solve(method, power, Analysis{Frame::equality(), alpha});
    };
    EXPECT_EQ(size(0.01, 0.005, 0.05, 0.9), 4134);
    // Half of 0.05, the level each of two event types gets in Machin's Example 6.6, reached here
    // without the multiplicity modifier.
    EXPECT_EQ(size(0.01, 0.005, 0.025, 0.9), 4984);
    // PASS prints 35 496, rounding to the nearest patient.
    EXPECT_EQ(size(0.003, 0.001, 0.025, 0.9), 35497);
    // Only the direction is pinned: at the same alpha a two-sided test has to ask for more
    // patients than the one-sided 4134.
    EXPECT_GT(size(0.01, 0.005, 0.05, 0.9, "two_sided"), 4134);
    // No excess-free design: the power rises from the level.
    EXPECT_NEAR(*method.power(entered(0.01, 1e-12, 10).context()), 0.05, 1e-6);
}

TEST(PostMarketingSurveillance, TheExcessInItsThreeSpellings) {
    // All spellings are present at once and agree with each other, so each variant must arrive at
    // the same excess from its own entry: 0.005 as given, 0.015 − 0.01, and 0.01 × (1.5 − 1).
    IdMap<double> nums{{"background_incidence", 0.01},
                       {"additional_incidence", 0.005},
                       {"incidence_treated", 0.015},
                       {"relative_risk", 1.5}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    for (const std::string_view variant : {"additional", "total", "relative"})
        EXPECT_NEAR(**method.to_canonical("excess", variant, values), 0.005, 1e-15) << variant;
    // The result has two layers. An unknown variant or group is an error in the outer one, whereas
    // a missing input, checked after the erase below, is a success that holds no value.
    EXPECT_EQ(method.to_canonical("excess", "ratio", values).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("effect", "total", values).error().kind_name(),
              "unknown_parameterisation");
    // The total and the relative spelling both need the background to become an excess, so neither
    // can give a number once it is gone.
    nums.erase("background_incidence");
    EXPECT_FALSE(*method.to_canonical("excess", "total", values));
    EXPECT_FALSE(*method.to_canonical("excess", "relative", values));

    // The way back starts from the canonical pair alone: 0.01 + 0.005 = 0.015 for the total and
    // 0.015 / 0.01 = 1.5 for the relative risk. An unknown variant yields nothing rather than an
    // error.
    IdMap<double> canonical{{"background_incidence", 0.01}, {"additional_incidence", 0.005}};
    const Values back{canonical, vectors, Selection{none, none}};
    EXPECT_NEAR(method.from_canonical("excess", "total", back)->at(0).value, 0.015, 1e-15);
    EXPECT_NEAR(method.from_canonical("excess", "relative", back)->at(0).value, 1.5, 1e-15);
    EXPECT_FALSE(method.from_canonical("excess", "odds", back));

    // The unacceptable incidence at the background gives an excess of 0,
    // which is refused with the excess written as 0.
    ComputeRequest r;
    r.method_id = "proportions-post-marketing-surveillance";
    r.values = RawValues()
                   .set("background_incidence", 0.01)
                   .set("incidence_treated", 0.01)
                   .set("alpha", 0.05)
                   .set("power_target", 0.9)
                   .select_variant("excess", "total");
    const auto refused = facade().compute(r);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("the excess spelling gave 0"), std::string::npos)
        << refused.error().text();
}

// Each step repairs only the fault reported last, so the next message shows which check follows.
// The invalid tails are there from the start and surface only at the end, which proves that they
// are checked after all the numbers.
TEST(PostMarketingSurveillance, RefusalsInTheirOrder) {
    Inputs in;
    in.choices = {{"tails", "both"}};
    EXPECT_EQ(outcome(method.power(in.context())), "missing background_incidence");
    in.nums["background_incidence"] = 1;
    EXPECT_EQ(outcome(method.power(in.context())),
              "background_incidence: the background incidence must lie strictly between 0 and "
              "1; got 1");
    in.nums["background_incidence"] = 0.6;
    EXPECT_EQ(outcome(method.power(in.context())), "missing additional_incidence");
    // Zero, a negative number, infinity and NaN must all meet the same refusal. Finding the text
    // at position 0 makes this a prefix check, so the rest of the message is left open.
    for (const double bad : {0.0, -0.001, HUGE_VAL, std::nan("")}) {
        in.nums["additional_incidence"] = bad;
        EXPECT_EQ(outcome(method.power(in.context())).rfind("additional_incidence: surveillance "
                                                            "tests for an increase",
                                                            0),
                  0u)
            << bad;
    }
    // The sum is exactly 1 here, so this pins that the limit itself is refused and not just what
    // lies beyond it.
    in.nums["additional_incidence"] = 0.4;
    EXPECT_EQ(outcome(method.power(in.context())),
              "additional_incidence: background 0.6 plus excess 0.4 is not an incidence below "
              "one");
    in.nums["additional_incidence"] = 0.1;
    EXPECT_EQ(outcome(method.power(in.context())), "missing participants");
    in.sizes["participants"] = 0.5;
    EXPECT_EQ(outcome(method.power(in.context())),
              "participants: at least one patient must be monitored");
    // One patient is the smallest size accepted, which lets the check of the tails come to light
    // at last.
    in.sizes["participants"] = 1;
    EXPECT_EQ(outcome(method.power(in.context())).rfind("tails: ", 0), 0u);
    in.choices["tails"] = "two_sided";
    EXPECT_EQ(outcome(method.power(in.context())), "value");
}

TEST(PostMarketingSurveillance, DerivedRowsAndTheSentence) {
    Inputs machin = entered(0.01, 0.005, 4134);
    // The rows keep their decimals, 0.01 × 4134 = 41.34 and 0.015 × 4134 = 62.01, while the
    // sentence further down rounds the same products to 41 and 62.
    const auto rows = method.derived_extras(machin.values(), machin.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "expected_reactions_background");
    EXPECT_NEAR(rows[0].value, 41.34, 1e-12);
    EXPECT_EQ(rows[1].id, "expected_reactions_treated");
    EXPECT_NEAR(rows[1].value, 62.01, 1e-12);
    Inputs unsized = entered(0.01, 0.005, std::nullopt);
    // The size comes from the second argument and not from the values: inputs without a size still
    // give both rows when sizes are handed over, and give none when that map is empty.
    EXPECT_TRUE(method.derived_extras(unsized.values(), machin.sizes).size() == 2u);
    EXPECT_TRUE(method.derived_extras(unsized.values(), unsized.sizes).empty());

    CanonicalSet values;
    values.nums = {{"background_incidence", 0.01}, {"additional_incidence", 0.005},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    // With both selection maps empty no tails are chosen, and the sentence is expected to fall
    // back to one-sided.
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("participants", 4134), reported, 0.9),
              "A post-marketing surveillance cohort of 4134 patients on the drug is required to "
              "detect an additional incidence of 0.005 of the adverse reaction — an incidence of "
              "0.015 against a known background of 0.01, a relative risk of 1.5 — with 90.0% "
              "power at a one-sided significance level of 0.05, by Machin's Poisson formula for "
              "a known background; about 41 such reactions are expected in the cohort without "
              "the drug and 62 at that excess (Machin, Campbell, Tan and Tan 2018, Equation 6.8; "
              "PASS chapter 132).");
    const IdMap<std::string> two{{"tails", "two_sided"}};
    const Reported two_sided{Selection{none, two}, {}, InferenceTarget::sample_size};
    const std::string inflated =
        method.justification(values, solved("participants", 4134, 4600), two_sided, 0.9);
    EXPECT_NE(inflated.find("4134 patients on the drug (4600 enrolled after dropout inflation) "
                            "is required"),
              std::string::npos)
        << inflated;
    EXPECT_NE(inflated.find("at a two-sided significance level"), std::string::npos);

    // French stays in force until the end of the test, so every check of English text has to come
    // before this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title,
              "Pharmacovigilance post-commercialisation face à une incidence de fond connue");
    EXPECT_NE(method.justification(values, solved("participants", 4134, 4600), reported, 0.9)
                  .find(" à inclure après majoration pour les sorties d’étude) est nécessaire"),
              std::string::npos);
    (void)method.justification(values, solved("participants", 4134), two_sided, 0.9);
    (void)method.derived_extras(machin.values(), machin.sizes);
    // Each tuple breaks one rule, in turn the background, the excess, their sum and the cohort
    // size, so that each of these refusals is rendered in French before the check for missing
    // keys. The results themselves do not matter, as with the two discarded calls above.
    for (const auto& [background, excess, n] :
         {std::tuple{1.0, 0.1, 10.0}, {0.1, 0.0, 10.0}, {0.6, 0.4, 10.0}, {0.1, 0.1, 0.5}})
        (void)method.power(entered(background, excess, n).context());
    french_texts::expect_no_missing_keys(method);
}

// Those that need no modifier; modifiers/tests/ratio_proportions_modifiers_test.cpp
// runs all of them with the modifiers registered.
TEST(PostMarketingSurveillance, PublishedExamplesWithoutModifiersReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-post-marketing-surveillance");
    ASSERT_TRUE(reports);
    // The 140 are 10 from PASS, 3 from Example 6.6 and 127 table cells. Six of them name the
    // multiplicity modifier, five from PASS and one from Machin, which leaves the 134 expected to
    // run below.
    ASSERT_EQ(reports->size(), 140u);
    const std::vector<std::string> run =
        catalogue_checks::expect_passed(*reports, catalogue_checks::Examples::unmodified);
    EXPECT_EQ(run.size(), 134u);
    EXPECT_EQ(reports->at(0).fixture_id, "pass-132-example-1-d0.001");
    // One more than the 35,496 the fixture expects, and still a pass because its tolerance is 1.
    EXPECT_EQ(reports->at(0).actual, 35497);
    EXPECT_EQ(reports->at(12).actual, 5467);
    EXPECT_EQ(reports->at(13).fixture_id,
              "machin-table-6-2-power0.8-background0.0025-excess0.001");
    EXPECT_EQ(reports->at(13).actual, 17433);
    // The empty cell of the table is skipped: power 0.8, background 0.075
    // starts at the excess 0.0025.
    EXPECT_EQ(reports->at(13 + 48).fixture_id,
              "machin-table-6-2-power0.8-background0.075-excess0.0025");
    EXPECT_EQ(reports->back().fixture_id, "machin-table-6-2-power0.9-background0.1-excess0.1");
    EXPECT_EQ(reports->back().actual, 120);
}

}  // namespace
}  // namespace sorvelt::proportions
