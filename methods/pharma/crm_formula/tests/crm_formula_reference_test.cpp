// Cheung's accuracy formula against SciPy's normal law
// (tests/reference/crm_formula_reference.inc): the accuracy to 1e-12 and
// the least size reaching a target, by the engine's own search.

#include <gtest/gtest.h>

#include <vector>

#include "methods/pharma/crm_formula/crm_formula.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Reference {
    double t;
    double k;
    double odds_ratio;
    bool corrected;
    double n;
    double accuracy;
    double target;
    std::int64_t least;
};

const std::vector<Reference> references = {
#include "methods/pharma/crm_formula/tests/reference/crm_formula_reference.inc"
};

TEST(CrmFormulaReference, AgreesWithSciPy) {
    ASSERT_EQ(references.size(), 48u);
    const CrmFormula method;
    for (const Reference& r : references) {
        contract_inputs::Inputs in;
        in.nums = {{"target_toxicity", r.t}, {"doses", r.k}, {"odds_ratio", r.odds_ratio}};
        in.choices = {{"continuity_correction", r.corrected ? "with" : "without"}};
        in.sizes = {{"participants", r.n}};
        EXPECT_NEAR(*method.power(in.context()), r.accuracy, 1e-12)
            << r.t << " " << r.k << " " << r.odds_ratio << " " << r.n;
        EXPECT_EQ(*in.solve(method, r.target), r.least)
            << r.t << " " << r.k << " " << r.odds_ratio << " " << r.target;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
