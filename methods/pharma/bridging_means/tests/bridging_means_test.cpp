// The bridging study for means through its contract and the catalogue:
// PASS's first example, the ceiling the original study sets and its two
// reasons, equivalence at or beyond the margin, an original effect of zero,
// the effect entered as a fraction, Zov, Hsueh and Chen's table cells, the
// refusals in their order, the derived rows and the sentence at unequal
// allocation, the French texts and the published examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_means/bridging_means.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One constant object serves every test here, so no test can change it for another; each builds
// its own inputs.
const BridgingMeans method;
constexpr std::string_view id = "pharma-bridging-means";
const std::string axis(bridging_means::size_axis);

// PASS chapter 259's Example 1 at f 0.2 (NIM 2.266), θ 0, as canonical values.
Inputs example_1(std::string_view hypothesis = "non_inferiority") {
    // No size is set here: `solve` searches for one, and a test that calls `power` directly must
    // fill `sizes` itself. No allocation ratio is given either, and the expected figures fit two
    // bridging groups of equal size.
    Inputs in;
    in.nums = {{"original_size_treatment", 973}, {"original_size_control", 948},
               {"original_difference", 11.33},   {"original_sd_treatment", 11.86},
               {"original_sd_control", 10.39},   {"bridging_sd_treatment", 11.86},
               {"bridging_sd_control", 10.39},   {"effect_difference", 0},
               {"margin_difference", 2.266}};
    in.choices = {{"hypothesis", std::string(hypothesis)}};
    return in;
}

// For the conversion tests, which need a few numbers and no hypothesis or size. The map is taken
// by value and moved, so a braced list can be passed straight in.
Inputs numbers(IdMap<double> nums) {
    Inputs in;
    in.nums = std::move(nums);
    return in;
}

// The level is passed as it will be used, one-sided: 0.025 gives a normal quantile of 1.96 and
// 0.05 gives 1.645, which is what the expected powers below rest on.
Analysis at(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(BridgingMeans, PassChapter259ExampleOne) {
    Inputs in = example_1();
    // `value_or(-1)` turns a solve without a result into a number no size can equal, so the
    // comparison fails plainly instead of reading an absent value.
    EXPECT_EQ(in.solve(method, 0.8, at(0.025)).value_or(-1), 629);
    in.sizes = {{axis, 629}};
    // By hand: 11.86²/973 + 10.39²/948 = 0.25844 for the original study and (11.86² + 10.39²)/629
    // = 0.39525 for the new one, so the standard error is √0.65369 = 0.8085. Then 2.266/0.8085 −
    // 1.960 = 0.8427, and the normal law gives 0.80031.
    EXPECT_NEAR(*method.power(in.context(at(0.025))), 0.80031, 5e-6);
    const auto margin = method.to_canonical(
        "margin", "fraction",
        numbers({{"original_difference", 11.33}, {"margin_fraction", 0.2}}).values());
    // The conversion returns an expected that holds an optional: the first operand checks that it
    // did not fail, the second that it produced a number. The double dereference below needs both.
    ASSERT_TRUE(margin && *margin);
    EXPECT_NEAR(**margin, 2.266, 1e-12);
    // Equivalence at 0.05 needs 729.
    EXPECT_EQ(example_1("equivalence").solve(method, 0.8, at(0.05)).value_or(-1), 729);
}

TEST(BridgingMeans, TheOriginalStudySetsTheCeiling) {
    Inputs in = example_1();
    // No size has been put in `in`, so the ceiling must come from the original study's inputs
    // alone.
    const auto ceiling = method.power_ceiling(in.context(at(0.05)), axis);
    ASSERT_TRUE(ceiling);
    // With no bridging variance left, 2.266/0.508366 − 1.645 = 2.8126, whose normal probability is
    // 0.99754. No number of new subjects can lift the power above it.
    EXPECT_NEAR(ceiling->value, 0.99754, 5e-6);
    EXPECT_NE(ceiling->message.find("the original study's own standard error (0.508366)"),
              std::string::npos)
        << ceiling->message;
    // The bound belongs to the subjects-per-group axis; along another axis the method has to
    // return no note rather than this one.
    EXPECT_FALSE(method.power_ceiling(in.context(at(0.05)), "other_axis"));
    // θ at the whole margin: the ceiling is the level itself.
    in.nums["effect_difference"] = -2.266;
    // The distance left to the margin is now 2.266 − 2.266 = 0, so the statistic is 0 − 1.645
    // whatever the standard error, and its probability is 0.05. More subjects cannot help, which
    // is why the message changes its reason as well as its number.
    const auto at_margin = method.power_ceiling(in.context(at(0.05)), axis);
    ASSERT_TRUE(at_margin);
    EXPECT_NEAR(at_margin->value, 0.05, 1e-12);
    EXPECT_TRUE(at_margin->message.starts_with(
        "the difference entered between the regions' effects (\u22122.266) lies on or beyond the "
        "margin (2.266)"))
        << at_margin->message;
    // The engine refuses a target above the ceiling with its reason.
    ComputeRequest request;
    // This part goes through the whole computation instead of the method object, to show that the
    // ceiling reaches the user as a refusal. The two targets lie on either side of 0.99754: 0.998
    // must fail and 0.99 must still be solved.
    request.method_id = std::string(id);
    request.values =
        bridging_means::pass_means(973, 948, "non_inferiority", 11.33, 11.86, 10.39, 0.2, 0.05);
    request.values.set("power_target", 0.998);
    const auto refused = catalogue_checks::facade().compute(request);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("cannot exceed 0.99754"), std::string::npos)
        << refused.error().text();
    request.values.set("power_target", 0.99);
    EXPECT_TRUE(catalogue_checks::facade().compute(request));
}

