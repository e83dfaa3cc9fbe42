// Cronbach's alpha of one scale through the method contract: its identity and
// schema, the reading of its inputs with every refusal, Feldt's powers at the
// worked values and in either direction, the interval's half-width, the
// derived rows at a whole size, the conversions of the effect group, the
// sentences in English and French and the published examples in their order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const instance serves all the tests, so they can call only its const members and no test can
// leave state behind for the next.
const CronbachAlpha method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Stores the anticipated alpha as its distance from the reference, because the method reads
// "difference" and not a second alpha: 0.6 and 0.7 become the reference 0.6 and a difference of
// about 0.1. The size is a double so that fractional sizes and NaN can be entered.
Inputs entered(double rho0, double rho1, double items, double n, std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"coefficient_alpha_null", rho0},
               {"difference", rho1 - rho0},
               {"items", items},
               {"alpha", 0.05}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// The level given here is the one power and half_width test at. The "alpha" that entered() stores
// among the numbers stays at 0.05 and serves derived_extras, which is given no Analysis.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A refusal records a failure with its text and then returns NaN instead of reading an empty
// result. NaN fails each later comparison, so a refused input cannot pass unnoticed.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

// Follows power_at: a refusal is reported at once, and the NaN it yields makes the caller's
// EXPECT_LE, EXPECT_GT or EXPECT_EQ fail too.
double half_width_at(const Inputs& in, double alpha = 0.05) {
    const auto half_width = method.half_width(in.context(at_level(alpha)));
    EXPECT_TRUE(half_width.has_value()) << refusal_of(half_width);
    return half_width.value_or(nan);
}

TEST(CronbachAlphaMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "reliability-cronbach-alpha");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Cronbach's alpha (one scale)");
    EXPECT_EQ(meta.synonyms.size(), 8u);
    EXPECT_EQ(meta.tags,
              (std::vector<std::string>{"reliability", "continuous", "single-group", "precision"}));
    // A span has no equality operator, so its contents are copied into a vector before they are
    // compared.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "difference");
    EXPECT_EQ(method.effect_null(), EffectNull(0.0));

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is part of the check, since the lines below address the parameters by position. A
    // parameter inserted in the middle would shift each index after it.
    EXPECT_EQ(ids, (std::vector<std::string>{"coefficient_alpha_null", "coefficient_alpha",
                                             "difference", "items", "tails"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.7));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.8));
    EXPECT_EQ(s.params[1].variant, "coefficient");
    // The difference is the advanced way to enter the effect and has no default of its own. The
    // defaults 0.7 and 0.8 of the two coefficients already imply one.
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_FALSE(s.params[2].default_value);
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(10));
    // std::get throws if the parameter is not an integer, so this line checks the kind as well as
    // fetching the bounds. Two items are the fewest admitted.
    const Bounds items = std::get<ParamType::Integer>(s.params[3].param_type.kind).bounds;
    EXPECT_TRUE(items.admits(2));
    EXPECT_FALSE(items.admits(1));
    // The lower end is open: −1 itself is not admitted, in agreement with the refusal text "above
    // −1" tested below.
    EXPECT_FALSE(std::get<ParamType::Real>(s.params[0].param_type.kind).bounds.admits(-1));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("two_sided"));
    // ASSERT ends the test here when the count is wrong, so the index 0 below stays within the
    // vector.
    ASSERT_EQ(s.groups.size(), 1u);
    // The two variants differ on purpose: the effect is entered as a coefficient by default, while
    // the difference is the canonical form that the computation reads.
    EXPECT_EQ(s.groups[0].default_variant, "coefficient");
    EXPECT_EQ(s.groups[0].canonical_variant, "difference");
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    EXPECT_EQ(s.size_axes.at(0).label, "Subjects completing the scale");
    ASSERT_EQ(s.targets.size(), 6u);
    // The first four targets can be solved for and the last two cannot, so the order of the
    // targets matters here as well.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_FALSE(s.targets[5].available);
}

