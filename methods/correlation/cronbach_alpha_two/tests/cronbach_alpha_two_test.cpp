// Two Cronbach's alphas through the method contract: identity and schema,
// the reading of the inputs with every refusal in its order, the sizes below
// which the moments give no F, the dependent design's allocation and
// correlation, the switch to plain degrees of freedom for large independent
// scales, Feldt and Ankenmann's worked values under both conventions, the
// derived rows at whole sizes, the conversions, the sentences in English and
// French and the published examples in their order.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Shared by all the tests below, which call only its const members.
const CronbachAlphaTwo method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The first of two size refusals, given while the inputs are read. The text before the colon is
// the id of the offending parameter.
const std::string six_subjects =
    "participants_per_group: each group needs at least six subjects, and (N − 1)(K − 1) above "
    "four, for Feldt and Ankenmann's moments to exist";
// The second refusal, given once the sizes have passed the first check but the degrees of freedom
// come out unusable.
const std::string moments =
    "participants_per_group: too few subjects for Feldt and Ankenmann's moment-matched F to "
    "exist at these items and correlation; the approximation needs larger groups";

// Independent groups of n, both scales of K items, two-sided and fractional
// unless the choices say otherwise.
Inputs entered(double rho1, double rho2, double items, double n) {
    // The second alpha is stored as a difference, since the method reads canonical values. Design,
    // allocation, tails and convention are omitted, so the method's own defaults are tested as
    // well.
    Inputs in;
    in.nums = {{"coefficient_alpha_1", rho1},
               {"difference", rho2 - rho1},
               {"items_1", items},
               {"items_2", items},
               {"alpha", 0.05}};
    in.sizes = {{"participants_per_group", n}};
    return in;
}

// Works on a copy, so a shared base case stays as it was; a choice given here replaces an earlier
// one of the same id.
Inputs with(Inputs in, IdMap<std::string> choices) {
    for (auto& [id, option] : choices)
        in.choices[id] = option;
    return in;
}

// φ is written without a range check, which lets the refusal cases pass 1 and −0.1.
Inputs dependent(Inputs in, double phi) {
    in.choices["design"] = "dependent";
    in.nums["correlation_between_scales"] = phi;
    return in;
}

const IdMap<std::string> one_sided = {{"tails", "one_sided"}};
const IdMap<std::string> truncated = {{"f_convention", "feldt_ankenmann"}};
const IdMap<std::string> one_sided_truncated = {{"tails", "one_sided"},
                                                {"f_convention", "feldt_ankenmann"}};

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A refusal is recorded as a failure with its text, and NaN is returned. Comparisons with NaN fail
// too, so the test goes on without reading a missing value.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

// Keeps only the values, numerator first; an empty result means that the method offered no rows.
std::vector<double> derived_at(const Inputs& in) {
    std::vector<double> values;
    for (const DerivedExtra& row : method.derived_extras(in.values(), in.sizes))
        values.push_back(row.value);
    return values;
}

