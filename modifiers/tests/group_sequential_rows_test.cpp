// What a group-sequential result reports: the rows of each look and the
// summary of the design under each futility rule, a look that spends
// nothing, the rows that remain without a size, the drifts of a diluted
// effect, and the clause of the justification in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "modifiers/group_sequential.hpp"
#include "modifiers/tests/catalogue.hpp"
#include "modifiers/tests/sequential_kernel.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

// Sizes designs through the catalogue and checks the reported rows largely against one another,
// such as spent alpha against cumulative alpha or expected size against fraction times size.
// design() builds the raw inputs, compute() runs them under a list of modifiers, and the returned
// Computed finds rows by id, with looks counted from 1. Two tests bypass the catalogue to reach
// states it would not leave them in: one wraps a kernel and asks for its rows without a size, the
// other asks for the justification clause with no rows reported.
constexpr std::string_view known_variance = "means-two-sample-known-variance";
const GroupSequentialModifier group_sequential_modifier;

// Three equal looks, difference 10, sd 44, power 0.9; one-sided designs at
// 0.025 as superiority by a margin of 1e-9, futility spending β by ρ = 2.
RawValues design(bool one_sided, std::string futility) {
    // The information fractions are left unset, so they come from the default equal fill for 3
    // looks.
    RawValues values = RawValues().set("difference", 10).set("sd", 44).set("power_target", 0.9);
    count(values, "looks", 3);
    // The power family has spent alpha times t squared by information fraction t. At 0.025 the
    // cumulative alpha is therefore about 0.00278, 0.01111 and 0.025 over the three looks.
    choose(values, "alpha_spending", "kim_demets").set("alpha_spending_rho", 2);
    if (one_sided) {
        // The margin is negligible beside a difference of 10, so this makes the test one-sided
        // without changing the effect noticeably. Alpha is set only here; a two-sided design keeps
        // the default, which the tests take to be 0.05.
        choose(values, "frame", "superiority_margin").set("margin", 1e-9).set("alpha", 0.025);
    }
    // "none" stores nothing, so those designs also rely on the default futility rule.
    if (futility != "none") {
        choose(values, "futility", futility);
        choose(values, "beta_spending", "kim_demets").set("beta_spending_rho", 2);
    }
    return values;
}

struct Computed {
    ComputeResult result;

    std::optional<double> row(std::string_view id) const {
        const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
        // A row that is absent and a row without a value both come back empty. A test that must
        // tell them apart has to look at the row ids themselves.
        return it == result.assumptions.end() ? std::nullopt : it->value;
    }
    std::optional<double> look(int k, std::string_view name) const {
        return row("gs_look_" + std::to_string(k) + "_" + std::string(name));
    }
    // Dereferences without a check, so it may be called only on a result that reports a size per
    // arm.
    double size() const { return *result.size.analysed("participants_per_arm"); }
};

// Modifiers are added in the order given, and the callers put `frame` or `nonadherence` before
// `group_sequential`.
Computed compute(std::vector<std::string_view> modifiers, RawValues values) {
    ComputeRequest r = request(known_variance, {}, InferenceTarget::sample_size, values);
    for (std::string_view id : modifiers)
        r.modifiers.push_back(ModifierSpec::make(std::string(id)));
    auto result = catalogue().compute(r);
    // GoogleTest's fatal assertions can be used only in functions returning void, so a refusal is
    // thrown instead; GoogleTest reports the exception as a failure of the running test.
    if (!result) throw std::runtime_error(result.error().text());
    return Computed{std::move(*result)};
}

