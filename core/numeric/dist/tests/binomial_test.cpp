/*
 * Checks the binomial mass, its two tails, the log coefficient and the prepared mass in three
 * ways: exact values where the law degenerates, identities between the functions themselves, and
 * comparison with Boost's binomial in long double. The identities need no reference: tails that
 * add to one, masses that sum to one, and batch or prepared masses equal to the free function's.
 * Errors against Boost go into WorstError records, one for each tolerance, so a failure names the
 * worst point of the whole grid.
 */
#include <gtest/gtest.h>

#include <bit>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(Binomial, ExactEnds) {
    for (double p : {0.0, 0.3, 1.0}) EXPECT_EQ(binom_cdf(10, 10, p), 1.0);
    EXPECT_EQ(binom_cdf(3, 10, 0.0), 1.0);
    // At p = 1 the whole mass sits on k = 10, so nothing lies at or below 3.
    EXPECT_EQ(binom_cdf(3, 10, 1.0), 0.0);
    EXPECT_EQ(binom_upper_tail(0, 10, 0.3), 1.0);
    EXPECT_EQ(binom_upper_tail(11, 10, 0.3), 0.0);
    EXPECT_EQ(binom_upper_tail(3, 10, 0.0), 0.0);
    EXPECT_EQ(binom_upper_tail(3, 10, 1.0), 1.0);
    EXPECT_EQ(binom_pmf(11, 10, 0.3), 0.0);
    // In logarithms k·ln p would be 0·(−∞) here, a NaN, so the ends of p need an exact answer;
    // likewise (n − k)·ln(1 − p) at p = 1.
    EXPECT_EQ(binom_pmf(0, 10, 0.0), 1.0);
    EXPECT_EQ(binom_pmf(10, 10, 1.0), 1.0);
    EXPECT_EQ(binom_pmf(9, 10, 1.0), 0.0);
    // Five items cannot be chosen from three: the coefficient is 0 and its logarithm −∞.
    EXPECT_EQ(ln_binom_coeff(3, 5), -INFINITY);
}

TEST(Binomial, MassesSumToOne) {
    double sum = 0;
    // An error shared by every mass factors out of the sum, so adding 41 terms does not average it
    // away.
    for (std::uint64_t k = 0; k <= 40; ++k) sum += binom_pmf(k, 40, 0.3);
    // Every mass shares the rounding of ln 40! (about 1e-14 on 110).
    EXPECT_NEAR(sum, 1.0, 5e-14);
}

TEST(Binomial, LowerAndUpperTailsAreComplements) {
    for (std::uint64_t n : {7ULL, 60ULL, 900ULL}) {
        for (double p : {0.05, 0.5, 0.9}) {
            // The upper tail includes its own k, hence k + 1 for the complement, and k < n keeps
            // that within the law. The stride gives a handful of counts at any n: 0, 2, 4, 6 for n
            // = 7, and seven counts 129 apart for n = 900.
            for (std::uint64_t k = 0; k < n; k += n / 7 + 1) {
                EXPECT_NEAR(binom_cdf(k, n, p) + binom_upper_tail(k + 1, n, p), 1.0, 1e-12) << n << " " << p << " " << k;
            }
        }
    }
}

TEST(Binomial, PreparedMassEqualsTheFreeFunction) {
    const BinomMass mass(57, 0.23);
    // Runs past n = 57 so that the zero masses at 58 to 60 are compared as well.
    for (std::uint64_t k = 0; k <= 60; ++k) EXPECT_EQ(mass.pmf(k), binom_pmf(k, 57, 0.23)) << k;
}

// The masses of a run of counts taken together are each the mass alone, to
// the bit, from the ends of the law to the vector path's whole range.
TEST(Binomial, MassesOfARunAreEachTheMassAlone) {
    for (std::uint64_t n : {1ull, 7ull, 60ull, 999ull, 40000ull}) {
        for (double p : {0.0, 1e-9, 0.003, 0.31, 0.5, 0.97, 1.0}) {
            const BinomMass mass(n, p);
            // No mass is negative, so the −1 marks an entry that the append must leave in place;
            // it shifts the mass of k to run[k + 1] and makes the expected size n + 2.
            std::vector<double> run{-1.0};
            mass.append_pmfs(0, n, run);
            ASSERT_EQ(run.size(), n + 2);
            EXPECT_EQ(run[0], -1.0);
            // Comparing bit patterns also tells 0.0 from −0.0, which == would let pass.
            for (std::uint64_t k = 0; k <= n; ++k)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(run[k + 1]), std::bit_cast<std::uint64_t>(mass.pmf(k)))
                    << "n " << n << " p " << p << " k " << k;
        }
    }
}

