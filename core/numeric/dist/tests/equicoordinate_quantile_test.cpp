#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "core/numeric/dist/multivariate_normal.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;
using Vector = std::vector<double>;

constexpr double resolution = 12 * 0x1p-48;

TEST(EquicoordinateQuantile, OneCoordinateIsTheNormalQuantile) {
    for (double p : {0.6, 0.9, 0.975, 0.999}) {
        EXPECT_NEAR(mvn_equicoordinate_quantile(Vector{1}, 1, false, std::nullopt, p), norm_quantile(p), resolution) << p;
        EXPECT_NEAR(mvn_equicoordinate_quantile(Vector{1}, 1, true, std::nullopt, p), norm_quantile((1 + p) / 2),
                    resolution)
            << p;
    }
    // At or below ½ no c > 0 is needed: the search ends at its lower end 0.
    EXPECT_NEAR(mvn_equicoordinate_quantile(Vector{1}, 1, false, std::nullopt, 0.3), 0.0, resolution);
    EXPECT_NEAR(mvn_equicoordinate_quantile(Vector{1}, 1, false, std::nullopt, 0.5), 0.0, resolution);
}

TEST(EquicoordinateQuantile, RepeatsComeFromTheMemo) {
    const Vector r3 = {1, 0.3, 0.5, 0.3, 1, -0.2, 0.5, -0.2, 1};
    const double first = mvn_equicoordinate_quantile(r3, 3, true, std::nullopt, 0.95);
    EXPECT_EQ(mvn_equicoordinate_quantile(r3, 3, true, std::nullopt, 0.95), first);
    // Another thread starts with an empty memo and computes the same bits.
    double elsewhere = 0;
    std::thread([&] { elsewhere = mvn_equicoordinate_quantile(r3, 3, true, std::nullopt, 0.95); }).join();
    EXPECT_EQ(elsewhere, first);
    // Any change of an input is a new key: the sidedness, a correlation, p.
    EXPECT_NE(mvn_equicoordinate_quantile(r3, 3, false, std::nullopt, 0.95), first);
    Vector changed = r3;
    changed[1] = changed[3] = 0.31;
    EXPECT_NE(mvn_equicoordinate_quantile(changed, 3, true, std::nullopt, 0.95), first);
    EXPECT_EQ(mvn_equicoordinate_quantile(r3, 3, true, std::nullopt, 0.95), first);
}

// The result is the root of the probability it is computed from: the
// probability at c ± resolution brackets p.
TEST(EquicoordinateQuantile, BracketsTheTargetProbability) {
    const Vector r2 = {1, 0.5, 0.5, 1};
    const LinearCut cut{1, 2, 0, 0};
    for (bool two_sided : {false, true}) {
        const double c = mvn_equicoordinate_quantile(r2, 2, two_sided, cut, 0.9);
        const auto probability = [&](double x) {
            const double low = two_sided ? -x : -INFINITY;
            return mvn_probability(Vector{low, low}, Vector{x, x}, r2, LinearCut{1, 2, low, x});
        };
        EXPECT_LT(probability(c - resolution), 0.9) << two_sided;
        EXPECT_GE(probability(c + resolution), 0.9) << two_sided;
    }
}

// The Illinois bracket spares most of the 48 halvings' probabilities but not
// one of their doubles: each case against every midpoint asked, in one to
// four dimensions, one- and two-sided, with and without a cut, correlations
// from −0.4 to 0.95 and levels from 0.6 to 0.9999.
TEST(EquicoordinateQuantile, TheSameDoubleAsAskingEveryMidpoint) {
    struct Case {
        Vector correlation;
        std::size_t d;
        std::optional<LinearCut> cut;
    };
    const Case cases[] = {
        {{1}, 1, std::nullopt},
        {{1, 0.5, 0.5, 1}, 2, std::nullopt},
        {{1, 0.95, 0.95, 1}, 2, LinearCut{0.7, 0.4, 0, 0}},
        {{1, -0.4, -0.4, 1}, 2, LinearCut{1, 2, 0, 0}},
        {{1, 0.3, 0.5, 0.3, 1, -0.2, 0.5, -0.2, 1}, 3, std::nullopt},
        {{1, 0.9, 0.8, 0.9, 1, 0.9, 0.8, 0.9, 1}, 3, LinearCut{0.6, 0.5, 0, 0}},
        {{1, 0.8, 0.64, 0.512, 0.8, 1, 0.8, 0.64, 0.64, 0.8, 1, 0.8, 0.512, 0.64, 0.8, 1}, 4, std::nullopt},
        {{1, 0.6, 0.6, 0.6, 0.6, 1, 0.6, 0.6, 0.6, 0.6, 1, 0.6, 0.6, 0.6, 0.6, 1}, 4, LinearCut{0.5, 0.6, 0, 0}},
    };
    for (const Case& c : cases) {
        for (bool two_sided : {false, true}) {
            for (double p : {0.6, 0.9, 0.95, 0.975, 0.99, 0.9999}) {
                const auto below = [&](double x) {
                    const double low = two_sided ? -x : -INFINITY;
                    std::optional<LinearCut> cut = c.cut;
                    if (cut) {
                        cut->lower = low;
                        cut->upper = x;
                    }
                    return mvn_probability(Vector(c.d, low), Vector(c.d, x), c.correlation, cut) < p;
                };
                EXPECT_EQ(mvn_equicoordinate_quantile(c.correlation, c.d, two_sided, c.cut, p),
                          bisect(0.0, 12.0, 48, below))
                    << "d " << c.d << (c.cut ? " with a cut" : "") << (two_sided ? " two-sided" : " one-sided")
                    << " p " << p;
            }
        }
    }
}

