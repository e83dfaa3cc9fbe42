#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/numeric/dist/sample_correlation.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(SampleCorrelation, EndsOfTheRange) {
    for (double n : {3.0, 10.0, 150.0}) {
        for (double rho : {-0.7, 0.0, 0.4}) {
            EXPECT_EQ(sample_correlation_cdf(-1, n, rho), 0.0);
            EXPECT_EQ(sample_correlation_cdf(1, n, rho), 1.0);
            EXPECT_EQ(sample_correlation_cdf(-3, n, rho), 0.0);
        }
    }
}

// Without correlation r·√(n − 2)/√(1 − r²) is Student's t with n − 2 df.
TEST(SampleCorrelation, ZeroCorrelationIsTheTLaw) {
    for (double n : {3.0, 8.0, 40.0}) {
        for (double r : {-0.8, -0.1, 0.25, 0.6}) {
            EXPECT_EQ(sample_correlation_cdf(r, n, 0), t_cdf(r * std::sqrt(n - 2) / std::sqrt(1 - r * r), n - 2));
        }
        EXPECT_EQ(sample_correlation_quantile(0.5, n, 0), 0.0);
        const double t = t_quantile(0.9, n - 2);
        EXPECT_EQ(sample_correlation_quantile(0.9, n, 0), t / std::sqrt(t * t + n - 2));
    }
}

// Near ρ = 0 the exact law meets the t form.
TEST(SampleCorrelation, SmallCorrelationApproachesTheTLaw) {
    for (double r : {-0.5, 0.0, 0.3}) {
        EXPECT_NEAR(sample_correlation_cdf(r, 20, 1e-12), sample_correlation_cdf(r, 20, 0), 1e-11) << r;
    }
}

struct Point {
    double r;
    double n;
    double rho;
    double probability;
};

// Fisher's integral form of the density integrated at 30 digits (mpmath).
const Point precise[] = {
#define SAMPLE_CORRELATION_ROWS
#include "core/numeric/dist/tests/reference/correlation_laws.inc"
#undef SAMPLE_CORRELATION_ROWS
};

// Three to six pairs and ρ from 0.999 to 1 − 1e-9, on the z scale, where
// the density's series is taken in (1 − ρr)/2.
const Point near_one[] = {
#define SAMPLE_CORRELATION_NEAR_ONE_ROWS
#include "core/numeric/dist/tests/reference/correlation_laws.inc"
#undef SAMPLE_CORRELATION_NEAR_ONE_ROWS
};

TEST(SampleCorrelation, AgreesWithFishersIntegral) {
    WorstError error("sample_correlation_cdf against 30-digit quadrature");
    for (const auto& row : precise) {
        error.absolute(sample_correlation_cdf(row.r, row.n, row.rho), row.probability,
                       at("r", row.r, "n", row.n, "rho", row.rho));
    }
    error.expect_below(3e-13);
    // Next to ±1 the nodes' 1 − r and 1 − ρr, differences of doubles near 1,
    // carry relative errors of 1e-16 over their size (1e-9 and below here):
    // that, not the series, bounds the agreement.
    WorstError next_to_one("sample_correlation_cdf next to ±1 against 30-digit quadrature");
    for (const auto& row : near_one) {
        next_to_one.absolute(sample_correlation_cdf(row.r, row.n, row.rho), row.probability,
                             at("r", row.r, "n", row.n, "rho", row.rho));
    }
    next_to_one.expect_below(3e-9);
}

// The distribution function runs the series of several nodes side by side:
// each density, and so the integral, must be the double of the nodes taken
// one at a time, where the series stop early and where they run to the cap
// (few pairs, ρr near 1).
TEST(SampleCorrelation, SeriesSideBySideMatchOneAtATime) {
    const auto& rule = gauss_legendre_64();
    for (const auto& [n, rho] : {std::pair{4.0, -0.9999999}, std::pair{4.0, 0.6}, std::pair{12.0, 0.5},
                                 std::pair{2.5, -0.9}, std::pair{500.0, 0.98}}) {
        const CorrelationDensity law(n, rho);
        {
            const double z = law.z_rho + 0.25;
            const double lo = std::max(law.z_rho - law.half_width, -18.0);
            const double panel = (z - lo) / 8;
            double sum = 0;
            for (int j = 0; j < 8; ++j) {
                const double half = panel / 2;
                const double mid = lo + j * panel + half;
                double part = 0;
                for (std::size_t i = 0; i < 64; ++i) {
                    const double r = std::tanh(mid + half * rule.nodes[i]);
                    const double jacobian = 1 - r * r;
                    part += rule.weights[i] * (jacobian > 0 ? law.density(r) * jacobian : 0.0);
                }
                sum += half * part;
            }
            EXPECT_EQ(law.cdf_z(z), std::clamp(sum, 0.0, 1.0)) << at("n", n, "rho", rho, "z", z);
        }
    }
}

TEST(SampleCorrelation, QuantileInvertsTheDistributionFunction) {
    WorstError error("sample_correlation_quantile, cdf at the result minus p");
    for (double n : {4.0, 12.0, 60.0, 500.0}) {
        for (double rho : {-0.9, -0.3, 0.2, 0.75, 0.98}) {
            for (double p : {0.01, 0.3, 0.5, 0.9, 0.999}) {
                const double r = sample_correlation_quantile(p, n, rho);
                error.absolute(sample_correlation_cdf(r, n, rho), p, at("p", p, "n", n, "rho", rho));
            }
        }
    }
    error.expect_below(1e-12);
}

// atanh ρ beyond the ±18 window leaves no start for the search; the law
// there lies within a few units in the last place of ±1.
TEST(SampleCorrelation, QuantileStaysInRangeNextToOne) {
    const double rho = std::nextafter(1.0, 0.0);
    const double r = sample_correlation_quantile(0.5, 50, rho);
    EXPECT_GE(r, -1.0);
    EXPECT_LE(r, 1.0);
    EXPECT_GT(r, 0.999999);
    EXPECT_LT(sample_correlation_quantile(0.5, 50, -rho), -0.999999);
}

}  // namespace
}  // namespace sorvelt::dist
