// The bridging study for proportions through its contract and the catalogue:
// PASS's chapters 263 and 262 at their edges, the implied treatment
// proportion refused outside (0, 1), θ entered through the new region's
// treatment proportion and back, no margin without an original effect, the
// refusals in their order, the derived rows, the sentence in English and
// French, and the published examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_proportions/bridging_proportions.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const instance serves all the tests, which keeps them independent of each other's order.
const BridgingProportions method;
constexpr std::string_view id = "pharma-bridging-proportions";
// A std::string copy of the axis name, used as the key wherever a test sets a size; its text is
// "participants_per_arm", as the last refusal case shows.
const std::string axis(bridging_means::size_axis);

// PASS's Example 1 (973/948, 0.732 and 0.508 in both regions, θ 0) at a margin.
Inputs example_1(double margin, std::string_view hypothesis = "non_inferiority") {
    // The original effect in these inputs is 0.732 − 0.508 = 0.224, so a margin given as a
    // fraction f is passed as f × 0.224. No size is set: a test either solves for one or adds its
    // own under the axis.
    Inputs in;
    in.nums = {{"original_size_treatment", 973},
               {"original_size_control", 948},
               {"original_proportion_treatment", 0.732},
               {"original_proportion_control", 0.508},
               {"bridging_proportion_control", 0.508},
               {"effect_difference", 0},
               {"margin_difference", margin}};
    in.choices = {{"hypothesis", std::string(hypothesis)}};
    return in;
}

// Bare numbers with no hypothesis and no size, enough for the conversions between
// parameterisations.
Inputs numbers(IdMap<double> nums) {
    Inputs in;
    in.nums = std::move(nums);
    return in;
}

Analysis at(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// The inputs are taken by value, so setting the size leaves the caller's copy free for the next
// one. A refusal fails the test with its own text and then returns −1, which no power can equal.
double power_at(Inputs in, double n, double alpha) {
    in.sizes = {{axis, n}};
    const auto power = method.power(in.context(at(alpha)));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(-1);
}

// The solved size has to be the smallest one that reaches the target, so the non-inferiority case
// also computes the power one subject per group lower. The margins are written as products, 0.3 ×
// 0.224 = 0.0672 and 0.6 × 0.224 = 0.1344, to show the fraction behind each.
TEST(BridgingProportions, PassChaptersAtTheirEdges) {
    // Chapter 263, f 0.3 (NIM 0.0672): 4053 per group, 4052 falls short.
    const Inputs ni = example_1(0.3 * 0.224);
    // A refusal becomes −1 and so shows up as a mismatch with the expected size.
    EXPECT_EQ(ni.solve(method, 0.8, at(0.025)).value_or(-1), 4053);
    EXPECT_NEAR(power_at(ni, 4053, 0.025), 0.80001, 5e-6);
    EXPECT_LT(power_at(ni, 4052, 0.025), 0.8);
    // Chapter 262, f 0.6 (E 0.1344): 272 per group.
    const Inputs eq = example_1(0.6 * 0.224, "equivalence");
    // The level is 0.05 for each of the two one-sided tests, not 0.05 shared between them.
    EXPECT_EQ(eq.solve(method, 0.8, at(0.05)).value_or(-1), 272);
    EXPECT_NEAR(power_at(eq, 272, 0.05), 0.80094, 5e-6);
}

// With θ at 0, a control proportion of 0.9 implies 0.9 + 0.224 + 0 = 1.124, above the interval.
// The second half goes to the lower end, 0.508 + 0.224 − 0.732 = 0, and shows that the end point
// itself is refused.
TEST(BridgingProportions, TheImpliedTreatmentProportionLiesInsideTheUnitInterval) {
    Inputs in = example_1(0.0896);
    in.nums["bridging_proportion_control"] = 0.9;
    // A size is given so that a missing one cannot be the reason for the refusal.
    in.sizes = {{axis, 100}};
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "effect_difference: the new region's treatment proportion this implies, P_BC + "
              "(P_OT − P_OC) + θ = 1.124, is not between 0 and 1");
    // The control proportion goes back to its first value, so that θ alone causes the second
    // refusal.
    in.nums["bridging_proportion_control"] = 0.508;
    in.nums["effect_difference"] = -0.732;
    EXPECT_NE(refusal_of(method.power(in.context())).find("= 0, is not between"),
              std::string::npos);
}