// A search over effects asks for the critical values of correlations that
// move a little from call to call, each search starting from the last root
// on the thread: the same double as asking every midpoint, whether the last
// root is near (a step of 1e-9 to 1e-3 in the correlation), far (another
// correlation's), or of another problem (the other sidedness or level).
TEST(EquicoordinateQuantile, TheSameDoubleFromTheLastRoot) {
    const auto fresh_bisection = [](const Vector& correlation, std::size_t d, bool two_sided,
                                    std::optional<LinearCut> cut, double p) {
        return bisect(0.0, 12.0, 48, [&](double x) {
            const double low = two_sided ? -x : -INFINITY;
            if (cut) {
                cut->lower = low;
                cut->upper = x;
            }
            return mvn_probability(Vector(d, low), Vector(d, x), correlation, cut) < p;
        });
    };
    // The correlation of three statistics and a cut moved by ε off the
    // diagonal, as a change of effect moves the weights' correlation.
    const auto moved = [](double epsilon) {
        const double a = 0.9 - epsilon;
        const double b = 0.8 + epsilon / 2;
        return Vector{1, a, b, a, 1, a, b, a, 1};
    };
    const LinearCut cut{0.6, 0.5, 0, 0};
    for (const bool two_sided : {false, true}) {
        for (const double p : {0.95, 0.975}) {
            for (const double epsilon : {0.0, 1e-9, 2e-9, 1e-6, 1e-3, 0.05, 0.0501, 0.1}) {
                const Vector r = moved(epsilon);
                EXPECT_EQ(mvn_equicoordinate_quantile(r, 3, two_sided, cut, p),
                          fresh_bisection(r, 3, two_sided, cut, p))
                    << epsilon << (two_sided ? " two-sided" : " one-sided") << " p " << p;
            }
        }
    }
}

struct Quantile {
    Vector correlation;
    std::size_t d;
    bool two_sided;
    double p;
    double quantile;
};

const Quantile from_mvtnorm[] = {
#define EQUICOORDINATE_ROWS
#include "core/numeric/dist/tests/reference/multivariate_normal.inc"
#undef EQUICOORDINATE_ROWS
};

// Roots of mvtnorm's Miwa probabilities. In two dimensions the probability
// is a closed form, and in three the two-sided limits keep the integrand in
// the bulk: the roots agree to about 1e-10. Elsewhere they carry
// the error of the probability (see MultivariateNormal.AgreesWithMvtnorm)
// divided by its slope.
TEST(EquicoordinateQuantile, AgreesWithMvtnorm) {
    WorstError closed("mvn_equicoordinate_quantile, d = 2");
    WorstError bulk("mvn_equicoordinate_quantile, d = 3, two-sided");
    WorstError one_sided("mvn_equicoordinate_quantile, d = 3 and 4, one-sided");
    WorstError nested("mvn_equicoordinate_quantile, d = 4, two-sided");
    for (const auto& row : from_mvtnorm) {
        auto& error = row.d == 2 ? closed : !row.two_sided ? one_sided : row.d == 3 ? bulk : nested;
        error.absolute(mvn_equicoordinate_quantile(row.correlation, row.d, row.two_sided, std::nullopt, row.p),
                       row.quantile, at("d", static_cast<double>(row.d), "p", row.p, "rho", row.correlation[1]));
    }
    closed.expect_below(1e-12);
    bulk.expect_below(1e-9);
    one_sided.expect_below(2e-5);
    nested.expect_below(4e-5);
}

}  // namespace
}  // namespace sorvelt::dist
