// The Mann–Whitney test for ordered categories through its contract: the
// competing probability and its symmetry, the pooled tie factor at unequal
// allocation, the power's refusals in their order, the one-sided test in the
// lists' direction, the derived rows, the sentence and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"
#include "methods/categorical/ordinal_parts.hpp"
#include "methods/shared/tests/answer_text.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;
using call_inputs::Inputs;
using call_inputs::power_of;
using ordinal_mann_whitney::competing_probability;

// One object serves the tests below; being const, it is reached through const members, so what
// differs between cases sits in the Inputs each test builds for itself.
const OrdinalMannWhitney method;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// PASS's first example, its first treatment distribution, at 2:1.
Inputs pass_example(double n) {
    // The lists are weights that each sum to 10, so scaled they read 0.1/0.2/0.4/0.2/0.1 and
    // 0.2/0.4/0.2/0.1/0.1, the probabilities DerivedRows writes out. n is the control group's
    // size; the treatment group is twice that.
    Inputs in;
    in.vectors = {{"control_probability", {1, 2, 4, 2, 1}},
                  {"treatment_probability", {2, 4, 2, 1, 1}}};
    in.nums = {{"categories", 5}, {"allocation_ratio", 2}, {"alpha", 0.05}};
    in.sizes = {{"participants_per_group", n}};
    // The level appears twice, as a named number and in the analysis settings; a case that changes
    // one has to change the other to stay consistent.
    in.analysis.alpha = 0.05;
    return in;
}