TEST(CronbachAlphaMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string three =
        "participants: at least three subjects are needed for the F-test's degrees of freedom";
    const std::string two_items = "items: a scale needs at least two items";
    // The answer column holds the full refusal text, or the word "power" for an input that must be
    // accepted.
    struct Case {
        Inputs in;
        std::string answer;
    };
    Inputs no_reference = entered(0.6, 0.7, 20, 50);
    no_reference.nums.erase("coefficient_alpha_null");
    Inputs no_difference = entered(0.6, 0.7, 20, 50);
    no_difference.nums.erase("difference");
    Inputs no_items = entered(0.6, 0.7, 20, 50);
    no_items.nums.erase("items");
    Inputs no_size = entered(0.6, 0.7, 20, 50);
    no_size.sizes.clear();
    // With no sidedness chosen the method must fall back on its default instead of refusing; the
    // last check of this test pins the power that results.
    Inputs defaults = entered(0.6, 0.7, 20, 50);
    defaults.choices.clear();
    // Most rows break one input. The row with NaN items and two subjects breaks two, and its
    // answer shows that the items are judged before the size. The NaN rows guard against
    // comparisons that let NaN through, and the first row sits on the smallest admitted values,
    // two items and three subjects.
    const std::vector<Case> cases = {
        {entered(0.6, 0.7, 2, 3), "power"},
        {entered(0.6, 0.7, 20, 2.9), three},
        {entered(0.6, 0.7, 20, nan), three},
        {no_size, "missing participants"},
        {entered(0.6, 0.7, 1.9, 50), two_items},
        {entered(0.6, 0.7, nan, 2), two_items},
        {no_items, "missing items"},
        {entered(0.9, 1, 20, 50),
         "difference: the reference 0.9 plus the difference is 1, which is not a coefficient "
         "alpha below 1"},
        {no_difference, "missing difference"},
        {entered(-1, 0.3, 20, 50),
         "coefficient_alpha_null: a coefficient alpha must lie below 1 (and above −1); got \u22121"},
        {entered(1.5, 0.3, 20, 50),
         "coefficient_alpha_null: a coefficient alpha must lie below 1 (and above −1); got 1.5"},
        {no_reference, "missing coefficient_alpha_null"},
        {entered(0.6, 0.7, 20, 50, "both"), "tails: `both` is not one of the sidedness options"},
        {defaults, "power"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
        // The second argument is the word returned for an accepted input, so one answer column
        // serves both calls. Power and half-width must refuse the same inputs in the same words,
        // even for the tails, which do not alter the half-width.
        EXPECT_EQ(refusal_of(method.half_width(c.in.context()), "power"), c.answer);
    }
    // ρ₀ + d is computed as entered: 0.9 + 0.1 is 1 exactly.
    Inputs one = entered(0.9, 0.9, 20, 50);
    // The helper would store 0.9 − 0.9, which is zero, so the difference is overwritten to test
    // the plain decimal 0.1.
    one.nums["difference"] = 0.1;
    EXPECT_EQ(refusal_of(method.power(one.context())),
              "difference: the reference 0.9 plus the difference is 1, which is not a coefficient "
              "alpha below 1");
    EXPECT_NEAR(*method.power(defaults.context()), 0.31842, 5e-6);
}

TEST(CronbachAlphaMethod, TheWorkedPowers) {
    // Each row carries its own tolerance, because the expected powers are written to five or to
    // seven decimals. 5e-6 is half a unit in the fifth decimal.
    struct Case {
        Inputs in;
        double alpha;
        double power;
        double tolerance;
    };
    // The ratio r drives each row. From 0.6 up to 0.7 it is 0.3/0.4 = 0.75; from 0.7 down to 0.6
    // it is 0.4/0.3, about 1.33, and the lower tail carries the power.
    const std::vector<Case> cases = {
        {entered(0.6, 0.7, 20, 300), 0.05, 0.93111, 5e-6},
        {entered(0.6, 0.65, 20, 1400), 0.05, 0.93197, 5e-6},
        {entered(0.6, 0.75, 20, 50), 0.05, 0.65625, 5e-6},
        {entered(0, 0.5, 2, 93), 0.1, 0.9517567, 5e-7},
        // One-sided upwards the whole level sits in the upper tail.
        {entered(0.6, 0.7, 20, 300, "one_sided"), 0.05, 0.9619002, 5e-7},
        // Downwards the one-sided test takes the lower critical value with
        // r = (1 − ρ₁)/(1 − ρ₀) > 1.
        {entered(0.7, 0.6, 20, 300, "one_sided"), 0.05, 0.9628476, 5e-7},
        {entered(0.7, 0.6, 20, 300), 0.05, 0.9252444, 5e-7},
        {entered(0.8, 0.7, 5, 150, "one_sided"), 0.01, 0.7674847, 5e-7},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(power_at(c.in, c.alpha), c.power, c.tolerance);
}

// With equal alphas the ratio r is 1, so the statistic follows the same F from which the critical
// values come. The rejection probability is then the level itself: the whole of it in one tail, or
// alpha/2 + alpha/2 in two, whatever the degrees of freedom.
TEST(CronbachAlphaMethod, NoDifferenceRejectsAtTheLevel) {
    for (const char* tails : {"two_sided", "one_sided"}) {
        for (double rho : {0.0, 0.6, -0.5, 0.95}) {
            for (double items : {2.0, 5.0, 40.0}) {
                // Three subjects are the smallest size admitted, and 7.5 shows that power accepts
                // a size between whole numbers.
                for (double n : {3.0, 7.5, 300.0}) {
                    for (double alpha : {0.01, 0.05, 0.2}) {
                        // The tolerance of 1e-12 leaves room only for the rounding of a quantile
                        // followed by its distribution function.
                        EXPECT_NEAR(power_at(entered(rho, rho, items, n, tails), alpha), alpha,
                                    1e-12)
                            << tails << " rho " << rho << " K " << items << " n " << n;
                    }
                }
            }
        }
    }
}

TEST(CronbachAlphaMethod, TheHalfWidthDependsOnThePlanningAlphaAlone) {
    // 810 and 809 straddle the target: 810 subjects bring the half-width to 0.05 or less, and one
    // subject fewer does not.
    const double at_810 = half_width_at(entered(0, 0.5, 20, 810));
    EXPECT_LE(at_810, 0.05);
    EXPECT_GT(half_width_at(entered(0, 0.5, 20, 809)), 0.05);
    for (double rho0 : {-0.5, 0.3, 0.9}) {
        // Exact equality holds because 0.5 − ρ₀ is computed without rounding for these references,
        // so adding the reference back gives exactly 0.5.
        EXPECT_EQ(half_width_at(entered(rho0, 0.5, 20, 810)), at_810) << rho0;
        EXPECT_EQ(half_width_at(entered(rho0, 0.5, 20, 810, "one_sided")), at_810) << rho0;
    }
    // Entered as a difference, the planning value moves with the reference.
    Inputs by_difference = entered(0, 0.5, 20, 810);
    // The stored difference stays 0.5, so moving the reference from 0 to 0.2 moves the planning
    // alpha from 0.5 to 0.7. The interval's width is proportional to 1 − alpha, so the half-width
    // falls from about 0.05 to about 0.03.
    by_difference.nums["coefficient_alpha_null"] = 0.2;
    EXPECT_GT(std::fabs(half_width_at(by_difference) - at_810), 0.005);
    // The interval is read at the frame's level.
    EXPECT_GT(half_width_at(entered(0, 0.5, 20, 810), 0.01), at_810);
}

TEST(CronbachAlphaMethod, TheDerivedRowsAtTheWholeSize) {
    struct Case {
        double size;
        double whole;
    };
    // derived_extras takes its level from the entered values, so an input without "alpha" must
    // give no rows at all.
    Inputs no_alpha = entered(0.6, 0.7, 20, 265);
    no_alpha.nums.erase("alpha");
    const Inputs at_whole = entered(0.6, 0.7, 20, 265);
    const std::vector<DerivedExtra> expected =
        method.derived_extras(at_whole.values(), {{"participants", 265}});
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(expected[0].id, "interval_lower");
    EXPECT_EQ(expected[1].id, "interval_upper");
    EXPECT_EQ(expected[2].id, "critical_alpha");
    // The literal 0.7 can be compared exactly with the method's own sum, since 0.7 − 0.6 is
    // computed without rounding and adding 0.6 returns 0.7.
    const cronbach_alpha::Interval interval = cronbach_alpha::feldt_interval(0.7, 20, 265, 0.05);
    EXPECT_EQ(expected[0].value, interval.lower);
    EXPECT_EQ(expected[1].value, interval.upper);
    EXPECT_NEAR(interval.lower, 0.6449984, 5e-7);
    EXPECT_NEAR(interval.upper, 0.7500049, 5e-7);
    EXPECT_NEAR(expected[2].value, 0.6619734, 5e-7);
    EXPECT_EQ(expected[0].label,
              "Lower limit of Feldt's 95% confidence interval at this size and the anticipated "
              "alpha");
    // A fractional size is rounded up, so 264.3 gives 265. An excess as small as 1e-10 is taken as
    // numerical noise and stays at 265, while an excess of 1e-5 counts as a real fraction and
    // gives 266.
    for (const Case& c : {Case{264.3, 265}, Case{265.0000000001, 265}, Case{265.00001, 266}}) {
        const std::vector<DerivedExtra> rows =
            method.derived_extras(at_whole.values(), {{"participants", c.size}});
        const std::vector<DerivedExtra> whole =
            method.derived_extras(at_whole.values(), {{"participants", c.whole}});
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].value, whole[i].value) << c.size << " " << rows[i].id;
    }
    // One-sided, the critical value takes the whole level.
    const std::vector<DerivedExtra> one_sided = method.derived_extras(
        entered(0.6, 0.7, 20, 265, "one_sided").values(), {{"participants", 265}});
    // The one-sided critical alpha, 0.6528, lies nearer the reference 0.6 than the two-sided
    // 0.6620. The interval's limits must not move, because the interval is two-sided under either
    // choice.
    EXPECT_NEAR(one_sided[2].value, 0.6527700, 5e-7);
    EXPECT_EQ(one_sided[0].value, expected[0].value);
    // Unusable inputs give an empty list, not an error. The size 2.5 would round up to an
    // admissible 3 but still gives no rows, so the size is judged before it is rounded.
    for (const Inputs& in : {no_alpha, entered(0.9, 1, 20, 265), entered(0.6, 0.7, 1, 265),
                             entered(1, 0.7, 20, 265), entered(0.6, 0.7, 20, 2.5)}) {
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
    }
}

