// The propensity-score stratified comparison against R
// (reference/make_propensity_stratified_reference.R, output committed beside
// it): the weighted Mantel–Haenszel powers by pnorm and qnorm over four
// designs (Ruda's, an empty stratum, a single stratum), three odds ratios,
// both weights and both sidednesses, and the pooled rows with the size
// Equation 20.12 gives.

#include <gtest/gtest.h>

#include <vector>

#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::epidemiology {
namespace {

struct Design {
    std::vector<double> shares, controls, p_control;
};
struct PowerRow {
    int design;
    double odds_ratio;
    bool gart, one_sided;
    double patients, power;
};
struct PooledRow {
    int design;
    double odds_ratio, target, p_control, p_treatment, apparent;
    int unstratified;
};
#include "methods/epidemiology/propensity_stratified/tests/reference/propensity_stratified_reference.inc"

const PropensityStratified method;

contract_inputs::Inputs inputs_of(int design, double odds_ratio) {
    const Design& d = designs[design];
    contract_inputs::Inputs in;
    in.nums = {{"odds_ratio", odds_ratio}};
    in.vectors = {{"stratum_fraction", d.shares},
                  {"control_fraction", d.controls},
                  {"p_control", d.p_control}};
    return in;
}

TEST(PropensityStratifiedReference, PowersAgreeWithR) {
    for (const PowerRow& r : power_rows) {
        contract_inputs::Inputs in = inputs_of(r.design, r.odds_ratio);
        in.choices = {{"weights", r.gart ? "gart" : "mantel_haenszel"},
                      {"tails", r.one_sided ? "one_sided" : "two_sided"}};
        in.sizes = {{"participants", r.patients}};
        Analysis analysis;
        analysis.alpha = r.one_sided ? 0.025 : 0.05;
        EXPECT_NEAR(*method.power(in.context(analysis)), r.power, 1e-13)
            << r.design << " " << r.odds_ratio << " " << r.gart << " " << r.patients;
    }
}

TEST(PropensityStratifiedReference, PooledRowsAgreeWithR) {
    for (const PooledRow& r : pooled_rows) {
        contract_inputs::Inputs in = inputs_of(r.design, r.odds_ratio);
        in.nums["alpha"] = 0.05;
        in.nums["power_target"] = r.target;
        const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_NEAR(rows[0].value, r.p_control, 1e-15);
        EXPECT_NEAR(rows[1].value, r.p_treatment, 1e-15);
        EXPECT_NEAR(rows[2].value, r.apparent, 1e-13);
        EXPECT_EQ(rows[3].value, r.unstratified) << r.design << " " << r.odds_ratio;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
