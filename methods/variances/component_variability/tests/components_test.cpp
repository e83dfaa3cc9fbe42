// The variance-components model: Ruda's worked values of η and σ* in each
// design with the effective size at which the MLS test reaches 80% power,
// the 2×2 crossover that ignores the replicates, the derivation of σ_BT
// from a reduction with the total reduction that leaves none, the reading's
// defaults and refusals in their order, and the power at no difference.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/numeric/solver/brent.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/variances/component_variability/components.hpp"

namespace sorvelt::variances::components {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;

// Ruda's components: σ_BT 0.3, σ_BR 0.4, σ_WT 0.2, σ_WR 0.3.
Components ruda(double m, double rho) {
    return {0.3, 0.4, 0.2, 0.3, m, rho};
}

const Analysis non_inferiority{Frame::non_inferiority(std::log(1.21)), 0.05,
                               Direction::higher_better};

// The effective size at which the power reaches 80%.
double size_for_80(const Components& c, bool total, std::string_view design) {
    return *solver::brent(
        [&](double n_s) { return *c.power(total, design, true, n_s, non_inferiority) - 0.8; },
        "n_s", 2, 1000);
}

TEST(VarianceComponents, RudasWorkedValuesInEachDesign) {
    struct Case {
        const char* what;
        bool total;
        std::string_view design;
        Components c;
        double eta, sigma_star_squared, n_s;
    };
    const std::vector<Case> cases = {
        {"between, parallel, m 3", false, parallel, ruda(3, 0), -0.1036, 0.128559, 74.05},
        {"between, replicated crossover, m 2", false, replicated_crossover, ruda(2, 0.75), -0.1036,
         0.114783, 66.12},
        {"total, parallel, m 3", true, parallel, ruda(3, 0), -0.1725, 0.133045, 27.64},
        {"total, 2×2 crossover", true, crossover_2x2, ruda(2, 1), -0.1725, 0.147116, 30.57},
    };
    for (const Case& c : cases) {
        const Mls q = c.c.eta_and_sigma_star(c.total, c.design, 1.21);
        EXPECT_NEAR(q.eta, c.eta, 1e-12) << c.what;
        EXPECT_NEAR(q.sigma_star * q.sigma_star, c.sigma_star_squared, 5e-7) << c.what;
        EXPECT_NEAR(size_for_80(c.c, c.total, c.design), c.n_s, 0.005) << c.what;
    }
}

TEST(VarianceComponents, TheTwoByTwoCrossoverIgnoresTheReplicates) {
    const Mls one = ruda(1, 0.7).eta_and_sigma_star(true, crossover_2x2, 1.5);
    const Mls five = ruda(5, 0.7).eta_and_sigma_star(true, crossover_2x2, 1.5);
    EXPECT_EQ(one.eta, five.eta);
    EXPECT_EQ(one.sigma_star, five.sigma_star);
    EXPECT_EQ(*ruda(1, 0.7).power(true, crossover_2x2, false, 40, non_inferiority),
              *ruda(5, 0.7).power(true, crossover_2x2, false, 40, non_inferiority));
    // Any design id but the parallel one (and the 2×2 for totals) is a
    // replicated crossover; for the between-subject variances the 2×2 is too.
    EXPECT_EQ(ruda(2, 0.7).eta_and_sigma_star(false, crossover_2x2, 1.5).sigma_star,
              ruda(2, 0.7).eta_and_sigma_star(false, replicated_crossover, 1.5).sigma_star);
}

TEST(VarianceComponents, EqualityPowerAndTheRefusedEquivalence) {
    // η = 0: the two-sided power is the level, whatever the size.
    const Components none{0.4, 0.4, 0.3, 0.3, 2, 0.5};
    const Analysis equality{Frame::equality(), 0.05, Direction::higher_better};
    EXPECT_NEAR(*none.power(false, parallel, false, 50, equality), 0.05, 1e-15);
    EXPECT_NEAR(*none.power(true, replicated_crossover, true, 50, equality), 0.05, 1e-15);
    const auto refused =
        none.power(false, parallel, true, 50,
                   {Frame::equivalence(std::log(1.5)), 0.05, Direction::higher_better});
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(param_of(refused.error()), "frame");
    EXPECT_EQ(reason_of(refused.error()),
              "no source on disk gives the similarity test for between-subject or total "
              "variabilities; Ruda §9.3–9.4 stop at non-inferiority");
}

TEST(VarianceComponents, TheTestProductsBetweenSubjectSd) {
    // A between-subject reduction always has one: σ_BR·e^(−x0/2).
    EXPECT_NEAR(*treatment_between_sd(false, 2 * std::log(4.0 / 3), 0.4, 0.2, 0.3), 0.3, 1e-15);
    EXPECT_NEAR(*treatment_between_sd(false, -5, 0.4, 0.2, 0.3), 0.4 * std::exp(2.5), 1e-12);
    // A total one: √(e^(−x0)(σ²_BR + σ²_WR) − σ²_WT), none from ln(σ²_TR/σ²_WT) on.
    EXPECT_NEAR(*treatment_between_sd(true, std::log(0.25 / 0.13), 0.4, 0.2, 0.3), 0.3, 1e-15);
    const double limit = std::log(0.25 / 0.04);
    EXPECT_TRUE(treatment_between_sd(true, limit - 1e-9, 0.4, 0.2, 0.3).has_value());
    EXPECT_FALSE(treatment_between_sd(true, limit, 0.4, 0.2, 0.3).has_value());
    EXPECT_FALSE(treatment_between_sd(true, limit + 1, 0.4, 0.2, 0.3).has_value());
}

TEST(VarianceComponents, ReadingsDefaultsAndRefusalsInTheirOrder) {
    const IdMap<double> full{{"reduction", 0.5},
                             {"sd_between_control", 0.4},
                             {"sd_within_treatment", 0.2},
                             {"sd_within_control", 0.3}};
    // Replicates absent read as 1, the correlation as 0.
    const auto read_full = read(full, false, "reduction");
    ASSERT_TRUE(read_full.has_value());
    EXPECT_EQ(read_full->m, 1.0);
    EXPECT_EQ(read_full->rho, 0.0);
    EXPECT_NEAR(read_full->sd_between_treatment, 0.4 * std::exp(-0.25), 1e-15);

    struct Case {
        const char* what;
        bool total;
        std::function<void(IdMap<double>&)> change;
        std::string param;
    };
    const std::vector<Case> cases = {
        {"no reduction", false, [](IdMap<double>& n) { n.clear(); }, "reduction"},
        {"no σ_BR", false,
         [](IdMap<double>& n) {
             n.erase("sd_between_control");
             n.erase("sd_within_control");
         },
         "sd_between_control"},
        {"no σ_WT", false, [](IdMap<double>& n) { n.erase("sd_within_treatment"); },
         "sd_within_treatment"},
        {"no σ_WR", false, [](IdMap<double>& n) { n.erase("sd_within_control"); },
         "sd_within_control"},
        // Every SD present: the first one not positive, in reading order.
        {"σ_BR and σ_WR zero", false,
         [](IdMap<double>& n) {
             n["sd_between_control"] = 0;
             n["sd_within_control"] = 0;
         },
         "sd_between_control"},
        {"σ_WT and σ_WR negative", false,
         [](IdMap<double>& n) {
             n["sd_within_treatment"] = -1;
             n["sd_within_control"] = -1;
         },
         "sd_within_treatment"},
        {"σ_WR zero", false, [](IdMap<double>& n) { n["sd_within_control"] = 0; },
         "sd_within_control"},
        {"a total reduction beyond the within variance", true,
         [](IdMap<double>& n) { n["reduction"] = std::log(0.25 / 0.04); }, "reduction"},
    };
    for (const Case& c : cases) {
        IdMap<double> nums = full;
        c.change(nums);
        const auto components = read(nums, c.total, "reduction");
        ASSERT_FALSE(components.has_value()) << c.what;
        EXPECT_EQ(param_of(components.error()), c.param) << c.what;
    }
}

}  // namespace
}  // namespace sorvelt::variances::components
