// Whitehead's proportional-odds design through its contract: the derived
// treatment distribution (scaling, θ = 1, the direction of the shift, a
// finite list at any β), the power's refusals in their order, the analysis
// frames, the unrounded size, the conversions, the derived rows with
// Machin's closed form, the sentence and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/categorical/proportional_odds/proportional_odds.hpp"
#include "methods/shared/tests/answer_text.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;
using call_inputs::Inputs;
using call_inputs::power_of;
using proportional_odds::treatment_distribution;

// Shared by the tests below. It is const, and what varies from test to test lives in the Inputs.
const ProportionalOdds method;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// PASS's first example: control 2/5/2/1, odds ratio 1.5.
Inputs pass_example(double n) {
    Inputs in;
    in.vectors = {{"control_probability", {2, 5, 2, 1}}};
    // The level is entered twice because two readers use it: derived_extras follows the one in
    // nums, and power the one in analysis. A test that changes the level has to change the one its
    // call reads. No allocation ratio is set, which gives equal groups.
    in.nums = {{"categories", 4}, {"log_odds_ratio", std::log(1.5)}, {"alpha", 0.05}};
    in.sizes = {{"participants_per_group", n}};
    in.analysis.alpha = 0.05;
    return in;
}

TEST(ProportionalOdds, CountsPercentagesAndProbabilitiesGiveOneResult) {
    const double reference = power_of(method, pass_example(451));
    // The published power has four decimals, so rounding alone can account for a gap of 5e-5.
    EXPECT_NEAR(reference, 0.9005, 6e-5);
    for (const std::vector<double>& control :
         {std::vector<double>{20, 50, 20, 10}, std::vector<double>{0.2, 0.5, 0.2, 0.1}}) {
        Inputs in = pass_example(451);
        in.vectors["control_probability"] = control;
        EXPECT_NEAR(power_of(method, in), reference, 1e-14);
    }
}

TEST(ProportionalOdds, TheTreatmentDistribution) {
    const std::vector<double> p = {0.2, 0.5, 0.2, 0.1};
    const std::vector<double> same = treatment_distribution(p, 1);
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_NEAR(same[i], p[i], 1e-15);
    // θ above 1 moves weight to the best category, below 1 to the worst.
    EXPECT_GT(treatment_distribution(p, 2)[0], 0.2);
    // At the third cut S is 0.9. With θ = 2 the treatment group has 1.8/1.9 = 0.947 at or above
    // it, leaving 0.053 for the worst category; with θ = 0.5 it has 0.45/0.55 = 0.818, leaving
    // 0.182.
    EXPECT_LT(treatment_distribution(p, 2)[3], 0.1);
    EXPECT_GT(treatment_distribution(p, 0.5)[3], 0.1);
    // θS/(1 − S + θS) at the first cut.
    EXPECT_NEAR(treatment_distribution(p, 2)[0], 0.4 / 1.2, 1e-15);
    // Empty categories stay empty at the top and the bottom of the scale.
    const std::vector<double> gaps = treatment_distribution(std::vector{0.0, 0.5, 0.5, 0.0}, 3);
    // Exact equality is meant. The first cut has S = 0, which gives 0/1 = 0, and the third has S =
    // 1, which gives 3/3 = 1, so nothing is left over for either end category.
    EXPECT_EQ(gaps[0], 0);
    EXPECT_EQ(gaps[3], 0);
    EXPECT_TRUE(treatment_distribution({}, 2).empty());
}

TEST(ProportionalOdds, TheTreatmentDistributionSumsToOneAndStaysFiniteForAnyOddsRatio) {
    const std::vector<double> p = {0.1, 0.2, 0.3, 0.25, 0.15};
    // The last two values are reachable from a finite β, since exp underflows to 0 or overflows to
    // infinity. Put straight into θS/(1 − S + θS), an infinite θ gives infinity over infinity, a
    // NaN, so the ends need care in the calculation.
    for (const double theta : {1e-300, 1e-12, 0.3, 1.0, 7.0, 1e12, 1e300, 0.0, inf}) {
        const std::vector<double> q = treatment_distribution(p, theta);
        double cumulative = 0;
        for (const double qi : q) {
            // The finiteness test catches a NaN as well as an infinity.
            EXPECT_TRUE(std::isfinite(qi) && qi >= 0) << theta;
            cumulative += qi;
        }
        EXPECT_NEAR(cumulative, 1, 1e-15) << theta;
    }
    // At the ends of the odds ratios everything moves to one end of the scale.
    EXPECT_EQ(treatment_distribution(p, inf)[0], 1);
    EXPECT_EQ(treatment_distribution(p, 0)[4], 1);
}