TEST(GroupSequentialRows, TheRowsOfEachFutilityRule) {
    struct Case {
        bool one_sided;
        std::string futility;
    };
    // Futility rules are paired with one-sided designs only; the two-sided design appears without
    // one.
    for (const Case& c : {Case{false, "none"}, Case{true, "none"}, Case{true, "non_binding"},
                          Case{true, "binding"}}) {
        const std::string what = (c.one_sided ? "one-sided " : "two-sided ") + c.futility;
        const Computed r = compute({"frame", "group_sequential"}, design(c.one_sided, c.futility));
        const double alpha = c.one_sided ? 0.025 : 0.05;
        const bool futility = c.futility != "none";
        double spent = 0;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(r.look(k, "fraction"), k / 3.0) << what << k;
            EXPECT_TRUE(r.look(k, "efficacy_z") && r.look(k, "nominal_alpha")) << what << k;
            // Summed here independently of the cumulative row, which must agree at every look up
            // to rounding in the last digits.
            spent += *r.look(k, "alpha_spent");
            EXPECT_NEAR(*r.look(k, "alpha_cumulative"), spent, 1e-15) << what << k;
            // These rows must be present at all three looks under a futility rule, and empty at
            // all three without one.
            for (std::string_view name :
                 {"futility_z", "futility_p", "beta_spent", "futile_h0", "futile_h1"})
                EXPECT_EQ(r.look(k, name).has_value(), futility) << what << k << name;
            EXPECT_TRUE(r.look(k, "reject_h1").has_value()) << what << k;
            if (c.one_sided) {
                // Rejecting in the wrong direction is possible only when there are two rejection
                // regions, so a one-sided design must report no such probability.
                EXPECT_FALSE(r.look(k, "reverse_h1").has_value()) << what << k;
            }
        }
        EXPECT_EQ(r.row("gs_design_beta").has_value(), futility) << what;
        if (futility) {
            // The design's beta is what the power target leaves: 1 − 0.9 = 0.1.
            EXPECT_NEAR(*r.row("gs_design_beta"), 0.1, 1e-12) << what;
        }

        // Each look spends its allotment, and the guarantee is the level: a
        // binding rule's bounds spend it with the rule in force, a
        // non-binding rule's as if it were absent.
        EXPECT_NEAR(spent, alpha, 1e-9) << what;
        EXPECT_NEAR(*r.row("gs_type_i_error"), alpha, 1e-9) << what;
        const double n = r.size();
        const double inflation = *r.row("gs_inflation_factor");
        EXPECT_GT(inflation, 1) << what;
        // The fixed design's size is the reported size divided by the factor, a quotient that need
        // not be a whole number.
        EXPECT_NEAR(*r.row("gs_fixed_design_size"), n / inflation, 1e-9) << what;
        EXPECT_NEAR(*r.row("gs_expected_size_h1"), *r.row("gs_expected_fraction_h1") * n, 1e-9)
            << what;
        EXPECT_NEAR(*r.row("gs_expected_size_h0"), *r.row("gs_expected_fraction_h0") * n, 1e-9)
            << what;
        // Without futility a trial under H0 runs almost to the end.
        if (!futility) {
            // The comparison is confined to designs without futility because a futility rule also
            // stops trials early under H0, and the order of the two fractions is then no longer
            // assured.
            EXPECT_LT(*r.row("gs_expected_fraction_h1"), *r.row("gs_expected_fraction_h0")) << what;
        }
        // The drift at the whole size is at least the design's.
        EXPECT_GE(*r.row("gs_drift_at_design"), *r.row("gs_design_drift")) << what;
    }
}

TEST(GroupSequentialRows, ABindingRuleLowersTheEfficacyBoundsAfterTheFirstLook) {
    const Computed binding = compute({"frame", "group_sequential"}, design(true, "binding"));
    const Computed non_binding =
        compute({"frame", "group_sequential"}, design(true, "non_binding"));
    // No futility stop can come before the first look, so both rules set the same efficacy bound
    // there. At later looks a binding rule has already removed some trials that might have crossed
    // under H0, and the same alpha is then spent at a lower bound.
    EXPECT_NEAR(*binding.look(1, "efficacy_z"), *non_binding.look(1, "efficacy_z"), 1e-9);
    for (int k = 2; k <= 3; ++k)
        EXPECT_LT(*binding.look(k, "efficacy_z"), *non_binding.look(k, "efficacy_z")) << k;
    // What each look spends with the rule in force is what it was allotted.
    for (int k = 1; k <= 3; ++k) {
        // The allotment depends on the spending function and the fractions, not on the futility
        // rule; only the bounds that realise it differ.
        EXPECT_NEAR(*binding.look(k, "alpha_spent"), *non_binding.look(k, "alpha_spent"), 1e-10)
            << k;
    }
}

