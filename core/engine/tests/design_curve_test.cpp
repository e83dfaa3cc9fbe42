// Design curves through the contracts: the operating size each target
// settles on, the goal line, the quantity and its label, the refusals, the
// simulation note and cancellation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/design_curve.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/numeric/dist/normal.hpp"

namespace sorvelt::engine {
namespace {

using testing::Scenario;

// Hands a scenario to design_curve piece by piece. The schema is built at the moment of the call,
// so a test finishes editing the kernel, modifiers and values before it calls this.
std::expected<DesignCurve, ComputeError> curve_of(const Scenario& s,
                                                  std::optional<CurveSpan> span = {},
                                                  const ProgressHooks& hooks = {}) {
    return design_curve(s.kernel, s.modifiers, s.schema(), s.target, s.values, s.seed, s.simulation,
                        span, hooks);
}

// Closed-form power of a two-sided z comparison at the 5% level, a second computation to hold the
// curve against. The difference is fixed at 0.05 and the sd at 0.1, so it fits only scenarios that
// keep those values. For n = 63 the shift is 0.5/√(2/63) = 2.806 and the power about 0.801; n = 62
// gives 0.795, so 63 is the first size to reach 0.8.
double z_power(double n) {
    const double z = dist::norm_quantile(0.975);
    const double shift = 0.05 / (0.1 * std::sqrt(2 / n));
    // The second term is rejection in the wrong direction, about 1e-6 at n = 63. The comparisons
    // below allow a few units in the last place, so leaving it out would fail them.
    return dist::norm_cdf(shift - z) + dist::norm_cdf(-shift - z);
}

TEST(DesignCurveRun, SampleSizeCentresOnTheSolvedSizeWithTheGoalLine) {
    const auto curve = curve_of(testing::ruda());
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->axis_id, "n");
    EXPECT_EQ(curve->axis_label, "Participants per arm");
    EXPECT_EQ(curve->quantity, CurveQuantity::power);
    EXPECT_EQ(curve->quantity_label, "Power");
    EXPECT_EQ(curve->target_value, 0.8);
    EXPECT_EQ(curve->operating.n(), 63);
    EXPECT_DOUBLE_EQ(curve->operating.value(), z_power(63));
    // The expected left end is a fifth of the operating size, rounded down: 63/5 = 12.6 gives 12.
    // The ends asserted further down fit the same pattern, with twice the operating size on the
    // right.
    EXPECT_EQ(curve->points.front().n(), 12);
    EXPECT_FALSE(curve->simulation);
    for (const CurvePoint& p : curve->points)
        EXPECT_DOUBLE_EQ(p.value(), z_power(p.n())) << p.n();
}

TEST(DesignCurveRun, PowerTargetAtTheEnteredSizeHasNoGoalLine) {
    Scenario s = testing::ruda(InferenceTarget::power);
    // A fractional entry becomes a whole size before the curve is centred on it: 99.5 gives 100.
    s.values.set("n", 99.5);
    const auto entered = curve_of(s);
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->operating.n(), 100);
    // When power is what is asked for, there is no level to aim at and the goal stays empty. This
    // also holds for the solved case below, where the target power serves to find the centre.
    EXPECT_FALSE(entered->target_value);

    // Without a size the curve is centred where the target power is reached.
    const auto solved = curve_of(testing::ruda(InferenceTarget::power));
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->operating.n(), 63);
    EXPECT_FALSE(solved->target_value);

    // ... and needs a target power to find it.
    Scenario bare = testing::ruda(InferenceTarget::power);
    EffectiveSchema schema = bare.schema();
    // design_curve is called directly here because curve_of would build the schema afresh and
    // bring power_target back.
    std::erase_if(schema.params, [](const ParamSpec& p) { return p.id == "power_target"; });
    const auto missing = design_curve(bare.kernel, bare.modifiers, schema, bare.target, bare.values,
                                      std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(missing.error(), ComputeError::missing_parameter("power_target"));
}