TEST(CronbachAlphaMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"coefficient_alpha", 0.8}, {"coefficient_alpha_null", 0.7}};
    // The double dereference opens the expected and then the optional inside it. In binary, 0.8 −
    // 0.7 misses 0.1 by about 1e-16, hence the tolerance.
    EXPECT_NEAR(**method.to_canonical("effect", "coefficient", in.values()), 0.1, 1e-15);
    in.nums = {{"coefficient_alpha", 0.8}};
    // A missing reference is an incomplete entry, not an error: the call succeeds and holds an
    // empty optional.
    EXPECT_EQ(*method.to_canonical("effect", "coefficient", in.values()), std::nullopt);
    in.nums = {{"difference", -0.25}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), -0.25);
    EXPECT_EQ(method.to_canonical("effect", "coefficient_2", in.values()).error(),
              ComputeError::unknown_variant("effect", "coefficient_2"));
    // The variant named here is a valid one, so the error can only come from the group.
    EXPECT_EQ(method.to_canonical("size", "difference", in.values()).error(),
              ComputeError::unknown_group("size"));

    in.nums = {{"difference", 0.1}, {"coefficient_alpha_null", 0.6}};
    // The expected value is written as the same sum the conversion has to form, so the exact
    // comparison does not depend on how 0.7 rounds.
    EXPECT_EQ(method.from_canonical("effect", "coefficient", in.values()),
              (std::vector<IdValue>{{"coefficient_alpha", 0.6 + 0.1}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.1}}));
    // This direction has no error to return: an unknown group and a missing difference both give
    // an empty optional.
    EXPECT_FALSE(method.from_canonical("other", "difference", in.values()));
    in.nums.erase("difference");
    EXPECT_FALSE(method.from_canonical("effect", "coefficient", in.values()));
}