TEST(GroupSequentialRows, ALookThatSpendsNothingHasNoBoundary) {
    RawValues values = RawValues().set("difference", 10).set("sd", 44);
    count(values, "looks", 3);
    choose(values, "alpha_spending", "custom");
    // Cumulative shares of alpha, one for each look. With the level at 0.05 the first look gets
    // nothing, the second 0.4 × 0.05 = 0.02 and the last the remaining 0.03.
    values.values.insert_or_assign("alpha_spend_fractions", ParamValue::vector({0, 0.4, 1}));
    const Computed r = compute({"group_sequential"}, values);
    EXPECT_EQ(r.look(1, "fraction"), 1 / 3.0);
    EXPECT_EQ(r.look(1, "alpha_spent"), 0);
    EXPECT_EQ(r.look(1, "alpha_cumulative"), 0);
    // A bound with no probability beyond it would be infinite, so no number is reported for it or
    // for its nominal level.
    EXPECT_FALSE(r.look(1, "efficacy_z").has_value());
    EXPECT_FALSE(r.look(1, "nominal_alpha").has_value());
    // The probability of rejecting is a true zero, even under H1, and is reported as 0 rather than
    // left empty. The next look must still get an ordinary bound.
    EXPECT_EQ(r.look(1, "reject_h1"), 0);
    EXPECT_NEAR(*r.look(2, "alpha_spent"), 0.02, 1e-15);
    EXPECT_TRUE(r.look(2, "efficacy_z").has_value());
}

TEST(GroupSequentialRows, WithoutTheSizeOnlyTheRowsThatNeedNoDrift) {
    for (const std::string futility : {"none", "binding"}) {
        CanonicalSet values;
        values.nums["power_target"] = 0.9;
        values.vectors["information_fractions"] = {0.5, 1};
        // Set directly because no `frame` modifier runs here to settle the sidedness.
        values.choices["tails"] = "one_sided";
        values.choices["futility"] = futility;
        // No beta family is stored, so the default Hwang–Shih–DeCani applies and needs this gamma.
        // In the pass with "none" it goes unread.
        values.nums["beta_spending_gamma"] = -2;
        const IdMap<double> entered;
        const IdMap<std::string> variants;
        // wrap() takes ownership of the kernel and may refuse, so the wrapped kernel is reached
        // only after the check below.
        const auto wrapped =
            group_sequential_modifier.wrap(std::make_unique<testing::SequentialKernel>(),
                                           WrapContext{values, entered, variants, Analysis{}, 1.0});
        ASSERT_TRUE(wrapped.has_value()) << wrapped.error().text();
        std::vector<std::string> ids;
        for (const DerivedExtra& row : (*wrapped)->derived_extras(
                 Values{values.nums, values.vectors, Selection{variants, values.choices}}, {}))
            ids.push_back(row.id);
        // The wrapped kernel's own row comes first and the modifier's rows follow it.
        std::vector<std::string> expected = {"kernel_row"};
        for (const std::string k : {"1", "2"}) {
            for (const char* name :
                 {"fraction", "efficacy_z", "nominal_alpha", "alpha_spent", "alpha_cumulative"})
                expected.push_back("gs_look_" + k + "_" + name);
            if (futility == "none") continue;
            // A sized result also has futile_h1, but that probability depends on the drift the
            // size gives. futile_h0 remains because under H0 the drift is zero whatever the size.
            for (const char* name : {"futility_z", "futility_p", "beta_spent", "futile_h0"})
                expected.push_back("gs_look_" + k + "_" + name);
        }
        for (const char* id : {"gs_type_i_error", "gs_inflation_factor", "gs_design_drift"})
            expected.push_back(id);
        if (futility != "none") expected.push_back("gs_design_beta");
        // The vectors are compared whole, so an extra row or a change of order fails as well as a
        // missing one.
        EXPECT_EQ(ids, expected) << futility;
    }
}

