// The period model: its entry shares, at-risk probabilities and areas, the
// event probabilities by period against rpact, the weighted log-rank moments
// and every refusal of model_from in the order of its steps.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "core/base/programming_error.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/nph/model.hpp"

namespace sorvelt::survival::nph {
namespace {

// A small valid design of three periods, with staggered entry and equal allocation, is the
// starting point that the tests alter one input at a time or replace. Building the model anew
// after a change shows the effect of that change alone. From there the tests go from entry and
// survival through event probabilities to the log-rank moments. They check these against
// hand-worked values, numerical integrals and a reference table, and end with the refusals.
struct Inputs {
    IdMap<double> nums{{"periods", 3}, {"accrual_periods", 3}, {"log_hazard_reduction", 0.5}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors{{"hazard_control", {0.3, 0.2, 0.1}},
                                       {"effect_onset", {0, 1, 1}},
                                       {"accrual_pattern", {1, 2, 2}},
                                       {"loss_control", {0, 0.05, 0.05}},
                                       {"loss_treatment", {0.1, 0, 0}}};
    double ratio = 1;

    std::expected<Model, ComputeError> model() const {
        return model_from(nums, vectors, choices, ratio);
    }
};

std::string refusal_of(const std::expected<Model, ComputeError>& answer) {
    return refusal_text::refusal_of(answer, "model");
}

TEST(NphModel, EntrySharesAndAllocation) {
    struct Case {
        const char* entry;
        double periods;
        std::vector<double> pattern;
        double ratio;
        // The shares entered at the period boundaries 0 to K, hence one value more than there are
        // periods.
        std::vector<double> entered;
        double share_treatment;
    };
    // In the first case the rates 1, 2, 2 add up to 5, so the shares entered are 1/5, 3/5 and 5/5.
    // The ratio counts treatment per control: 3 gives 3/4 in treatment. With simultaneous entry
    // the rate 7 plays no part and everyone is in at time 0.
    const Case cases[] = {
        {"staggered", 3, {1, 2, 2}, 1, {0, 0.2, 0.6, 1}, 0.5},
        // A < K: e(A) is exactly 1 and stays there.
        {"staggered", 5, {1, 1, 1}, 2, {0, 1.0 / 3, 2.0 / 3, 1, 1, 1}, 2.0 / 3},
        {"simultaneous", 2, {7}, 3, {1, 1, 1}, 0.75},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums["periods"] = c.periods;
        in.nums["accrual_periods"] = static_cast<double>(c.pattern.size());
        in.choices["entry"] = c.entry;
        in.vectors["accrual_pattern"] = c.pattern;
        const auto k = static_cast<std::size_t>(c.periods);
        // The default vectors have three entries, and the model wants exactly one per period, so
        // they are resized to the case's K. The value 0.1 has no bearing on the shares tested
        // here.
        for (const char* id : {"hazard_control", "effect_onset", "loss_control", "loss_treatment"})
            in.vectors[id].assign(k, 0.1);
        in.ratio = c.ratio;
        const auto m = in.model();
        ASSERT_TRUE(m) << refusal_of(m);
        ASSERT_EQ(m->entered.size(), c.entered.size()) << c.entry;
        for (std::size_t i = 0; i < c.entered.size(); ++i)
            EXPECT_NEAR(m->entered[i], c.entered[i], 1e-15) << c.entry << " " << i;
        EXPECT_NEAR(m->share[1], c.share_treatment, 1e-15);
        // Exact on purpose: the two shares must add up to 1 without a rounding remainder, even for
        // thirds.
        EXPECT_EQ(m->share[0] + m->share[1], 1.0);
    }
    Inputs in;
    in.vectors["accrual_pattern"] = {1, 2, 2};
    const Model m = *in.model();
    // The last boundary must be 1 itself and not a sum of fifths that falls just short.
    EXPECT_EQ(m.entered[3], 1.0);
    // Linear within a period: half of the second period's fifths.
    EXPECT_NEAR(m.entered_by(1.5), 0.4, 1e-15);
    // Outside the study the share is held at its ends, 0 before the start and 1 after accrual.
    EXPECT_EQ(m.entered_by(-1), 0.0);
    EXPECT_EQ(m.entered_by(7), 1.0);
}

TEST(NphModel, HazardsSurvivalAreasAndAtRisk) {
    Inputs in;
    const Model m = *in.model();
    // The onset 0 makes the first period's hazards equal; then HR e^{-0.5}.
    EXPECT_EQ(m.hazard[1][0], 0.3);
    // The onset scales the log reduction: 1 applies all of 0.5 and 0 none of it.
    EXPECT_NEAR(m.hazard[1][2], 0.1 * std::exp(-0.5), 1e-17);
    // Two whole periods add 0.3 and 0.2, and half of the third adds 0.5 · 0.1.
    EXPECT_NEAR(m.survival(0, 2.5), std::exp(-(0.3 + 0.2 + 0.05)), 1e-16);
    // A proportion q lost per period becomes the constant rate −log(1 − q), here for 5% in the
    // control arm's second period.
    EXPECT_NEAR(m.loss[0][1], -std::log(0.95), 1e-16);
    // Three factors: no event, no loss, and entry early enough. Being followed for 0.5 of 3
    // periods requires entry by 2.5, which 0.8 of the participants achieve; half a period at 10%
    // loss leaves the square root of 0.9.
    EXPECT_NEAR(m.at_risk(1, 0.5),
                std::exp(-0.15) * std::exp(0.5 * std::log(0.9)) * m.entered_by(2.5), 1e-16);
    // Under staggered entry over the whole study nobody is at risk at K.
    EXPECT_EQ(m.at_risk(0, 3), 0.0);
    EXPECT_EQ(m.longest_follow_up(), 3.0);
    // The closed-form area against the rule's integral, across periods.
    for (const auto& [a, b] : {std::pair{0.0, 3.0}, {0.25, 2.75}, {1.2, 1.7}, {2.0, 3.0}}) {
        for (int arm = 0; arm < 2; ++arm) {
            EXPECT_NEAR(m.survival_area(arm, a, b),
                        m.integrate(a, b, [&](double t) { return m.survival(arm, t); }), 1e-15);
        }
    }
    // An empty or reversed interval has area 0, never a negative one; the variance below likewise
    // vanishes for a horizon of 0 or less.
    EXPECT_EQ(m.survival_area(0, 2, 2), 0.0);
    EXPECT_EQ(m.survival_area(0, 2, 1), 0.0);
    EXPECT_EQ(m.rmst_variance(0, 0), 0.0);
    EXPECT_EQ(m.rmst_variance(0, -1), 0.0);

    // A period without hazard adds its length times the survival at its
    // start; one whose hazard is below 1e-16 as well, where 1 − e^{−λΔ}
    // would round to 0 and leave no area at all.
    for (const double tiny : {0.0, 1e-18}) {
        in.vectors["hazard_control"] = {0.3, tiny, 0.1};
        const Model flat = *in.model();
        EXPECT_NEAR(flat.survival_area(0, 1, 2), std::exp(-0.3), 1e-16) << tiny;
        EXPECT_NEAR(flat.survival_area(0, 0.5, 2.5),
                    flat.integrate(0.5, 2.5, [&](double t) { return flat.survival(0, t); }),
                    1e-15);
    }
}

TEST(NphModel, EventsByPeriodAddUpAndVanishWhereNothingHappens) {
    Inputs in;
    in.choices["entry"] = "simultaneous";
    // With no hazard in the last period, its events must be exactly 0 and not merely small.
    in.vectors["hazard_control"] = {0.3, 0.2, 0};
    const Model m = *in.model();
    for (int arm = 0; arm < 2; ++arm) {
        const std::vector<double> by_period = m.events_by_period(arm);
        ASSERT_EQ(by_period.size(), 3u);
        EXPECT_NEAR(std::accumulate(by_period.begin(), by_period.end(), 0.0),
                    m.event_probability(arm), 1e-15);
        EXPECT_EQ(by_period[2], 0.0);
    }
    // Without losses every event by K is observed: 1 − S(K).
    in.vectors["loss_control"] = {0, 0, 0};
    // This holds because everyone enters at once and is followed to K: the hazards add up to 0.5,
    // which gives about 0.393.
    EXPECT_NEAR(in.model()->event_probability(0), -std::expm1(-0.5), 1e-15);
    // Only arms 0 and 1 exist; another index is a caller's mistake and throws instead of returning
    // an error value.
    EXPECT_THROW((void)m.event_probability(2), ProgrammingError);
}

struct EventRow {
    unsigned k;
    std::vector<double> rates, hazards;
    double beta;
    std::vector<double> onset;
    // Each loss is one proportion repeated over all periods; control and treatment are the
    // expected event probabilities of the arms.
    double loss_control, loss_treatment, ratio, control, treatment;
};

const EventRow event_rows[] = {
#define NPH_EVENT_ROWS
#include "methods/survival/nph/tests/reference/nph_reference.inc"
#undef NPH_EVENT_ROWS
};

// rpact integrates the same staggered entry and exponential losses.
TEST(NphModel, EventProbabilitiesAgreeWithRpactToTenDigits) {
    for (const EventRow& row : event_rows) {
        Inputs in;
        // The numbers and vectors are replaced whole, so nothing of the default design remains;
        // the entry stays unchosen, which means staggered.
        in.nums = {{"periods", row.k},
                   {"accrual_periods", static_cast<double>(row.rates.size())},
                   {"log_hazard_reduction", row.beta}};
        in.vectors = {{"hazard_control", row.hazards},
                      {"effect_onset", row.onset},
                      {"accrual_pattern", row.rates},
                      {"loss_control", std::vector<double>(row.k, row.loss_control)},
                      {"loss_treatment", std::vector<double>(row.k, row.loss_treatment)}};
        in.ratio = row.ratio;
        const auto m = in.model();
        ASSERT_TRUE(m) << refusal_of(m);
        EXPECT_NEAR(m->event_probability(0), row.control, 1e-10) << row.k;
        EXPECT_NEAR(m->event_probability(1), row.treatment, 1e-10) << row.k;
    }
}

TEST(NphModel, WeightedLogrankMomentsAndTheirCorrelation) {
    Inputs in;
    const Model m = *in.model();
    // The default weight is the plain log-rank test, the same as the pair 0, 0 below.
    const Wlr logrank = m.wlr({Weight{}});
    // The log-rank drift from its densities, and its sign: the treatment
    // lowers the hazard from the second period on.
    const double drift = m.integrate(0, 3, [&](double t) {
        // The 0.5 is each arm's share under equal allocation.
        const double y0 = 0.5 * m.at_risk(0, t);
        const double y1 = 0.5 * m.at_risk(1, t);
        return (m.hazard_at(1, t) - m.hazard_at(0, t)) * y0 * y1 / (y0 + y1);
    });
    EXPECT_NEAR(logrank.means[0], drift, 1e-15);
    EXPECT_LT(logrank.means[0], 0);
    EXPECT_GT(logrank.covariance[0], 0);

    const Wlr four = m.wlr({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_NEAR(four.means[0], logrank.means[0], 1e-17);
    const std::vector<double> rho = four.correlation();
    ASSERT_EQ(rho.size(), 16u);
    // The matrix is stored row by row, so entry i, j stands at i · 4 + j. The diagonal and the
    // symmetry are compared exactly, and no entry may pass 1 in size through rounding.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rho[i * 4 + i], 1.0);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(rho[i * 4 + j], rho[j * 4 + i]);
            EXPECT_LE(std::fabs(rho[i * 4 + j]), 1.0);
        }
    }
    // The early and late weights are the least alike.
    EXPECT_LT(rho[1 * 4 + 2], rho[0 * 4 + 1]);
}

TEST(NphModel, RefusalsInTheOrderOfTheSteps) {
    // Everything starts out missing or wrong at once, and each step mends just enough to reach the
    // next refusal. The messages therefore fix the order of the checks: moving one in the model
    // builder fails this test.
    Inputs in;
    in.nums.clear();
    in.vectors.clear();
    in.choices["entry"] = "later";
    in.ratio = 0;
    const auto step = [&] { return refusal_of(in.model()); };
    EXPECT_EQ(step(), "missing periods");
    // 65 lies just above the upper limit, and NaN must be refused although it compares false with
    // both limits.
    for (const double k : {0.0, 65.0, -3.0, double(NAN)}) {
        in.nums["periods"] = k;
        EXPECT_EQ(step(), "periods: the study must be between 1 and 64 periods long") << k;
    }
    // The fraction is cut off, not rounded: 3.9 counts as 3 periods, as the "3 in all" below
    // confirms.
    in.nums["periods"] = 3.9;
    EXPECT_EQ(step(), "entry: `later` is not one of the entry patterns");
    // Without a choice of entry the model does not refuse; it goes on as for staggered entry.
    in.choices.clear();
    EXPECT_EQ(step(), "missing hazard_control");
    in.vectors["hazard_control"] = {0.1, 0.1};
    EXPECT_EQ(step(), "hazard_control: one value per period is needed, 3 in all");
    // Both a NaN and a negative value are present, which shows that finiteness is checked first.
    in.vectors["hazard_control"] = {0, NAN, -1};
    EXPECT_EQ(step(), "hazard_control: every entry must be a finite number; got NaN");
    in.vectors["hazard_control"] = {0, 0, -1};
    EXPECT_EQ(step(), "hazard_control: a hazard cannot be negative");
    in.vectors["hazard_control"] = {0, 0, 0};
    EXPECT_EQ(step(), "hazard_control: the control arm needs some hazard in some period");
    in.vectors["hazard_control"] = {0, 0, 0.2};
    EXPECT_EQ(step(), "missing effect_onset");
    in.vectors["effect_onset"] = {-2, 0, INFINITY};
    EXPECT_EQ(step(), "effect_onset: every entry must be a finite number; got inf");
    // An onset may be negative or above 1; it only has to be finite.
    in.vectors["effect_onset"] = {-2, 0, 3};
    EXPECT_EQ(step(), "missing log_hazard_reduction");
    in.nums["log_hazard_reduction"] = -INFINITY;
    EXPECT_EQ(step(), "log_hazard_reduction: the log hazard reduction must be a finite number");
    // A negative reduction, meaning a treatment that raises the hazard, is accepted.
    in.nums["log_hazard_reduction"] = -0.2;
    // The ratio has been 0 from the start, but is reported only once the hazards and the effect
    // are in order.
    EXPECT_EQ(step(), "allocation_ratio: the allocation ratio must be positive");
    in.ratio = INFINITY;
    EXPECT_EQ(step(), "allocation_ratio: the allocation ratio must be positive");
    in.ratio = 1;
    EXPECT_EQ(step(), "missing accrual_periods");
    for (const double a : {0.0, 4.0}) {
        in.nums["accrual_periods"] = a;
        EXPECT_EQ(step(), "accrual_periods: accrual must cover between 1 and 3 of the study's periods");
    }
    // Cut to 2 accrual periods, so the three rates below are refused for their number before the
    // negative one is noticed.
    in.nums["accrual_periods"] = 2.5;
    EXPECT_EQ(step(), "missing accrual_pattern");
    in.vectors["accrual_pattern"] = {1, -1, 1};
    EXPECT_EQ(step(), "accrual_pattern: one rate per accrual period is needed, 2 in all");
    in.vectors["accrual_pattern"] = {1, -1};
    EXPECT_EQ(step(), "accrual_pattern: a relative entry rate must be a finite, non-negative number");
    in.vectors["accrual_pattern"] = {0, 0};
    EXPECT_EQ(step(), "accrual_pattern: some accrual period must have a positive entry rate");
    // Single periods without entry are allowed as long as one rate is positive.
    in.vectors["accrual_pattern"] = {0, 1};
    EXPECT_EQ(step(), "missing loss_control");
    // Losing everyone would need an infinite loss rate, so 1 itself is excluded while 0.999
    // passes.
    in.vectors["loss_control"] = {0, 0, 1};
    EXPECT_EQ(step(), "loss_control: a proportion lost must lie in [0, 1)");
    in.vectors["loss_control"] = {0, 0, 0.999};
    EXPECT_EQ(step(), "missing loss_treatment");
    in.vectors["loss_treatment"] = {-0.1, 0, 0};
    EXPECT_EQ(step(), "loss_treatment: a proportion lost must lie in [0, 1)");
    in.vectors["loss_treatment"] = {0, 0, 0};
    const auto m = in.model();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->period_count, 3u);
    // A leading period without entry shortens the longest follow-up.
    EXPECT_EQ(m->longest_follow_up(), 2.0);
    EXPECT_EQ(m->at_risk(0, 2.5), 0.0);
    // Simultaneous entry reads no accrual at all.
    in.choices["entry"] = "simultaneous";
    // Both accrual inputs are taken away, not just altered, so requiring either of them would show
    // up as a refusal.
    in.nums.erase("accrual_periods");
    in.vectors.erase("accrual_pattern");
    EXPECT_EQ(in.model()->longest_follow_up(), 3.0);
}

}  // namespace
}  // namespace sorvelt::survival::nph
