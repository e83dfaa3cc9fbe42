// The difference between two regression slopes through its contract:
// identity and schema, the published examples through the catalogue,
// Dupont and Plummer's unequal groups with group 2 unrounded in the power,
// PASS's equal groups, the power at no difference and in the mirror image,
// the allocation ratio and the fewest observations, the refusals in the
// order the inputs are read, the conversions, and the sentence (group 2 the
// whole count the ratio implies) in English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

const LinearTwoSlopes method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Stands in for a refused power in power_at: a NaN fails EXPECT_EQ, EXPECT_NEAR and EXPECT_LT
// alike, so a refusal cannot pass as a number.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The G*Power manual's two groups (group 2 1.571428 times group 1).
Inputs dupont_plummer(double n1 = 163) {
    // No sidedness is set, which the method reads as two-sided. The difference is slope 2 minus
    // slope 1, −0.03061 − (−0.04653) = 0.01592, left as a subtraction so that it carries the same
    // rounding as the expected value computed in the test.
    Inputs in;
    in.nums = {{"slope_1", -0.04653},      {"slope_difference", -0.03061 - -0.04653},
               {"sd_x_1", 9.02914},        {"sd_x_2", 11.86779},
               {"sd_residual", 0.5578413}, {"allocation_ratio", 1.571428}};
    in.sizes = {{"participants_per_group", n1}};
    return in;
}

// The allocation ratio is left out on purpose, so the method falls back on equal groups. With both
// spreads of x at 2 and the residual spread at 3, the standard error of the difference is
// 3·√(2/(4·n1)), about 0.474 at n1 = 20.
Inputs equal_groups(double delta, double n1 = 20, std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"slope_1", 0},
               {"slope_difference", delta},
               {"sd_x_1", 2},
               {"sd_x_2", 2},
               {"sd_residual", 3}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants_per_group", n1}};
    return in;
}

double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    // EXPECT is used because ASSERT can only return from a void function. The refusal text goes to
    // the log and the caller carries on with NaN.
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

TEST(LinearTwoSlopesMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-linear-two-slopes");
    EXPECT_EQ(method.metadata().title, "Two regression slopes (group × predictor interaction)");
    EXPECT_EQ(method.metadata().tags,
              (std::vector<std::string>{"regression", "continuous", "two-sample", "interaction"}));
    EXPECT_EQ(method.effect_param(), "slope_difference");
    // Copied into a vector of views because a span has no equality operator to compare with.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"allocation", "dropout"}));
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is part of the check: the lines below pick parameters by position, 1 being slope_2
    // and 2 slope_difference.
    EXPECT_EQ(ids, (std::vector<std::string>{"slope_1", "slope_2", "slope_difference", "sd_x_1",
                                             "sd_x_2", "sd_residual", "tails"}));
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.5));
    ASSERT_EQ(s.groups.size(), 1u);
    // The form opens on slope_2, but the power reads only slope_difference, so an entry under the
    // default variant has to pass through to_canonical first.
    EXPECT_EQ(s.groups[0].default_variant, "slope_2");
    EXPECT_EQ(s.groups[0].canonical_variant, "slope_difference");
    EXPECT_EQ(s.size_axes.at(0).id, "participants_per_group");
    EXPECT_EQ(s.size_axes.at(0).label,
              "Observations in group 1 (group 2 is the allocation ratio times this)");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a difference of slopes is not sized here: the "
              "G*Power manual offers none and PASS's chapter is not on disk.");
    EXPECT_EQ(method.references().size(), 4u);
}