TEST(GroupSequentialRows, TheDriftsSeeTheDilutedEffect) {
    RawValues values = design(false, "none").set("drop_in_rate", 0.05).set("drop_out_rate", 0.1);
    const Computed r = compute({"nonadherence", "group_sequential"}, values);
    const double n = r.size();
    // The drift is the effect over its standard error with n participants per arm. Drop-in of 0.05
    // and drop-out of 0.1 leave 1 − 0.15 = 0.85 of the difference of 10; with n = 500, for
    // example, this would be about 3.05.
    EXPECT_NEAR(*r.row("gs_drift_at_design"), 0.85 * 10 / (44 * std::sqrt(2 / n)), 1e-8);
    const Computed undiluted = compute({"group_sequential"}, design(false, "none"));
    // The size grows roughly with the inverse square of the effect, here by about 1 / 0.85² ≈
    // 1.38, so the dilution must show in n and not only in the drift.
    EXPECT_GT(n, undiluted.size());
}

TEST(GroupSequentialClause, TheSentenceOfEachDesign) {
    struct Case {
        std::string what;
        std::vector<std::string_view> modifiers;
        RawValues values;
        std::string clause;  // with {x} for the inflation factor as the row shows it
    };
    const std::string integration =
        " (Lan & DeMets) and the boundaries and stopping probabilities computed by the recursive "
        "integration of Reboussin, DeMets, Kim & Lan, inflating the fixed design's size by a "
        "factor of {x}.";
    RawValues unequal = RawValues().set("difference", 10).set("sd", 44);
    count(unequal, "looks", 2);
    unequal.values.insert_or_assign("information_fractions", ParamValue::vector({0.4, 1}));
    // Copied before the family is changed, because `unequal` is itself a case below and must keep
    // the default O'Brien–Fleming spending. The copy keeps the 2 looks and their fractions.
    RawValues custom = unequal.clone();
    choose(custom, "alpha_spending", "custom");
    custom.values.insert_or_assign("alpha_spend_fractions", ParamValue::vector({0.2, 1}));
    RawValues gamma = design(true, "non_binding");
    // Only the beta family changes, so the sentence has to name a different function for each
    // error. The rho that design() stored for beta is no longer read.
    choose(gamma, "beta_spending", "hwang_shih_decani").set("beta_spending_gamma", 1.5);
    const std::vector<Case> cases = {
        {"equal looks",
         {"group_sequential"},
         RawValues().set("difference", 10).set("sd", 44),
         "The design is group-sequential with 3 looks equally spaced in information, the "
         "two-sided type I error spent across the looks by the O'Brien–Fleming alpha-spending "
         "function" +
             integration},
        {"unequal looks",
         {"group_sequential"},
         unequal,
         "The design is group-sequential with 2 looks at information fractions 0.4, 1, the "
         "two-sided type I error spent across the looks by the O'Brien–Fleming alpha-spending "
         "function" +
             integration},
        {"a custom spending",
         {"group_sequential"},
         custom,
         "The design is group-sequential with 2 looks at information fractions 0.4, 1, the "
         "two-sided type I error spent across the looks by a user-specified alpha-spending "
         "function" +
             integration},
        {"binding futility",
         {"frame", "group_sequential"},
         design(true, "binding"),
         "The design is group-sequential with 3 looks equally spaced in information, the "
         "one-sided type I error spent across the looks by the Kim–DeMets power (ρ = 2) "
         "alpha-spending function" +
             integration +
             " Binding futility boundaries spend the type II error by the Kim–DeMets power (ρ = "
             "2) beta-spending function, and the efficacy boundaries assume the trial stops at "
             "them."},
        {"non-binding futility",
         {"frame", "group_sequential"},
         gamma,
         "The design is group-sequential with 3 looks equally spaced in information, the "
         "one-sided type I error spent across the looks by the Kim–DeMets power (ρ = 2) "
         "alpha-spending function" +
             integration +
             " Non-binding futility boundaries spend the type II error by the Hwang–Shih–DeCani "
             "(γ = 1.5) beta-spending function; they do not affect the type I error and the "
             "design is sized as if they are followed."},
    };
    for (const Case& c : cases) {
        const Computed r = compute(c.modifiers, c.values);
        const auto row = std::ranges::find(r.result.assumptions, "gs_inflation_factor",
                                           &AssumptionRow::param_id);
        ASSERT_NE(row, r.result.assumptions.end()) << c.what;
        std::string clause = c.clause;
        // The factor is taken as the row displays it, so the sentence and the table must show the
        // same rounded number. The 3 is the length of "{x}", which every expected clause contains
        // through `integration`.
        clause.replace(clause.find("{x}"), 3, row->display);
        // The leading space checks that the clause is set off from the text before it, and
        // ends_with that it comes last.
        EXPECT_TRUE(r.result.justification.ends_with(" " + clause)) << c.what << "\n"
                                                                    << r.result.justification;
    }
}