// Zero has to be exact, hence EXPECT_EQ. The plain sum of the two one-sided normal probabilities
// minus 1 can fall below zero here: at θ 2.266 and 50 per group the standard error is about 2.287,
// and 0.05 + Φ(4.532/2.287 − 1.645) − 1 is about −0.32. The values cover the margin itself, a
// point beyond it and one beyond its negative side.
TEST(BridgingMeans, EquivalenceAtOrBeyondTheMarginHasNoPower) {
    for (const double theta : {2.266, 3.0, -2.5}) {
        Inputs in = example_1("equivalence");
        in.nums["effect_difference"] = theta;
        in.sizes = {{axis, 50}};
        EXPECT_EQ(*method.power(in.context(at(0.05))), 0) << theta;
    }
}

TEST(BridgingMeans, AnOriginalEffectOfZeroLeavesNoMargin) {
    const Inputs zero = numbers({{"original_difference", 0},
                                 {"margin_fraction", 0.2},
                                 {"margin_difference", 0},
                                 {"effect_difference", 0.5}});
    // A share of zero converts without an error to a margin of 0. The refusal comes later, from
    // `power`, as the next block checks.
    const auto margin = method.to_canonical("margin", "fraction", zero.values());
    ASSERT_TRUE(margin && *margin);
    EXPECT_EQ(**margin, 0);
    Inputs in = example_1();
    in.nums["margin_difference"] = 0;
    in.sizes = {{axis, 100}};
    // The size is filled in so that the margin is the one thing wrong with these inputs.
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "margin_difference: the margin must be positive: a share of a non-zero original "
              "effect, or a distance in the outcome's units");
    // Going back would divide by an original effect of 0, so both conversions must return nothing
    // instead of an infinite or undefined fraction. The margin is 0 here and θ is 0.5, which
    // covers 0/0 and 0.5/0.
    EXPECT_FALSE(method.from_canonical("margin", "fraction", zero.values()));
    EXPECT_FALSE(method.from_canonical("effect", "fraction", zero.values()));
}