TEST(ProportionalOdds, AVeryLargeLogOddsRatioHasAPowerNotARefusal) {
    Inputs in = pass_example(10);
    // The exponential of 700 still fits in a double and that of 710 does not, so the two values
    // lie on either side of the overflow. Ten subjects per group are enough for a power of 1: with
    // the treatment group wholly in the best category the information is about 1.16, which puts β
    // = 700 some 750 standard errors from zero.
    for (const double beta : {700.0, 710.0, 1e6, -1e6}) {
        in.nums["log_odds_ratio"] = beta;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << beta << " " << answer(power);
        EXPECT_NEAR(*power, 1, 1e-12) << beta;
    }
}

// The sequence of statements is the test. The same inputs are carried from step to step, each step
// mends the fault just reported, and the next message shows which check follows. Moving a check in
// the method changes the answers here.
TEST(ProportionalOdds, RefusalsInTheirOrder) {
    Inputs in;
    in.analysis.direction = Direction::lower_better;
    // This unknown option is planted at the start and reported last, which shows that the
    // sidedness is read after all the other checks in this test.
    in.choices["tails"] = "both";
    EXPECT_EQ(answer(method.power(in.context())),
              "direction: the odds ratio is stated for the better categories, so a higher ratio "
              "is the better one by definition; choose 'higher is better'");
    in.analysis.direction = Direction::higher_better;
    EXPECT_EQ(answer(method.power(in.context())), "missing control_probability");
    struct Case {
        std::vector<double> control;
        const char* answer;
    };
    // The last list is acceptable, so the answer moves on to the missing effect. That list stays
    // in the inputs for the β loop that follows.
    const Case lists[] = {
        {{}, "missing control_probability"},
        {{1, -0.5, 1},
         "control_probability: every category frequency must be a finite "
         "non-negative number"},
        {{1, nan},
         "control_probability: every category frequency must be a finite "
         "non-negative number"},
        {{0, 0, 0}, "control_probability: the category frequencies sum to zero"},
        {{3}, "categories: an ordered outcome has at least two categories"},
        {{2, 5, 2, 1}, "missing log_odds_ratio"},
    };
    for (const Case& c : lists) {
        in.vectors["control_probability"] = c.control;
        EXPECT_EQ(answer(method.power(in.context())), c.answer);
    }
    for (const double beta : {inf, -inf, nan}) {
        in.nums["log_odds_ratio"] = beta;
        EXPECT_EQ(answer(method.power(in.context())),
                  "log_odds_ratio: the log odds ratio must be finite");
    }
    // The loop leaves a NaN behind, so β is reset. At zero the treatment group repeats the control
    // group; with everyone in one category the cubes then sum to 1, the factor 1 − 1 is 0 and
    // there is no information to divide by.
    in.nums["log_odds_ratio"] = 0;
    in.vectors["control_probability"] = {0, 1, 0, 0};
    EXPECT_EQ(answer(method.power(in.context())),
              "control_probability: every subject falls in one category, so the outcome "
              "cannot order them");
    in.vectors["control_probability"] = {2, 5, 2, 1};
    for (const double ratio : {0.0, -1.0, inf, nan}) {
        in.nums["allocation_ratio"] = ratio;
        EXPECT_EQ(answer(method.power(in.context())),
                  "allocation_ratio: the allocation ratio must be positive");
    }
    // Replaces the NaN left by the loop with a valid ratio, so that the next refusal can be
    // reached.
    in.nums["allocation_ratio"] = 2;
    EXPECT_EQ(answer(method.power(in.context())), "missing participants_per_group");
    // Just under the limit of one subject. Exactly 1, set below, is accepted, and the refusal
    // moves on to the tails.
    in.sizes["participants_per_group"] = 0.99;
    EXPECT_EQ(answer(method.power(in.context())),
              "participants_per_group: at least one subject per group is required");
    in.sizes["participants_per_group"] = 1;
    EXPECT_EQ(answer(method.power(in.context())),
              "tails: `both` is not one of the sidedness options");
}

