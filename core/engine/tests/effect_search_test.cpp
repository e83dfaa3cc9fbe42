// The detectable-effect search: its plan from the effect parameter's bounds,
// the direction settled by the probe under each frame, the edge of the
// effects a method admits, and its failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/effect_search.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;
using testing::Statistic;
using testing::TwoSampleMeans;

std::vector<ParamSpec> effect_bounded(std::optional<double> min, std::optional<double> max) {
    return {ParamSpec::on_kernel_scale("sd", "SD", "", {}),
            ParamSpec::on_kernel_scale("difference", "Difference", "", Bounds{min, max})};
}

Inputs means_at(double per_arm, double sd) {
    Inputs in;
    in.nums = {{"difference", 1.0}, {"sd", sd}};
    in.sizes = {{"n", per_arm}};
    return in;
}

double power_with(const Method& kernel, const Inputs& in, const Analysis& analysis, double effect) {
    Inputs at = in;
    at.nums["difference"] = effect;
    return *power_at(at.over(kernel, analysis), at.sizes);
}

TEST(EffectPlan, FromTheNullAndTheBounds) {
    const ScriptedKernel kernel;
    EXPECT_EQ(effect_search({}, kernel, Direction::higher_better),
              (EffectPlan{false, 0, false, 0, 0, 1, true}));
    EXPECT_EQ(effect_search(effect_bounded(-1.0, 2.0), kernel, Direction::lower_better),
              (EffectPlan{true, 2, true, 1, 0, -1, true, 2, -1}));
    // A null on the minimum is left upwards without a probe, whatever the
    // direction of benefit.
    EXPECT_EQ(effect_search(effect_bounded(0.0, 1.0), kernel, Direction::lower_better),
              (EffectPlan{true, 1, true, 0, 0, 1, false, 1, 0}));
}

TEST(SolveEffect, EqualityFindsTheEffectOnEitherSide) {
    const TwoSampleMeans kernel(Statistic::t);
    const Inputs in = means_at(527, 40);
    for (const Direction direction : {Direction::higher_better, Direction::lower_better}) {
        const Analysis analysis{Frame::equality(), 0.05, direction};
        const EffectPlan plan = effect_search(effect_bounded(std::nullopt, std::nullopt), kernel,
                                              direction);
        const auto effect = solve_effect(in.over(kernel, analysis), 0.9, in.sizes, plan);
        ASSERT_TRUE(effect.has_value());
        // 527 per arm detect a little less than the 8 they were sized for.
        EXPECT_NEAR(std::abs(*effect), 8.0, 0.01);
        EXPECT_EQ(*effect < 0, direction == Direction::lower_better);
        EXPECT_NEAR(power_with(kernel, in, analysis, *effect), 0.9, 1e-10);
    }
}

TEST(SolveEffect, ReportsTheEffectBeforeTheEffectScale) {
    const TwoSampleMeans kernel(Statistic::z);
    const Inputs in = means_at(526, 40);
    const EffectPlan plan = effect_search({}, kernel, Direction::higher_better);
    const auto undiluted = solve_effect(in.over(kernel), 0.9, in.sizes, plan);
    const auto diluted = solve_effect(in.over(kernel, {}, 0.8), 0.9, in.sizes, plan);
    ASSERT_TRUE(undiluted && diluted);
    EXPECT_NEAR(*diluted, *undiluted / 0.8, 1e-7);
}

TEST(SolveEffect, NonInferiorityTurnsWhereTheNullAlreadyPasses) {
    const TwoSampleMeans kernel(Statistic::t);
    const Inputs in = means_at(338, 40);
    const Analysis analysis{Frame::non_inferiority(10), 0.025, Direction::higher_better};
    const EffectPlan plan = effect_search({}, kernel, Direction::higher_better);
    const auto effect = solve_effect(in.over(kernel, analysis), 0.8, in.sizes, plan);
    ASSERT_TRUE(effect.has_value());
    EXPECT_LT(*effect, 0);
    EXPECT_NEAR(power_with(kernel, in, analysis, *effect), 0.8, 1e-10);
}