TEST(CronbachAlphaTwoMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "reliability-cronbach-alpha-two");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Two Cronbach's alphas");
    EXPECT_EQ(meta.synonyms.size(), 7u);
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"reliability", "continuous", "two-sample"}));
    // The span is copied into a vector because spans have no equality operator. The begin and end
    // come from two separate calls, so both spans must view the same array.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"allocation", "dropout"}));
    EXPECT_EQ(method.effect_param(), "difference");
    EXPECT_EQ(method.effect_null(), EffectNull(0.0));

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    std::vector<std::string> advanced;
    // Ids are collected in schema order, so the comparisons below fail on a reordering as well as
    // on a missing parameter.
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
    }
    EXPECT_EQ(
        ids, (std::vector<std::string>{"coefficient_alpha_1", "coefficient_alpha_2", "difference",
                                       "items_1", "items_2", "design", "correlation_between_scales",
                                       "tails", "f_convention"}));
    EXPECT_EQ(advanced, (std::vector<std::string>{"difference", "correlation_between_scales",
                                                  "f_convention"}));
    EXPECT_EQ(s.params[1].variant, "coefficient_2");
    EXPECT_EQ(s.params[4].default_value, ParamValue::integer(10));
    EXPECT_EQ(s.params[5].default_value, ParamValue::choice("independent"));
    // Checks the half-open range through its behaviour: 0 is allowed, 1 and anything negative are
    // not. std::get throws if the parameter stops being a real one.
    const Bounds phi = std::get<ParamType::Real>(s.params[6].param_type.kind).bounds;
    EXPECT_TRUE(phi.admits(0));
    EXPECT_FALSE(phi.admits(1));
    EXPECT_FALSE(phi.admits(-0.1));
    EXPECT_EQ(s.params[8].default_value, ParamValue::choice("fractional"));
    // Asserted, not expected, because the lines below index into the group.
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "coefficient_2");
    EXPECT_EQ(s.groups[0].canonical_variant, "difference");
    EXPECT_EQ(s.size_axes.at(0).id, "participants_per_group");
    // Six targets, the first three on offer and the rest not. The reason read below must be
    // present on the fourth.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(s.targets[i].available) << i;
    EXPECT_TRUE(s.targets[3].reason->starts_with("An interval for the difference of two alphas"));
}

// Several cases hold two faults at once; the answer they get shows which check runs first.
TEST(CronbachAlphaTwoMethod, TheInputsAreRefusedInTheirOrder) {
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Erases from both maps because the id may name a number or a size; erasing an absent key does
    // nothing.
    const auto without = [](Inputs in, const std::string& id) {
        in.nums.erase(id);
        in.sizes.erase(id);
        return in;
    };
    const auto setting = [](Inputs in, const std::string& id, double x) {
        in.nums[id] = x;
        return in;
    };
    // An accepted case from which the others are made, so that a refusal can be traced to the
    // value changed.
    const Inputs ok = entered(0.4, 0.6, 10, 50);
    // With items_1 at 1 and items_2 absent the answer is the missing items_2: both counts are read
    // before either is judged. Sizes are compared as real numbers, so 5.9 is refused without
    // rounding, and 11 at a ratio of 0.5 fails on the 5.5 of group 2. In the dependent design a
    // ratio of 1 + 1e-13 still counts as 1:1.
    const std::vector<Case> cases = {
        {without(ok, "coefficient_alpha_1"), "missing coefficient_alpha_1"},
        {entered(1, 0.6, 10, 50),
         "coefficient_alpha_1: a coefficient alpha must lie below 1 (and above −1); got 1"},
        {without(ok, "difference"), "missing difference"},
        {entered(0.4, 1, 10, 50),
         "difference: the first alpha 0.4 plus the difference is 1, which is not a coefficient "
         "alpha below 1"},
        {without(ok, "items_1"), "missing items_1"},
        {without(setting(ok, "items_1", 1), "items_2"), "missing items_2"},
        {setting(setting(ok, "items_1", 1), "items_2", 1),
         "items_1: a scale needs at least two items"},
        {setting(ok, "items_2", 1.5), "items_2: a scale needs at least two items"},
        {with(setting(ok, "items_2", 1.5), {{"design", "crossed"}}),
         "items_2: a scale needs at least two items"},
        {with(ok, {{"design", "crossed"}}), "design: `crossed` is not one of the designs"},
        {setting(ok, "allocation_ratio", 0),
         "allocation_ratio: the allocation ratio must be positive"},
        {setting(ok, "allocation_ratio", nan),
         "allocation_ratio: the allocation ratio must be positive"},
        {setting(dependent(ok, 0.5), "allocation_ratio", 2),
         "allocation_ratio: both scales are taken by the same subjects in the dependent design, "
         "so the two sizes are equal; leave the allocation at 1:1"},
        {setting(dependent(ok, 0.5), "allocation_ratio", 1 + 1e-13), "power"},
        {dependent(ok, 1),
         "correlation_between_scales: the correlation between the scales' scores must lie in "
         "[0, 1)"},
        {dependent(ok, -0.1),
         "correlation_between_scales: the correlation between the scales' scores must lie in "
         "[0, 1)"},
        {dependent(without(ok, "participants_per_group"), -0.1),
         "correlation_between_scales: the correlation between the scales' scores must lie in "
         "[0, 1)"},
        // In the independent design the correlation is not read.
        {setting(ok, "correlation_between_scales", 1), "power"},
        {without(ok, "participants_per_group"), "missing participants_per_group"},
        {entered(0.4, 0.6, 10, 5.9), six_subjects},
        {entered(0.4, 0.6, 10, nan), six_subjects},
        {setting(entered(0.4, 0.6, 10, 11), "allocation_ratio", 0.5), six_subjects},
        {with(entered(0.4, 0.6, 10, 5.9), {{"f_convention", "rounded"}}), six_subjects},
        {with(ok, {{"f_convention", "rounded"}}),
         "f_convention: `rounded` is not one of the conventions"},
        {with(ok, {{"f_convention", "rounded"}, {"tails", "both"}}),
         "f_convention: `rounded` is not one of the conventions"},
        {with(ok, {{"tails", "both"}}), "tails: `both` is not one of the sidedness options"},
        {entered(0.4, 0.6, 10, 6), "power"},
        {ok, "power"},
    };
    // A case whose answer is "power" is one that is accepted: the helper gives that word when
    // there is a result.
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
    // No interval is offered.
    EXPECT_EQ(method.half_width(ok.context()).error().kind_name(), "unsupported_target");
}

