// Tate's binomial mixture of noncentral t laws: the window of counts it
// keeps, its quantile against its distribution function, the worked powers
// of the random design, the null power with the weights as they are, a
// quantile beyond the mixture's total weight and the upper quantile, taken
// from the tail itself.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/correlation/point_biserial/tate_mixture.hpp"

namespace sorvelt::correlation::point_biserial {
namespace {

double total_weight(const Mixture& m) {
    double w = 0;
    for (const Mixture::Component& c : m.components)
        w += c.weight;
    return w;
}

TEST(TateMixture, TheWindowOfCounts) {
    // P 0.5 and n 10: nine standard deviations exceed the range, so every k
    // from 0 to 10 enters, the ends as central t components of weight 2⁻¹⁰.
    const Mixture ten(10, 0.5);
    EXPECT_EQ(ten.df, 8);
    ASSERT_EQ(ten.components.size(), 11u);
    for (const std::size_t end : {std::size_t{0}, std::size_t{10}}) {
        EXPECT_NEAR(ten.components[end].weight, std::ldexp(1.0, -10), 1e-18);
        EXPECT_EQ(ten.components[end].scale, 0);
    }
    // k = 5: √(5·5/2.5) = √10; the weights in order of k, symmetric here.
    EXPECT_NEAR(ten.components[5].scale, std::sqrt(10.0), 1e-15);
    EXPECT_NEAR(ten.components[3].weight, 120.0 / 1024, 1e-16);
    EXPECT_NEAR(ten.components[3].weight, ten.components[7].weight, 1e-15);
    EXPECT_NEAR(total_weight(ten), 1, 1e-15);

    // n 10000: k within about 9·50 + 1 of 5000, and the weights below 1e-15
    // dropped inside that window. What the cut leaves out is far below the
    // rounding of the weights themselves (about 1e-11 at this n).
    const Mixture large(10000, 0.5);
    EXPECT_LT(large.components.size(), 903u);
    EXPECT_GT(large.components.size(), 700u);
    for (const Mixture::Component& c : large.components)
        EXPECT_GE(c.weight, 1e-15);
    EXPECT_NEAR(total_weight(large), 1, 1e-10);
}

// The condensed mixture against the sum over every component it gathers,
// across sizes, splits and effects, at points spanning each law's bulk and
// tails: within 5e-14 absolute (3.3e-14 at worst), the noise of the
// noncentral t's own values from one shift to the next, the interpolation's
// bound being 1e-17; on fewer points than components, at most 16 at P = ½
// from a thousand subjects on.
TEST(TateMixture, TheCondensedSumsMeetTheFullOnes) {
    for (const std::uint64_t n :
         {std::uint64_t{10}, std::uint64_t{100}, std::uint64_t{1000}, std::uint64_t{61604}}) {
        for (const double p : {0.5, 0.1, 0.9, 0.02}) {
            const Mixture full(n, p);
            for (const double theta : {0.0, 0.1, -0.5, 2.0}) {
                const Mixture condensed = full.condensed(theta);
                EXPECT_LE(condensed.components.size(), full.components.size());
                if (n >= 1000 && p == 0.5 && theta != 2.0) EXPECT_LE(condensed.components.size(), 16u) << n;
                const double centre = theta * std::sqrt(static_cast<double>(n));
                for (double z = -12; z <= 12; z += 1.5) {
                    for (const double t : {theta, theta / 2}) {
                        const double x = centre + z * std::sqrt(1 + centre * centre / (2 * full.df));
                        EXPECT_NEAR(condensed.cdf(x, t), full.cdf(x, t), 5e-14)
                            << n << " " << p << " " << theta << " " << x;
                        EXPECT_NEAR(condensed.upper_tail(x, t), full.upper_tail(x, t), 5e-14)
                            << n << " " << p << " " << theta << " " << x;
                    }
                }
            }
        }
    }
}

TEST(TateMixture, TheQuantileInvertsTheDistributionFunction) {
    struct Case {
        std::uint64_t n;
        double p, rho, q;
    };
    const std::vector<Case> cases = {
        {10, 0.5, 0.3, 0.975}, {10, 0.5, 0.3, 0.025},  {30, 0.2, -0.4, 0.95},
        {30, 0.2, -0.4, 0.01}, {250, 0.5, 0.1, 0.975}, {7, 0.9, 0.8, 0.5},
    };
    for (const Case& c : cases) {
        const Mixture m(c.n, c.p);
        const double x = m.quantile(c.q, c.rho);
        const double theta = c.rho / std::sqrt(1 - c.rho * c.rho);
        EXPECT_NEAR(m.cdf(x, theta), c.q, 1e-12) << c.n << " " << c.rho << " " << c.q;
    }
    // A reference of zero is the central t, whatever P.
    const Mixture m(25, 0.15);
    EXPECT_EQ(m.quantile(0.975, 0), dist::t_quantile(0.975, 23));
}

TEST(TateMixture, TheWorkedPowers) {
    struct Case {
        std::uint64_t n;
        Hypotheses h;
        double alpha, power, tolerance;
    };
    const std::vector<Case> cases = {
        {5, {0, 0.2, 0.5, false}, 0.05, 0.0602, 5e-5},
        {20, {0, 0.2, 0.5, false}, 0.05, 0.1345, 5e-5},
        {10, {0, 0.707, 1.0 / 3.0, false}, 0.1, 0.83511, 5e-6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(random_power_whole(c.n, c.h, c.alpha), c.power, c.tolerance) << c.n;
}

TEST(TateMixture, NoCorrelationRejectsAtTheLevelOfTheWeightsKept) {
    for (const std::uint64_t n : {std::uint64_t{10}, std::uint64_t{400}, std::uint64_t{5000}}) {
        const double w = total_weight(Mixture(n, 0.3));
        EXPECT_NEAR(random_power_whole(n, {0, 0, 0.3, false}, 0.05), 1 - w + w * 0.05, 1e-13) << n;
    }
}

TEST(TateMixture, ThereIsNoQuantileBeyondTheTotalWeight) {
    // The weights of 100 subjects fall short of one by more than 1e-15, so
    // the mixture never reaches 1 − 1e-15: no bracket encloses that root and
    // the answer is not a number rather than a bracket end.
    const Mixture m(100, 0.5);
    ASSERT_LT(total_weight(m), 1 - 1e-15);
    EXPECT_TRUE(std::isnan(m.quantile(1 - 1e-15, 0.1)));
    // A cancelled search stops with no answer.
    const CancelCheck stop = [] { return true; };
    EXPECT_TRUE(std::isnan(m.quantile(0.975, 0.1, &stop)));
    EXPECT_TRUE(std::isnan(m.upper_quantile(0.025, 0.1, &stop)));
    EXPECT_FALSE(std::isnan(m.quantile(0.975, 0.1)));
}

TEST(TateMixture, TheUpperQuantileIsTakenFromTheTailItself) {
    // At the smallest two-sided tail the method accepts under a reference
    // other than 0, 5e-10, the root meets the summed upper tail to within
    // 1e-6 of it, where 1 − q would carry 2e-7 of q in its rounding alone;
    // at a moderate tail the two quantiles agree.
    const Mixture m(100, 0.5);
    const double theta = 0.1 / std::sqrt(1 - 0.1 * 0.1);
    const double q = dist::nct_smallest_level / 2;
    const double x = m.upper_quantile(q, 0.1);
    ASSERT_FALSE(std::isnan(x));
    EXPECT_NEAR(m.upper_tail(x, theta) / q, 1, 1e-6);
    EXPECT_NEAR(m.upper_quantile(0.025, 0.1), m.quantile(0.975, 0.1), 1e-10);
    // Under a reference of 0 the null law is Student's t itself, at any level.
    EXPECT_EQ(m.upper_quantile(5e-18, 0), dist::t_upper_quantile(5e-18, 98));
    EXPECT_FALSE(std::isnan(random_power_whole(10, {0, 0.3, 0.5, false}, 1e-17)));
}

}  // namespace
}  // namespace sorvelt::correlation::point_biserial