TEST(SolveEffect, ProbabilityTypeEffectGoesUpWithoutAProbe) {
    ScriptedKernel kernel;
    std::vector<double> tried;
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        tried.push_back(ctx.nums.at("difference"));
        return std::min(1.0, 0.05 + ctx.nums.at("difference"));
    };
    const Inputs in;
    const EffectPlan plan = effect_search(effect_bounded(0.0, 1.0), kernel, Direction::lower_better);
    const auto effect = solve_effect(in.over(kernel, {Frame::equality(), 0.05,
                                                      Direction::lower_better}),
                                     0.8, in.sizes, plan);
    ASSERT_TRUE(effect.has_value());
    EXPECT_NEAR(*effect, 0.75, 1e-9);
    EXPECT_EQ(tried.front(), 1e-9);
}

TEST(SolveEffect, ARatioWhoseBenefitLiesBelowItsNullIsSearchedDownward) {
    // A hazard ratio: null 1, improvements below it, the power back near
    // the level as the ratio tends to 0 (no events are left to count).
    ScriptedKernel ratio;
    ratio.power_fn = [](const PowerContext& ctx) -> Answer {
        const double hr = ctx.nums.at("difference");
        return 0.05 + 0.9 * (1 - hr) * std::min(1.0, 100 * hr);
    };
    const std::vector<ParamSpec> params = effect_bounded(0.0, std::nullopt);
    const Inputs in;
    const auto solved = [&] {
        return solve_effect(in.over(ratio), 0.5, in.sizes,
                            effect_search(params, ratio, Direction::higher_better));
    };
    // Searched upward from 0, it stops at the spurious crossing near 0.005.
    ratio.null = EffectNull{0.0};
    ASSERT_TRUE(solved().has_value());
    EXPECT_LT(*solved(), 0.01);

    ratio.null = EffectNull{1.0, false};
    EXPECT_EQ(effect_search(params, ratio, Direction::higher_better),
              (EffectPlan{false, 0, true, 1, 1, -1, true}));
    EXPECT_EQ(effect_search(params, ratio, Direction::lower_better).sign, 1);
    const auto effect = solved();
    ASSERT_TRUE(effect.has_value()) << effect.error().text();
    EXPECT_NEAR(*effect, 0.5, 1e-9);
}

TEST(SolveEffect, AnEffectOfTheOrderOfBrentsStepStillReachesItsTarget) {
    // The power climbs from the level to 1 over departures of 2e-8: Brent's
    // 1e-9 bracket alone would leave the power up to 5% from the target.
    for (const double target : {0.8, 0.9, 0.5}) {
        for (const double scale : {2e-8, 7e-9, 3e-8}) {
            ScriptedKernel kernel;
            kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
                const double d = ctx.nums.at("difference");
                return 0.05 + 0.95 * std::min(1.0, std::pow(d / scale, 3));
            };
            const Inputs in;
            const EffectPlan plan = effect_search({}, kernel, Direction::higher_better);
            const auto effect = solve_effect(in.over(kernel), target, in.sizes, plan);
            ASSERT_TRUE(effect.has_value()) << effect.error().text();
            const double power = power_with(kernel, in, {}, *effect);
            EXPECT_GE(power, target - 1e-12) << target << " " << scale;
            EXPECT_NEAR(power, target, 1e-9) << target << " " << scale;
        }
    }
}