TEST(CronbachAlphaTwoMethod, SmallGroupsAreRefusedWhereTheMomentsGiveNoF) {
    struct Case {
        double items;
        double n;
        bool accepted;
    };
    // The least accepted size falls as items are added: 10 with two items, 8 with three, 7 with
    // five. Two items and 6 subjects pass the first check, as (2 − 1)(6 − 1) = 5 is above 4, and
    // fail only on the moments.
    const std::vector<Case> cases = {
        {2, 6, false}, {2, 7, false}, {2, 8, false}, {2, 9, false}, {2, 10, true},
        {3, 7, false}, {3, 8, true},  {5, 6, false}, {5, 7, true},
    };
    for (const Case& c : cases) {
        // Truncation must not move the limit, so both conventions have to refuse and accept the
        // same sizes.
        for (const IdMap<std::string>& convention : {IdMap<std::string>{}, truncated}) {
            const auto power =
                method.power(with(entered(0, 0.5, c.items, c.n), convention).context());
            EXPECT_EQ(refusal_of(power), c.accepted ? "power" : moments)
                << "K " << c.items << " N " << c.n;
        }
    }
    // Just inside the limit the two degrees of freedom are far apart, about 126.6 against 5.1,
    // although the groups are equal.
    const cronbach_alpha_two::Df at_ten =
        cronbach_alpha_two::feldt_ankenmann_df(10, 2, 10, 2, false, 0);
    EXPECT_NEAR(at_ten.numerator, 126.5625, 1e-9);
    EXPECT_NEAR(at_ten.denominator, 5.0625, 1e-12);
    // One subject fewer and the derived rows vanish without an error, in step with the refusal of
    // the power.
    EXPECT_EQ(derived_at(entered(0, 0.5, 2, 9)), std::vector<double>{});
    const std::vector<double> rows = derived_at(entered(0, 0.5, 2, 10));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0], 126.5625, 1e-9);
    EXPECT_NEAR(rows[1], 5.0625, 1e-12);
}