TEST(Binomial, LnBinomialCoefficientIsExactForSmallN) {
    EXPECT_NEAR(std::exp(ln_binom_coeff(10, 3)), 120.0, 1e-12);
    // An absolute error in the logarithm becomes a relative one in its exponential, so the
    // tolerance scales with the value: about 12.6 here.
    EXPECT_NEAR(std::exp(ln_binom_coeff(50, 25)), 126410606437752.0, 126410606437752.0 * 1e-13);
}

TEST(Binomial, AgreesWithBoost) {
    WorstError pmf("binom_pmf (n <= 1000)");
    WorstError cdf("binom_cdf (n <= 1000)");
    WorstError upper("binom_upper_tail (n <= 1000)");
    WorstError large("binomial (n = 65536)");
    for (std::uint64_t n : {5ULL, 20ULL, 100ULL, 1000ULL, 65536ULL}) {
        for (double p : {1e-4, 0.01, 0.1, 0.3, 0.5, 0.77, 0.999}) {
            const boost::math::binomial_distribution<long double> law(static_cast<long double>(n), p);
            const double nd = static_cast<double>(n);
            const double sd = std::sqrt(nd * p * (1 - p));
            for (double z : {-6.0, -2.0, -0.5, 0.0, 0.7, 2.5, 6.0}) {
                // Counts are placed by standard deviations from the mean, so each law is probed in
                // its centre and both tails. For n = 5, p = 0.01 (mean 0.05, deviation 0.22), z =
                // −6 rounds to −1 and is skipped, while z = 6 gives 1. The range check must come
                // before the cast, since converting a negative double to an unsigned integer is
                // undefined.
                const double kd = std::round(nd * p + z * sd);
                if (kd < 0 || kd > nd) continue;
                const auto k = static_cast<std::uint64_t>(kd);
                const auto where = at("k", kd, "n", nd, "p", p);
                const long double want_pmf = boost::math::pdf(law, static_cast<long double>(k));
                const long double want_cdf = boost::math::cdf(law, static_cast<long double>(k));
                // Boost's complement is P(X > k − 1), that is P(X ≥ k); k = 0 is taken apart
                // because k − 1 would wrap around.
                const long double want_upper =
                    k == 0 ? 1.0L : boost::math::cdf(boost::math::complement(law, static_cast<long double>(k - 1)));
                if (n == 65536) {
                    large.relative(binom_pmf(k, n, p), want_pmf, where);
                    if (want_cdf > 1e-300) large.relative(binom_cdf(k, n, p), want_cdf, where);
                    if (want_upper > 1e-300) large.relative(binom_upper_tail(k, n, p), want_upper, where);
                    continue;
                }
                // Close to the smallest normal double, about 2e-308, digits are lost and a
                // relative error means little, hence the floor of 1e-300.
                if (want_pmf > 1e-300) pmf.relative(binom_pmf(k, n, p), want_pmf, where);
                if (want_cdf > 1e-300) cdf.relative(binom_cdf(k, n, p), want_cdf, where);
                // Small n·p: see WindowTruncationWhenTheMeanIsSmall.
                if (want_upper > 1e-300 && nd * p >= 0.05) upper.relative(binom_upper_tail(k, n, p), want_upper, where);
            }
        }
    }
    // ln n! − ln k! − ln (n − k)! cancels: about (ln n!)·4e-16 relative,
    // 2e-12 at n = 1000 and 2e-10 at n = 65,536.
    pmf.expect_below(5e-12);
    cdf.expect_below(5e-12);
    upper.expect_below(5e-12);
    large.expect_below(5e-10);
}

// The ±16 standard deviation window is narrow when n·p is small and the law
// is skewed: for binom_upper_tail(1, n, p) with n·p near 0.004 the sum stops
// at 3 and leaves out P(X ≥ 4), about (np)³/24 relative.
TEST(Binomial, WindowTruncationWhenTheMeanIsSmall) {
    WorstError error("binom_upper_tail (n p < 0.05, k = 1)");
    // Some 66 means in steps of 10 %, fine enough to come close to the one where the omitted part
    // is largest.
    for (double np = 1e-4; np < 0.05; np *= 1.1) {
        const std::uint64_t n = 100;
        const double p = np / 100;
        const boost::math::binomial_distribution<long double> law(100.0L, p);
        error.relative(binom_upper_tail(1, n, p), boost::math::cdf(boost::math::complement(law, 0.0L)), at("n p", np));
    }
    // At n·p = 0.004 the omitted share is 0.004³/24, about 2.7e-9, just inside this bound.
    error.expect_below(3e-9);
}

}  // namespace
}  // namespace sorvelt::dist
