// The one-way analysis of variance, the analysis of covariance with random
// covariates and the Kruskal–Wallis test against R: power.anova.test and
// pwr.anova.test, Shieh's power integrated over qbeta of pf(…, ncp =), and
// pchisq(…, ncp =) (reference/make_omnibus_reference.R, output committed
// beside it).

#include <gtest/gtest.h>

#include <cmath>

#include "methods/means/ancova/ancova.hpp"
#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"
#include "methods/means/one_way_anova/one_way_anova.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means {
namespace {

struct OneWaySizeRow {
    double arms, f, alpha, target, power_anova_n, pwr_n;
};
struct OneWayPowerRow {
    double arms, n, f, alpha, power_anova, pwr;
};
struct AncovaPowerRow {
    double groups, covariates, n, f, alpha, shieh, rule, fixed;
};
struct KruskalPowerRow {
    double groups, n, lambda, alpha, power;
};
struct KruskalSizeRow {
    double groups, lambda, alpha, target, n;
};
#include "methods/means/tests/reference/omnibus_reference.inc"

using contract_inputs::Inputs;

const OneWayAnovaF one_way;
const Ancova ancova_method;
const KruskalWallis kruskal;

TEST(OmnibusReference, OneWaySizesAgreeWithBothOfRsAnovaPowers) {
    for (const OneWaySizeRow& row : one_way_size_rows) {
        Inputs in;
        in.nums = {{"groups", row.arms}, {"effect_f", row.f}};
        const auto n = in.solve(one_way, row.target, {Frame::equality(), row.alpha});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        const std::string where = "k " + std::to_string(row.arms) + " f " + std::to_string(row.f) +
                                  " alpha " + std::to_string(row.alpha) + " target " +
                                  std::to_string(row.target);
        EXPECT_EQ(*n, row.power_anova_n) << where;
        EXPECT_EQ(*n, row.pwr_n) << where;
    }
}

// R's noncentral F stops at an error of 1e-9.
TEST(OmnibusReference, OneWayPowersAgreeWithBothOfRsAnovaPowers) {
    for (const OneWayPowerRow& row : one_way_power_rows) {
        Inputs in;
        in.nums = {{"groups", row.arms}, {"effect_f", row.f}};
        in.sizes = {{"participants_per_arm", row.n}};
        const auto power = one_way.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power_anova, 2e-9) << row.arms << " " << row.n << " " << row.f;
        EXPECT_NEAR(*power, row.pwr, 2e-9) << row.arms << " " << row.n << " " << row.f;
    }
}

// The method sums the conditional power over the 64-point Gauss–Legendre rule
// on the Beta quantiles: R's sum of the same rule agrees to its noncentral
// F's error, and the rule stays within 6e-6 of the integral itself over these
// designs (the quantile function rises as u^(1/a) from 0, which no fixed
// rule follows more closely).
TEST(OmnibusReference, ShiehsPowerAgreesWithRsIntegralOverTheBetaQuantiles) {
    for (const AncovaPowerRow& row : ancova_power_rows) {
        Inputs in;
        in.nums = {{"groups", row.groups}, {"covariates", row.covariates}, {"effect_f", row.f},
                   {"alpha", row.alpha}};
        in.sizes = {{"participants_per_group", row.n}};
        const auto power = ancova_method.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        const std::string where = "G " + std::to_string(row.groups) + " P " +
                                  std::to_string(row.covariates) + " n " + std::to_string(row.n) +
                                  " f " + std::to_string(row.f);
        EXPECT_NEAR(*power, row.rule, 2e-9) << where;
        EXPECT_NEAR(*power, row.shieh, 1e-5) << where;
        double fixed = NAN;
        for (const DerivedExtra& extra : ancova_method.derived_extras(in.values(), in.sizes))
            if (extra.id == "power_fixed_covariate_approximation") fixed = extra.value;
        // The derived row is taken at the whole size.
        if (row.n == std::ceil(row.n)) {
            EXPECT_NEAR(fixed, row.fixed, 2e-9) << where;
        }
    }
}

TEST(OmnibusReference, KruskalWallisPowersAndSizesAgreeWithRsNoncentralChiSquare) {
    for (const KruskalPowerRow& row : kruskal_power_rows) {
        Inputs in;
        in.nums = {{"groups", row.groups}, {"noncentrality_per_participant", row.lambda}};
        in.sizes = {{"participants_per_group", row.n}};
        const auto power = kruskal.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12)
            << row.groups << " " << row.n << " " << row.lambda << " " << row.alpha;
    }
    for (const KruskalSizeRow& row : kruskal_size_rows) {
        Inputs in;
        in.nums = {{"groups", row.groups}, {"noncentrality_per_participant", row.lambda}};
        const auto n = in.solve(kruskal, row.target, {Frame::equality(), row.alpha});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << row.groups << " " << row.lambda << " " << row.alpha << " "
                             << row.target;
    }
}

}  // namespace
}  // namespace sorvelt::means