TEST(CronbachAlphaTwoMethod, TheDependentDesignAndItsCorrelation) {
    // At φ = 0 the dependent design is the independent one ...
    for (const IdMap<std::string>& choices :
         {IdMap<std::string>{}, one_sided, truncated, one_sided_truncated}) {
        // The comparisons are exact, which holds only if both designs run through the same
        // arithmetic at φ = 0.
        const Inputs in = with(entered(0.4, 0.6, 10, 50), choices);
        EXPECT_EQ(power_at(dependent(in, 0)), power_at(in));
        EXPECT_EQ(derived_at(dependent(in, 0)), derived_at(in));
    }
    // ... except where the independent design takes the plain degrees of
    // freedom: at 30 items and 100 subjects, 99 and 99 against the moments'.
    const Inputs large = entered(0.8, 0.85, 30, 100);
    // At 30 items and 100 subjects (30 − 1)(100 − 1) = 2871 exceeds 1000 and 30 exceeds 25, so
    // each group gets n − 1 = 99. The dependent design does not take this branch, whatever its φ.
    EXPECT_EQ(derived_at(large), (std::vector<double>{99, 99}));
    const std::vector<double> matched = derived_at(dependent(large, 0));
    ASSERT_EQ(matched.size(), 2u);
    EXPECT_NEAR(matched[0], 95.77, 0.005);
    EXPECT_NEAR(matched[1], 95.76, 0.005);
    EXPECT_NE(power_at(large), power_at(dependent(large, 0)));
    // One item fewer keeps the moments in the independent design too.
    const std::vector<double> below = derived_at(entered(0.8, 0.85, 25, 100));
    // With 25 items the product (25 − 1)(100 − 1) = 2376 is still above 1000, but the items must
    // exceed 25 strictly, so the moments are used.
    EXPECT_EQ(below, derived_at(dependent(entered(0.8, 0.85, 25, 100), 0)));
    EXPECT_LT(below[0], 99);

    // A correlation between the scores gains power, more the larger it is.
    double previous = power_at(dependent(entered(0.4, 0.6, 10, 50), 0));
    // Each power is compared with the one before it, so the test asks for a strict rise from φ = 0
    // up to 0.9.
    for (double phi : {0.3, 0.6, 0.9}) {
        const double power = power_at(dependent(entered(0.4, 0.6, 10, 50), phi));
        EXPECT_GT(power, previous) << phi;
        previous = power;
    }
    // In the independent design any correlation entered is ignored.
    Inputs ignored = entered(0.4, 0.6, 10, 50);
    // The value is valid in itself, so a method that read it by mistake would give a higher power
    // and not a refusal.
    ignored.nums["correlation_between_scales"] = 0.9;
    EXPECT_EQ(power_at(ignored), power_at(entered(0.4, 0.6, 10, 50)));
    EXPECT_EQ(derived_at(ignored), derived_at(entered(0.4, 0.6, 10, 50)));
}

