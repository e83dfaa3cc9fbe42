// The evaluation gate: the range check of a power, cancellation before the
// method is called, the effect scale, and the refusals of half-widths and
// assurances.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "core/engine/evaluation.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {
namespace {

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;

// The cases bracket the tolerance: a value 5e-10 outside [0, 1] is taken and pulled back to the
// bound, one 2e-9 outside is refused.
TEST(CheckedPower, AcceptsWithinTheToleranceAndClamps) {
    // The refusals below are compared word for word, so the language has to be fixed while the
    // test runs.
    const i18n::Scope english(i18n::Lang::En);
    const ScriptedKernel kernel;
    struct Case {
        double value;
        double accepted;
    };
    const Case accepted[] = {{1.0000000005, 1.0}, {-0.0000000005, 0.0}, {0.25, 0.25}, {1.0, 1.0}};
    for (const Case& c : accepted) {
        const auto checked = checked_power(kernel, c.value);
        ASSERT_TRUE(checked.has_value()) << c.value;
        // Compared exactly, not nearly: a value just over 1 must come back as 1.0 itself, and 0.25
        // must come back untouched.
        EXPECT_EQ(*checked, c.accepted);
    }
    struct Refused {
        double value;
        const char* shown;
    };
    // A number that is not one is not printed.
    const Refused refused[] = {{1.000000002, "a power of 1.000000002"},
                               {-0.000000002, "a power of \u22122e-9"},
                               {std::nan(""), nullptr},
                               {std::numeric_limits<double>::infinity(), nullptr},
                               {-std::numeric_limits<double>::infinity(), nullptr}};
    // A null `shown` picks the message for NaN and the infinities, which says that no finite
    // number was produced; the others quote the number, with a true minus sign.
    for (const Refused& c : refused) {
        const auto checked = checked_power(kernel, c.value);
        ASSERT_FALSE(checked.has_value()) << c.value;
        EXPECT_EQ(testing::target_of(checked.error()), "power");
        EXPECT_EQ(testing::detail_of(checked.error()),
                  c.shown ? std::string("method `test-scripted` produced ") + c.shown +
                                " at these inputs, which is not a probability; check the entered "
                                "values for an impossible combination"
                          : std::string("method `test-scripted` produced no finite number for "
                                        "the power at these inputs; check the entered values for "
                                        "an impossible combination"));
    }
}

// An error from the method comes out unchanged, while a value goes through the range check: 1.5 is
// refused on "power", though the method itself reported no error.
TEST(PowerAt, PassesAKernelErrorAndChecksItsValue) {
    ScriptedKernel kernel;
    const Inputs in;
    kernel.power_fn = [](const PowerContext&) -> Answer {
        return std::unexpected(ComputeError::missing_parameter("sd"));
    };
    EXPECT_EQ(power_at(in.over(kernel), in.sizes).error(), ComputeError::missing_parameter("sd"));
    kernel.power_fn = [](const PowerContext&) -> Answer { return 1.5; };
    EXPECT_EQ(testing::target_of(power_at(in.over(kernel), in.sizes).error()), "power");
}

// A pending cancellation wins over all three questions. The two counters are added up, so a single
// call of any of the scripted functions would show.
TEST(Gate, CancelledBeforeTheKernelIsCalled) {
    ScriptedKernel kernel;
    kernel.half_width_fn = [](const PowerContext&) -> Answer { return 0.1; };
    kernel.assurance_fn = [](const PowerContext&) -> Answer { return 0.7; };
    const Inputs in;
    const CancelCheck yes = [] { return true; };
    // The check is handed over by address, so `yes` has to outlive every evaluation that uses it.
    const Evaluation at = in.over(kernel, {}, 1.0, &yes);
    EXPECT_EQ(power_at(at, in.sizes).error(), ComputeError::cancelled());
    EXPECT_EQ(half_width_at(at, in.sizes).error(), ComputeError::cancelled());
    EXPECT_EQ(assurance_at(at, in.sizes).error(), ComputeError::cancelled());
    EXPECT_EQ(kernel.power_calls + kernel.other_calls, 0);

    // The simulation record's query counts as well.
    sim::Simulation simulation;
    // The evaluation's own check is null in the next call, so the cancellation can only come from
    // the simulation record.
    simulation.cancel = &yes;
    EXPECT_EQ(power_at(in.over(kernel, {}, 1.0, nullptr, &simulation), in.sizes).error(),
              ComputeError::cancelled());
    EXPECT_EQ(kernel.power_calls, 0);

    // A check that answers false lets the power through, and so does one that holds no function at
    // all: empty means not cancelled.
    const CancelCheck no = [] { return false; };
    const CancelCheck empty;
    EXPECT_TRUE(power_at(in.over(kernel, {}, 1.0, &no), in.sizes).has_value());
    EXPECT_TRUE(power_at(in.over(kernel, {}, 1.0, &empty), in.sizes).has_value());
}

TEST(Gate, RefusesALevelWithoutCriticalValuesBeforeTheKernel) {
    ScriptedKernel kernel;
    kernel.half_width_fn = [](const PowerContext&) -> Answer { return 0.1; };
    const Inputs in;
    // The level 1e-17 is one that `usable_alpha` refuses. Both answers below are worked out while
    // the loop's list is built, so the count after the loop covers both questions.
    const Evaluation at = in.over(kernel, {Frame::equality(), 1e-17, Direction::higher_better});
    for (const auto& answer : {power_at(at, in.sizes), half_width_at(at, in.sizes)}) {
        ASSERT_FALSE(answer.has_value());
        EXPECT_TRUE(std::holds_alternative<ComputeError::InvalidParameter>(answer.error().kind));
    }
    EXPECT_EQ(kernel.power_calls + kernel.other_calls, 0);
}

TEST(PowerAt, ScalesOnlyTheEffectParameterInACopy) {
    ScriptedKernel kernel;
    double seen_effect = 0;
    double seen_sd = 0;
    // Starts as true so that the last check of this test can only pass if the method ran and found
    // no effect.
    bool effect_present = true;
    // The function records what the method is given, which may differ from the caller's inputs,
    // and the checks compare the two.
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        const auto effect = ctx.nums.find("difference");
        effect_present = effect != ctx.nums.end();
        seen_effect = effect_present ? effect->second : 0;
        seen_sd = ctx.nums.at("sd");
        return 0.5;
    };
    Inputs in;
    in.nums = {{"difference", 8.0}, {"sd", 40.0}};