TEST(BridgingProportions, TheEffectThroughTheNewRegionsTreatmentProportion) {
    for (const auto& [p_bt, theta] : {std::pair{0.732, 0.0}, {0.7, -0.032}}) {
        const Inputs entered = numbers({{"original_proportion_treatment", 0.732},
                                        {"original_proportion_control", 0.508},
                                        {"bridging_proportion_control", 0.508},
                                        {"bridging_proportion_treatment", p_bt}});
        const auto canonical = method.to_canonical("effect", "proportion", entered.values());
        // Two layers are checked: the outer one fails on an error such as an unknown variant, the
        // inner one is empty when an input is absent.
        ASSERT_TRUE(canonical && *canonical);
        EXPECT_NEAR(**canonical, theta, 1e-15) << p_bt;
        Inputs back = entered;
        // The entered proportion is removed before the way back, so the value shown has to be
        // rebuilt from θ and cannot be an echo of the input.
        back.nums.erase("bridging_proportion_treatment");
        back.nums["effect_difference"] = **canonical;
        const auto shown = method.from_canonical("effect", "proportion", back.values());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->front().id, "bridging_proportion_treatment");
        EXPECT_NEAR(shown->front().value, p_bt, 1e-15);
    }
    // One proportion out of the four needed gives an empty result, not an error, whereas a variant
    // name the method does not know gives an error.
    const Inputs partial = numbers({{"original_proportion_treatment", 0.732}});
    EXPECT_FALSE(*method.to_canonical("effect", "proportion", partial.values()));
    EXPECT_EQ(method.to_canonical("effect", "ratio", partial.values()).error().kind_name(),
              "unknown_parameterisation");
}

// The fraction converts without complaint, 0.4 × |0.5 − 0.5| = 0, and it is the power calculation
// that turns a zero margin away. A conversion may therefore return a value that power later
// refuses.
TEST(BridgingProportions, EqualOriginalProportionsLeaveNoMargin) {
    const Inputs equal = numbers({{"original_proportion_treatment", 0.5},
                                  {"original_proportion_control", 0.5},
                                  {"margin_fraction", 0.4}});
    const auto margin = method.to_canonical("margin", "fraction", equal.values());
    ASSERT_TRUE(margin && *margin);
    EXPECT_EQ(**margin, 0);
    // The zero is entered directly here, beside original proportions that do differ, so the
    // refusal rests on the margin itself.
    Inputs in = example_1(0);
    in.sizes = {{axis, 100}};
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "margin_difference: the margin must be positive: a share of a non-zero original "
              "effect, or a distance in the outcome's units");
}

// Each case leaves out a single input and keeps the others valid, so the refusal has to name
// exactly that input.
TEST(BridgingProportions, RefusesInTheOrderItReads) {
    // Builds a fresh set of inputs on each call, with a size, so the erased number is the one gap.
    // The "no size" case uses example_1 directly because that carries no size.
    const auto without = [](std::string_view name) {
        Inputs in = example_1(0.0896);
        in.nums.erase(std::string(name));
        in.sizes = {{axis, 100}};
        return in;
    };
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"theta", without("effect_difference"), "missing effect_difference"},
        {"margin", without("margin_difference"), "missing margin_difference"},
        {"control", without("bridging_proportion_control"), "missing bridging_proportion_control"},
        {"original size", without("original_size_control"), "missing original_size_control"},
        {"no size", example_1(0.0896), "missing participants_per_arm"},
    };
    // The label is printed on failure to tell which case broke.
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
}