TEST(BridgingMeans, TheEffectAsAFractionOfTheOriginalEffect) {
    const Inputs entered = numbers({{"original_difference", 11.33}, {"effect_fraction", -0.1}});
    // The sign of the fraction is kept: −0.1 × 11.33 = −1.133, a new region with the weaker
    // effect.
    const auto theta = method.to_canonical("effect", "fraction", entered.values());
    ASSERT_TRUE(theta && *theta);
    EXPECT_NEAR(**theta, -1.133, 1e-12);
    const Inputs canonical =
        numbers({{"original_difference", 11.33}, {"effect_difference", -1.133}});
    // The reverse trip starts from the canonical value alone, so the −0.1 has to be recomputed as
    // −1.133/11.33 and cannot be read back from the entry.
    const auto back = method.from_canonical("effect", "fraction", canonical.values());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->front().id, "effect_fraction");
    EXPECT_NEAR(back->front().value, -0.1, 1e-12);
    // Two different mistakes are told apart: a known group with an unknown variant, then an
    // unknown group.
    EXPECT_EQ(
        contract_inputs::param_of(method.to_canonical("effect", "ratio", entered.values()).error()),
        "group");
    EXPECT_EQ(method.to_canonical("other", "fraction", entered.values()).error().kind_name(),
              "unknown_parameterisation");
}

TEST(BridgingMeans, ZovHsuehAndChensTableCells) {
    const struct {
        const char* hypothesis;
        double cv;
        std::int64_t original_total;
        double fraction;
        std::int64_t per_group;
    } cells[] = {
        {"non_inferiority", 0.4, 1000, 0.2, 13},
        {"equivalence", 0.8, 1000, 0.1, 607},
    };
    for (const auto& c : cells) {
        Inputs in;
        // The division is done on integers before the cast, so a total must be even for the two
        // halves to add up to it; both totals here are 1000.
        const double half = static_cast<double>(c.original_total / 2);
        // The original effect is set to 1, so the fraction serves directly as the margin. For the
        // first cell each SD is 0.2, and 13 per group gives a variance of 0.08/500 + 0.08/13 =
        // 0.006314. Then 0.2/0.07946 − 1.645 = 0.872 and the power is 0.808; with 12 it would be
        // 0.781, below the target.
        in.nums = {{"original_size_treatment", half}, {"original_size_control", half},
                   {"original_difference", 1},        {"original_sd_treatment", c.cv / 2},
                   {"original_sd_control", c.cv / 2}, {"bridging_sd_treatment", c.cv / 2},
                   {"bridging_sd_control", c.cv / 2}, {"effect_difference", 0},
                   {"margin_difference", c.fraction}};
        in.choices = {{"hypothesis", c.hypothesis}};
        EXPECT_EQ(in.solve(method, 0.8, at(0.05)).value_or(-1), c.per_group) << c.hypothesis;
    }
}

TEST(BridgingMeans, RefusesInTheOrderItReads) {
    // Removes one number from an otherwise complete design, size included, so the refusal can be
    // traced to that number alone.
    const auto without = [](std::string_view name) {
        Inputs in = example_1();
        in.nums.erase(std::string(name));
        in.sizes = {{axis, 100}};
        return in;
    };
    Inputs unknown = example_1("superiority");
    unknown.sizes = {{axis, 100}};
    Inputs half = example_1();
    // A size that is present but below one subject must get its own refusal, distinct from the
    // missing size tested with a bare `example_1()`.
    half.sizes = {{axis, 0.5}};
    Inputs empty_original = example_1();
    // The control group is the empty one, yet the expected refusal is attached to
    // `original_size_treatment`: one check covers both groups and reports under the first of them.
    empty_original.nums["original_size_control"] = 0;
    empty_original.sizes = {{axis, 100}};
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"theta", without("effect_difference"), "missing effect_difference"},
        {"margin", without("margin_difference"), "missing margin_difference"},
        {"sd", without("original_sd_control"), "missing original_sd_control"},
        {"original size", without("original_size_treatment"), "missing original_size_treatment"},
        {"empty original", empty_original,
         "original_size_treatment: the original study needs subjects in both of its groups"},
        {"no size", example_1(), "missing participants_per_arm"},
        {"half a subject", half,
         "participants_per_arm: the bridging study needs at least one subject per group"},
        {"hypothesis", unknown, "hypothesis: `superiority` is not one of the bridging hypotheses"},
    };
    // The comparison is on the full text, parameter name included, so rewording a refusal means
    // updating this table.
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
}

