// Lakatos's Markov model on its own: the one-period chain against its closed
// forms, the drift of equal hazards, the weights and the arms' shares that
// leave the statistic unchanged, the censoring of staggered entry, the
// sub-intervals with no events in one arm, and every refusal in its order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "methods/survival/piecewise.hpp"

namespace sorvelt::survival::piecewise {
namespace {

// Owned lists for a MarkovDesign of K periods: no loss, no switching, unit
// weights, everyone entering at once.
struct Lists {
    // The accrual list stays empty unless a test fills it, and empty means that everyone enters at
    // the start.
    std::vector<double> hazard_control, hazard_treatment, loss_control, loss_treatment, dropin,
        noncompliance, accrual, weights;
    unsigned intervals = 1;

    // The number of periods is taken from the control hazards, and the other lists are sized to
    // it. The treatment hazards are kept as given.
    Lists(std::vector<double> control, std::vector<double> treatment)
        : hazard_control(std::move(control)), hazard_treatment(std::move(treatment)) {
        const std::size_t k = hazard_control.size();
        loss_control = loss_treatment = dropin = noncompliance = std::vector<double>(k, 0.0);
        weights = std::vector<double>(k, 1.0);
    }
    MarkovDesign design() const {
        // The order is positional, and neighbouring lists share a type, so a swapped pair would
        // compile and quietly change the model.
        return {hazard_control, hazard_treatment, loss_control, loss_treatment, dropin,
                noncompliance,  accrual,          weights,      intervals};
    }
    // q_c and q_t are the arms' shares. They need not sum to 1, since only their ratio matters.
    std::expected<MarkovOutcome, ComputeError> run(double q_c = 1, double q_t = 1) const {
        return design().run(q_c, q_t);
    }
};

TEST(PiecewiseModel, TheOnePeriodChainIsItsClosedForm) {
    struct Case {
        double h_c, h_t, q_c, q_t;
    };
    for (const Case& c : {Case{0.5, 0.25, 1, 1}, Case{1.2, 0.9, 1, 2}, Case{0.1, 0.3, 3, 1},
                          Case{2, 2, 1, 1}}) {
        const auto out = Lists({c.h_c}, {c.h_t}).run(c.q_c, c.q_t);
        ASSERT_TRUE(out);
        // φ is the ratio of those at risk and θ the ratio of hazards, control over treatment. m is
        // then control's share of the events and φ / (1 + φ) its share of those at risk; the drift
        // is their difference. For hazards 0.5 and 0.25 in equal arms, θ = 2, m = 2/3 and the
        // drift is 1/6, with variance 1/4.
        const double phi = c.q_c / c.q_t;
        const double theta = c.h_c / c.h_t;
        const double m = theta * phi / (1 + theta * phi);
        EXPECT_NEAR(out->events_control, 1 - std::exp(-c.h_c), 1e-15);
        EXPECT_NEAR(out->events_treatment, 1 - std::exp(-c.h_t), 1e-15);
        EXPECT_NEAR(out->drift_per_event, m - phi / (1 + phi), 1e-14) << c.h_c << " " << c.h_t;
        EXPECT_NEAR(out->variance_per_event, phi / ((1 + phi) * (1 + phi)), 1e-15);
    }
}

TEST(PiecewiseModel, EqualHazardsGiveNoDriftWhateverTheLossesSwitchingAndEntry) {
    Lists l({0.3, 0.6, 0.2}, {0.3, 0.6, 0.2});
    // The losses differ between the arms, so the numbers at risk drift apart. With θ = 1 control's
    // share of events still equals its share at risk in each sub-interval, and the differences
    // vanish one by one and not by cancelling.
    l.loss_control = {0.05, 0.1, 0.02};
    l.loss_treatment = {0.01, 0.2, 0.0};
    l.dropin = {0.1, 0.0, 0.05};
    l.noncompliance = {0.0, 0.15, 0.1};
    // The accrual list may be shorter than the study: entry here is at rates 1 and 3, with nobody
    // entering in the third period.
    l.accrual = {1, 3};
    l.intervals = 50;
    const auto out = l.run(1, 2);
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->drift_per_event, 0, 1e-15);
    EXPECT_GT(out->variance_per_event, 0);
}

TEST(PiecewiseModel, OnlyTheWeightsProportionsAndTheArmsRatioMatter) {
    Lists l({0.4, 0.4, 0.4}, {0.4, 0.2, 0.2});
    l.intervals = 20;
    l.dropin = {0.05, 0.05, 0.05};
    const auto ones = *l.run();
    l.weights = {2, 2, 2};
    const auto twos = *l.run();
    // The weights enter the drift once and the variance squared, so doubling them gives factors of
    // 2 and 4 and leaves drift over the root of the variance as it was.
    EXPECT_NEAR(twos.drift_per_event, 2 * ones.drift_per_event, 1e-15);
    EXPECT_NEAR(twos.variance_per_event, 4 * ones.variance_per_event, 1e-15);
    EXPECT_NEAR(twos.drift_per_event / std::sqrt(twos.variance_per_event),
                ones.drift_per_event / std::sqrt(ones.variance_per_event), 1e-15);
    // A weight of 0 drops the first period, where the hazards are equal,
    // from both sums.
    l.weights = {0, 1, 1};
    const auto later = *l.run();
    // An unchanged drift also shows that the events it is divided by are not weighted: the first
    // period's events still count there.
    EXPECT_NEAR(later.drift_per_event, ones.drift_per_event, 1e-15);
    EXPECT_LT(later.variance_per_event, ones.variance_per_event);
    l.weights = {1, 1, 1};
    // Shares of 3 to 6 and 1 to 2 have the same ratio, 0.5.
    const auto scaled = *l.run(3, 6);
    const auto plain = *l.run(1, 2);
    EXPECT_NEAR(scaled.drift_per_event, plain.drift_per_event, 1e-15);
    EXPECT_NEAR(scaled.variance_per_event, plain.variance_per_event, 1e-15);
}

TEST(PiecewiseModel, StaggeredEntryCensorsThoseWhoEnterLate) {
    Lists l({0.5, 0.5, 0.5}, {0.25, 0.25, 0.25});
    l.intervals = 10;
    const auto everyone = *l.run();
    // Three periods at hazard 0.5 accumulate 1.5, so 1 − e^(−1.5) = 0.777 have an event.
    EXPECT_NEAR(everyone.events_control, 1 - std::exp(-1.5), 1e-14);
    // Everyone entering in the last period is followed for one period at most.
    l.accrual = {0, 0, 1};
    const auto late = *l.run();
    // A full last period would give 0.393, and a single sub-interval of the ten 0.049. Entry
    // spread over that period has to fall strictly between.
    EXPECT_LT(late.events_control, 1 - std::exp(-0.5));
    EXPECT_GT(late.events_control, 1 - std::exp(-0.5 * 0.1));
    // Uniform entry over all three periods lies between.
    l.accrual = {1, 1, 1};
    const double uniform = l.run()->events_control;
    EXPECT_LT(uniform, everyone.events_control);
    EXPECT_GT(uniform, late.events_control);
}

TEST(PiecewiseModel, AnArmWithoutEventsTakesNoneOfTheShare) {
    // No treatment events: every event falls on control (m = 1).
    const auto none_treated = *Lists({0.5}, {0.0}).run();
    // The ratio of hazards would divide by zero here, so m must be set to its limit of 1. With
    // equal arms the drift is 1 − 0.5.
    EXPECT_NEAR(none_treated.drift_per_event, 1 - 0.5, 1e-15);
    EXPECT_EQ(none_treated.events_treatment, 0);
    // No control events and no drop-in: m = 0.
    const auto none_control = *Lists({0.0}, {0.5}).run();
    EXPECT_NEAR(none_control.drift_per_event, -0.5, 1e-15);
}

// std::get throws on any other kind of error, so a refusal of the wrong kind cannot pass for an
// expected one.
std::string reason_of(const std::expected<MarkovOutcome, ComputeError>& answer) {
    if (answer) return "accepted";
    const auto& refusal = std::get<ComputeError::InvalidParameter>(answer.error().kind);
    return refusal.param_id + ": " + refusal.reason;
}

TEST(PiecewiseModel, RefusalsInTheirOrder) {
    // An empty study is refused before any list is looked at.
    EXPECT_EQ(reason_of(Lists({}, {}).run()), "periods: the study needs at least one period");
    Lists l({0.5, 0.5}, {0.25, 0.25});
    for (const unsigned b : {0u, 1001u}) {
        l.intervals = b;
        EXPECT_EQ(reason_of(l.run()),
                  "intervals_per_period: the sub-intervals per period must lie between 1 and "
                  "1000");
    }
    // Both ends of the range are allowed, so 1000 passes and the checks move on to the lists.
    l.intervals = 1000;
    l.loss_treatment = {0.1};
    EXPECT_EQ(reason_of(l.run()), "loss_treatment: 1 value was given for 2 periods");
    // A loss of 1 is excluded, while hazards have no upper limit but must be finite.
    l.loss_treatment = {0.1, 1.0};
    EXPECT_EQ(reason_of(l.run()),
              "loss_treatment: each period's value must lie in [0, 1); got 1");
    // Negative zero counts as zero and is accepted.
    l.loss_treatment = {0.1, -0.0};
    l.hazard_treatment = {0.25, std::numeric_limits<double>::infinity()};
    EXPECT_EQ(reason_of(l.run()),
              "hazard_treatment: each period's value must lie in [0, inf); got inf");
    l.hazard_treatment = {0.25, 0.25};
    // NaN compares false with everything, so the range check has to be written to refuse it and
    // not let it through.
    l.weights = {1, std::nan("")};
    EXPECT_EQ(reason_of(l.run()),
              "period_weights: each period's value must lie in [0, inf); got NaN");
    l.weights = {1, 1};
    l.accrual = {1, 1, 1};
    EXPECT_EQ(reason_of(l.run()),
              "accrual_periods: accrual over 3 periods cannot exceed the study's 2");
    // The message uses the typographic minus sign, not a hyphen.
    l.accrual = {1, -2};
    EXPECT_EQ(reason_of(l.run()), "accrual_pattern: an accrual rate cannot be negative; got \u22122");
    l.accrual = {0, 0};
    EXPECT_EQ(reason_of(l.run()),
              "accrual_pattern: the accrual pattern must have some entry in some period");
    l.accrual = {-0.0, 1};
    for (const double q : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(reason_of(l.run(1, q)), "allocation_ratio: both arms must receive a positive share");
    EXPECT_EQ(reason_of(l.run()), "accepted");
    // Zero hazards are valid entries, and one arm may have no events, as above. Only when both
    // arms have none is there nothing to divide by.
    EXPECT_EQ(reason_of(Lists({0, 0}, {0, 0}).run()),
              "hazard_control: no events are expected in either arm over the study");
}

TEST(PiecewiseModel, ASubIntervalThatLeavesMoreThanAWholeGroupIsRefused) {
    Lists l({0.5}, {0.5});
    // In one sub-interval the control arm loses 0.99 to loss and 1 − e^(−0.5) = 0.393 to events,
    // 1.383 in all, which would leave a negative number at risk.
    l.loss_control = {0.99};
    EXPECT_EQ(reason_of(l.run()),
              "hazard_control: in period 1 the hazards, losses and switching leave more than the "
              "whole of a group within one sub-interval (0.393 of the treatment arm, 1.383 of "
              "the control arm); use more sub-intervals per period, or smaller per-period rates");
    l.intervals = 10;
    EXPECT_EQ(reason_of(l.run()), "accepted");
    // An event certain within one sub-interval: above about 37 per
    // sub-interval, 1 − e^(−h/B) rounds to 1 and the arms' ratio of
    // cumulative hazards would be infinite.
    Lists certain({40.0}, {20.0});
    EXPECT_NE(reason_of(certain.run()).find("in period 1 the hazards"), std::string::npos);
    // At 20 per sub-interval, e^(−20) is about 2e-9, large enough for 1 − e^(−20) to stay below 1
    // in double precision.
    certain.intervals = 2;
    const auto split = certain.run();
    ASSERT_TRUE(split);
    EXPECT_TRUE(std::isfinite(split->drift_per_event));
}

}  // namespace
}  // namespace sorvelt::survival::piecewise