TEST(LinearTwoSlopesMethod, SevenPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    // ASSERT, since the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(examples.size(), 7u);
    EXPECT_EQ(examples[2].id, "pass-854-ex1-sigma2");
    EXPECT_EQ(examples[2].description,
              "equal groups, slope difference 1, σ_x 2 in both groups, residual σ 2, two-sided "
              "0.05, power 0.90 => 23 a group");
    EXPECT_EQ(examples[0].modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(examples[6].id, "pass-854-ex2-dupont-plummer-power-0.797");
    // The four under the allocation modifier reproduce in the modifiers'
    // tests, where the catalogue holds them; here the three on equal groups.
    const auto reports =
        catalogue_checks::facade().method_validation("regression-linear-two-slopes");
    ASSERT_TRUE(reports);
    // Reports are matched to examples by index, so both lists must have the same length and order.
    ASSERT_EQ(reports->size(), 7u);
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_TRUE((*reports)[i].passed) << examples[i].id;
}

// Group 2 holds 1.571428 × 163 = 256.142764 observations in the power, not
// 256 or 257; the search stops at 163 because 162 falls short of 0.8.
TEST(LinearTwoSlopesMethod, DupontAndPlummersUnequalGroups) {
    // Group 2 is kept fractional here, and so are the degrees of freedom: 163 + 256.142764 − 4 =
    // 415.142764.
    const double n2 = 1.571428 * 163;
    EXPECT_NEAR(n2, 256.142764, 1e-9);
    // Each slope has variance σ²/(n·sd_x²) and the two add up. Here the standard error is about
    // 0.00566, which puts the noncentrality at about 2.81.
    const double se =
        0.5578413 * std::sqrt(1 / (163 * (9.02914 * 9.02914)) + 1 / (n2 * (11.86779 * 11.86779)));
    const double ncp = (-0.03061 - -0.04653) / se;
    const double df = 163 + n2 - 4;
    const double t = dist::t_quantile(0.975, df);
    const double power = power_at(dupont_plummer());
    // Both rejection tails count towards a two-sided power, even though the one against the effect
    // adds next to nothing here. The tolerance is close to rounding error, so this pins the
    // formula itself, and the next line pins the number.
    EXPECT_NEAR(power, (1 - dist::nct_cdf(t, df, ncp)) + dist::nct_cdf(-t, df, ncp), 1e-15);
    EXPECT_NEAR(power, 0.80098, 0.0003);
    EXPECT_LT(power_at(dupont_plummer(162)), 0.8);
    Inputs solve = dupont_plummer();
    // With the size removed, 163 can only come from the search and not from the inputs.
    solve.sizes.clear();
    EXPECT_EQ(solve.solve(method, 0.8), 163);

    // PASS's equal groups at three residual spreads.
    const std::pair<double, std::int64_t> pass[] = {{2, 23}, {3, 49}, {4, 86}};
    // The normal approximation 2σ²(1.960 + 1.282)²/(δ²·sd_x²) gives about 21.0, 47.3 and 84.1 for
    // the three spreads. The t distribution and rounding up bring these to 23, 49 and 86, so a
    // normal quantile used by mistake would fail each case.
    for (const auto& [sigma, n1] : pass) {
        Inputs in = equal_groups(1);
        in.nums["sd_residual"] = sigma;
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, 0.9), n1) << sigma;
    }
}

TEST(LinearTwoSlopesMethod, NoDifferenceAndTheMirrorImage) {
    // The sizes give 1, 16 and 156 degrees of freedom. At 2.5 a group the total is 5, the fewest
    // the method accepts, where the t distribution has its heaviest tails.
    for (double n1 : {2.5, 10.0, 80.0}) {
        for (const std::string tails : {"one_sided", "two_sided"}) {
            // With no difference the test rejects at its own level, so the power has to equal
            // alpha. Two-sided, the two tails of 0.0125 must add up to 0.025 again.
            EXPECT_NEAR(power_at(equal_groups(0, n1, tails), 0.025), 0.025, 1e-14)
                << n1 << " " << tails;
            // The one-sided test follows the sign of the difference, so the mirror image holds for
            // it too. Were its tail fixed as the upper one, the power at −0.8 would fall below
            // alpha.
            EXPECT_NEAR(power_at(equal_groups(-0.8, n1, tails)),
                        power_at(equal_groups(0.8, n1, tails)), 1e-14)
                << n1 << " " << tails;
        }
        // One-sided, a negative difference is the lower tail.
        const double se = 3 * std::sqrt(2 / (n1 * 4));
        // At n1 = 10 the standard error is 3·√0.05, about 0.671, which makes the noncentrality
        // about −1.19 on 16 degrees of freedom.
        const double df = 2 * n1 - 4;
        // EXPECT_EQ compares doubles exactly, so the method has to arrive at the same bits as this
        // expression. Reordering its arithmetic can fail this line even where the power moves only
        // in its last digit.
        EXPECT_EQ(power_at(equal_groups(-0.8, n1, "one_sided")),
                  dist::nct_cdf(-dist::t_upper_quantile(0.05, df), df, -0.8 / se));
    }
}