TEST(BridgingMeans, AnUnequalAllocationInTheRowsAndTheSentence) {
    Inputs in = example_1();
    in.nums["allocation_ratio"] = 2;
    in.nums["alpha"] = 0.05;
    std::vector<std::string> rows;
    // The 100 on the axis counts the control group; at a ratio of 2 the treatment group is 200 and
    // the total 300. Comparing whole vectors fixes the order of the rows as well as their values.
    for (const DerivedExtra& row : method.derived_extras(in.values(), {{axis, 100}}))
        rows.push_back(row.id + "=" + engine::format_num_en(row.value));
    EXPECT_EQ(rows, (std::vector<std::string>{"se_original=0.508366", "participants_treatment=200",
                                              "participants_total=300"}));
    // A ratio that differs from 1 by rounding error must count as equal allocation, which leaves
    // two rows instead of three. Without a size, the original study's standard error is the one
    // row that can still be given.
    in.nums["allocation_ratio"] = 1 + 1e-13;
    EXPECT_EQ(method.derived_extras(in.values(), {{axis, 100}}).size(), 2u);
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 1u);

    using reported_rows::row;
    CanonicalSet values;
    values.nums = example_1().nums;
    values.nums["allocation_ratio"] = 2;
    values.nums["alpha"] = 0.025;
    const IdMap<std::string> variants{{"margin", "fraction"}};
    const IdMap<std::string> choices{{"hypothesis", "non_inferiority"}};
    const std::vector<AssumptionRow> reported{row("margin_fraction", 0.2, "0.2"),
                                              row("effect_difference", 0, "0"),
                                              row("original_difference", 11.33, "11.33")};
    // The sentence repeats the power it is handed and does not recompute it: 0.80031 belongs to
    // 629 per group, not to the 100 and 200 used here, and is printed as 80.0%. The 0.2 comes from
    // the reported rows, the 2.266 from the canonical values.
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 100),
                                   Reported{Selection{variants, choices}, reported}, 0.80031),
              "A two-group bridging study in the new region requires 100 subjects in the control "
              "group and 200 in the treatment group (300 in all) to show that its treatment "
              "effect falls short of the original study's by less than 2.266 (0.2 of the "
              "original effect), by a one-sided non-inferiority test, with 80.0% power at a "
              "one-sided significance level of 0.025, assuming the two regions' treatment effects "
              "differ by 0. The original study found an effect of 11.33 with 973 and 948 subjects "
              "(SDs 11.86 and 10.39); the new region's SDs are taken as 11.86 and 10.39. The test "
              "is Zov, Hsueh and Chen's normal test of the difference between the two effects, "
              "which keeps the original study's own uncertainty (2002, as PASS chapters 258 and "
              "259 state it).");
}

TEST(BridgingMeans, EveryTextHasItsFrenchForm) {
    // The returned object is given a name so that it lives to the end of the test; as an unnamed
    // temporary it would be destroyed at the end of this line, before any text is produced.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values =
        bridging_means::pass_means(973, 948, "equivalence", 11.33, 11.86, 10.39, 0.2, 0.05);
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    // This is the same design as the equivalence case of the first test, so 729 must come out
    // again whatever the language.
    EXPECT_TRUE(result->justification.starts_with(
        "Une étude de transposition à deux groupes dans la nouvelle région requiert 729 sujets "
        "par groupe"))
        << result->justification;
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.pharma.bridging");
}

TEST(BridgingMeans, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced(id, 162);
}

}  // namespace
}  // namespace sorvelt::pharma
