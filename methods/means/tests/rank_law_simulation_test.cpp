// The two rank laws the methods use, against a seeded simulation from the
// four unit-variance shapes: the probability that a shifted observation
// exceeds another (Mann–Whitney and van Elteren), and the probability that
// two observations centred at a shift sum above zero, which the signed-rank
// test takes as the first law at twice the shift (it holds for a symmetric
// shape). Draws by inversion of the program's random streams.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/rank_family.hpp"
#include "core/numeric/sim/rng.hpp"

namespace sorvelt::means {
namespace {

using dist::RankFamily;

// One draw from the unit-variance shape.
double draw(sim::Rng& rng, RankFamily shape) {
    const double u = rng.uniform();
    switch (shape) {
        case RankFamily::Uniform:
            return std::numbers::sqrt3 * (2 * u - 1);
        case RankFamily::Normal:
            break;
        case RankFamily::Logistic:
            return std::numbers::sqrt3 / std::numbers::pi * std::log(u / (1 - u));
        case RankFamily::DoubleExponential:
            return (u < 0.5 ? std::log(2 * u) : -std::log(2 * (1 - u))) / std::numbers::sqrt2;
    }
    return dist::norm_quantile(u);
}

TEST(RankLawSimulation, ExceedanceAndPairedSumsMatchTheirLaws) {
    constexpr int draws = 1 << 17;
    std::uint64_t stream = 0;
    for (RankFamily shape : {RankFamily::Uniform, RankFamily::Normal, RankFamily::Logistic,
                             RankFamily::DoubleExponential}) {
        for (const double shift : {0.15, 0.6, -1.1}) {
            sim::Rng rng(20260915, stream++);
            int exceeded = 0;
            int summed_above = 0;
            for (int i = 0; i < draws; ++i) {
                const double x = draw(rng, shape);
                const double y = draw(rng, shape);
                if (y + shift > x) ++exceeded;
                if (x + y + 2 * shift > 0) ++summed_above;
            }
            const double p = RankFamily::exceed_probability(shape, shift);
            const double p_sum = RankFamily::exceed_probability(shape, 2 * shift);
            // Four and a half standard errors of a proportion of the draws.
            const auto tolerance = [](double q) { return 4.5 * std::sqrt(q * (1 - q) / draws); };
            EXPECT_NEAR(static_cast<double>(exceeded) / draws, p, tolerance(p))
                << int(shape) << " " << shift;
            EXPECT_NEAR(static_cast<double>(summed_above) / draws, p_sum, tolerance(p_sum))
                << int(shape) << " " << shift;
        }
    }
}

}  // namespace
}  // namespace sorvelt::means