TEST(LinearTwoSlopesMethod, RefusalsInTheOrderTheInputsAreRead) {
    // `answer` is what refusal_of returns: "missing" and the input's id, the id and the reason for
    // a refused value, or "power" where the method answers.
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Each case starts from a fresh valid set and changes only what it names, so a refusal is due
    // to that change. Cases that break two inputs at once show which of them is read first.
    const auto with = [](auto change) {
        Inputs in = equal_groups(0.5);
        change(in);
        return in;
    };
    const std::string sd = ": a standard deviation must be positive";
    const std::string ratio = "allocation_ratio: the allocation ratio must be positive";
    const std::string fewer =
        "participants_per_group: at least five observations in all are needed: the test has "
        "n₁ + n₂ − 4 degrees of freedom";
    const std::vector<Case> cases = {
        {"no difference", with([](Inputs& in) {
             // Two inputs are gone and the answer names the slope difference, so that one is
             // looked up before the spreads.
             in.nums.erase("slope_difference");
             in.nums.erase("sd_x_1");
         }),
         "missing slope_difference"},
        {"no SD of x in group 1", with([](Inputs& in) { in.nums.erase("sd_x_1"); }),
         "missing sd_x_1"},
        {"no SD of x in group 2", with([](Inputs& in) {
             // The zero for group 1 would be refused as well. That the absent spread is reported
             // shows that the spreads are all looked up before the first of them is checked for
             // range.
             in.nums.erase("sd_x_2");
             in.nums["sd_x_1"] = 0;
         }),
         "missing sd_x_2"},
        {"no residual SD", with([](Inputs& in) { in.nums.erase("sd_residual"); }),
         "missing sd_residual"},
        {"SD of x 1 first", with([](Inputs& in) {
             // Both spreads are out of range, and group 1 is the one reported.
             in.nums["sd_x_1"] = -1;
             in.nums["sd_x_2"] = 0;
         }),
         "sd_x_1" + sd},
        {"SD of x 2", with([](Inputs& in) { in.nums["sd_x_2"] = infinity; }), "sd_x_2" + sd},
        {"residual SD before the ratio", with([](Inputs& in) {
             // NaN has to be refused like a nonpositive spread. The zero ratio beside it shows
             // that the spreads are checked before the ratio.
             in.nums["sd_residual"] = nan;
             in.nums["allocation_ratio"] = 0;
         }),
         "sd_residual" + sd},
        {"ratio 0 before the size", with([](Inputs& in) {
             // The ratio is checked before the size is looked up, so a bad ratio is reported even
             // while the size is still to be solved for.
             in.nums["allocation_ratio"] = 0;
             in.sizes.clear();
         }),
         ratio},
        {"negative ratio", with([](Inputs& in) { in.nums["allocation_ratio"] = -1; }), ratio},
        {"infinite ratio", with([](Inputs& in) { in.nums["allocation_ratio"] = infinity; }), ratio},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), "missing participants_per_group"},
        {"2.5 and 2.5", with([](Inputs& in) { in.sizes["participants_per_group"] = 2.5; }),
         "power"},
        {"2 and 2", with([](Inputs& in) { in.sizes["participants_per_group"] = 2; }), fewer},
        {"2 and 3", with([](Inputs& in) {
             // The limit is on the total, not on each group: 2 and 1.5 × 2 = 3 make five
             // observations and leave one degree of freedom, while 2 and 2 leave none.
             in.sizes["participants_per_group"] = 2;
             in.nums["allocation_ratio"] = 1.5;
         }),
         "power"},
        {"size not a number", with([](Inputs& in) { in.sizes["participants_per_group"] = nan; }),
         fewer},
        {"too few before the sidedness", with([](Inputs& in) {
             // One observation in each group leaves −2 degrees of freedom. The unknown sidedness
             // is not reported, since the size is checked first.
             in.sizes["participants_per_group"] = 1;
             in.choices["tails"] = "left";
         }),
         fewer},
        {"sidedness", with([](Inputs& in) { in.choices["tails"] = "left"; }),
         "tails: `left` is not one of the sidedness options"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
    // No ratio is equal groups, and no sidedness two-sided.
    Inputs one = equal_groups(0.5);
    // An explicit ratio of 1 and an absent one must give identical bits, so the comparison below
    // allows no tolerance.
    one.nums["allocation_ratio"] = 1;
    Inputs unset = equal_groups(0.5);
    unset.choices.clear();
    EXPECT_EQ(power_at(unset), power_at(one));
}