    ASSERT_TRUE(power_at(in.over(kernel, {}, 1.0), in.sizes));
    EXPECT_EQ(seen_effect, 8.0);
    // With a scale of 0.5 the method sees 8 × 0.5 = 4, the standard deviation stays at 40, and the
    // caller's own map still holds 8: the scaling must not leak into later evaluations of the same
    // inputs.
    ASSERT_TRUE(power_at(in.over(kernel, {}, 0.5), in.sizes));
    EXPECT_EQ(seen_effect, 4.0);
    EXPECT_EQ(seen_sd, 40.0);
    EXPECT_EQ(in.nums.at("difference"), 8.0);

    // Without an effect there is nothing to scale. Looking it up must not add the key, neither in
    // what the method sees nor in the caller's map, which keeps its one entry.
    in.nums = {{"sd", 40.0}};
    ASSERT_TRUE(power_at(in.over(kernel, {}, 0.5), in.sizes));
    EXPECT_FALSE(effect_present);
    EXPECT_EQ(in.nums.size(), 1u);
}

// A ratio is diluted toward its null of 1, not toward 0.
TEST(PowerAt, DilutesTheEffectTowardItsNull) {
    ScriptedKernel kernel;
    kernel.null = 1.0;
    double seen_effect = 0;
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        seen_effect = ctx.nums.at("difference");
        return 0.5;
    };
    Inputs in;
    in.nums = {{"difference", 1.5}, {"sd", 40.0}};
    // Half the distance from the null is kept: 1 + 0.5 × (1.5 − 1) = 1.25. Scaling toward 0 would
    // give 0.75.
    ASSERT_TRUE(power_at(in.over(kernel, {}, 0.5), in.sizes));
    EXPECT_EQ(seen_effect, 1.25);
}

TEST(HalfWidthAt, ReturnsAnyFiniteValueAndRefusesTheRest) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    Inputs in;
    in.nums = {{"difference", 8.0}};
    // Negative on purpose: a half-width is held to being finite, not to a range or a sign. The
    // function below reads this variable by reference, so assigning to it changes the next answer.
    double width = -0.25;
    double seen_effect = 0;
    kernel.half_width_fn = [&](const PowerContext& ctx) -> Answer {
        seen_effect = ctx.nums.at("difference");
        return width;
    };
    EXPECT_EQ(half_width_at(in.over(kernel, {}, 0.5), in.sizes), -0.25);
    EXPECT_EQ(seen_effect, 8.0);  // the effect scale is not applied

    width = std::numeric_limits<double>::infinity();
    const auto refused = half_width_at(in.over(kernel), in.sizes);
    ASSERT_FALSE(refused.has_value());
    // The refusal carries "half_width" as its target, unlike that of an assurance, which is
    // refused on "power".
    EXPECT_EQ(testing::target_of(refused.error()), "half_width");
    EXPECT_EQ(testing::detail_of(refused.error()),
              "method `test-scripted` produced no finite number for the half-width at these "
              "inputs; check the entered values for an impossible combination");
    width = std::nan("");
    EXPECT_EQ(testing::detail_of(half_width_at(in.over(kernel), in.sizes).error()),
              "method `test-scripted` produced no finite number for the half-width at these "
              "inputs; check the entered values for an impossible combination");
}

TEST(AssuranceAt, RefusedAsAPowerOutsideTheUnitInterval) {
    ScriptedKernel kernel;
    const Inputs in;
    // An assurance is a probability and gets the same range check as a power, so 1.2 is refused
    // and 0.7 passes unchanged.
    kernel.assurance_fn = [](const PowerContext&) -> Answer { return 1.2; };
    const auto refused = assurance_at(in.over(kernel), in.sizes);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(testing::target_of(refused.error()), "power");
    kernel.assurance_fn = [](const PowerContext&) -> Answer { return 0.7; };
    EXPECT_EQ(assurance_at(in.over(kernel), in.sizes), 0.7);
}

}  // namespace
}  // namespace sorvelt::engine