// A design entered in other units detects the same effect in those units:
// a standard deviation of 1e-9 (a nanomolar spread in mol/L) or 1e-12 was
// refused, "the power is already 1 where the difference is 0", the search
// stepping from 1e-9 in the entered units, and one of 2e16 (femtograms) "no
// higher than 0.062263, however large the effect", the search stopping at
// 1e15; the margins move with the scale. At 86 per arm the pooled t test
// detects 0.497143233011491 SD (R 4.2.2, power.t.test(n = 86, power = 0.9,
// strict = TRUE, tol = 1e-14)).
TEST(SolveEffect, ADesignOfAnyScaleDetectsItsEffectInItsOwnUnits) {
    struct Case {
        const char* what;
        Statistic statistic;
        double per_arm;
        Analysis analysis;
        double target;
    };
    const Case cases[] = {
        {"equality", Statistic::t, 86, {Frame::equality(), 0.05}, 0.9},
        {"non-inferiority", Statistic::t, 200, {Frame::non_inferiority(0.3), 0.025}, 0.8},
        {"superiority", Statistic::z, 200, {Frame::superiority(0.3), 0.025}, 0.8},
        {"equivalence", Statistic::z, 400, {Frame::equivalence(0.3), 0.025}, 0.8},
    };
    for (const Case& c : cases) {
        const TwoSampleMeans kernel(c.statistic);
        const EffectPlan plan = effect_search({}, kernel, Direction::higher_better);
        const auto detected = [&](double scale) {
            const Inputs in = means_at(c.per_arm, scale);
            Analysis analysis = c.analysis;
            analysis.frame.margin *= scale;
            const auto effect = solve_effect(in.over(kernel, analysis), c.target, in.sizes, plan);
            if (effect) {
                EXPECT_NEAR(power_with(kernel, in, analysis, *effect), c.target, 1e-12)
                    << c.what << " at a scale of " << scale;
            }
            return effect;
        };
        const auto unscaled = detected(1.0);
        ASSERT_TRUE(unscaled.has_value()) << c.what << ": " << unscaled.error().text();
        if (c.analysis.frame.kind == FrameKind::equality) {
            EXPECT_NEAR(*unscaled, 0.497143233011491, 1e-12);
        }
        for (const double scale : {1e-6, 1e-9, 1e-12, 1e-15, 1e6, 1e12, 2e16, 1e18, 1e100, 1e300}) {
            const auto effect = detected(scale);
            ASSERT_TRUE(effect.has_value())
                << c.what << " at a scale of " << scale << ": " << effect.error().text();
            EXPECT_NEAR(*effect / scale, *unscaled, 1e-9 * std::abs(*unscaled))
                << c.what << " at a scale of " << scale;
        }
    }
}

// Just above the level, a test whose power rises 0.4 per unit of effect from
// the level reaches a target 1e-10 above it at 2.5e-10, nearer the null than
// the first step, 1e-9, where its power is 4e-10 above the level: the search
// refused it as "not above the power at no effect, 0.0500000004 (the
// significance level)", a power computed at 1e-9. A power at no effect that
// is itself past the target is quoted as computed there, to the digits that
// keep it off the target (0.02500000014 read 0.03 once).
TEST(SolveEffect, NearTheLevelTheEffectIsFoundBelowTheFirstStep) {
    const i18n::Scope english(i18n::Lang::En);
    const auto rising_from = [](double at_null) {
        ScriptedKernel kernel;
        kernel.power_fn = [at_null](const PowerContext& ctx) -> Answer {
            return std::min(1.0, at_null + 0.4 * ctx.nums.at("difference"));
        };
        return kernel;
    };
    const Inputs in;
    for (const double level : {0.05, 0.025}) {
        const ScriptedKernel kernel = rising_from(level);
        const Analysis analysis{Frame::equality(), level, Direction::higher_better};
        for (const double excess : {1e-9, 1e-10, 1e-11, 1e-12}) {
            const auto effect = solve_effect(in.over(kernel, analysis), level + excess, in.sizes,
                                             effect_search({}, kernel, analysis.direction));
            ASSERT_TRUE(effect.has_value())
                << level << " + " << excess << ": " << effect.error().text();
            EXPECT_NEAR(*effect, excess / 0.4, 1e-4 * excess / 0.4) << level << " + " << excess;
        }
    }
    struct Refused {
        double at_null;
        double level;
        double target;
        const char* detail;
    };
    const Refused refused[] = {
        {0.0500000004, 0.05, 0.0500000001,
         "the target power 0.0500000001 is not above the power at no effect, 0.0500000004 (the "
         "significance level): every effect is detected at least that often, so there is no "
         "smallest one"},
        {0.02500000014, 0.025, 0.0250000001,
         "the target power 0.0250000001 is not above the power at no effect, 0.02500000014 (the "
         "significance level): every effect is detected at least that often, so there is no "
         "smallest one"},
    };
    for (const Refused& r : refused) {
        ScriptedKernel kernel = rising_from(r.at_null);
        std::vector<double> tried;
        const testing::Operation power = kernel.power_fn;
        kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            tried.push_back(ctx.nums.at("difference"));
            return power(ctx);
        };
        const Analysis analysis{Frame::equality(), r.level, Direction::higher_better};
        const auto failed = solve_effect(in.over(kernel, analysis), r.target, in.sizes,
                                         effect_search({}, kernel, analysis.direction));
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(testing::detail_of(failed.error()), r.detail);
        EXPECT_NE(std::ranges::find(tried, 0.0), tried.end());
    }
}