TEST(LinearTwoSlopesMethod, TheConversionsBothWays) {
    Inputs in;
    in.nums = {{"slope_1", 0.2}, {"slope_2", 0.7}};
    // Written as a subtraction because 0.7 − 0.2 in doubles falls just short of 0.5, and a literal
    // 0.5 would fail the exact comparison.
    EXPECT_EQ(method.to_canonical("effect", "slope_2", in.values()), 0.7 - 0.2);
    in.nums = {{"slope_2", 0.7}};
    // An absent slope_1 is not an error: the conversion succeeds with an empty value, unlike the
    // unknown names below, which are refused.
    EXPECT_EQ(method.to_canonical("effect", "slope_2", in.values()), std::nullopt);
    in.nums = {{"slope_difference", -0.3}};
    EXPECT_EQ(method.to_canonical("effect", "slope_difference", in.values()), -0.3);
    EXPECT_EQ(method.to_canonical("effect", "ratio", in.values()).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    // The variant is a valid one, so the refusal can come only from the group.
    EXPECT_EQ(method.to_canonical("variation", "slope_2", in.values()).error(),
              ComputeError::unknown_group("variation"));

    // The values hold only the difference at this point. Without slope_1 there is nothing to add
    // it to, so slope_2 stays empty until the slope is set below.
    EXPECT_FALSE(method.from_canonical("effect", "slope_2", in.values()));
    EXPECT_EQ(method.from_canonical("effect", "slope_difference", in.values()),
              (std::vector<IdValue>{{"slope_difference", -0.3}}));
    in.nums["slope_1"] = 1;
    // Group 2's slope is slope_1 plus the difference, 1 + (−0.3) = 0.7, spelled as the sum so that
    // the rounding agrees.
    EXPECT_EQ(method.from_canonical("effect", "slope_2", in.values()),
              (std::vector<IdValue>{{"slope_2", 1 + -0.3}}));
    // Unknown names give an empty result in this direction, where to_canonical returns an error.
    EXPECT_FALSE(method.from_canonical("effect", "ratio", in.values()));
    EXPECT_FALSE(method.from_canonical("variation", "slope_2", in.values()));
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants_per_group", 10}}).empty());
}

TEST(LinearTwoSlopesMethod, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    // The values hold no slope_2, so the −0.03061 in the sentence has to be worked out as −0.04653
    // + 0.01592.
    values.nums = {{"slope_1", -0.04653},
                   {"slope_difference", 0.01592},
                   {"allocation_ratio", 1.571428},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    // Group 2 is rounded up for the reader: 1.571428 × 163 = 256.14 becomes 257, and the total of
    // 420 is the sum of the two whole counts. The power itself uses the unrounded product.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 163),
                                   plain, 0.80098),
              "A two-group regression design with 163 observations in group 1 and 257 in group 2 "
              "(420 in all) detects a slope of \u22120.03061 in group 2 against \u22120.04653 in group 1 (a "
              "difference of 0.01592) with 80.1% power at a two-sided significance level of 0.05, "
              "by the t-test for equal slopes on n₁ + n₂ − 4 degrees of freedom.");
    // An exact product stays whole; a recruited group 1 switches the
    // parenthesis; no ratio is equal groups.
    values.nums["allocation_ratio"] = 1.5;
    const IdMap<std::string> one_sided = {{"tails", "one_sided"}};
    // A row quotes slope_1 as the user saw it, and the sentence must repeat that text, −0.0465, in
    // place of the stored −0.04653. Group 2's slope has no row and is still computed from the full
    // value.
    const std::vector<AssumptionRow> rows = {reported_rows::row("slope_1", -0.04653, "−0.0465")};
    const Reported quoted{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_group", 100, 112),
                             quoted, 0.9),
        "A two-group regression design with 100 observations in group 1 and 150 in group 2 (250 "
        "in all; 112 recruited in group 1 after dropout inflation) detects a slope of \u22120.03061 in "
        "group 2 against −0.0465 in group 1 (a difference of 0.01592) with 90.0% power at a "
        "one-sided significance level of 0.05, by the t-test for equal slopes on n₁ + n₂ − 4 "
        "degrees of freedom.");
    values.nums.erase("allocation_ratio");
    EXPECT_NE(method
                  .justification(values, contract_inputs::solved("participants_per_group", 40),
                                 plain, 0.9)
                  .find("40 observations in group 1 and 40 in group 2 (80 in all)"),
              std::string::npos);
    // A ratio that takes group 2 past the exact counts tells the watching
    // computation, which refuses the result; the bound stands in.
    values.nums["allocation_ratio"] = 1.4e308;
    {
        // The watch has to exist before the sentence is built and be asked before the block ends.
        // The braces keep it away from the French checks that follow.
        const counts::Watch watch;
        EXPECT_NE(method
                      .justification(values, contract_inputs::solved("participants_per_group", 2),
                                     plain, 0.9)
                      .find("2 observations in group 1 and 9007199254740991 in group 2 "
                            "(9007199254740991 in all)"),
                  std::string::npos);
        EXPECT_TRUE(watch.passed());
    }

    // Held in a named variable because the language lasts as long as the object, here to the end
    // of the test. The English comparisons therefore have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    values.nums["allocation_ratio"] = 1.5;
    // Numbers the sentence formats itself take the decimal comma and narrow spaces, while the
    // quoted −0.0465 keeps its point, since it is repeated as given.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_group", 1000, 1112),
                             quoted, 0.9),
        "Un plan de régression à deux groupes avec 1\u202F000 observations dans le groupe 1 et "
        "1\u202F500 dans le groupe 2 (2\u202F500 au total\u202F; 1\u202F112 à recruter dans le "
        "groupe 1 après majoration pour les sorties d’étude) détecte une pente de \u22120,03061 dans "
        "le groupe 2 face à −0.0465 dans le groupe 1 (soit un écart de 0,01592), avec une "
        "puissance de 90,0\u202F% à un seuil de signification unilatéral de 0,05, par le test t "
        "d’égalité des pentes à n₁ + n₂ − 4 degrés de liberté.");
    french_texts::expect_no_missing_keys(method);
}

TEST(LinearTwoSlopesMethod, EveryTextIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Deux pentes de régression (interaction groupe × prédicteur)");
    // Three inputs that are each refused for another reason: a zero spread, a zero ratio and, in
    // the loop, one observation a group.
    Inputs sd = equal_groups(1);
    sd.nums["sd_x_2"] = 0;
    Inputs ratio = equal_groups(1);
    ratio.nums["allocation_ratio"] = 0;
    // The results are dropped on purpose. The calls are there to render the refusal texts in
    // French before the check for missing keys, which therefore has to come last.
    for (const Inputs& in : {equal_groups(1, 1), sd, ratio})
        (void)method.power(in.context());
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