TEST(CronbachAlphaMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided_tails = {{"tails", "one_sided"}};
    CanonicalSet values;
    values.nums = {
        {"coefficient_alpha_null", 0.6}, {"difference", 0.1}, {"items", 20}, {"alpha", 0.05}};
    // The values hold no half-width, so the precision sentence finds its ±0.05 in the
    // half_width_target row.
    const std::vector<AssumptionRow> rows = {
        {"items", "Items", 20.0, "20", std::nullopt, ParamRole::entered, {}},
        {"half_width_target", "Half-width", 0.05, "0.05", std::nullopt, ParamRole::entered, {}}};
    // The second map of the selection holds the choices. Left empty it means two-sided, and the
    // sentence must say so.
    const Reported sized{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 265), sized, 0.90105),
        "A study of a 20-item scale requires 265 subjects to detect a coefficient alpha of 0.7 "
        "against a reference of 0.6 with 90.1% power at a two-sided significance level of 0.05, "
        "by Feldt's exact F-test.");
    const Reported one_sided{Selection{none, one_sided_tails}, rows, InferenceTarget::power};
    // The third argument is the number to recruit. When it is given, the sentence adds the part in
    // brackets: 100 subjects completing out of 125 recruited is a dropout of 20%.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 100, 125),
                                   one_sided, 0.6),
              "A study of a 20-item scale requires 100 subjects (125 recruited after dropout "
              "inflation) to detect a coefficient alpha of 0.7 against a reference of 0.6 with "
              "60.0% power at a one-sided significance level of 0.05, by Feldt's exact F-test.");

    const Reported precision{Selection{none, none}, rows, InferenceTarget::precision};
    values.nums = {
        {"coefficient_alpha_null", 0}, {"difference", 0.5}, {"items", 20}, {"alpha", 0.05}};
    // The precision sentence states no power, so the 0 passed for it must not show up in the text.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 810), precision, 0),
        "A study of a 20-item scale requires 810 subjects to estimate a coefficient alpha of "
        "about 0.5 to within ±0.05 — half the width of Feldt's two-sided 95% confidence "
        "interval.");

    // The language holds for as long as this object lives, so the English sentences have to be
    // checked before it is created.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1233, 1370),
                                   precision, 0),
              "Une étude d’une échelle de 20 items requiert 1\u202F233 sujets (1\u202F370 à "
              "recruter après majoration pour les sorties d’étude) pour estimer un coefficient "
              "alpha d’environ 0,5 à ±0.05 près — la demi-largeur de l’intervalle de confiance "
              "bilatéral de Feldt à 95\u202F%.");
    values.nums = {
        {"coefficient_alpha_null", 0.6}, {"difference", 0.15}, {"items", 20}, {"alpha", 0.05}};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 100), one_sided,
                             0.90261),
        "Une étude d’une échelle de 20 items requiert 100 sujets pour détecter un coefficient "
        "alpha de 0,75 face à une référence de 0,6 avec une puissance de 90,3\u202F% à un seuil "
        "de signification unilatéral de 0,05, par le test F exact de Feldt.");
    french_texts::expect_no_missing_keys(method);
}