TEST(OrdinalMannWhitney, TheCompetingProbability) {
    struct Case {
        std::vector<double> control, treatment;
        double pi;
    };
    // Category 1 is the best, and a tie counts one half. In the fourth case a control in category
    // 1 (0.25) can at most be tied, 0.5 · 0.5 = 0.25, while one in category 2 (0.75) is beaten
    // with 0.5 and tied with 0.25: 0.0625 + 0.5625 = 0.625. In the last, a third of the controls
    // tie and two thirds lose: 1/6 + 2/3 = 5/6.
    const Case cases[] = {
        {{0.5, 0.5}, {0.5, 0.5}, 0.5},
        {{0, 1}, {1, 0}, 1},
        {{1, 0}, {0, 1}, 0},
        {{0.25, 0.75}, {0.5, 0.5}, 0.25 * 0.25 + 0.75 * (0.5 + 0.25)},
        {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {1, 0, 0}, 1.0 / 3 * 0.5 + 2.0 / 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(competing_probability(c.control, c.treatment), c.pi, 1e-15);
}

TEST(OrdinalMannWhitney, SwappingTheListsGivesTheComplementAndTheSamePower) {
    const std::vector<double> p = {0.1, 0.2, 0.4, 0.2, 0.1};
    const std::vector<double> q = {0.3, 0.3, 0.1, 0.1, 0.2};
    // With p as control the probability is 0.285 + 0.24 + 0.05 + 0.02 + 0.01 = 0.605, and with the
    // roles swapped 0.395.
    EXPECT_NEAR(competing_probability(q, p), 1 - competing_probability(p, q), 1e-15);
    for (const char* tails : {"two_sided", "one_sided"}) {
        Inputs in = pass_example(85);
        // Equal allocation is what makes the symmetry hold: the pooled list is then the plain
        // average of p and q, whichever is the control. At 2:1 the swap would shift the weights
        // and with them the tie factor.
        in.nums["allocation_ratio"] = 1;
        in.choices["tails"] = tails;
        in.vectors = {{"control_probability", p}, {"treatment_probability", q}};
        const double forward = power_of(method, in);
        in.vectors = {{"control_probability", q}, {"treatment_probability", p}};
        // The one-sided power matches too because the tested direction turns round with the lists;
        // a direction fixed in advance would lose its power after the swap.
        EXPECT_NEAR(power_of(method, in), forward, 1e-14) << tails;
    }
}

TEST(OrdinalMannWhitney, ThePooledDistributionWeighsTheGroupsByTheirShares) {
    // At r = 2 the pooled list is one third control and two thirds treatment.
    const std::vector<double> p = {0.6, 0.3, 0.1};
    // Pooled with one third control this gives 0.2, 0.3 and 0.5, whose cubes sum to 0.008 + 0.027
    // + 0.125 = 0.16, so the factor is 0.84. Equal shares or the shares exchanged would both give
    // 0.882, so a wrong weighting shows.
    const std::vector<double> q = {0.0, 0.3, 0.7};
    double cubes = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        cubes += std::pow(p[i] / 3 + 2 * q[i] / 3, 3);
    EXPECT_NEAR(ordinal::tie_factor(p, q, 2.0 / 3), 1 - cubes, 1e-15);
    Inputs in = pass_example(40);
    in.vectors = {{"control_probability", p}, {"treatment_probability", q}};
    // The same factor must come out of the method's own rows, where the 2:1 ratio of the example
    // has to be turned into the share 2/3.
    const auto rows = method.derived_extras(in.values(), in.sizes);
    // A fatal assertion, since indexing rows[2] in a shorter list would be undefined behaviour.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2].id, "tie_factor");
    EXPECT_NEAR(rows[2].value, 1 - cubes, 1e-15);
}

// One input set is repaired step by step while later faults stay in place, so each expected
// message also shows which check comes first. Moving a check in the method changes the message
// seen here.
TEST(OrdinalMannWhitney, RefusalsInTheirOrder) {
    Inputs in;
    // Wrong from the start but reported last, once the lists, the ratio and the size have passed.
    in.choices["tails"] = "both";
    const std::vector<double> five = {1, 2, 4, 2, 1};
    struct Case {
        std::vector<double> control, treatment;
        const char* answer;
    };
    // An empty list is answered as a missing one. The second and third rows leave the treatment
    // empty as well, yet the control is named, so the control list is judged completely before the
    // treatment is looked at. The two lengths are compared once both lists are valid.
    const Case lists[] = {
        {{}, {}, "missing control_probability"},
        {{1, -1},
         {},
         "control_probability: every category frequency must be a finite "
         "non-negative number"},
        {{0, 0}, {}, "control_probability: the category frequencies sum to zero"},
        {five, {}, "missing treatment_probability"},
        {five,
         {1, inf, 1, 1, 1},
         "treatment_probability: every category frequency must be a "
         "finite non-negative number"},
        {five, {0, 0, 0, 0, 0}, "treatment_probability: the category frequencies sum to zero"},
        {five,
         {2, 4, 2, 1},
         "treatment_probability: 4 treatment probabilities were given for "
         "5 control ones"},
    };
    for (const Case& c : lists) {
        in.vectors = {{"control_probability", c.control}, {"treatment_probability", c.treatment}};
        EXPECT_EQ(answer(method.power(in.context())), c.answer);
    }
    in.vectors = {{"control_probability", five}, {"treatment_probability", five}};
    // The lists are identical here, which is a fault of its own, so these answers show the ratio
    // being judged before the competing probability. NaN compares false with everything and
    // infinity is above 0, so a bare test for ratio <= 0 would let both through.
    for (const double ratio : {0.0, -2.0, inf, nan}) {
        in.nums["allocation_ratio"] = ratio;
        EXPECT_EQ(answer(method.power(in.context())),
                  "allocation_ratio: the allocation ratio must be positive");
    }
    in.nums["allocation_ratio"] = 2;
    const char* nothing =
        "treatment_probability: the two distributions give a competing probability of exactly "
        "one half: the Mann–Whitney test has nothing to detect";
    EXPECT_EQ(answer(method.power(in.context())), nothing);
    // A shift one way balanced by a shift the other way: π = ½ with different lists.
    in.vectors["treatment_probability"] = {2, 1, 4, 1, 2};
    // Scaled to 0.2/0.1/0.4/0.1/0.2 against 0.1/0.2/0.4/0.2/0.1, the terms are 0.19 + 0.08 + 0.2 +
    // 0.02 + 0.01 = 0.5. The refusal must hold although these decimals have no exact binary form.
    EXPECT_EQ(answer(method.power(in.context())), nothing);
    in.vectors = {{"control_probability", {0, 1, 0}}, {"treatment_probability", {0, 1, 0}}};
    // Everyone in one category is also π = ½: the competing probability is judged first.
    EXPECT_EQ(answer(method.power(in.context())), nothing);
    // The control still sits in one category; the unequal lengths are reported instead, since the
    // lists cannot be compared category by category until they match.
    in.vectors["treatment_probability"] = five;
    EXPECT_EQ(answer(method.power(in.context())),
              "treatment_probability: 5 treatment probabilities were given for 3 control ones");
    in.vectors = {{"control_probability", five}, {"treatment_probability", {2, 4, 2, 1, 1}}};
    EXPECT_EQ(answer(method.power(in.context())), "missing participants_per_group");
    in.sizes["participants_per_group"] = 0;
    EXPECT_EQ(answer(method.power(in.context())),
              "participants_per_group: at least one subject per group is required");
    // One is the smallest size accepted, which lets the request reach the sidedness check.
    in.sizes["participants_per_group"] = 1;
    EXPECT_EQ(answer(method.power(in.context())),
              "tails: `both` is not one of the sidedness options");
}

TEST(OrdinalMannWhitney, EverySubjectInOneCategory) {
    const char* no_order =
        "control_probability: every subject falls in one category, so the outcome cannot order "
        "them";
    struct Case {
        std::vector<double> control, treatment;
        double ratio;
        const char* answer;
    };
    // What counts is the pooled list, not either group. The first case pools to 1/3, 2/3, 0 with
    // factor 1 − 9/27 = 2/3, and the second to 1/9, 1/9, 7/9 with factor 384/729. In the third, 1
    // + 1e-300 is 1 in double arithmetic and the cube of the treatment share underflows to 0, so
    // the factor is exactly 0; its competing probability is 1, so the one-half refusal does not
    // hide it.
    const Case cases[] = {
        // One group in one category, the other spread out: accepted.
        {{0, 1, 0}, {2, 1, 0}, 1, "answered"},
        {{1, 1, 1}, {0, 0, 1}, 2, "answered"},
        // A treatment group of no weight leaves the pooled list all control.
        {{0, 1, 0}, {1, 0, 0}, 1e-300, no_order},
    };
    for (const Case& c : cases) {
        Inputs in = pass_example(50);
        in.nums["allocation_ratio"] = c.ratio;
        in.vectors = {{"control_probability", c.control}, {"treatment_probability", c.treatment}};
        EXPECT_EQ(answer(method.power(in.context())), c.answer) << c.ratio;
    }
}

TEST(OrdinalMannWhitney, TheOneSidedTestFollowsTheLists) {
    Inputs better = pass_example(51);
    better.choices["tails"] = "one_sided";
    Inputs worse = better;
    // The treatment weights in reverse order. As the control list is symmetric, the competing
    // probability goes from 0.635 to 0.365, an equally large effect the other way.
    worse.vectors["treatment_probability"] = {1, 1, 2, 4, 2};
    const double helpful = power_of(method, better);
    const double harmful = power_of(method, worse);
    EXPECT_GT(helpful, 0.8);
    EXPECT_GT(harmful, 0.8);
    better.choices["tails"] = "two_sided";
    // The two-sided test spends half of the level on each tail, so at the same size it has less
    // power than the one-sided test.
    EXPECT_LT(power_of(method, better), helpful);
}

// The strict inequalities are the point: a power that rounded 50.5 up to 51 would equal the last
// value and fail the second one.
TEST(OrdinalMannWhitney, TheSizeEntersUnrounded) {
    const double at_50 = power_of(method, pass_example(50));
    const double between = power_of(method, pass_example(50.5));
    EXPECT_LT(at_50, between);
    EXPECT_LT(between, power_of(method, pass_example(51)));
}

TEST(OrdinalMannWhitney, DerivedRows) {
    Inputs in = pass_example(50.3);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 4u);
    // The expected value is computed from scaled lists while the method was given weights, so the
    // row also checks the scaling: 0.635, with odds 0.635/0.365, about 1.74.
    const double pi = competing_probability(std::vector{0.1, 0.2, 0.4, 0.2, 0.1},
                                            std::vector{0.2, 0.4, 0.2, 0.1, 0.1});
    EXPECT_EQ(rows[0].id, "competing_probability");
    EXPECT_NEAR(rows[0].value, pi, 1e-15);
    EXPECT_EQ(rows[1].id, "wmw_odds");
    EXPECT_NEAR(rows[1].value, pi / (1 - pi), 1e-14);
    EXPECT_EQ(rows[2].id, "tie_factor");
    EXPECT_EQ(rows[3].id, "participants_group_2");
    // 50.3 controls round up to 51 before doubling. Rounding the product alone, 100.6, would give
    // 101.
    EXPECT_EQ(rows[3].value, 102);
    // A ratio whose second group overflows states no count for it.
    Inputs huge = pass_example(50.3);
    // Finite, so it passes as a ratio, but 51 times it exceeds the largest double.
    huge.nums["allocation_ratio"] = 1.79e308;
    const auto overflowed = method.derived_extras(huge.values(), huge.sizes);
    ASSERT_EQ(overflowed.size(), 3u);
    EXPECT_EQ(overflowed[2].id, "tie_factor");
    // Every treated subject better than every control: π = 1 and no odds.
    in.vectors = {{"control_probability", {0, 0, 1}}, {"treatment_probability", {1, 0, 0}}};
    // No size is passed, so the group 2 row is absent as well as the odds, whose denominator 1 − π
    // is 0.
    const auto certain = method.derived_extras(in.values(), {});
    ASSERT_EQ(certain.size(), 2u);
    EXPECT_EQ(certain[0].value, 1);
    EXPECT_EQ(certain[1].id, "tie_factor");
    // Two categories against three, and then no treatment list: rows are display extras, so bad
    // input yields an empty list and the refusal is left to the power.
    in.vectors["treatment_probability"] = {1, 0};
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    in.vectors.erase("treatment_probability");
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(OrdinalMannWhitney, NoParameterisationGroup) {
    // No values are entered, and the answer is still the unknown group rather than a missing
    // value.
    const Inputs in;
    EXPECT_EQ(method.to_canonical("effect", "pi", in.values()).error().kind_name(),
              "unknown_parameterisation");
}

TEST(OrdinalMannWhitney, TheSentence) {
    // 51 controls at 2:1 make 102 treated and 153 in all, and 0.80472 is printed as 80.5%.
    Inputs in = pass_example(51);
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_per_group", 51),
                             in.reported(), 0.80472),
        "A two-group trial with an ordered outcome of 5 categories requires 51 control and "
        "102 treatment subjects (153 in all) for the Wilcoxon–Mann–Whitney test, adjusted "
        "for ties, to have 80.5% power at a two-sided significance level of 0.05 to detect "
        "the anticipated difference between the two groups' category distributions, with "
        "no proportional-odds assumption (Zhao, Rahardja and Qu 2008, Equation 12).");
    in.choices["tails"] = "one_sided";
    // Kept in a named object so that French is still in force when the sentence is built; a
    // discarded temporary would end before that.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The added 57 shows up as the number to recruit in the control group, while 102 and 153 still
    // follow from 51.
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_per_group", 51, 57),
                             in.reported(), 0.80472),
        "Un essai à deux groupes à critère ordonné en 5 catégories requiert 51 sujets "
        "contrôles et 102 sujets traités (153 au total\u202F; 57 à recruter dans le groupe "
        "contrôle après majoration pour les sorties d’étude) pour que le test de "
        "Wilcoxon–Mann–Whitney, corrigé pour les ex aequo, ait une puissance de "
        "80,5\u202F% à un seuil de signification unilatéral de 0,05 pour détecter la "
        "différence attendue entre les distributions des catégories des deux groupes, sans "
        "hypothèse de cotes proportionnelles (Zhao, Rahardja et Qu 2008, équation 12).");
}

TEST(OrdinalMannWhitney, ThePublishedExamples) {
    const std::vector<Fixture> all = method.fixtures();
    // Fatal, because the indices up to 4 below rely on it; the order of the examples is part of
    // what is checked.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].id, "pass-251-ex1-e1");
    EXPECT_EQ(all[0].description,
              "Control 0.1/0.2/0.4/0.2/0.1 against [2.0, 4.0, 2.0, 1.0, 1.0], 2:1 allocation, "
              "two-sided 0.05, 80% power => 51 controls (power 0.80472)");
    EXPECT_EQ(all[0].modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(all[2].tolerance, 1);
    EXPECT_EQ(all[4].id, "machin-4-6-rounded-percentages");
    EXPECT_TRUE(all[4].modifiers.empty());
}

}  // namespace
}  // namespace sorvelt::categorical