// A curve evaluates the design at each of its points, and tells the method
// its evaluations are repeated, whatever the target.
TEST(DesignCurveRun, TellsTheMethodItsEvaluationsAreRepeated) {
    Scenario s = testing::ruda(InferenceTarget::power);
    s.values.set("n", 64);
    std::vector<bool> told;
    // The original function is copied out first. A wrapper that called s.kernel.power_fn instead
    // would call itself without end.
    const testing::RunOperation power_fn = s.kernel.power_fn;
    s.kernel.power_fn = [&](const PowerContext& ctx) {
        told.push_back(ctx.repeated);
        return power_fn(ctx);
    };
    const auto curve = curve_of(s);
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    // all_of is true for an empty range, so without this check a curve that never called the
    // method would pass.
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::ranges::all_of(told, [](bool repeated) { return repeated; }));
}

TEST(DesignCurveRun, DetectableEffectSolvesTheEffectAtTheEnteredSize) {
    Scenario s = testing::ruda(InferenceTarget::detectable_effect);
    s.values.set("n", 50);
    const auto curve = curve_of(s);
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->operating.n(), 50);
    // The value at 50 is the power under the solved effect, so it comes back to the target. The
    // scenario's usual difference of 0.05 would give about 0.705 there, which tells a solved
    // effect from an entered one.
    EXPECT_NEAR(curve->operating.value(), 0.8, 1e-6);
    EXPECT_EQ(curve->target_value, 0.8);

    // The power target falls back on solving for a size when n is absent. Here the effect is the
    // unknown, so a missing n is an error.
    Scenario no_size = testing::ruda(InferenceTarget::detectable_effect);
    EXPECT_EQ(curve_of(no_size).error(), ComputeError::missing_parameter("n"));
}

TEST(DesignCurveRun, PrecisionDrawsTheHalfWidthAroundTheSolvedSize) {
    Scenario s = testing::ruda(InferenceTarget::precision);
    // With sd 1 the half-width is 1.96·√(2/n). It falls as n grows, so the goal is met from above:
    // 0.506 at n = 30 and 0.498 at n = 31.
    s.values.set("sd", 1).set("half_width_target", 0.5);
    const auto curve = curve_of(s);
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->quantity, CurveQuantity::half_width);
    EXPECT_EQ(curve->quantity_label, "Confidence-interval half-width");
    EXPECT_EQ(curve->target_value, 0.5);
    // 2·(1.96/0.5)² = 30.7.
    EXPECT_EQ(curve->operating.n(), 31);
    EXPECT_EQ(curve->points.front().n(), 6);
    EXPECT_EQ(curve->points.back().n(), 62);
}

TEST(DesignCurveRun, AssuranceDrawsTheAssuranceAroundTheSolvedSize) {
    Scenario s = testing::ruda(InferenceTarget::assurance);
    testing::RunModifier& assurance = s.add("assurance");
    // The goal comes from the default of a parameter that the modifier brings along, not from the
    // scenario's target power of 0.8.
    assurance.params = {
        ParamSpec::on_kernel_scale("assurance_target", "Target assurance", "", Bounds{})
            .with_default(ParamValue::real(0.7))};
    // This assurance levels off at 0.9, so the target has to stay below that for a size to exist.
    s.kernel.assurance_fn = [](const PowerContext& ctx) -> testing::RunAnswer {
        return 0.9 * (1 - std::exp(-ctx.sizes.at("n") / 50));
    };
    const auto curve = curve_of(s);
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->quantity, CurveQuantity::assurance);
    EXPECT_EQ(curve->quantity_label, "Assurance (expected power over the prior)");
    EXPECT_EQ(curve->target_value, 0.7);
    // 0.9·(1 − e^(−n/50)) ≥ 0.7 from n = 50·ln 4.5 = 75.2.
    EXPECT_EQ(curve->operating.n(), 76);
}

TEST(DesignCurveRun, LabelsFromAModifierOrFromTheMethodsOwnWords) {
    Scenario words = testing::ruda();
    words.kernel.words = PowerWords{"Probability of correct selection", "the probability"};
    EXPECT_EQ(curve_of(words)->quantity_label, "Probability of correct selection");

    Scenario relabelled = testing::ruda();
    // Both sources of wording are present in this scenario, so the expected label shows that the
    // modifier's relabelling wins over the method's own words.
    relabelled.kernel.words = words.kernel.words;
    relabelled.add("posterior_error").relabelled["power"] =
        Relabel{"Posterior probability of success", "help"};
    EXPECT_EQ(curve_of(relabelled)->quantity_label, "Posterior probability of success");
}

