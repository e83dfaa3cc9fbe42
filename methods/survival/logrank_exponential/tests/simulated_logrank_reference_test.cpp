// The simulated route of the exponential log-rank method against R: the same
// trials drawn by R's generator and analysed by survival::survdiff
// (reference/make_simulated_logrank_reference.R), for a one-sided design with
// uniform entry, a two-sided one with front-loaded entry, unequal losses and
// allocation, and a one-sided one whose treatment raises the hazard. The two
// estimates must agree within three standard errors of their difference.

#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/sim/simulation.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace sorvelt::survival {
namespace {

struct Reference {
    double hazard_control, hazard_difference, accrual, follow_up, shape, loss_control,
        loss_treatment, allocation, per_arm, one_sided, alpha, power, mc_se, replications;
};

constexpr Reference reference[] = {
#include "methods/survival/logrank_exponential/tests/reference/simulated_logrank_reference.inc"
};

TEST(SimulatedLogrank, AgreesWithSurvdiffOnTheSameTrials) {
    const LogrankExponential method;
    for (const Reference& r : reference) {
        const IdMap<double> nums{{"hazard_control", r.hazard_control},
                                 {"hazard_difference", r.hazard_difference},
                                 {"accrual_duration", r.accrual},
                                 {"accrual_shape", r.shape},
                                 {"loss_hazard_control", r.loss_control},
                                 {"loss_hazard_treatment", r.loss_treatment},
                                 {"allocation_ratio", r.allocation}};
        const IdMap<std::string> choices{{"route", "simulation"},
                                         {"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        const IdMap<std::vector<double>> vectors;
        const IdMap<double> sizes{{"follow_up_duration", r.follow_up},
                                  {"participants_per_arm", r.per_arm}};
        sim::Simulation harness;
        harness.spec.replications = 10000;
        harness.seed = 7;
        const PowerContext ctx{nums,     choices, vectors, sizes, Analysis{Frame{}, r.alpha},
                               &harness, nullptr};
        const auto power = method.power(ctx);
        ASSERT_TRUE(power) << power.error().text();
        const double se = std::hypot(harness.last->mc_se, r.mc_se);
        EXPECT_LE(std::fabs(*power - r.power), 3 * se)
            << "design with hazard " << r.hazard_control << " and reduction "
            << r.hazard_difference << ": " << *power << " against " << r.power;
    }
}

}  // namespace
}  // namespace sorvelt::survival