TEST(CronbachAlphaMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = cronbach_alpha_examples();
    // The pinned positions 0, 24, 27, 31 and 47 mark where a new group of examples begins, so an
    // example added or moved in an earlier group breaks the checks after it.
    ASSERT_EQ(own.size(), 53u);
    EXPECT_EQ(own[0].id, "pass-815-ex1-ca0.65-n50");
    EXPECT_EQ(own[0].description,
              "alpha 0.65 against 0.6, 20 items, 50 subjects, two-sided 0.05 => power 0.11084");
    EXPECT_EQ(own[15].id, "pass-815-ex1-ca0.7-n1400");
    // The power is published as 1 after rounding, so the tolerance of 0.00001 covers what the
    // rounding hides.
    EXPECT_EQ(own[15].expected, 1);
    EXPECT_EQ(own[15].tolerance, 0.00001);
    EXPECT_EQ(own[24].id, "pass-815-ex2-ca0.65");
    EXPECT_EQ(own[24].description,
              "alpha 0.65 against 0.6, 20 items, two-sided 0.05, power 0.90 => 1233 subjects");
    EXPECT_EQ(own[24].target, InferenceTarget::sample_size);
    EXPECT_EQ(own[27].id, "pass-815-ex3-virevi-k2");
    EXPECT_EQ(own[27].description,
              "alpha 0.5 against 0, 2 items, two-sided 0.10, power 0.95 => 93 subjects");
    EXPECT_EQ(own[31].id, "virevi-2002-table-1-d1.5-k2");
    // The ratio in the label is (1 − 0.25)/(1 − 0.5) = 1.5, which ties δ̃ to the two alphas given
    // beside it.
    EXPECT_EQ(own[31].description,
              "δ̃ 1.5 (alpha 0.5 against 0.25), 2 items, two-sided 0.10, power 0.95 => n_c 266 "
              "subjects");
    EXPECT_EQ(own[46].id, "virevi-2002-table-1-d4-k100");
    EXPECT_EQ(own[46].expected, 14);
    EXPECT_EQ(own[47].id, "pass-818-ex1-k5");
    EXPECT_EQ(own[47].description,
              "planning alpha 0.5, 5 items, 95% interval of width 0.1 (half-width 0.05) => 963 "
              "subjects");
    EXPECT_EQ(own.back().id, "pass-818-ex1-k30");
    EXPECT_EQ(own.back().target, InferenceTarget::precision);
    // No example sets the tails, so each one relies on the two-sided default; a change of that
    // default would alter all of the expected results.
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "coefficient") << f.id;
        EXPECT_FALSE(f.values.values.contains("tails")) << f.id;
    }
}

