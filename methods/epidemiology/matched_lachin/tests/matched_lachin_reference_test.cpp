// The two matched case-control designs against R (reference/make_matched_lachin_reference.R,
// output committed beside it): powers from pnorm and qnorm over both kinds,
// set compositions, R², sidedness and levels, and the numbers of sets that
// uniroot finds for a target power, rounded up.

#include <gtest/gtest.h>

#include <string>

#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::epidemiology {
namespace {

// One expected power. Both row types stand before the include that uses them.
struct PowerRow {
    // 0 is the binary design and another number the quantitative one, as method_of and inputs_of
    // both read it.
    int kind;
    double odds_ratio, exposure, r2;
    int cases, controls;
    double sets;
    bool one_sided;
    double alpha, power;
};
struct SizeRow {
    int kind;
    double odds_ratio, exposure, r2;
    int cases, controls;
    bool one_sided;
    double alpha, target;
    // The expected result, already rounded up to whole sets.
    int sets;
};
#include "methods/epidemiology/matched_lachin/tests/reference/matched_lachin_reference.inc"

const MatchedCaseControlBinary binary;
const MatchedCaseControlQuantitative quantitative;

// Hands out references to the objects above, which live as long as the program, so the result may
// be kept or used at once.
const Method& method_of(int kind) {
    if (kind == 0) return binary;
    return quantitative;
}

// Turns a reference row into the inputs of the contract. Size and level are left out, since the
// size is given in one test and solved for in the other.
contract_inputs::Inputs inputs_of(int kind, double odds_ratio, double exposure, double r2,
                                  int cases, int controls, bool one_sided) {
    contract_inputs::Inputs in;
    in.nums = {{"odds_ratio", odds_ratio},
               {kind == 0 ? "exposure_prevalence" : "sd_exposure", exposure},
               {"r_squared_covariates", r2},
               {"cases_per_set", cases},
               {"controls_per_set", controls}};
    in.choices = {{"tails", one_sided ? "one_sided" : "two_sided"}};
    return in;
}

TEST(MatchedLachinReference, PowersAgreeWithR) {
    for (const PowerRow& r : power_rows) {
        contract_inputs::Inputs in =
            inputs_of(r.kind, r.odds_ratio, r.exposure, r.r2, r.cases, r.controls, r.one_sided);
        in.sizes = {{"matched_sets", r.sets}};
        Analysis analysis;
        analysis.alpha = r.alpha;
        // The tolerance leaves room for floating-point noise only, so a different approximation
        // would fail.
        EXPECT_NEAR(*method_of(r.kind).power(in.context(analysis)), r.power, 1e-13)
            << r.kind << " " << r.odds_ratio << " " << r.exposure << " " << r.sets;
    }
}

TEST(MatchedLachinReference, SizesAgreeWithR) {
    for (const SizeRow& r : size_rows) {
        const contract_inputs::Inputs in =
            inputs_of(r.kind, r.odds_ratio, r.exposure, r.r2, r.cases, r.controls, r.one_sided);
        Analysis analysis;
        analysis.alpha = r.alpha;
        // Exact equality of whole numbers: a search that stops one set early or late fails even
        // though the power hardly differs.
        EXPECT_EQ(*in.solve(method_of(r.kind), r.target, analysis), r.sets)
            << r.kind << " " << r.odds_ratio << " " << r.exposure << " " << r.target;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
