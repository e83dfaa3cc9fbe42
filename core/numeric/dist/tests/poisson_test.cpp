#include <gtest/gtest.h>

#include <boost/math/distributions/poisson.hpp>
#include <cmath>
#include <cstdint>

#include "core/numeric/dist/poisson.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(Poisson, ZeroMeanAndComplements) {
    EXPECT_EQ(poisson_cdf(3, 0), 1.0);
    EXPECT_EQ(poisson_sf(3, 0), 0.0);
    EXPECT_EQ(poisson_cdf(3, -1), 1.0);
    for (double mean : {0.2, 3.0, 45.0, 900.0}) {
        for (std::uint64_t k : {0ULL, 2ULL, 40ULL, 1000ULL}) {
            EXPECT_NEAR(poisson_cdf(k, mean) + poisson_sf(k, mean), 1.0, 2e-16) << k << " " << mean;
        }
    }
}

// P(k + 1, mean) is computed directly (a series) when mean < k + 2, and as
// the complement of a continued fraction otherwise; either way poisson_cdf is
// 1 − P. So poisson_sf has relative accuracy where it matters (its small
// values come from the series), while a small poisson_cdf is known only in
// absolute terms.
TEST(Poisson, AgreesWithBoost) {
    WorstError upper("poisson_sf");
    WorstError lower("poisson_cdf (absolute)");
    for (double mean : {0.01, 0.5, 2.0, 7.5, 30.0, 100.0, 1000.0}) {
        const boost::math::poisson_distribution<long double> law(mean);
        const double sd = std::sqrt(mean);
        for (double z : {-8.0, -3.0, -1.0, 0.0, 1.0, 3.0, 8.0, 20.0}) {
            const double kd = std::floor(mean + z * sd);
            if (kd < 0) continue;
            const auto k = static_cast<std::uint64_t>(kd);
            const auto where = at("k", kd, "mean", mean);
            const long double want_cdf = boost::math::cdf(law, static_cast<long double>(k));
            const long double want_sf = boost::math::cdf(boost::math::complement(law, static_cast<long double>(k)));
            if (want_sf > 1e-300) upper.relative(poisson_sf(k, mean), want_sf, where);
            lower.absolute(poisson_cdf(k, mean), want_cdf, where);
        }
    }
    // e^(a ln x − x − ln Γ(a)) with a up to 1160 carries about 1e-16·a·ln x.
    upper.expect_below(3e-12);
    lower.expect_below(1e-12);
}

}  // namespace
}  // namespace sorvelt::dist
