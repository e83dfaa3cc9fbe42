// The simulated routes of the survival methods declare the largest trial the
// harness draws as the limit of their participants axis, on an axis of both
// arms and on one of the control arm at any allocation; the formula routes
// declare none.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"
#include "methods/survival/simulated_trial_limit.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using sim::survival::SurvivalTrial;

// The control arm's largest size, against the arm sizes the log-rank's
// simulated route asks the harness for: n and ⌈r·n − 1e-9⌉.
TEST(SimulatedTrialLimit, ThePerArmLimitIsTheLastTrialTheHarnessAccepts) {
    const i18n::Scope english(i18n::Lang::En);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double ratio;
        double largest;
    } cases[] = {{1, 500000}, {2, 333333}, {0.5, 666666}, {3, 250000},
                 {0.7, 588235}, {0, 1000000}, {1e7, 0}, {nan, 0}, {-1, 0}};
    for (const auto& c : cases) {
        const SizeNote limit = simulated_per_arm_limit(c.ratio);
        EXPECT_EQ(limit.value, c.largest) << c.ratio;
        EXPECT_EQ(limit.message,
                  "the simulation draws trials of at most 1000000 participants, both arms "
                  "together; the formula route sizes a larger trial");
        if (!(c.ratio >= 0)) continue;
        const auto arms = [&](double n) {
            return SurvivalTrial::arm_sizes("participants_per_arm", n,
                                            std::ceil(c.ratio * n - 1e-9));
        };
        if (c.largest > 0) {
            EXPECT_TRUE(arms(c.largest)) << c.ratio;
        }
        EXPECT_FALSE(arms(c.largest + 1)) << c.ratio;
    }
    EXPECT_EQ(simulated_total_limit().value, 1000000);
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
    } cases[] = {{logrank, "participants_per_arm", 333333},
                 {weighted, "participants_total", 1000000},
                 {maxcombo, "participants_total", 1000000},
                 {cure, "participants_total", 1000000}};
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