TEST(CronbachAlphaTwoMethod, FeldtAndAnkenmannsWorkedValues) {
    struct Case {
        Inputs in;
        double power;
        double tolerance;
        std::vector<double> df;
    };
    // The expected degrees of freedom are untruncated in all the cases. The second and third share
    // 47.61 and 47.52, yet their powers differ, which shows that the convention acts on the power
    // alone.
    const std::vector<Case> cases = {
        // PASS 820 Example 1.
        {entered(0.4, 0.6, 10, 50), 0.26423, 0.0002, {44.335, 44.281}},
        // PASS 820 Example 3 as computed, then on Feldt's 47 and 47.
        {with(entered(0, 0.5, 5, 60), one_sided), 0.76548, 0.0002, {47.61, 47.52}},
        {with(entered(0, 0.5, 5, 60), one_sided_truncated), 0.761, 0.0005, {47.61, 47.52}},
        // Table 1 at N = 60 and K = 3: the rows stay fractional under the
        // truncating convention, whose power is taken on 39 and 39.
        {with(entered(0, 0.5, 3, 60), one_sided_truncated), 0.69, 0.00005, {39.94, 39.78}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(power_at(c.in), c.power, c.tolerance);
        const std::vector<double> df = derived_at(c.in);
        // Guards the indexing below, since a refused case would give an empty list.
        ASSERT_EQ(df.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_NEAR(df[i], c.df[i], 0.005) << i;
    }
}

// With equal alphas the ratio of the true (1 − alpha) values is 1, so the test statistic follows
// the very F that sets the critical value. The power is then the level, whatever the degrees of
// freedom.
TEST(CronbachAlphaTwoMethod, NoDifferenceRejectsAtTheLevel) {
    for (const IdMap<std::string>& choices :
         {IdMap<std::string>{}, one_sided, truncated, one_sided_truncated}) {
        for (double rho : {0.0, 0.7, -0.5}) {
            // The four inputs cover the smallest size allowed with two items, a size that is not
            // whole, the dependent design, and the large scales that take plain degrees of
            // freedom.
            for (const Inputs& in :
                 {entered(rho, rho, 2, 10), entered(rho, rho, 10, 73.5),
                  dependent(entered(rho, rho, 4, 40), 0.7), entered(rho, rho, 30, 100)}) {
                for (double alpha : {0.01, 0.05}) {
                    EXPECT_NEAR(power_at(with(in, choices), alpha), alpha, 1e-12) << rho;
                }
            }
        }
    }
}

TEST(CronbachAlphaTwoMethod, WhichScaleSitsInTheDenominator) {
    // The same two alphas in swapped roles: the ratio (1 − ρ₁)/(1 − ρ₂) is 0.4/0.2 = 2 one way and
    // 0.5 the other.
    const Inputs up = entered(0.6, 0.8, 5, 40);
    const Inputs down = entered(0.8, 0.6, 5, 40);
    // The truncating convention puts the larger alpha there either way.
    for (const IdMap<std::string>& choices : {truncated, one_sided_truncated})
        EXPECT_EQ(power_at(with(up, choices)), power_at(with(down, choices)));
    // The fractional one keeps scale 1 there: one-sided downwards it takes
    // the upper tail of the same F with r < 1, a slightly different power.
    const double upwards = power_at(with(up, one_sided));
    const double downwards = power_at(with(down, one_sided));
    // The two degrees of freedom are not quite equal even for equal groups, so exchanging the
    // scales changes the result a little.
    EXPECT_NE(upwards, downwards);
    EXPECT_NEAR(upwards, downwards, 0.02);
    // Shows that the one-sided test follows the sign of the difference: looking the wrong way
    // would leave a power below the level.
    EXPECT_GT(downwards, 0.5);
}

TEST(CronbachAlphaTwoMethod, TheTruncatedPowerStepsAndTheSearchLandsOnTheTabulatedSize) {
    // Table 2, K = 2, Δ = 1.4, one-sided 0.05, power 0.90.
    const double rho2 = 1 - 1 / 1.4;
    // Starts one subject under the tabulated 535, so the checks below bracket the step at which
    // the target is first reached.
    const Inputs same_subjects =
        with(dependent(entered(0, rho2, 2, 534), 0.5), one_sided_truncated);
    EXPECT_LT(power_at(same_subjects), 0.9);
    Inputs at_535 = same_subjects;
    at_535.sizes["participants_per_group"] = 535;
    EXPECT_GE(power_at(at_535), 0.9);
    // Between whole sizes the power stays on its step.
    Inputs between = same_subjects;
    // At 534.2 both degrees of freedom truncate to the same whole numbers as at 534, so the two
    // powers are equal to the last bit.
    between.sizes["participants_per_group"] = 534.2;
    EXPECT_EQ(power_at(between), power_at(same_subjects));
    EXPECT_EQ(same_subjects.solve(method, 0.9), 535);
    const Inputs independent = with(entered(0, rho2, 2, 534), one_sided_truncated);
    // Dropping the correlation of 0.5 raises the size from 535 to 608, the neighbouring cell of
    // the table.
    EXPECT_EQ(independent.solve(method, 0.9), 608);
}

TEST(CronbachAlphaTwoMethod, TheDerivedRowsAtWholeSizes) {
    // A size that is not whole, as a search can give; the rows must match those of the next whole
    // size, 265.
    Inputs in = entered(0.4, 0.6, 10, 264.3);
    const std::vector<double> fractional = derived_at(in);
    in.sizes["participants_per_group"] = 265;
    EXPECT_EQ(fractional, derived_at(in));
    in.nums["allocation_ratio"] = 1.5;
    // Group 2 is 1.5 · 265 = 397.5, made whole as 398.
    const cronbach_alpha_two::Df df =
        cronbach_alpha_two::feldt_ankenmann_df(265, 10, 398, 10, false, 0);
    EXPECT_EQ(derived_at(in), (std::vector<double>{df.numerator, df.denominator}));
    in.sizes["participants_per_group"] = 264.3;
    // Group 1 is rounded up before group 2 is derived from it. Taking 1.5 · 264.3 = 396.45 first
    // would give 397 and different degrees of freedom.
    EXPECT_EQ(derived_at(in), (std::vector<double>{df.numerator, df.denominator}));

    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 2u);
    // The ids are those that the Table 1 and page 369 examples name as their expected quantity, so
    // renaming one breaks the fixtures too.
    EXPECT_EQ(rows[0].id, "df_numerator");
    EXPECT_EQ(rows[0].label,
              "Numerator degrees of freedom of Feldt and Ankenmann's approximating F");
    EXPECT_EQ(rows[1].id, "df_denominator");
    Inputs no_items = entered(0.4, 0.6, 10, 50);
    no_items.nums.erase("items_2");
    // Group 2 made whole: ⌈0.5 · 9⌉ = 5 subjects.
    Inputs small_second = entered(0.4, 0.6, 10, 9);
    small_second.nums["allocation_ratio"] = 0.5;
    // The four inputs lack an item count, a large enough group 1, a large enough group 2, and
    // usable moments. The size 5.5 gives no rows although rounding up would make it 6, which the
    // power accepts with ten items.
    for (const Inputs& none :
         {no_items, entered(0.4, 0.6, 10, 5.5), small_second, entered(0, 0.5, 2, 8)})
        EXPECT_TRUE(derived_at(none).empty());
}

TEST(CronbachAlphaTwoMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"coefficient_alpha_2", 0.8}, {"coefficient_alpha_1", 0.7}};
    // Dereferenced twice, first the expected and then the optional inside it. The tolerance allows
    // for 0.8 − 0.7 not being exactly 0.1 in binary.
    EXPECT_NEAR(**method.to_canonical("effect", "coefficient_2", in.values()), 0.1, 1e-15);
    in.nums = {{"coefficient_alpha_2", 0.8}};
    // A missing first alpha is an incomplete entry and not an error, so the result is an empty
    // optional.
    EXPECT_EQ(*method.to_canonical("effect", "coefficient_2", in.values()), std::nullopt);
    in.nums = {{"difference", -0.2}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), -0.2);
    // An unknown variant or group is an error, in contrast to a value that has not been entered
    // yet.
    EXPECT_EQ(method.to_canonical("effect", "coefficient", in.values()).error(),
              ComputeError::unknown_variant("effect", "coefficient"));
    EXPECT_EQ(method.to_canonical("size", "difference", in.values()).error(),
              ComputeError::unknown_group("size"));
    in.nums = {{"difference", 0.2}, {"coefficient_alpha_1", 0.4}};
    // The expected value is written as a sum because the comparison is exact: in doubles 0.2 + 0.4
    // is not the literal 0.6.
    EXPECT_EQ(method.from_canonical("effect", "coefficient_2", in.values()),
              (std::vector<IdValue>{{"coefficient_alpha_2", 0.2 + 0.4}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.2}}));
    in.nums.erase("difference");
    // Without the difference the second alpha cannot be rebuilt, so nothing is returned.
    EXPECT_FALSE(method.from_canonical("effect", "coefficient_2", in.values()));
}