TEST(DesignCurveRun, RefusalsOfTheRouteAndOfAnAxis) {
    Scenario simulated = testing::ruda(InferenceTarget::precision);
    // Changing the kind is enough to trigger the refusal: the target is checked against the kind
    // of search, and the error names the target that was asked for.
    simulated.kernel.kind = SizeSearch::monte_carlo;
    EXPECT_EQ(curve_of(simulated).error(),
              ComputeError::unsupported_target(
                  "test-run", "precision",
                  "the power of this route is a Monte Carlo estimate; only the sample size and "
                  "the power can be solved for"));

    Scenario searched = testing::ruda(InferenceTarget::duration);
    searched.kernel.kind = SizeSearch::design;
    EXPECT_EQ(curve_of(searched).error(),
              ComputeError::unsupported_target(
                  "test-run", "duration",
                  "this design is found by a search, not by inverting a power along one axis; "
                  "only the design and its power can be solved for"));

    Scenario fixed = testing::ruda();
    // An entered size does not help here: the curve has to vary an axis, and the one this scenario
    // offers may not be varied.
    fixed.kernel.declared.size_axes[0].solvable = false;
    fixed.values.set("n", 40);
    EXPECT_EQ(
        curve_of(fixed).error(),
        ComputeError::no_solution("design_curve", "no solvable size axis to draw the curve along"));
}

TEST(DesignCurveRun, ADesignSearchDrawsAlongItsFirstAxis) {
    Scenario s = testing::ruda();
    s.kernel.kind = SizeSearch::design;
    s.kernel.design_fn = [](const PowerContext&, double) -> std::expected<Design, ComputeError> {
        // The curve is centred on the n of 40, not on the stage_1 entry of 12, and its ends follow
        // from 40: 8 and 80.
        return Design{{{"stage_1", 12}}, {{"n", 40}}};
    };
    const auto curve = curve_of(s);
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->operating.n(), 40);
    EXPECT_EQ(curve->points.front().n(), 8);
    EXPECT_EQ(curve->points.back().n(), 80);
}

TEST(DesignCurveRun, TheSimulationNoteOfAMonteCarloMethod) {
    struct Case {
        std::optional<std::uint64_t> replications;
        std::optional<std::uint64_t> seed;
        std::uint64_t per_point;
        std::uint64_t seed_used;
    };
    // The expected counts fit a tenth of the requested replications, raised to at least 1000 but
    // never above the request: 50000 gives 5000, 4000 gives 1000 rather than 400, and 500 stays
    // 500. Without a request it is 1000. An absent seed is replaced by a fixed one, and the note
    // reports the seed used.
    for (const Case& c : {Case{50000, 7, 5000, 7}, Case{4000, {}, 1000, 20260915},
                          Case{500, {}, 500, 20260915}, Case{{}, {}, 1000, 20260915}}) {
        Scenario s = testing::ruda();
        s.kernel.kind = SizeSearch::monte_carlo;
        if (c.replications) s.simulation = SimulationSpec{*c.replications, std::nullopt};
        s.seed = c.seed;
        // A span up to 5000 would show at the right end if it were followed. The end stays at 126,
        // twice the solved 63.
        const auto curve = curve_of(s, CurveSpan{2, 5000});
        ASSERT_TRUE(curve.has_value()) << curve.error().text();
        EXPECT_EQ(curve->simulation, (CurveSimulation{c.per_point, c.seed_used}));
        // The span changes nothing for a simulated method.
        EXPECT_EQ(curve->points.back().n(), 126);
    }
}

TEST(DesignCurveRun, ACancelledJobGetsNoCurve) {
    int calls = 0;
    // The hook answers false ten times and true from the eleventh poll on, so the stop arrives
    // after the work has begun. The progress callback is left empty.
    const ProgressHooks hooks{{}, [&] { return ++calls > 10; }};
    EXPECT_EQ(curve_of(testing::ruda(), std::nullopt, hooks).error(), ComputeError::cancelled());
}

}  // namespace
}  // namespace sorvelt::engine