TEST(ProportionalOdds, ThePowerUnderEachFrame) {
    // n1 = n2 = 100: V = 100·100·200/(3·201²)·t, the margin on the log scale.
    Inputs in = pass_example(100);
    const std::vector<double> p = {0.2, 0.5, 0.2, 0.1};
    const std::vector<double> q = treatment_distribution(p, 1.5);
    double cubes = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        cubes += std::pow((p[i] + q[i]) / 2, 3);
    // The normal approximation is recomputed by hand here, apart from the treatment distribution.
    // The factor 1 − cubes is about 0.854, which gives V ≈ 14.09 and se ≈ 0.266, so β lies about
    // 1.52 standard errors from zero.
    const double se = 1 / std::sqrt(100.0 * 100 * 200 / (3 * 201.0 * 201) * (1 - cubes));
    const double beta = std::log(1.5);
    const double m = std::log(1.25);
    const double z1 = dist::norm_quantile(0.95);
    const double z2 = dist::norm_quantile(0.975);
    using dist::norm_cdf;
    struct Case {
        FrameKind kind;
        const char* tails;
        double expected;
    };
    // The margin frames are expected at the 0.95 quantile although the tails say two_sided: each
    // of their tests is one-sided at alpha. The margin is handed over as a positive log in all
    // three, and the frame decides whether it is subtracted or added. Equivalence needs both
    // one-sided tests to reject, hence the sum minus 1, cut off at zero. Here β = ln 1.5 lies
    // beyond the margin ln 1.25, the sum falls short of 1 and the expected power is 0.
    const Case cases[] = {
        {FrameKind::equality, "two_sided", norm_cdf(beta / se - z2) + norm_cdf(-beta / se - z2)},
        {FrameKind::equality, "one_sided", norm_cdf(beta / se - z1)},
        {FrameKind::superiority_margin, "two_sided", norm_cdf((beta - m) / se - z1)},
        {FrameKind::non_inferiority, "two_sided", norm_cdf((beta + m) / se - z1)},
        {FrameKind::equivalence, "two_sided",
         std::max(0.0, norm_cdf((m - beta) / se - z1) + norm_cdf((beta + m) / se - z1) - 1)},
    };
    for (const Case& c : cases) {
        in.analysis.frame.kind = c.kind;
        // Equality has no margin, so it is set back to 0 and nothing carries over from another
        // frame.
        in.analysis.frame.margin = c.kind == FrameKind::equality ? 0 : m;
        in.choices["tails"] = c.tails;
        EXPECT_NEAR(power_of(method, in), c.expected, 1e-14) << static_cast<int>(c.kind) << c.tails;
    }
}

TEST(ProportionalOdds, AHarmfulShiftIsDetectedOneSidedAsWell) {
    Inputs in = pass_example(200);
    in.choices["tails"] = "one_sided";
    const double helpful = power_of(method, in);
    // The odds ratio is inverted and the control list reversed, which is the first design read
    // from the other end of the scale. A one-sided test that looked only at the upper tail would
    // give a power near zero here.
    in.nums["log_odds_ratio"] = -std::log(1.5);
    in.vectors["control_probability"] = {1, 2, 5, 2};
    const double harmful = power_of(method, in);
    EXPECT_GT(harmful, 0.5);
    EXPECT_GT(helpful, 0.5);
}

// The strict inequalities fail if the size is rounded on its way into the power: 150.5 would then
// equal one of its neighbours.
TEST(ProportionalOdds, TheSizeEntersUnrounded) {
    const double at_150 = power_of(method, pass_example(150));
    const double between = power_of(method, pass_example(150.5));
    const double at_151 = power_of(method, pass_example(151));
    EXPECT_LT(at_150, between);
    EXPECT_LT(between, at_151);
}

