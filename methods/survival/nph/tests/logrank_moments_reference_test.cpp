// The period model's events by period, the average hazard ratio's powers
// and sizes, and the MaxCombo test's critical values and powers at the
// model's correlation, against rpact and mvtnorm (generated offline by
// reference/make_logrank_moments_reference.R).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/engine/size_search.hpp"
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"

namespace sorvelt::survival {
namespace {

// Reference scenarios are turned into canonical inputs once, and three tests build on them: events
// by period, the average hazard ratio, and MaxCombo. The rows of the last two tables name their
// scenario by its index, so the order of the scenario table matters. The tests call the model, the
// methods and the size search directly, without the facade.
struct Scenario {
    unsigned k;
    // One rate per accrual period: the number of rates becomes the number of accrual periods,
    // while the hazards need one value for each of the k periods.
    std::vector<double> rates, hazards;
    double beta;
    std::vector<double> onset;
    // Each loss is a single proportion per period, repeated over all k periods when the inputs are
    // built.
    double loss_control, loss_treatment, ratio;
    std::vector<double> events_control, events_treatment;
};

const Scenario scenarios[] = {
#define NPH_SCENARIOS
#include "methods/survival/nph/tests/reference/logrank_moments_reference.inc"
#undef NPH_SCENARIOS
};

struct AhrRow {
    // A position in the scenario table, counted from 0; inserting a scenario before others would
    // silently pair rows with the wrong design.
    unsigned scenario;
    double n, alpha;
    bool one_sided;
    // The power belongs to the total n of the row, whereas size is the whole total that reaches
    // the target.
    double log_ahr, power, target, size;
};

const AhrRow ahr_rows[] = {
#define NPH_AHR_ROWS
#include "methods/survival/nph/tests/reference/logrank_moments_reference.inc"
#undef NPH_AHR_ROWS
};

struct MaxComboRow {
    unsigned scenario;
    // Entries at the same position form one weight, so both lists need the same length; that
    // length is also the number of tests.
    std::vector<double> rho, gamma;
    double n, alpha;
    bool one_sided;
    double critical, power;
};

const MaxComboRow maxcombo_rows[] = {
#define NPH_MAXCOMBO_ROWS
#include "methods/survival/nph/tests/reference/logrank_moments_reference.inc"
#undef NPH_MAXCOMBO_ROWS
};

struct Inputs {
    IdMap<double> nums;
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
};

Inputs inputs(const Scenario& s) {
    Inputs in;
    // The ratio is stored here for the methods, which read it as a canonical number; the model
    // builder takes it as an argument of its own.
    in.nums = {{"periods", s.k}, {"log_hazard_reduction", s.beta}, {"allocation_ratio", s.ratio}};
    in.vectors = {{"hazard_control", s.hazards},
                  {"effect_onset", s.onset},
                  {"loss_control", std::vector<double>(s.k, s.loss_control)},
                  {"loss_treatment", std::vector<double>(s.k, s.loss_treatment)}};
    // No entry pattern is chosen, and the model then reads the accrual periods and rates as
    // staggered entry.
    in.nums["accrual_periods"] = static_cast<double>(s.rates.size());
    in.vectors["accrual_pattern"] = s.rates;
    return in;
}

TEST(LogrankMoments, EventsByPeriodAgreeWithRpactToTenDigits) {
    for (const Scenario& s : scenarios) {
        const Inputs in = inputs(s);
        const auto model = nph::model_from(in.nums, in.vectors, in.choices, s.ratio);
        ASSERT_TRUE(model) << model.error().text();
        // Arm 0 is the control and arm 1 the treatment.
        const std::vector<double> control = model->events_by_period(0);
        const std::vector<double> treatment = model->events_by_period(1);
        for (unsigned k = 0; k < s.k; ++k) {
            EXPECT_NEAR(control[k], s.events_control[k], 1e-10) << s.k << " period " << k;
            EXPECT_NEAR(treatment[k], s.events_treatment[k], 1e-10) << s.k << " period " << k;
        }
    }
}

TEST(LogrankMoments, AverageHazardRatioPowersAndSizes) {
    const AverageHazardRatio method;
    for (const AhrRow& row : ahr_rows) {
        const Scenario& s = scenarios[row.scenario];
        Inputs in = inputs(s);
        in.choices["tails"] = row.one_sided ? "one_sided" : "two_sided";
        const auto model = nph::model_from(in.nums, in.vectors, in.choices, s.ratio);
        EXPECT_NEAR(average_hazard_ratio::average(*model)->log_ahr, row.log_ahr, 1e-10);
        Analysis analysis;
        analysis.alpha = row.alpha;
        const auto power = method.power(
            {in.nums, in.choices, in.vectors, {{"participants_total", row.n}}, analysis});
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-7) << row.scenario;

        // The whole size the engine solves; the allocation ratio reaches
        // the method as a canonical number, the modifier not being
        // registered here.
        IdMap<double> nums = in.nums;
        // The level goes into a copy of the numbers, besides the analysis.
        nums["alpha"] = row.alpha;
        const engine::Evaluation at{method, nums, in.choices, in.vectors, 1.0, analysis};
        const auto solved = engine::solve_size(
            at, row.target, {}, SizeAxis::participants("participants_total", "Participants"),
            "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        EXPECT_EQ(solved->whole, row.size) << row.scenario;
    }
}

TEST(LogrankMoments, MaxComboCriticalValuesAndPowersAgreeWithMvtnorm) {
    for (const MaxComboRow& row : maxcombo_rows) {
        const Scenario& s = scenarios[row.scenario];
        Inputs in = inputs(s);
        in.choices["weight_set"] = "custom";
        in.choices["tails"] = row.one_sided ? "one_sided" : "two_sided";
        in.nums["test_count"] = static_cast<double>(row.rho.size());
        in.vectors["fh_rho"] = row.rho;
        in.vectors["fh_gamma"] = row.gamma;
        // The allocation ratio is not passed separately here, so it can reach the design only
        // through the numbers.
        const auto design = maxcombo::design_from(in.nums, in.vectors, in.choices);
        ASSERT_TRUE(design) << design.error().text();
        const auto moments = design->moments();
        const auto reduced = design->weights.reduce(moments->sd, moments->correlation);
        ASSERT_TRUE(reduced);
        // The reference values belong to the full set of weights, so none may have been dropped on
        // the way.
        EXPECT_FALSE(reduced->dropped);
        // The second argument asks for a two-sided test, hence the negation.
        EXPECT_NEAR(reduced->critical(row.alpha, !row.one_sided), row.critical, 1e-4);
        EXPECT_NEAR(*design->formula_power(row.n, row.alpha), row.power, 1e-4);
    }
}

}  // namespace
}  // namespace sorvelt::survival