// Beyond 1e15 the search goes on only while the power still moves: a power
// that rises from its value next to the null at 1e20 reaches its target
// there, or levels off, peaks, meets the method's edge or creeps on to the
// farthest departure the search takes (half the largest double), and the
// refusal says which, where it used to say "no higher than 0.050004,
// however large the effect" or "no effect raises the power above 0.05". A
// power that settles before 1e15 is not looked at beyond it, and one that
// never leaves its value next to the null costs 61 evaluations beyond it.
TEST(SolveEffect, BeyondTheWidestDepartureTheSearchGoesOnWhileThePowerMoves) {
    const i18n::Scope english(i18n::Lang::En);
    using Power = double (*)(double);
    struct Case {
        const char* what;
        Power power;
        double target;
        // The effect found, or the refusal's detail.
        double effect;
        const char* detail;
        // At most this many evaluations beyond 1e15.
        int beyond;
    };
    const Case cases[] = {
        {"a power levelling off before 1e15",
         [](double d) { return 0.05 + 0.45 * (1 - std::exp(-d)); }, 0.9, 0,
         "the power rises with the effect but no higher than 0.5, however large the effect, so "
         "no effect reaches the target power 0.9 at this size. Enter a lower target power, or a "
         "larger sample",
         0},
        {"a power levelling off from 1e20", [](double d) { return 0.05 + 0.45 * d / (d + 1e20); },
         0.9, 0,
         "the power rises with the effect but no higher than 0.5, however large the effect, so "
         "no effect reaches the target power 0.9 at this size. Enter a lower target power, or a "
         "larger sample",
         16},
        {"a power that reaches its target from 1e20",
         [](double d) { return 0.05 + 0.45 * d / (d + 1e20); }, 0.4, 3.5e20, nullptr, 16},
        {"a power peaking at 1e20",
         [](double d) {
             const double from_peak = std::log(d / 1e20);
             return 0.05 + 0.6 * std::exp(-from_peak * from_peak);
         },
         0.8, 0,
         "the power peaks at 0.65 at an effect of 1e20 and falls for larger effects, so no "
         "effect reaches the target power 0.8 at this size. Enter a target power of at most "
         "0.65, or a larger sample",
         70},
        {"a power that rises with the effect up to 1e200 and is not finite beyond",
         [](double d) { return d > 1e200 ? std::nan("") : 0.05 + 1e-3 * std::log1p(d); }, 0.99, 0,
         "the power rises with the effect but is still 0.510517 at an effect of 1e200, the "
         "largest effect this design admits in that direction, so no effect reaches the target "
         "power 0.99 at this size. Enter a lower target power, or a larger sample",
         110},
        {"a power that creeps on to the farthest departure",
         [](double d) { return 0.05 + 1e-4 * std::log1p(d); }, 0.99, 0,
         "the power rises with the effect but is still 0.120909 at an effect of 8.98847e307, the "
         "farthest the search goes in that direction (half the largest number it computes "
         "with), so no effect it can try reaches the target power 0.99 at this size. Check the "
         "units of the values entered, or enter a lower target power, or a larger sample",
         70},
        {"a power that never leaves its value next to the null", [](double) { return 0.05; }, 0.8,
         0,
         "no effect in the direction the test looks for raises the power above 0.05, its value "
         "next to the value the test compares against (at an effect of 0), so no effect reaches "
         "the target power 0.8 at this size: the design cannot tell an effect from none. Enter a "
         "larger sample, or check the other values entered",
         61},
    };
    for (const Case& c : cases) {
        ScriptedKernel kernel;
        int beyond = 0;
        kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            const double d = ctx.nums.at("difference");
            beyond += d > 1e15;
            return c.power(d);
        };
        const Inputs in;
        const auto effect = solve_effect(in.over(kernel), c.target, in.sizes,
                                         effect_search({}, kernel, Direction::higher_better));
        if (c.detail == nullptr) {
            ASSERT_TRUE(effect.has_value()) << c.what << ": " << effect.error().text();
            EXPECT_NEAR(*effect, c.effect, 1e-9 * c.effect) << c.what;
            EXPECT_NEAR(c.power(*effect), c.target, 1e-12) << c.what;
        } else {
            ASSERT_FALSE(effect.has_value()) << c.what;
            EXPECT_EQ(testing::detail_of(effect.error()), c.detail) << c.what;
        }
        EXPECT_LE(beyond, c.beyond) << c.what;
    }
    // A method that refuses the effect beyond 1e200, its power still rising.
    ScriptedKernel refusing;
    refusing.power_fn = [](const PowerContext& ctx) -> Answer {
        const double d = ctx.nums.at("difference");
        if (d > 1e200) return std::unexpected(ComputeError::invalid_parameter("difference", "x"));
        return 0.05 + 1e-3 * std::log1p(d);
    };
    const Inputs in;
    const auto refused = solve_effect(in.over(refusing), 0.99, in.sizes,
                                      effect_search({}, refusing, Direction::higher_better));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(testing::detail_of(refused.error()), cases[4].detail);
}

