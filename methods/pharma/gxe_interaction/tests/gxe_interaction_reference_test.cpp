// The gene-environment interaction method against an independent rendering
// of Gauderman's statistic (each matched set enumerated member by member,
// the expected conditional log-likelihood maximised by SciPy's minimize):
// Λ per set and the least whole numbers of sets for 80% and 90% power, at
// cells away from the published tables, in the three designs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Cell {
    std::string_view design;
    bool dominant;
    double q, pe, psi, rg, re, rge, kp;
    bool one_sided;
    double lambda;
    std::int64_t n80, n90;
};

constexpr Cell cells[] = {
#include "methods/pharma/gxe_interaction/tests/reference/gxe_interaction_reference.inc"
};

TEST(GxeInteractionReference, AgreesWithAnIndependentMaximisation) {
    const GxeInteraction method;
    ASSERT_EQ(std::size(cells), 24u);
    for (const Cell& c : cells) {
        contract_inputs::Inputs in;
        in.nums = {{"risk_allele_frequency", c.q},
                   {"exposure_prevalence", c.pe},
                   {"sibling_exposure_odds_ratio", c.psi},
                   {"genetic_odds_ratio", c.rg},
                   {"exposure_odds_ratio", c.re},
                   {"interaction_odds_ratio", c.rge},
                   {"disease_prevalence", c.kp}};
        in.choices = {{"design", std::string(c.design)},
                      {"inheritance", c.dominant ? "dominant" : "recessive"},
                      {"tails", c.one_sided ? "one_sided" : "two_sided"}};
        double lambda = -1;
        for (const DerivedExtra& row : method.derived_extras(in.values(), {})) {
            if (row.id == "noncentrality_per_set") lambda = row.value;
        }
        EXPECT_NEAR(lambda, c.lambda, 1e-7 * c.lambda) << c.design << " " << c.q;
        EXPECT_EQ(in.solve(method, 0.8).value_or(-1), c.n80) << c.design << " " << c.q;
        EXPECT_EQ(in.solve(method, 0.9).value_or(-1), c.n90) << c.design << " " << c.q;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