TEST(ProportionalOdds, Conversions) {
    Inputs in;
    in.nums = {{"odds_ratio", 2}};
    // Two layers are unwrapped: the outer one tells a conversion from a refusal, the inner one a
    // value from an absent entry.
    EXPECT_DOUBLE_EQ(**method.to_canonical("effect", "odds_ratio", in.values()), std::log(2.0));
    for (const double theta : {0.0, -1.0, nan}) {
        in.nums["odds_ratio"] = theta;
        EXPECT_EQ(answer(method.to_canonical("effect", "odds_ratio", in.values())),
                  "odds_ratio: an odds ratio must be positive");
    }
    in.nums = {};
    // The conversion succeeds but holds no value: an effect that has not been entered is not an
    // error. An unknown group or variant, tested below, makes the outer result itself fail.
    EXPECT_FALSE(*method.to_canonical("effect", "odds_ratio", in.values()));
    EXPECT_FALSE(*method.to_canonical("effect", "log_odds_ratio", in.values()));
    EXPECT_FALSE(method.to_canonical("shift", "odds_ratio", in.values()));
    EXPECT_FALSE(method.to_canonical("effect", "ratio", in.values()));
    in.nums = {{"log_odds_ratio", std::log(3.0)}};
    // Going through the exponential may lose the last bits, so this comparison allows for
    // rounding; the log scale is handed back as it is and is compared exactly.
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "odds_ratio", in.values())->at(0).value, 3);
    EXPECT_EQ(method.from_canonical("effect", "log_odds_ratio", in.values())->at(0).value,
              std::log(3.0));
    EXPECT_FALSE(method.from_canonical("shift", "odds_ratio", in.values()));
}

TEST(ProportionalOdds, DerivedRows) {
    Inputs in = pass_example(150.2);
    in.nums["allocation_ratio"] = 1.5;
    // The target power is what brings in the two closed-form rows, the last of the eight.
    in.nums["power_target"] = 0.9;
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 8u);
    const std::vector<double> q = treatment_distribution(std::vector{0.2, 0.5, 0.2, 0.1}, 1.5);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].id, "treatment_probability_" + std::to_string(i + 1));
        EXPECT_EQ(rows[i].value, q[i]);
    }
    EXPECT_EQ(rows[0].label, "Anticipated probability of category 1 in the treatment group");
    EXPECT_EQ(rows[4].id, "tie_factor");
    // Two roundings: 150.2 counts as 151 controls, and 1.5 · 151 = 226.5 as 227.
    EXPECT_EQ(rows[5].id, "participants_group_2");
    EXPECT_EQ(rows[5].value, 227);
    const double z = dist::norm_quantile(0.975) + dist::norm_quantile(0.9);
    // The closed form is (1 + r)²/r · 3/tie factor · z²/β², and r = 1.5 makes the first term
    // 6.25/1.5 = 4.167. It depends on the target power and not on the entered size of 150.2. The
    // control group is one part in 1 + r, so the per-group row divides the total by 2.5.
    const double total = 2.5 * 2.5 / 1.5 * 3 / rows[4].value * z * z / std::pow(std::log(1.5), 2);
    EXPECT_EQ(rows[6].id, "closed_form_total");
    EXPECT_NEAR(rows[6].value, total, 1e-9);
    EXPECT_EQ(rows[7].id, "closed_form_per_group");
    EXPECT_NEAR(rows[7].value, total / 2.5, 1e-9);
}

