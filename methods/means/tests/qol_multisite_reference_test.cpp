// The quality-of-life time series and the multisite comparison against R:
// the variance factor against the quadratic form over the Toeplitz
// correlation matrix, powers against pwr::pwr.norm.test at the matching
// standardised difference, and sizes against the least whole size whose
// pwr.norm.test power reaches the target
// (reference/make_qol_multisite_reference.R, output committed beside it).

#include <gtest/gtest.h>

#include <cmath>

#include "methods/means/multisite/multisite.hpp"
#include "methods/means/qol_time_series/qol_time_series.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means {
namespace {

struct VarianceFactorRow {
    double visits, psi, m;
};
struct QolPowerRow {
    double visits, psi, gamma, difference, n, r, alpha, frame, margin, power;
};
struct MultisitePowerRow {
    double icc, sd, difference, n, r, alpha, frame, margin, power;
};
struct QolSizeRow {
    double visits, psi, gamma, difference, alpha, target, n;
};
struct MultisiteSizeRow {
    double icc, sd, difference, alpha, target, n;
};
#include "methods/means/tests/reference/qol_multisite_reference.inc"

using contract_inputs::Inputs;

Analysis analysis(double frame, double margin, double alpha) {
    Analysis a;
    a.alpha = alpha;
    if (frame == 1) a.frame = Frame::superiority(margin);
    if (frame == 2) a.frame = Frame::non_inferiority(margin);
    return a;
}

// 1e-12 relative; and, where ψ near −1 makes m small, 1e-14 absolute: R's
// sum over the T² entries of alternating sign is itself off by up to 2e-15
// there (at T 3000 and ψ −0.999, against a 50-digit sum, the factor here is
// off by 1e-19).
TEST(QolMultisiteReference, TheVarianceFactorIsTheToeplitzQuadraticForm) {
    for (const VarianceFactorRow& row : variance_factor_rows) {
        EXPECT_NEAR(qol_time_series::variance_factor(row.visits, row.psi), row.m,
                    1e-12 * row.m + 1e-14)
            << "T " << row.visits << " psi " << row.psi;
    }
}

TEST(QolMultisiteReference, PowersAgreeWithPwrNormTest) {
    const QolTimeSeries qol;
    for (const QolPowerRow& row : qol_power_rows) {
        Inputs in;
        in.nums = {{"difference", row.difference},
                   {"sd_visit", std::sqrt(row.gamma)},
                   {"autocorrelation", row.psi},
                   {"visits", row.visits},
                   {"allocation_ratio", row.r}};
        in.sizes = {{"participants_per_arm", row.n}};
        const auto power = qol.power(in.context(analysis(row.frame, row.margin, row.alpha)));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-13) << "T " << row.visits << " psi " << row.psi;
    }
    const MultisiteMeans multisite;
    for (const MultisitePowerRow& row : multisite_power_rows) {
        Inputs in;
        in.nums = {{"difference", row.difference},
                   {"sd", row.sd},
                   {"icc", row.icc},
                   {"allocation_ratio", row.r}};
        in.sizes = {{"participants_per_arm", row.n}};
        const auto power = multisite.power(in.context(analysis(row.frame, row.margin, row.alpha)));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-13) << "icc " << row.icc << " n " << row.n;
    }
}

TEST(QolMultisiteReference, SizesAgreeWithTheLeastWholeSizeOfPwrNormTest) {
    const QolTimeSeries qol;
    for (const QolSizeRow& row : qol_size_rows) {
        Inputs in;
        in.nums = {{"difference", row.difference},
                   {"sd_visit", std::sqrt(row.gamma)},
                   {"autocorrelation", row.psi},
                   {"visits", row.visits}};
        in.sizes = {{"participants_per_arm", 1}};
        const auto n = in.solve(qol, row.target, analysis(0, 0, row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "T " << row.visits << " psi " << row.psi;
    }
    const MultisiteMeans multisite;
    for (const MultisiteSizeRow& row : multisite_size_rows) {
        Inputs in;
        in.nums = {{"difference", row.difference}, {"sd", row.sd}, {"icc", row.icc}};
        in.sizes = {{"participants_per_arm", 1}};
        const auto n = in.solve(multisite, row.target, analysis(0, 0, row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "icc " << row.icc;
    }
}

}  // namespace
}  // namespace sorvelt::means