TEST(CronbachAlphaTwoMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"coefficient_alpha_1", 0.4}, {"difference", 0.2}, {"alpha", 0.05}};
    // Neither choices nor reported rows are supplied, so the sentence has to fall back on
    // independent groups, two-sided, and to print the first alpha from the stored values.
    const Reported independent{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 286),
                                   independent, 0.90017),
              "A study of two independent groups, 286 subjects taking scale 1 and 286 scale 2 "
              "(572 in all), detects a coefficient alpha of 0.6 for scale 2 against 0.4 for scale "
              "1 (a difference of 0.2) with 90.0% power at a two-sided significance level of "
              "0.05, by Feldt and Ankenmann's approximate F-test.");
    values.nums["allocation_ratio"] = 1.5;
    // The counts come from 101 · 1.5 = 151.5, raised to 152, and 101 + 152 = 253. The 113 is the
    // recruited figure passed in separately and is not part of the total.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_group", 101, 113),
                             independent, 0.8),
        "A study of two independent groups, 101 subjects taking scale 1 and 152 scale 2 "
        "(253 in all; 113 recruited in group 1 after dropout inflation), detects a "
        "coefficient alpha of 0.6 for scale 2 against 0.4 for scale 1 (a difference of 0.2) "
        "with 80.0% power at a two-sided significance level of 0.05, by Feldt and "
        "Ankenmann's approximate F-test.");

    const IdMap<std::string> same = {{"design", "dependent"}, {"tails", "one_sided"}};
    // The row holds both the number and its text; the sentence quotes the text.
    const std::vector<AssumptionRow> rows = {
        {"correlation_between_scales", "φ", 0.7, "0.7", std::nullopt, ParamRole::entered, {}}};
    const Reported dependent_design{Selection{none, same}, rows, InferenceTarget::sample_size};
    // Assigning the whole map also drops the ratio of 1.5 set above, which would not suit one
    // group taking both scales.
    values.nums = {{"coefficient_alpha_1", 0}, {"difference", 0.4}, {"alpha", 0.05}};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 104),
                                   dependent_design, 0.7512),
              "A study giving both scales to the same 104 subjects, whose scores correlate at 0.7, "
              "detects a coefficient alpha of 0.4 for scale 2 against 0 for scale 1 (a difference "
              "of 0.4) with 75.1% power at a one-sided significance level of 0.05, by Feldt and "
              "Ankenmann's approximate F-test.");

    // The language holds for as long as this object lives, here to the end of the test, so the
    // English sentences have to be checked before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // φ keeps its decimal point because it is quoted from the reported row, while numbers
    // formatted by the renderer take the French comma. Thousands are set apart by a narrow
    // no-break space.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_group", 1040, 1156),
                             dependent_design, 0.9),
        "Une étude soumettant les deux échelles aux mêmes 1\u202F040 sujets (1\u202F156 à "
        "recruter dans le groupe 1 après majoration pour les sorties d’étude), dont les "
        "scores sont corrélés à 0.7, détecte un coefficient alpha de 0,4 pour l’échelle 2 "
        "face à 0 pour l’échelle 1 (un écart de 0,4) avec une puissance de 90,0\u202F% à un "
        "seuil de signification unilatéral de 0,05, par le test F approché de Feldt et "
        "Ankenmann.");
    values.nums = {{"coefficient_alpha_1", 0.4}, {"difference", 0.3}, {"alpha", 0.05}};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 100),
                                   independent, 0.90263),
              "Une étude de deux groupes indépendants, 100 sujets remplissant l’échelle 1 et 100 "
              "l’échelle 2 (200 au total), détecte un coefficient alpha de 0,7 pour l’échelle 2 "
              "face à 0,4 pour l’échelle 1 (un écart de 0,3) avec une puissance de 90,3\u202F% à "
              "un seuil de signification bilatéral de 0,05, par le test F approché de Feldt et "
              "Ankenmann.");
    // Runs last, while French is still the current language.
    french_texts::expect_no_missing_keys(method);
}