// Checks the rows at unequal groups and the sentence at equal ones, so the two halves use separate
// values.
TEST(BridgingProportions, TheRowsAndTheSentence) {
    Inputs in = example_1(0.0896);
    in.nums["allocation_ratio"] = 1.5;
    std::vector<std::string> rows;
    for (const DerivedExtra& row : method.derived_extras(in.values(), {{axis, 100}}))
        rows.push_back(row.id + "=" + engine::format_num_en(row.value));
    // A ratio of 1.5 on 100 subjects per arm gives 150 in the treatment group and 250 in all. The
    // standard error comes from the original study alone: √(0.732 × 0.268/973 + 0.508 × 0.492/948)
    // = 0.02157, whatever the bridging sizes are. The comparison covers the order of the rows as
    // well as their values.
    EXPECT_EQ(rows, (std::vector<std::string>{"se_original=0.02157", "participants_treatment=150",
                                              "participants_total=250"}));

    using reported_rows::row;
    // Built anew without the allocation ratio set above, so the sentence speaks of equal groups: 2
    // × 801 = 1602 in all.
    CanonicalSet values;
    values.nums = example_1(0.0896).nums;
    values.nums["alpha"] = 0.025;
    // The margin is marked as entered by its fraction, while the values hold the difference, 0.4 ×
    // 0.224 = 0.0896. The sentence is expected to quote both.
    const IdMap<std::string> variants{{"margin", "fraction"}};
    const IdMap<std::string> choices;
    const std::vector<AssumptionRow> reported{row("margin_fraction", 0.4, "0.4"),
                                              row("effect_difference", 0, "0")};
    // The achieved power 0.80024 is printed as 80.0%, and the new region's treatment proportion,
    // which is not among the inputs, is worked out as 0.508 + 0.224 + 0 = 0.732.
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 801),
                                   Reported{Selection{variants, choices}, reported}, 0.80024),
              "A two-group bridging study in the new region requires 801 subjects per group "
              "(1602 in all) to show that its treatment effect falls short of the original "
              "study's by less than 0.0896 (0.4 of the original effect), by a one-sided "
              "non-inferiority test, with 80.0% power at a one-sided significance level of "
              "0.025, assuming the two regions' treatment effects differ by 0. The original study "
              "found response proportions of 0.732 and 0.508 with 973 and 948 subjects; the new "
              "region's are taken as 0.732 and 0.508. The test is Zov, Hsueh and Chen's normal "
              "test of the difference between the two effects with Bernoulli variances, which "
              "keeps the original study's own uncertainty (2002, as PASS chapters 262 and 263 "
              "state it).");
}

TEST(BridgingProportions, EveryTextHasItsFrenchForm) {
    // The language is held by this object for the rest of the test, so it is created before any
    // text is rendered.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values =
        bridging_proportions::pass_props(973, 948, "equivalence", 0.732, 0.508, 0.6, 0.05);
    // Goes through the façade, not the method object, and must arrive at the 272 per group found
    // above for the equivalence test at the same inputs.
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "Une étude de transposition à deux groupes dans la nouvelle région requiert 272 sujets "
        "par groupe"))
        << result->justification;
    Inputs in = example_1(0.0896);
    in.nums["bridging_proportion_control"] = 0.9;
    in.sizes = {{axis, 100}};
    // The result is dropped on purpose: the call is made to have the refusal text rendered in
    // French, which must happen before the check for missing keys below.
    method.power(in.context());
    french_texts::expect_no_missing_keys(method);
}

TEST(BridgingProportions, PublishedExamplesReproduce) {
    // The examples are found through the method's id, so the id at the top has to match the
    // registered one.
    catalogue_checks::expect_examples_reproduced(id, 24);
}

}  // namespace
}  // namespace sorvelt::pharma