TEST(ProportionalOdds, DerivedRowsLeftOut) {
    struct Case {
        const char* what;
        void (*change)(Inputs&);
        std::size_t rows;
    };
    // Counted down from the full eight rows. The closed form loses its two rows without a target
    // power, when β is zero (it divides by β²) or when a quantile would be infinite, as for a
    // target of 1 or a level of 0. Without a size only the second group's count is missing.
    // Without a usable list or an effect there is no treatment distribution, and nothing is
    // returned.
    const Case cases[] = {
        {"no target power", [](Inputs&) {}, 6},
        {"no difference", [](Inputs& in) { in.nums["log_odds_ratio"] = 0; }, 6},
        {"a certain target", [](Inputs& in) { in.nums["power_target"] = 1; }, 6},
        {"a level of 0", [](Inputs& in) { in.nums["alpha"] = 0; }, 6},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, 7},
        {"no list", [](Inputs& in) { in.vectors.clear(); }, 0},
        {"a list refused",
         [](Inputs& in) {
             in.vectors["control_probability"] = {0, 0};
         },
         0},
        {"no effect", [](Inputs& in) { in.nums.erase("log_odds_ratio"); }, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh inputs, so one change cannot leak into the next.
        Inputs in = pass_example(150);
        // The target is added before the case's change, so that a case can overwrite it, as the
        // certain target does.
        if (std::string(c.what) != "no target power") in.nums["power_target"] = 0.9;
        c.change(in);
        EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), c.rows) << c.what;
    }
}

TEST(ProportionalOdds, TheSentence) {
    Inputs in = pass_example(451);
    in.nums["allocation_ratio"] = 2;
    // Built after the allocation ratio is set. The French half calls in.reported() again because
    // the tails have changed by then.
    const Reported reported = in.reported();
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_per_group", 451),
                             reported, 0.90054),
        "A two-group trial with an ordered outcome of 4 categories requires 451 control and 902 "
        "treatment subjects (1353 in all) for Whitehead's test under a proportional-odds model "
        "to have 90.1% power at a two-sided significance level of 0.05 to detect a common odds "
        "ratio of 1.5 against a control-group distribution of (0.2, 0.5, 0.2, 0.1), best "
        "category first (Whitehead 1993; Machin, Campbell, Tan and Tan 2018, §4.2).");
    in.choices["tails"] = "one_sided";
    // The named object keeps French in force until the end of the test, so the English sentence
    // has to be checked before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The third size, 501, is the control group's number after allowing for dropout; it adds the
    // recruitment clause that the English sentence does not have. The expected text also fixes the
    // French number style: decimal commas, semicolons between list items, and narrow no-break
    // spaces in thousands and before the percent sign.
    EXPECT_EQ(method.justification(in.canonical(),
                                   call_inputs::size_on("participants_per_group", 451, 501),
                                   in.reported(), 0.90054),
              "Un essai à deux groupes à critère ordonné en 4 catégories requiert 451 sujets "
              "contrôles et 902 sujets traités (1\u202F353 au total\u202F; 501 à recruter dans le "
              "groupe contrôle après majoration pour les sorties d’étude) pour que le test de "
              "Whitehead sous un modèle à cotes proportionnelles ait une puissance de "
              "90,1\u202F% à un seuil de signification unilatéral de 0,05 pour détecter un odds "
              "ratio commun de 1,5 face à une distribution du groupe contrôle de (0,2\u202F; 0,5\u202F; "
              "0,2\u202F; 0,1), la meilleure catégorie en premier (Whitehead 1993\u202F; Machin, "
              "Campbell, Tan et Tan 2018, §4.2).");
}

TEST(ProportionalOdds, ThePublishedExamples) {
    const std::vector<Fixture> all = method.fixtures();
    // The total and a few positions are pinned, so adding or reordering an example shows up here.
    // The entries not named below are covered by the count alone.
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all[0].id, "pass-252-ex1-or1.5");
    EXPECT_EQ(all[1].id, "pass-252-ex1-or1.5-power");
    EXPECT_EQ(all[6].id, "pass-252-ex2-whitehead");
    EXPECT_EQ(all[7].id, "pass-252-ex4-equal-or0.6");
    EXPECT_EQ(all[7].modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(all[21].id, "machin-2018-example-4.4");
    EXPECT_EQ(all[21].description,
              "Control [23.0, 50.0, 95.0, 125.0, 156.0, 82.0], odds ratio 0.9, two-sided 0.05, "
              "80% power => 4,466 per group by his equation 4.3 (4,465.2 before rounding up)");
    // This example is checked against a derived row, not the size the solver finds, so the key has
    // to match the id that derived_extras gives that row.
    EXPECT_EQ(all[21].expect_key, "closed_form_per_group");
}

}  // namespace
}  // namespace sorvelt::categorical