TEST(SolveEffect, Failures) {
    const i18n::Scope english(i18n::Lang::En);
    const TwoSampleMeans z(Statistic::z);
    ScriptedKernel refusing;
    // Power effect/10; effects above 3 refused by the method.
    refusing.power_fn = [](const PowerContext& ctx) -> Answer {
        const double effect = ctx.nums.at("difference");
        if (effect > 3) return std::unexpected(ComputeError::invalid_parameter("difference", "x"));
        return effect / 10;
    };
    ScriptedKernel certain;
    certain.power_fn = [](const PowerContext&) -> Answer { return 1.0; };
    ScriptedKernel capped;
    capped.power_fn = [](const PowerContext& ctx) -> Answer {
        return ctx.nums.at("difference") / 10;
    };
    capped.null = 1.0;
    // Power highest, 0.65, at an effect of 10 and falling beyond it; the
    // same with a method that cannot compute the power beyond 40.
    const auto humped = [](double effect) {
        const double from_peak = std::log(effect / 10);
        return 0.05 + 0.6 * std::exp(-from_peak * from_peak);
    };
    ScriptedKernel peaking;
    peaking.power_fn = [&](const PowerContext& ctx) -> Answer {
        return humped(ctx.nums.at("difference"));
    };
    ScriptedKernel peaking_then_failing;
    peaking_then_failing.power_fn = [&](const PowerContext& ctx) -> Answer {
        const double effect = ctx.nums.at("difference");
        if (effect > 40) return std::unexpected(ComputeError::no_solution("power", "no maximum"));
        return humped(effect);
    };
    // Rising towards 0.5 however large the effect.
    ScriptedKernel levelling;
    levelling.power_fn = [](const PowerContext& ctx) -> Answer {
        return 0.05 + 0.45 * (1 - std::exp(-ctx.nums.at("difference")));
    };
    // A power that no effect raises above its value next to the null: one
    // pair, say, or no events to count.
    ScriptedKernel falling;
    falling.power_fn = [](const PowerContext& ctx) -> Answer {
        return 0.05 * std::exp(-ctx.nums.at("difference"));
    };
    ScriptedKernel flat;
    flat.power_fn = [](const PowerContext&) -> Answer { return 0.05; };
    // Values that leave no effect above the null, however small.
    ScriptedKernel no_room;
    no_room.power_fn = [](const PowerContext& ctx) -> Answer {
        if (ctx.nums.at("difference") > 0)
            return std::unexpected(ComputeError::invalid_parameter("difference", "x"));
        return 0.05;
    };
    // A method whose power next to its null is far above its level.
    ScriptedKernel high_at_null;
    high_at_null.power_fn = [](const PowerContext& ctx) -> Answer {
        return std::min(1.0, 0.97 + std::abs(ctx.nums.at("difference")));
    };
    struct Case {
        const char* what;
        const Method& kernel;
        std::vector<ParamSpec> params;
        Analysis analysis;
        double target;
        const char* detail;
    };
    const Case cases[] = {
        {"target below the level",
         z,
         {},
         {},
         0.04,
         "the target power 0.04 is not above the power at no effect, 0.05 (the significance "
         "level): every effect is detected at least that often, so there is no smallest one"},
        // 2 Φ(20/√50 − z(0.975)) − 1 (SciPy 1.10).
        {"equivalence short at zero",
         z,
         {},
         {Frame::equivalence(20), 0.025},
         0.9,
         "at a true difference of zero the equivalence power is 0.614859, below the target 0.9: "
         "no true difference reaches the target at this size, and a larger sample or a wider "
         "margin would be needed"},
        {"null on the maximum",
         capped,
         effect_bounded(0.0, 1.0),
         {},
         0.9,
         "the effect cannot move above its null of 1: the parameter's bound sits there"},
        {"target not above the power next to a null that is not at the level",
         high_at_null,
         {},
         {},
         0.8,
         "the power is already 0.97 at an effect of 0, next to the value the test compares "
         "against, and not below the target power 0.8, so there is no smallest effect that "
         "reaches it. Enter a higher target power, or a smaller sample"},
        {"edge where the method refuses",
         refusing,
         {},
         {},
         0.9,
         "the power rises with the effect but is still 0.3 at an effect of 3, the largest effect "
         "this design admits in that direction, so no effect reaches the target power 0.9 at "
         "this size. Enter a lower target power, or a larger sample"},
        {"a peak short of the target",
         peaking,
         {},
         {},
         0.8,
         "the power peaks at 0.65 at an effect of 10 and falls for larger effects, so no effect "
         "reaches the target power 0.8 at this size. Enter a target power of at most 0.65, or a "
         "larger sample"},
        {"a peak before effects whose power the method cannot compute",
         peaking_then_failing,
         {},
         {},
         0.8,
         "the power peaks at 0.65 at an effect of 10 and falls for larger effects, so no effect "
         "reaches the target power 0.8 at this size. Enter a target power of at most 0.65, or a "
         "larger sample"},
        {"a power levelling off below the target",
         levelling,
         {},
         {},
         0.9,
         "the power rises with the effect but no higher than 0.5, however large the effect, so "
         "no effect reaches the target power 0.9 at this size. Enter a lower target power, or a "
         "larger sample"},
        // A sample so large that the smallest effect already has power 1.
        {"every effect reaches the target",
         certain,
         effect_bounded(0.0, 1.0),
         {},
         0.9,
         "every effect this design admits in that direction, down to the smallest, reaches the "
         "target power 0.9 at this size (the power there is already 1), so there is no smallest "
         "one; a smaller sample would answer the question"},
        {"a power that falls from its value next to the null",
         falling,
         {},
         {},
         0.8,
         "no effect in the direction the test looks for raises the power above 0.05, its value "
         "next to the value the test compares against (at an effect of 0), so no effect reaches "
         "the target power 0.8 at this size: the design cannot tell an effect from none. Enter a "
         "larger sample, or check the other values entered"},
        {"a power that stays at the level",
         flat,
         {},
         {},
         0.8,
         "no effect in the direction the test looks for raises the power above 0.05, its value "
         "next to the value the test compares against (at an effect of 0), so no effect reaches "
         "the target power 0.8 at this size: the design cannot tell an effect from none. Enter a "
         "larger sample, or check the other values entered"},
        {"no effect admitted in the direction searched",
         no_room,
         {},
         {},
         0.8,
         "the values entered leave the effect too little room above the value the test "
         "compares against (at an effect of 0) for any effect to be found: the method refuses "
         "even the smallest the search tries. Check the values entered that bound the effect, "
         "such as a rate at the end of its range"},
        {"maximum below the target",
         refusing,
         effect_bounded(std::nullopt, 2.0),
         {},
         0.9,
         "the power rises with the effect but is still 0.2 at an effect of 2, the largest value "
         "the field admits, so no effect reaches the target power 0.9 at this size. Enter a lower "
         "target power, or a larger sample"},
    };
    const Inputs in = means_at(100, 50);
    for (const Case& c : cases) {
        const EffectPlan plan = effect_search(c.params, c.kernel, c.analysis.direction);
        const auto failed = solve_effect(in.over(c.kernel, c.analysis), c.target, in.sizes, plan);
        ASSERT_FALSE(failed.has_value()) << c.what;
        EXPECT_EQ(testing::target_of(failed.error()), "detectable_effect") << c.what;
        EXPECT_EQ(testing::detail_of(failed.error()), c.detail) << c.what;
    }
}

