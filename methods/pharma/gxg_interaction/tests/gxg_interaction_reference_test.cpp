// The gene-gene interaction method against an independent rendering of
// Gauderman's statistic (each sampling unit enumerated member by member, the
// expected conditional log-likelihood maximised by SciPy's minimize, the
// coefficients a design does not inform left to the optimiser): Λ per unit
// and the least whole numbers of units for 80% and 90% power, at cells away
// from the published tables, in the four designs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Cell {
    std::string_view design;
    bool first_dominant;
    double qa;
    bool second_dominant;
    double qb, rg, rh, rgh, kp;
    bool one_sided;
    double lambda;
    std::int64_t n80, n90;
};

constexpr Cell cells[] = {
#include "methods/pharma/gxg_interaction/tests/reference/gxg_interaction_reference.inc"
};

TEST(GxgInteractionReference, AgreesWithAnIndependentMaximisation) {
    const GxgInteraction method;
    ASSERT_EQ(std::size(cells), 24u);
    for (const Cell& c : cells) {
        contract_inputs::Inputs in;
        in.nums = {{"first_risk_allele_frequency", c.qa},
                   {"second_risk_allele_frequency", c.qb},
                   {"first_odds_ratio", c.rg},
                   {"second_odds_ratio", c.rh},
                   {"interaction_odds_ratio", c.rgh},
                   {"disease_prevalence", c.kp}};
        in.choices = {{"design", std::string(c.design)},
                      {"first_inheritance", c.first_dominant ? "dominant" : "recessive"},
                      {"second_inheritance", c.second_dominant ? "dominant" : "recessive"},
                      {"tails", c.one_sided ? "one_sided" : "two_sided"}};
        double lambda = -1;
        for (const DerivedExtra& row : method.derived_extras(in.values(), {})) {
            if (row.id == "noncentrality_per_unit") lambda = row.value;
        }
        EXPECT_NEAR(lambda, c.lambda, 1e-7 * c.lambda) << c.design << " " << c.qa;
        EXPECT_EQ(in.solve(method, 0.8).value_or(-1), c.n80) << c.design << " " << c.qa;
        EXPECT_EQ(in.solve(method, 0.9).value_or(-1), c.n90) << c.design << " " << c.qa;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