TEST(CronbachAlphaMethod, TheCatalogueReproducesEveryPublishedExample) {
    // The count repeats the size checked in the test above, so an added example means changing
    // both numbers.
    catalogue_checks::expect_examples_reproduced("reliability-cronbach-alpha", 53);
}

TEST(CronbachAlphaMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Alpha de Cronbach (une échelle)");
    // A translation may reword the synonyms but must keep their number, so that none is lost from
    // the French text.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    const std::vector<DerivedExtra> rows =
        method.derived_extras(entered(0.6, 0.7, 20, 265).values(), {{"participants", 265}});
    EXPECT_EQ(rows[0].label,
              "Borne inférieure de l’intervalle de confiance de Feldt à 95\u202F% à cet effectif "
              "et pour l’alpha attendu");
    // The parameter's id before the colon stays untranslated, while the sentence after it and its
    // decimal comma follow the language.
    EXPECT_EQ(refusal_of(method.power(entered(0.9, 1, 20, 50).context())),
              "difference: la référence 0,9 augmentée de l’écart donne 1, qui n’est pas un "
              "coefficient alpha inférieur à 1");
    EXPECT_EQ(refusal_of(method.power(entered(0.6, 0.7, 20, 2.9).context())),
              "participants: il faut au moins trois sujets pour les degrés de liberté du test F");
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.correlation");
}

}  // namespace
}  // namespace sorvelt::correlation
