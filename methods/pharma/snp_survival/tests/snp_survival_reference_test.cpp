// The SNP survival method against the score's moments evaluated from their
// definitions by scipy.integrate.quad (the alternative variance as the
// variance of one participant's influence term): the moments, the powers at
// a size, the least whole sizes reaching a target and the detectable hazard
// ratios, over the three genetic models, both variances and both
// sidednesses, at levels down to 5e-8.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/engine/effect_search.hpp"
#include "core/engine/evaluation.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    std::string_view model;
    double q, delta, rho;
    bool exact, one_sided;
    double alpha, n;
    double mean, null_variance, martingale_variance, variance;
    double power, target;
    std::int64_t size;
    double detectable;
};

constexpr Case cases[] = {
#include "methods/pharma/snp_survival/tests/reference/snp_survival_reference.inc"
};

snp_survival::Coding coding(std::string_view model) {
    if (model == "additive") return {0, 1, 2};
    if (model == "dominant") return {0, 1, 1};
    return {0, 0, 1};
}

contract_inputs::Inputs inputs(const Case& c) {
    contract_inputs::Inputs in;
    in.nums = {
        {"risk_allele_frequency", c.q}, {"genotype_hazard_ratio", c.delta}, {"event_rate", c.rho}};
    in.choices = {{"genetic_model", std::string(c.model)},
                  {"score_variance", c.exact ? "exact" : "approximate"},
                  {"tails", c.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

TEST(SnpSurvivalReference, MomentsAgreeWithTheirDefinitions) {
    for (const Case& c : cases) {
        const auto m = snp_survival::moments(coding(c.model), c.q, c.delta, c.rho);
        EXPECT_NEAR(m.mean, c.mean, 1e-10) << c.model << " " << c.q;
        EXPECT_NEAR(m.null_variance, c.null_variance, 1e-10) << c.model << " " << c.q;
        EXPECT_NEAR(m.martingale_variance, c.martingale_variance, 1e-10) << c.model << " " << c.q;
        EXPECT_NEAR(m.variance, c.variance, 1e-10) << c.model << " " << c.q;
    }
}

TEST(SnpSurvivalReference, PowersSizesAndDetectableRatiosAgree) {
    const SnpSurvival method;
    ASSERT_EQ(std::size(cases), 13u);
    const engine::EffectPlan plan =
        engine::effect_search(method.schema().params, method, Direction::higher_better);
    for (const Case& c : cases) {
        contract_inputs::Inputs in = inputs(c);
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        in.sizes = {{"participants", c.n}};
        EXPECT_NEAR(method.power(in.context(analysis)).value(), c.power, 1e-9)
            << c.model << " " << c.q;
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, analysis};
        const auto detectable = engine::solve_effect(at, c.target, in.sizes, plan);
        ASSERT_TRUE(detectable) << detectable.error().text();
        EXPECT_NEAR(*detectable, c.detectable, 1e-6 * c.detectable) << c.model << " " << c.q;
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.size)
            << c.model << " " << c.q;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
