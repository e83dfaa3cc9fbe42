// The cure model behind the log-rank test under a mixture cure model: the
// design's checks in order, the log-rank integrals without cure, beyond the
// cap and without accrual, against rpact's event probabilities and R's
// integrate under cure, Weibull latency and every entry pattern, and the
// simulated trial's arm sizes and refusal.

#include <gtest/gtest.h>

#include <cmath>

#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/cure_logrank/cure_model.hpp"

namespace sorvelt::survival::cure_logrank {
namespace {

#include "methods/survival/cure_logrank/tests/reference/cure_model_reference.inc"

using refusal_text::refusal_of;

// Baseline inputs for the later tests: exponential latency (shape 1), hazard 0.5, unequal cured
// fractions and a hazard ratio of 0.8, passed as a log reduction of about 0.223. allocation_ratio
// is left out, and the tests still expect a design, so it is optional. Each call returns a fresh
// map, so a test can overwrite entries without affecting another.
IdMap<double> base() {
    return {{"weibull_shape", 1},
            {"hazard_control", 0.5},
            {"cure_rate_control", 0.1},
            {"cure_rate_treatment", 0.2},
            {"log_hazard_reduction", -std::log(0.8)},
            {"accrual_duration", 3}};
}

// Each step mends just enough of the input for the next check to speak, so the assertions depend
// on their order. Moving a check in design_from breaks this test even if every message stays the
// same.
TEST(CureModel, TheDesignIsReadAndRefusedInItsOrder) {
    IdMap<double> nums;
    // All three choices are wrong from the start, yet none is reported until the numbers pass,
    // which pins the numeric checks ahead of the choices.
    IdMap<std::string> choices{
        {"route", "bootstrap"}, {"accrual_shape", "late"}, {"tails", "left"}};
    // Captures by reference, so each call reads the maps as they stand after the latest edit.
    const auto step = [&] { return refusal_of(design_from(nums, choices), "design"); };
    EXPECT_EQ(step(), "missing weibull_shape");
    nums["weibull_shape"] = 0;
    EXPECT_EQ(step(), "weibull_shape: the Weibull shape must be positive");
    nums["weibull_shape"] = 2;
    EXPECT_EQ(step(), "missing hazard_control");
    // Infinity is positive but still gets the positivity message, so that refusal also covers
    // values that are not finite.
    nums["hazard_control"] = INFINITY;
    EXPECT_EQ(step(), "hazard_control: the latency hazard must be positive");
    nums["hazard_control"] = 0.5;
    EXPECT_EQ(step(), "missing cure_rate_control");
    // 1 is already out of range, but the next refusal is for the missing treatment fraction: both
    // fractions must be present before either range is checked.
    nums["cure_rate_control"] = 1;
    EXPECT_EQ(step(), "missing cure_rate_treatment");
    // Both fractions are now out of range, 1 and -0.1, and the control arm is reported first.
    nums["cure_rate_treatment"] = -0.1;
    EXPECT_EQ(step(), "cure_rate_control: a cured fraction must lie in [0, 1)");
    nums["cure_rate_control"] = 0.1;
    EXPECT_EQ(step(), "cure_rate_treatment: a cured fraction must lie in [0, 1)");
    // 0.1 and 0 each lie in [0, 1), but the log odds of 0 are infinite, so the pair is refused.
    // Setting both to 0 below passes as the case without cure.
    nums["cure_rate_treatment"] = 0;
    EXPECT_EQ(step(),
              "cure_rate_treatment: the cure model's log odds ratio needs a cured fraction in both "
              "arms, or in neither");
    nums["cure_rate_control"] = 0;
    EXPECT_EQ(step(), "missing log_hazard_reduction");
    nums["log_hazard_reduction"] = NAN;
    EXPECT_EQ(step(), "log_hazard_reduction: the log hazard reduction must be a finite number");
    nums["log_hazard_reduction"] = 0.2;
    EXPECT_EQ(step(), "missing accrual_duration");
    nums["accrual_duration"] = -1;
    EXPECT_EQ(step(), "accrual_duration: the accrual period cannot be negative");
    // Zero accrual is valid, so the next refusal concerns the allocation ratio set on the
    // following line.
    nums["accrual_duration"] = 0;
    nums["allocation_ratio"] = -2;
    EXPECT_EQ(step(), "allocation_ratio: the allocation ratio must be positive");
    nums["allocation_ratio"] = 2;
    EXPECT_EQ(step(), "route: `bootstrap` is not one of the routes");
    choices["route"] = "simulation";
    EXPECT_EQ(step(), "accrual_shape: `late` is not one of the accrual shapes");
    choices["accrual_shape"] = "decreasing";
    EXPECT_EQ(step(), "tails: `left` is not one of the sidedness options");
    choices["tails"] = "one_sided";
    const auto d = design_from(nums, choices);
    ASSERT_TRUE(d);
    // The input is a reduction, so its sign flips: 0.2 becomes a log hazard ratio of -0.2. A ratio
    // of 2 gives treatment the share 2 / (1 + 2).
    EXPECT_EQ(d->log_hazard_ratio, -0.2);
    EXPECT_DOUBLE_EQ(d->treatment_share, 2.0 / 3);
    EXPECT_EQ(d->shape, Shape::decreasing);
    EXPECT_TRUE(d->one_sided && d->simulated);
    // Both fractions at 0.3: a log odds ratio of 0.
    nums["cure_rate_control"] = nums["cure_rate_treatment"] = 0.3;
    ASSERT_TRUE(design_from(nums, choices));
    EXPECT_EQ(design_from(nums, choices)->log_odds_ratio_of_cure(), 0);
}

TEST(CureModel, WithoutCureTheDriftIsTheProportionalHazardsOne) {
    IdMap<double> nums = base();
    nums["cure_rate_control"] = nums["cure_rate_treatment"] = 0;
    for (const char* shape : {"uniform", "increasing", "decreasing"}) {
        for (double kappa : {0.6, 1.0, 2.5}) {
            nums["weibull_shape"] = kappa;
            const auto d = design_from(nums, {{"accrual_shape", shape}});
            ASSERT_TRUE(d);
            // With no cured patients the hazard ratio is constant over time, so the second
            // integral is the first times 0.223, whatever the accrual shape or Weibull shape.
            const auto [i1, i2] = d->integrals(Mode::planned, 1.5);
            EXPECT_NEAR(i2, -d->log_hazard_ratio * i1, 1e-15) << shape << " " << kappa;
        }
    }
}

TEST(CureModel, ALongFollowUpIsTheUnlimitedOneAndNoAccrualIsAccepted) {
    IdMap<double> nums = base();
    nums["weibull_shape"] = 2;
    const auto d = design_from(nums, {});
    ASSERT_TRUE(d);
    // τ_f^κ = 100 beyond 35/λ_0 = 70.
    EXPECT_EQ(d->integrals(Mode::planned, 10), d->integrals(Mode::unlimited, 0));
    // 8² = 64 falls short of 70, so the cap does not apply. The shortfall is tiny, since exp(-0.5
    // · 64) is about 1e-14, hence a strict comparison with no tolerance.
    const auto below = d->integrals(Mode::planned, 8);
    EXPECT_LT(below.first, d->integrals(Mode::unlimited, 0).first);
    // No accrual: everyone is followed exactly τ_f.
    nums["accrual_duration"] = 0;
    const auto at_once = design_from(nums, {});
    ASSERT_TRUE(at_once);
    // The control cured fraction is still 0.1, yet the expected value is 1 - exp(-0.5 · 1.5²),
    // about 0.675, with no factor of 0.9: the first integral is taken over uncured patients.
    const auto [i1, i2] = at_once->integrals(Mode::planned, 1.5);
    EXPECT_NEAR(i1, -std::expm1(-0.5 * 2.25), 1e-15);
    EXPECT_EQ(at_once->integrals(Mode::planned, 0), (std::pair<double, double>{0, 0}));
}

// Cure is set to zero in both arms, so the first integral is the plain event probability of the
// control arm and can be compared with rpact's.
TEST(CureModel, TheControlEventProbabilityAgreesWithRpact) {
    for (const EventProbabilityCase& c : event_probability_cases) {
        IdMap<double> nums = base();
        nums["hazard_control"] = c.lambda0;
        nums["cure_rate_control"] = nums["cure_rate_treatment"] = 0;
        nums["log_hazard_reduction"] = -std::log(c.hazard_ratio);
        nums["accrual_duration"] = c.accrual;
        const auto d = design_from(nums, {});
        ASSERT_TRUE(d);
        EXPECT_NEAR(d->integrals(Mode::planned, c.follow_up).first, c.probability, 1e-10)
            << c.lambda0;
    }
}

TEST(CureModel, TheIntegralsUnderCureAgreeWithRsIntegrate) {
    // The reference cases store the accrual shape as an index into this array, so its order must
    // match their numbering.
    constexpr const char* shapes[] = {"uniform", "increasing", "decreasing"};
    for (const IntegralCase& c : integral_cases) {
        const IdMap<double> nums{{"weibull_shape", c.kappa},
                                 {"hazard_control", c.lambda0},
                                 {"cure_rate_control", c.pi0},
                                 {"cure_rate_treatment", c.pi1},
                                 {"log_hazard_reduction", -std::log(c.hazard_ratio)},
                                 {"accrual_duration", c.accrual}};
        const auto d = design_from(nums, {{"accrual_shape", shapes[c.shape]}});
        ASSERT_TRUE(d);
        const auto [i1, i2] = d->integrals(Mode::planned, c.follow_up);
        EXPECT_NEAR(i1, c.i1, 1e-10) << c.kappa << " " << c.shape;
        EXPECT_NEAR(i2, c.i2, 1e-10) << c.kappa << " " << c.shape;
    }
}

TEST(CureModel, TheSimulatedTrial) {
    IdMap<double> nums = base();
    // Not const, because the design is replaced below. The shape of 1 from base() is what lets
    // trial() accept it.
    auto d = design_from(nums, {{"accrual_shape", "increasing"}});
    ASSERT_TRUE(d);
    // p·n = 50.5 at n = 101 puts 51 in treatment.
    const auto trial = d->trial(101, 4);
    ASSERT_TRUE(trial) << trial.error().text();
    EXPECT_EQ(trial->n_treatment, 51u);
    EXPECT_EQ(trial->n_control, 50u);
    EXPECT_EQ(trial->cure_control, 0.1);
    EXPECT_EQ(trial->cure_treatment, 0.2);
    EXPECT_EQ(trial->follow_up, 4);
    // Compares only the 19 characters of the field name and colon, so the rest of the message may
    // change freely.
    EXPECT_EQ(refusal_of(d->trial(2e6, 4), "trial").substr(0, 19), "participants_total:");
    // design_from accepts a shape of 2 because the integrals handle it. The refusal comes from
    // trial(), and it applies even though no simulation route was chosen here.
    nums["weibull_shape"] = 2;
    d = design_from(nums, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(refusal_of(d->trial(100, 4), "trial"),
              "weibull_shape: the simulated route draws exponential latency times; set the "
              "Weibull shape to 1");
}

}  // namespace
}  // namespace sorvelt::survival::cure_logrank
