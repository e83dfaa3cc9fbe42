// The matched case-control design with M controls a case against R
// (reference/make_matched_dupont_reference.R, output committed beside it):
// the cases' exposure by uniroot, the set counts t_m from dbinom, the powers
// over exposures, correlations, odds ratios on both sides of one, one to 50
// controls and both sidednesses, and the numbers of cases uniroot finds for
// a target power, rounded up.

#include <gtest/gtest.h>

#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::epidemiology {
namespace {

struct PowerRow {
    double psi, p0, phi;
    int controls;
    double cases;
    bool one_sided;
    double alpha, power;
};
struct SizeRow {
    double psi, p0, phi;
    int controls;
    double target;
    int cases;
};
#include "methods/epidemiology/matched_dupont/tests/reference/matched_dupont_reference.inc"

const MatchedCaseControlDupont method;

contract_inputs::Inputs inputs_of(double psi, double p0, double phi, int controls, bool one_sided) {
    contract_inputs::Inputs in;
    in.nums = {{"odds_ratio", psi},
               {"exposure_control", p0},
               {"correlation", phi},
               {"controls_per_case", controls}};
    in.choices = {{"tails", one_sided ? "one_sided" : "two_sided"}};
    return in;
}

TEST(MatchedDupontReference, PowersAgreeWithR) {
    for (const PowerRow& r : power_rows) {
        contract_inputs::Inputs in = inputs_of(r.psi, r.p0, r.phi, r.controls, r.one_sided);
        in.sizes = {{"cases", r.cases}};
        Analysis analysis;
        analysis.alpha = r.alpha;
        EXPECT_NEAR(*method.power(in.context(analysis)), r.power, 1e-11)
            << r.psi << " " << r.p0 << " " << r.phi << " " << r.controls << " " << r.cases;
    }
}

TEST(MatchedDupontReference, SizesAgreeWithR) {
    for (const SizeRow& r : size_rows) {
        EXPECT_EQ(*inputs_of(r.psi, r.p0, r.phi, r.controls, false).solve(method, r.target),
                  r.cases)
            << r.psi << " " << r.p0 << " " << r.phi << " " << r.controls << " " << r.target;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
