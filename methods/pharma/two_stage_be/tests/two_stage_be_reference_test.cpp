// The two-stage bioequivalence rules against independent values: interim
// powers, critical CVs and stage-2 totals from scipy's Student t law, within
// 1e-10 and exactly; single-stage totals from an integral of the exact two
// one-sided t tests (scipy.integrate.quad), exactly; and the simulated
// probabilities of concluding bioequivalence against an R simulation of 10⁵
// studies a scenario, within three joint standard errors of that and of the
// engine's 10,000 replications.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "methods/pharma/two_stage_be/two_stage_be.hpp"
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::pharma {
namespace {

// Checks the method at three depths against included tables: the rule's interim quantities and
// stage-2 totals, the single-stage total, and the whole simulation as run through the catalogue's
// facade. Each table is an array of plain aggregates whose rows come from an included file, so the
// order of a struct's fields is the column order of its rows. The first two tests call the
// procedure's functions on the log scale, while the last one sends a request with the ratio and CV
// as a user enters them. Each test first requires a minimum number of rows, so a table cut short
// cannot pass unnoticed.
struct RuleCase {
    bool method_b;
    double theta, power, alpha, alpha_2;
    std::uint64_t n1;
    double sd, interim_power, critical_cv;
    std::uint64_t stage_2_total;
};

constexpr RuleCase rule_cases[] = {
#include "methods/pharma/two_stage_be/tests/reference/two_stage_rule_reference.inc"
};

// The ratio and SD are on the log scale here, and total counts the subjects of both sequences
// together.
struct SingleCase {
    double log_ratio, sd, alpha, target;
    std::uint64_t total;
};

constexpr SingleCase single_cases[] = {
#include "methods/pharma/two_stage_be/tests/reference/two_stage_single_stage_reference.inc"
};

// Here the ratio and CV are on their natural scales, and n1 is the stage-1 total of both
// sequences, halved before it enters the request.
struct SimulatedCase {
    bool method_b;
    double theta, power, alpha_1, alpha_2;
    int n1;
    double ratio, cv, probability;
};

constexpr SimulatedCase simulated_cases[] = {
#include "methods/pharma/two_stage_be/tests/reference/two_stage_simulation_reference.inc"
};

TEST(TwoStageBeReference, RuleQuantitiesAgreeWithScipy) {
    ASSERT_GE(std::size(rule_cases), 70u);
    for (const RuleCase& c : rule_cases) {
        // Both stage levels take the table's one alpha_2 column. The table has no true ratio, but
        // procedure_from refuses a map without log_ratio, so 0, a ratio of 1, fills the place.
        const IdMap<double> nums = {{"be_limit", 1.25},
                                    {"planning_ratio", c.theta},
                                    {"rule_power", c.power},
                                    {"alpha", c.alpha},
                                    {"alpha_stage_1", c.alpha_2},
                                    {"alpha_stage_2", c.alpha_2},
                                    {"log_ratio", 0},
                                    {"sd_log", c.sd}};
        const auto procedure = two_stage_be::procedure_from(
            nums, c.method_b ? "potvin_b" : "potvin_c", static_cast<double>(c.n1) / 2);
        ASSERT_TRUE(procedure);
        const two_stage_be::Rule& rule = procedure->rule();
        const double total = static_cast<double>(c.n1);
        // Log distances from the assumed ratio to the farther and the nearer limit. For limits of
        // 0.8 to 1.25 and a ratio of 0.95 they are 0.2231 + 0.0513 = 0.2744 and 0.2231 − 0.0513 =
        // 0.1718; the absolute value gives 1/0.95 the same pair.
        const double far = rule.log_be_limit + rule.abs_log_planning_ratio;
        const double near = rule.log_be_limit - rule.abs_log_planning_ratio;
        const double t = two_stage_be::t_upper(rule.interim_level(), total - 2);
        EXPECT_NEAR(two_stage_be::shifted_power(total, total - 2, t, far, near, c.sd),
                    c.interim_power, 1e-10)
            << c.n1 << " " << c.sd;
        // The procedure keeps its threshold as a log-scale SD and the table as a CV, hence CV =
        // sqrt(exp(s²) − 1): an SD of 0.2936 is a CV of 0.3. expm1 keeps the digits that
        // subtracting 1 would lose at a small SD.
        const double critical = procedure->interim_critical_sd();
        EXPECT_NEAR(std::sqrt(std::expm1(critical * critical)), c.critical_cv, 1e-10) << c.n1;
        // A refused total is compared as 0, so it shows as a mismatch on any row that expects
        // subjects.
        EXPECT_EQ(procedure->total(c.sd).value_or(0), c.stage_2_total) << c.n1 << " " << c.sd;
    }
}

TEST(TwoStageBeReference, SingleStageTotalsAgreeWithTheExactTostIntegral) {
    ASSERT_GE(std::size(single_cases), 18u);
    for (const SingleCase& c : single_cases) {
        EXPECT_EQ(
            two_stage_be::single_stage_total(c.log_ratio, c.sd, std::log(1.25), c.alpha, c.target)
                .value_or(0),
            c.total)
            << c.log_ratio << " " << c.sd << " " << c.target;
    }
}

TEST(TwoStageBeReference, SimulatedProbabilitiesAgreeWithAnIndependentSimulation) {
    ASSERT_GE(std::size(simulated_cases), 10u);
    for (const SimulatedCase& c : simulated_cases) {
        ComputeRequest r;
        r.method_id = "pharma-two-stage-be";
        r.target = InferenceTarget::power;
        r.values = RawValues()
                       .set("mean_ratio", c.ratio)
                       .set("cv", c.cv)
                       .set("alpha", 0.05)
                       .set("alpha_stage_1", c.alpha_1)
                       .set("alpha_stage_2", c.alpha_2)
                       .set("planning_ratio", c.theta)
                       .set("rule_power", c.power)
                       .set("stage_1_per_sequence", c.n1 / 2.0);
        example::choose(r.values, "method", c.method_b ? "potvin_b" : "potvin_c");
        const auto result = catalogue_checks::facade().compute(r);
        ASSERT_TRUE(result) << result.error().text();
        const double p = c.probability;
        // Both sides are simulated proportions, so their binomial variances add. At p = 0.8 this
        // is sqrt(0.16 × 0.00011) = 0.0042, which allows a difference of about 0.0126.
        const double joint = std::sqrt(p * (1 - p) * (1.0 / 10000 + 1.0 / 100000));
        // A missing power becomes −1, which lies too far from any probability to pass.
        EXPECT_NEAR(result->achieved.get("power").value_or(-1), p, 3 * joint)
            << c.n1 << " " << c.ratio << " " << c.cv;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