// The edge of the effects a method admits is quoted as the limit itself: a
// treatment rate of 0.3 − d refused from 0 on is quoted at 0, not at the
// rounding of 0.3 − d the search stopped at, and a field's bound as the
// bound.
TEST(SolveEffect, AnEdgeIsQuotedAsTheLimitItself) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel down_to_zero;
    down_to_zero.power_fn = [](const PowerContext& ctx) -> Answer {
        const double d = ctx.nums.at("difference");
        if (0.3 - d <= 0)
            return std::unexpected(ComputeError::invalid_parameter("difference", "x"));
        return 0.05 + d;
    };
    const ShowEffect as_rate = [](double d) {
        return ShownEffect{"Rate in the test group", 0.3 - d};
    };
    const Inputs in = means_at(100, 50);
    const auto at_edge =
        solve_effect(in.over(down_to_zero), 0.8, in.sizes,
                     effect_search({}, down_to_zero, Direction::higher_better), as_rate);
    ASSERT_FALSE(at_edge.has_value());
    EXPECT_EQ(
        testing::detail_of(at_edge.error()),
        "the power rises with the effect but is still 0.35 where “Rate in the test group” is "
        "0, the largest effect this design admits in that direction, so no effect reaches the "
        "target power 0.8 at this size. Enter a lower target power, or a larger sample");

    ScriptedKernel rising;
    rising.power_fn = [](const PowerContext& ctx) -> Answer {
        return 0.05 + ctx.nums.at("difference");
    };
    rising.null = 0.1;
    const ShowEffect as_itself = [](double x) { return ShownEffect{"Rate", x}; };
    const auto at_bound = solve_effect(
        in.over(rising), 0.99, in.sizes,
        effect_search(effect_bounded(0.0, 0.7), rising, Direction::higher_better), as_itself);
    ASSERT_FALSE(at_bound.has_value());
    EXPECT_NE(testing::detail_of(at_bound.error()).find("where “Rate” is 0.7, the largest value"),
              std::string::npos)
        << testing::detail_of(at_bound.error());
}

