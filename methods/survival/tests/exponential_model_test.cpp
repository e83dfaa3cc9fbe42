// The exponential model's event probability against R's numerical integral
// over the entry density, at Lachin and Foulkes's example, and across the
// switch between its closed form and its series near θ = γ; the variance
// function and its unbounded-follow-up limit.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "methods/survival/exponential_model.hpp"

namespace sorvelt::survival::logrank_exponential {
namespace {

struct Reference {
    double lambda, eta, gamma, accrual, total, probability;
};

constexpr Reference reference[] = {
#include "methods/survival/tests/reference/event_probability_reference.inc"
};

TEST(EventProbability, AgreesWithIntegrationOverTheEntryDensity) {
    // The grid spans hazards 0.05 to 2.5, losses 0 to 0.5, shapes -3 to 4,
    // follow-up 0 and 2, and θ = γ with either side of the series switch.
    ASSERT_GE(std::size(reference), 350u);
    for (const Reference& r : reference) {
        EXPECT_NEAR(event_probability(r.lambda, r.eta, r.gamma, r.accrual, r.total),
                    r.probability, 1e-12)
            << r.lambda << " " << r.eta << " " << r.gamma << " " << r.accrual << " " << r.total;
    }
}

TEST(EventProbability, LachinAndFoulkesExample) {
    // Hazards 0.2 and 0.3, uniform entry over 3 years, 5 years in all.
    EXPECT_NEAR(event_probability(0.2, 0, 0, 3, 5), 0.49593, 5e-6);
    EXPECT_NEAR(event_probability(0.3, 0, 0, 3, 5), 0.63813, 5e-6);
}

TEST(EventProbability, SeriesAndClosedFormMeetAtTheSwitch) {
    // θ = 0.3 and f = (θ − γ)·R on either side of ±0.001.
    for (const double accrual : {0.5, 3.0}) {
        for (const double sign : {-1.0, 1.0}) {
            const auto at = [&](double f) {
                return event_probability(0.3, 0, 0.3 - sign * f / accrual, accrual, accrual + 2);
            };
            const double below = at(0.001 * (1 - 1e-9));
            const double above = at(0.001 * (1 + 1e-9));
            EXPECT_NEAR(below, above, 1e-13) << accrual << " " << sign;
        }
        // At θ = γ itself the limit (λ/θ)(1 − e^(−θT)·γR/(1 − e^(−γR))), with
        // no division by zero.
        const double total = accrual + 2;
        const double limit =
            1 - std::exp(-0.3 * total) * 0.3 * accrual / -std::expm1(-0.3 * accrual);
        EXPECT_NEAR(event_probability(0.3, 0, 0.3, accrual, total), limit, 1e-15);
    }
}

TEST(EventProbability, UniformEntryClosedForm) {
    // (λ/θ)(1 − e^(−θT)(e^(θR) − 1)/(θR)) at γ = 0; a shape of 1e-13, taken
    // as uniform in the normalisation, moves it by its own size only.
    const double lambda = 0.4, eta = 0.1, accrual = 2, total = 3.5;
    const double theta = lambda + eta;
    const double closed = lambda / theta *
                          (1 - std::exp(-theta * total) * std::expm1(theta * accrual) /
                                   (theta * accrual));
    EXPECT_NEAR(event_probability(lambda, eta, 0, accrual, total), closed, 1e-15);
    EXPECT_NEAR(event_probability(lambda, eta, 1e-13, accrual, total), closed, 1e-13);
}

TEST(Phi, IsTheHazardSquaredOverTheEventProbabilityAndTendsToItsLimit) {
    EXPECT_DOUBLE_EQ(phi(0.3, 0.05, -1, 3, 5), 0.09 / event_probability(0.3, 0.05, -1, 3, 5));
    EXPECT_DOUBLE_EQ(phi_unbounded(0.3, 0.05), 0.3 * 0.35);
    // Every participant's fate is known once the follow-up is long enough.
    for (const double gamma : {-2.0, 0.0, 2.0})
        EXPECT_NEAR(phi(0.3, 0.05, gamma, 3, 3 + 200), phi_unbounded(0.3, 0.05), 1e-15) << gamma;
}

}  // namespace
}  // namespace sorvelt::survival::logrank_exponential