TEST(CronbachAlphaTwoMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = cronbach_alpha_two_examples();
    // Asserted because the fixed positions below would otherwise read past the end of a shorter
    // list.
    ASSERT_EQ(own.size(), 227u);
    EXPECT_EQ(own[0].id, "pass-820-ex1-ca0.6-n50");
    EXPECT_EQ(own[0].description,
              "independent groups of 50, 10 items each, alpha 0.6 against 0.4, two-sided 0.05 => "
              "power 0.26423");
    // Position 12 follows the 2 · 6 = 12 power examples; the two sizes and the Feldt case fill 12
    // to 14.
    EXPECT_EQ(own[12].id, "pass-820-ex2-ca0.6");
    EXPECT_EQ(own[12].tolerance, 1);
    EXPECT_EQ(own[14].id, "pass-820-ex3-feldt");
    EXPECT_EQ(own[15].id, "feldt-ankenmann-1999-table1-n60-df_numerator");
    EXPECT_EQ(own[15].description, "independent samples of 60, 3 part-tests each => ν₁ 39.9");
    EXPECT_EQ(own[17].id, "feldt-ankenmann-1999-table1-n60-power");
    EXPECT_EQ(own[17].values.values.at("f_convention"), ParamValue::choice("feldt_ankenmann"));
    EXPECT_EQ(own[29].id, "feldt-ankenmann-1999-table1-n110-power");
    EXPECT_EQ(own[30].id, "feldt-ankenmann-1999-p369-df_numerator");
    EXPECT_EQ(own[32].id, "feldt-ankenmann-1999-p369-power");
    // Table 2 starts after 12 + 3 + 15 + 3 = 33 examples, with the least Δ, the fewest items and φ
    // = 0.
    EXPECT_EQ(own[33].id, "feldt-ankenmann-1999-table2-p0.9-k2-rho0-d1.4");
    EXPECT_EQ(own[33].description,
              "independent samples, 2 part-tests each, Δ 1.4, one-tailed 0.05, power 0.90, Feldt "
              "and Ankenmann's convention => 608 subjects");
    EXPECT_FALSE(own[33].values.values.contains("design"));
    // The next entry changes only φ, since the correlation is the innermost loop.
    EXPECT_EQ(own[34].id, "feldt-ankenmann-1999-table2-p0.9-k2-rho0.5-d1.4");
    EXPECT_EQ(own[34].description,
              "the same subjects, scores correlating at 0.5, 2 part-tests each, Δ 1.4, one-tailed "
              "0.05, power 0.90, Feldt and Ankenmann's convention => 535 subjects");
    EXPECT_EQ(own[34].expected, 535);
    // The last cell of the table is at 33 + 192 − 1 = 224, with the largest Δ, item count and φ.
    EXPECT_EQ(own[224].id, "feldt-ankenmann-1999-table2-p0.9-k5-rho0.9-d2.5");
    EXPECT_EQ(own[224].expected, 33);
    EXPECT_EQ(own[225].id, "feldt-ankenmann-1999-p370-p0.5");
    EXPECT_EQ(own.back().id, "feldt-ankenmann-1999-p370-p0.75");
    EXPECT_EQ(own.back().expected, 104);
    int table_sizes = 0;
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "coefficient_2") << f.id;
        if (f.id.starts_with("feldt-ankenmann-1999-table2")) {
            // A tolerance of zero makes these exact: the search must land on the printed size
            // itself.
            EXPECT_EQ(f.tolerance, 0) << f.id;
            ++table_sizes;
        }
    }
    // Counted as well, because a changed id prefix would otherwise make the check above pass over
    // nothing.
    EXPECT_EQ(table_sizes, 192);
}

TEST(CronbachAlphaTwoMethod, TheCatalogueReproducesEveryPublishedExample) {
    // Looks the method up by id and passes the number of examples, so both arguments must follow a
    // change of the id or of the list.
    catalogue_checks::expect_examples_reproduced("reliability-cronbach-alpha-two", 227);
}

TEST(CronbachAlphaTwoMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The metadata is read back in French, so the title below must differ from the English one
    // checked earlier.
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Deux alphas de Cronbach");
    // The lists are compared by length, so that translation neither drops nor adds a synonym.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    // Two items and 9 subjects are the largest refused group at that item count, which brings out
    // the message about the moments and not the one about six subjects.
    EXPECT_EQ(refusal_of(method.power(entered(0, 0.5, 2, 9).context())),
              "participants_per_group: trop peu de sujets pour que la loi F de Feldt et Ankenmann "
              "ajustée sur les moments existe avec ces items et cette corrélation\u202F; "
              "l’approximation demande des groupes plus grands");
    const std::vector<DerivedExtra> rows =
        method.derived_extras(entered(0.4, 0.6, 10, 50).values(), {{"participants_per_group", 50}});
    EXPECT_EQ(rows[1].label, "Degrés de liberté du dénominateur de la même loi F");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