// A refusal shows the effect in the field the user entered it in.
TEST(SolveEffect, ARefusalShowsTheEffectAsEntered) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel peaking;
    peaking.power_fn = [](const PowerContext& ctx) -> Answer {
        const double from_peak = std::log(ctx.nums.at("difference") / 10);
        return 0.05 + 0.6 * std::exp(-from_peak * from_peak);
    };
    const ShowEffect as_ratio = [](double x) { return ShownEffect{"Ratio (R)", 1 + x}; };
    const Inputs in = means_at(100, 50);
    const auto failed =
        solve_effect(in.over(peaking), 0.8, in.sizes,
                     effect_search({}, peaking, Direction::higher_better), as_ratio);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::detail_of(failed.error()),
              "the power peaks at 0.65 where “Ratio” is 11 and falls for larger effects, so no "
              "effect reaches the target power 0.8 at this size. Enter a target power of at most "
              "0.65, or a larger sample");
}

TEST(SolveEffect, StopsWithinOneEvaluationOfCancellation) {
    for (const int raised_at : {1, 2, 10, 16}) {
        SCOPED_TRACE(raised_at);
        ScriptedKernel kernel;
        bool flag = false;
        kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            if (kernel.power_calls == raised_at) flag = true;
            return std::min(1.0, 0.05 + std::abs(ctx.nums.at("difference")) / 1e3);
        };
        const CancelCheck cancel = [&] { return flag; };
        const Inputs in;
        const EffectPlan plan = effect_search({}, kernel, Direction::higher_better);
        const auto stopped = solve_effect(in.over(kernel, {}, 1.0, &cancel), 0.8, in.sizes, plan);
        ASSERT_FALSE(stopped.has_value()) << kernel.power_calls;
        EXPECT_EQ(stopped.error(), ComputeError::cancelled());
        EXPECT_EQ(kernel.power_calls, raised_at);
    }
}

}  // namespace
}  // namespace sorvelt::engine
