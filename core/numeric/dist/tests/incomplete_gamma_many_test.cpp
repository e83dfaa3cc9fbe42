// The incomplete gamma function and the chi-square law over many points at
// one shape give, entry by entry, the bits of the one-point functions: points
// of both regions interleaved (so that each is gathered out of order into
// its lanes), counts that leave a region's last few alone, the points at and
// below the origin, the infinities and NaN, shapes from 0.01 past the switch
// to the large-shape expansion.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/incomplete_gamma_many.hpp"

namespace sorvelt::dist {
namespace {

std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Points around the shape's region boundary a + 1 and far out in both tails,
// alternating sides, with the edge cases; the first `count` of them.
std::vector<double> points_about(double a, std::size_t count) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0, -1.0, -0.0, inf, nan, 1e-300, 4.9e-324, a + 1, 1e300};
    for (int i = 1; xs.size() < count; ++i) {
        const double spread = 0.07 * i;
        xs.push_back((a + 1) * std::exp(-spread));
        xs.push_back((a + 1) * std::exp(spread * 0.6));
        xs.push_back(a + 1 - 1e-9 * i);
        xs.push_back(a * (1 + 0.013 * i));
    }
    xs.resize(count);
    return xs;
}

TEST(IncompleteGammaMany, EachEntryHasTheBitsOfTheOnePointFunction) {
    const std::vector<double> shapes = {0.01, 0.5, 1, 2.5, 7.25, 53, 512.5, 2954.5, 9999.5,
                                        1e4, 3e4};
    for (const double a : shapes) {
        for (const std::size_t count : {0, 1, 3, 5, 9, 47, 290}) {
            const std::vector<double> xs = points_about(a, count);
            std::vector<double> many(xs.size(), -1.0);
            gamma_inc_reg_many(a, xs, many);
            for (std::size_t i = 0; i < xs.size(); ++i)
                EXPECT_EQ(bits(many[i]), bits(gamma_inc_reg(a, xs[i])))
                    << "a " << a << " x " << xs[i] << " of " << count;

            const double df = 2 * a;
            std::vector<double> laws(xs.size(), -1.0);
            chi2_cdf_many(xs, df, laws);
            for (std::size_t i = 0; i < xs.size(); ++i)
                EXPECT_EQ(bits(laws[i]), bits(chi2_cdf(xs[i], df)))
                    << "df " << df << " x " << xs[i] << " of " << count;
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