TEST(GroupSequentialClause, WithoutTheInflationRowOrAConfiguration) {
    CanonicalSet values;
    values.vectors["information_fractions"] = {0.5, 1};
    const IdMap<std::string> none;
    // No rows are reported, so there is no inflation factor to quote and the sentence has to end
    // after the method, without the phrase about inflating the size.
    const Reported reported{Selection{none, none}, {}, InferenceTarget::power};
    EXPECT_EQ(group_sequential_modifier.justification_clause(values, reported),
              "The design is group-sequential with 2 looks equally spaced in information, the "
              "two-sided type I error spent across the looks by the O'Brien–Fleming "
              "alpha-spending function (Lan & DeMets) and the boundaries and stopping "
              "probabilities computed by the recursive integration of Reboussin, DeMets, Kim & "
              "Lan.");
    values.choices["alpha_spending"] = "unknown";
    // A configuration that cannot be read yields no clause at all, rather than an error or a
    // sentence with gaps.
    EXPECT_FALSE(group_sequential_modifier.justification_clause(values, reported).has_value());
}

TEST(GroupSequentialClause, InFrench) {
    // Must come before compute(), because the labels and the justification in the result are
    // worded while it runs.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const Computed r = compute({"frame", "group_sequential"}, design(true, "binding"));
    const auto row =
        std::ranges::find(r.result.assumptions, "gs_inflation_factor", &AssumptionRow::param_id);
    ASSERT_NE(row, r.result.assumptions.end());
    EXPECT_EQ(row->label, "Facteur d’inflation de l’information maximale par rapport au plan fixe");
    // The factor is spliced in from the row's display, so the number in the sentence must be
    // written as it is in the French table.
    EXPECT_TRUE(r.result.justification.ends_with(
        " Le plan est séquentiel groupé, avec 3 analyses équidistantes en information\u202F; le "
        "risque de première espèce unilatéral est réparti entre les analyses selon la fonction "
        "de dépense du risque alpha «\u202FKim–DeMets de type puissance (ρ = 2)\u202F» (Lan et "
        "DeMets), "
        "et les bornes et probabilités d’arrêt sont calculées par l’intégration récursive de "
        "Reboussin, DeMets, Kim et Lan, ce qui majore l’effectif du plan fixe d’un facteur " +
        row->display +
        ". Des bornes de futilité contraignantes répartissent le risque de deuxième espèce selon "
        "la fonction de dépense du risque bêta «\u202FKim–DeMets de type puissance (ρ = 2)\u202F», "
        "et "
        "les bornes d’efficacité supposent que l’essai s’y arrête."))
        << r.result.justification;
    // The look number is part of the translated label, so a row of a later look is checked too,
    // including the narrow no-break space before the colon.
    const auto look =
        std::ranges::find(r.result.assumptions, "gs_look_2_futility_z", &AssumptionRow::param_id);
    ASSERT_NE(look, r.result.assumptions.end());
    EXPECT_EQ(look->label, "Analyse 2\u202F: borne de futilité (z)");
}

}  // namespace
}  // namespace sorvelt::modifiers
