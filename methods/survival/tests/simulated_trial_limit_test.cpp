// The simulated routes of the survival methods declare the largest trial
// their work bound lets a full evaluation draw as the limit of their
// participants axis, on an axis of both arms and on one of the control arm
// at any allocation, and refuse a power beyond it before drawing; the
// formula routes declare none.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"
#include "methods/survival/simulated_trial_limit.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using sim::survival::SurvivalTrial;

// The control arm's largest size, against the arm sizes the log-rank's
// simulated route asks the harness for, n and ⌈r·n − 1e-9⌉, and the work
// its full budget of trials may do: 1e8 participants over all of them.
TEST(SimulatedTrialLimit, ThePerArmLimitIsTheLastTrialTheWorkBoundAdmits) {
    const i18n::Scope english(i18n::Lang::En);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double ratio;
        std::uint64_t trials;
        double largest;
    } cases[] = {{1, 10000, 5000},   {2, 10000, 3333},  {0.5, 10000, 6666}, {3, 10000, 2500},
                 {0.7, 10000, 5882}, {0, 10000, 10000}, {100, 10000, 99},   {1, 1000, 50000},
                 {1, 200, 250000},   {1e7, 10000, 0},   {nan, 10000, 0},    {-1, 10000, 0}};
    for (const auto& c : cases) {
        const SizeNote limit = simulated_per_arm_limit(c.ratio, c.trials);
        EXPECT_EQ(limit.value, c.largest) << c.ratio << " " << c.trials;
        if (!(c.ratio >= 0)) continue;
        sim::Simulation simulation;
        simulation.spec.replications = c.trials;
        const auto within = [&](double n) {
            const auto arms =
                SurvivalTrial::arm_sizes("participants_per_arm", n, std::ceil(c.ratio * n - 1e-9));
            if (!arms) return false;
            SurvivalTrial t;
            t.n_control = arms->control;
            t.n_treatment = arms->treatment;
            return within_simulated_work("participants_per_arm", t, simulation).has_value();
        };
        if (c.largest > 0) {
            EXPECT_TRUE(within(c.largest)) << c.ratio << " " << c.trials;
        }
        EXPECT_FALSE(within(c.largest + 1)) << c.ratio << " " << c.trials;
    }
    EXPECT_EQ(simulated_per_arm_limit(1, 10000).message,
              "one evaluation of the simulation draws at most 100000000 participants (simulated "
              "trials × participants in a trial), so each of its 10000 trials holds at most 10000 "
              "participants, both arms together; fewer replications, or the formula route, size "
              "a larger trial");
    EXPECT_EQ(simulated_total_limit(10000).value, 10000);
    EXPECT_EQ(simulated_total_limit(200).value, 500000);
    EXPECT_EQ(simulated_total_limit(20).value, 1000000);
}

// A power whose trials would exceed the bound is refused before a trial is
// drawn, naming the bound; the preview budget of a search admits a trial
// its full budget does not.
TEST(SimulatedTrialLimit, APowerBeyondTheWorkBoundIsRefusedBeforeItStarts) {
    const i18n::Scope english(i18n::Lang::En);
    SurvivalTrial t;
    t.n_control = 5001;
    t.n_treatment = 5001;
    sim::Simulation simulation;
    simulation.spec.replications = 10000;
    const auto refused = within_simulated_work("participants_per_arm", t, simulation);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter(
                  "participants_per_arm",
                  "10000 simulated trials of 10002 participants each would draw 100020000 "
                  "participants, beyond the 100000000 (simulated trials × participants in a "
                  "trial) that one evaluation of the simulation may draw; fewer replications, a "
                  "smaller trial or the formula route stay within it"));
    simulation.preview = true;
    EXPECT_TRUE(within_simulated_work("participants_per_arm", t, simulation).has_value());

    // Through the catalogue: the log-rank's simulated power at 5001 per arm.
    ComputeRequest r;
    r.method_id = "survival-logrank-exponential";
    r.target = InferenceTarget::power;
    r.simulation = SimulationSpec{10000, std::nullopt};
    r.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    r.values.values.insert_or_assign("participants_per_arm", ParamValue::integer(5001));
    const auto power = catalogue_checks::facade().compute(r);
    ASSERT_FALSE(power.has_value());
    EXPECT_EQ(power.error(), refused.error());
}

TEST(SimulatedTrialLimit, OnlyTheSimulatedRoutesParticipantsAxisHasOne) {
    const LogrankExponential logrank;
    const WeightedLogrank weighted;
    const MaxCombo maxcombo;
    const CureLogrank cure;
    const struct {
        const Method& method;
        const char* axis;
        double limit;
    } cases[] = {{logrank, "participants_per_arm", 3333},
                 {weighted, "participants_total", 10000},
                 {maxcombo, "participants_total", 10000},
                 {cure, "participants_total", 10000}};
    const IdMap<double> nums = {{"allocation_ratio", 2}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes;
    for (const auto& c : cases) {
        for (const char* route : {"simulation", "formula"}) {
            const IdMap<std::string> choices = {{"route", route}};
            const PowerContext ctx{nums, choices, vectors, sizes, {}, nullptr};
            const auto limit = c.method.size_limit(ctx, c.axis);
            EXPECT_EQ(limit.has_value(), std::string_view(route) == "simulation")
                << c.method.id() << " " << route;
            if (limit) {
                EXPECT_EQ(limit->value, c.limit) << c.method.id();
            }
            EXPECT_FALSE(c.method.size_limit(ctx, "follow_up_duration")) << c.method.id();
        }
    }
}

}  // namespace
}  // namespace sorvelt::survival
