#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/studentised_range.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "core/numeric/tables/range_nodes.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

// The tabulated critical values q(0.95; 3, 10) = 3.877 and q(0.95; 4, 20) =
// 3.958.
TEST(StudentisedRange, TabulatedCriticalValues) {
    EXPECT_NEAR(StudentisedRange(3, 10).quantile(0.95), 3.8768, 5e-5);
    EXPECT_NEAR(StudentisedRange(4, 20).quantile(0.95), 3.9583, 5e-5);
}

// The range of two normals is √2 times the absolute value of one: the
// quantile is a t quantile, returned without a search.
TEST(StudentisedRange, TwoGroupsAreAT) {
    for (double df : {1.0, 4.5, 30.0}) {
        const StudentisedRange law(2, df);
        for (double p : {0.5, 0.9, 0.95, 0.999}) {
            EXPECT_EQ(law.quantile(p), std::numbers::sqrt2 * t_upper_quantile((1 - p) / 2, df)) << df << " " << p;
        }
    }
}

// From the tail itself: two groups keep every digit of a level far below the
// rounding of 1 − tail, which moves 5e-16 to 5.55e-16; more groups take the
// law at 1 − tail, the quantile's own double.
TEST(StudentisedRange, UpperQuantileTakesTheTailItself) {
    for (double df : {4.5, 1440.0}) {
        for (double tail : {0.05, 1e-9, 1e-14, 5e-16}) {
            EXPECT_EQ(StudentisedRange(2, df).upper_quantile(tail),
                      std::numbers::sqrt2 * t_upper_quantile(tail / 2, df))
                << df << " " << tail;
        }
        EXPECT_EQ(StudentisedRange(4, df).upper_quantile(1e-3), StudentisedRange(4, df).quantile(1 - 1e-3));
    }
    EXPECT_GT(StudentisedRange(2, 1440).upper_quantile(5e-16), StudentisedRange(2, 1440).quantile(1 - 5e-16));
}

TEST(StudentisedRange, ChiWeightsSumToOne) {
    for (double df : {1.0, 7.0, 45.0, 46.0, 1e4}) {
        const StudentisedRange law(3, df);
        EXPECT_NEAR(std::accumulate(law.chi_weights.begin(), law.chi_weights.end(), 0.0), 1.0, 1e-15) << df;
        EXPECT_EQ(law.chi_lo, df <= 45.125 ? 0.0 : 1 - 9.5 / std::sqrt(2 * df)) << df;
    }
}

TEST(StudentisedRange, RangeLawLimits) {
    const StudentisedRange law(5, 12);
    EXPECT_EQ(law.range_cdf(0), 0.0);
    EXPECT_EQ(law.range_cdf(-1), 0.0);
    // The normal rule stops at ±8 and carries its own error.
    EXPECT_NEAR(law.range_cdf(12), 1.0, 5e-15);
    EXPECT_EQ(law.cdf(0), 0.0);
    // Two groups: P(|Z1 − Z2| ≤ w) = 2Φ(w/√2) − 1.
    const StudentisedRange pair(2, 12);
    for (double w : {0.3, 1.0, 2.5, 5.0}) {
        EXPECT_NEAR(pair.range_cdf(w), std::erf(w / 2), 1e-14) << w;
    }
}

// The distribution function leaves out the nodes and chi weights whose whole
// term is under negligible_weight, raises by exp((k − 1)·ln u) and evaluates
// the range law once for coinciding arguments (chi nodes that coincide,
// arguments beyond its plateau). Against the sum over all 64 × 128 nodes,
// each raised by pow, it may differ only by the rounding of those powers,
// at most (2 + 2/e)·ε relative to k·a_i per term that is not 0, and by the
// terms left out.
TEST(StudentisedRange, ShortcutsStayWithinRoundingOfTheFullSum) {
    const auto& table = range_nodes();
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    for (std::uint32_t groups : {2u, 3u, 20u, 4000000000u}) {
        for (double df : {2.0, 30.0, 1e300}) {
            const StudentisedRange law(groups, df);
            const double k = groups;
            struct Full {
                double value;
                double rounding;
            };
            const auto full_range_cdf = [&](double w) {
                if (w <= 0) return Full{0.0, 0.0};
                double sum = 0;
                double rounding = 0;
                for (std::size_t i = 0; i < 128; ++i) {
                    const double inside =
                        std::clamp(norm_cdf(table.nodes[i]) - norm_cdf(table.nodes[i] - w), 0.0, 1.0);
                    const double term = table.weights[i] * std::pow(inside, k - 1);
                    sum += term;
                    if (term > 0) rounding += (2 + 2 / std::numbers::e) * epsilon * k * table.weights[i];
                }
                return Full{std::clamp(k * sum, 0.0, 1.0), rounding};
            };
            for (double q : {1e-300, 0.5, 3.0, 47.0, 60.0, 1e300}) {
                double sum = 0;
                double bound = 256 * StudentisedRange::negligible_weight + 4 * epsilon;
                for (std::size_t i = 0; i < 64; ++i) {
                    const Full full = full_range_cdf(q * law.chi_nodes[i]);
                    sum += law.chi_weights[i] * full.value;
                    bound += law.chi_weights[i] * full.rounding;
                }
                EXPECT_NEAR(law.cdf(q), std::clamp(sum, 0.0, 1.0), bound) << groups << " " << df << " " << q;
            }
        }
    }
}

// The density and its slope that the quantile's Halley steps use are the
// derivatives of the distribution function: against central differences.
TEST(StudentisedRange, DensityIsTheSlopeOfTheDistributionFunction) {
    for (std::uint32_t groups : {3u, 8u, 20u}) {
        for (double df : {3.0, 24.0, 1e6}) {
            const StudentisedRange law(groups, df);
            for (double q : {1.5, 3.5, 6.0}) {
                const double h = 1e-5;
                const double difference = (law.cdf(q + h) - law.cdf(q - h)) / (2 * h);
                const auto at = law.law(q, true);
                EXPECT_NEAR(at.density, difference, 1e-8) << groups << " " << df << " " << q;
                const double bend = (law.law(q + h, true).density - law.law(q - h, true).density) / (2 * h);
                EXPECT_NEAR(at.density_slope, bend, 1e-7) << groups << " " << df << " " << q;
            }
        }
    }
}

TEST(StudentisedRange, CoverageAndNarrowness) {
    const StudentisedRange law(4, 15);
    for (double w : {2.0, 3.8, 5.0}) {
        EXPECT_EQ(law.coverage_and_narrowness(w, law.chi_hi), law.cdf(w));
        EXPECT_EQ(law.coverage_and_narrowness(w, law.chi_hi + 1), law.cdf(w));
        EXPECT_EQ(law.coverage_and_narrowness(w, law.chi_lo), 0.0);
        EXPECT_EQ(law.coverage_and_narrowness(0, 1.2), 0.0);
        // Just below the upper end the fresh rule meets the stored one.
        EXPECT_NEAR(law.coverage_and_narrowness(w, law.chi_hi * (1 - 1e-13)), law.cdf(w), 1e-12) << w;
        // Increasing in the bound.
        double previous = 0;
        for (double b : {0.7, 0.9, 1.0, 1.1, 1.4}) {
            const double value = law.coverage_and_narrowness(w, b);
            EXPECT_GE(value, previous) << w << " " << b;
            previous = value;
        }
    }
}

struct Point {
    double q;
    std::uint32_t groups;
    double df;
    double probability;
};

// Nested adaptive quadrature (SciPy, about 1e-13).
const Point precise[] = {
#define TUKEY_PRECISE_ROWS
#include "core/numeric/dist/tests/reference/range_and_many_to_one.inc"
#undef TUKEY_PRECISE_ROWS
};

// The 64 chi nodes span [0, 1 + 9.5/√(2·df)] for small df; a large range
// (q beyond about 15 with df ≤ 3) makes range_cdf(q·s) climb from 0 to 1
// within the first few nodes near s = 0, which the rule resolves only to
// about 1e-6 (and the 0.99 quantile of 20 groups with 2 df to 5e-4
// relative). From df = 5 up the law is good to about 1e-13 up to q = 20.
TEST(StudentisedRange, DistributionFunctionAgreesWithNestedQuadrature) {
    WorstError bulk("studentised range cdf against nested quadrature, df >= 5 or q <= 9");
    WorstError far("studentised range cdf against nested quadrature, df <= 3 and q = 20 and 40");
    for (const auto& point : precise) {
        auto& error = point.df >= 5 || point.q <= 9 ? bulk : far;
        error.absolute(StudentisedRange(point.groups, point.df).cdf(point.q), point.probability,
                       at("q", point.q, "k", point.groups, "df", point.df));
    }
    bulk.expect_below(2e-10);
    far.expect_below(3e-6);
}

struct Quantile {
    double p;
    std::uint32_t groups;
    double df;
    double quantile;
};

// Brent roots of the nested quadrature.
const Quantile precise_quantiles[] = {
#define TUKEY_QUANTILE_ROWS
#include "core/numeric/dist/tests/reference/range_and_many_to_one.inc"
#undef TUKEY_QUANTILE_ROWS
};

TEST(StudentisedRange, QuantileAgreesWithNestedQuadrature) {
    WorstError moderate("studentised range quantile against nested quadrature, df >= 5");
    WorstError small("studentised range quantile against nested quadrature, df = 2 and 3");
    for (const auto& row : precise_quantiles) {
        auto& error = row.df >= 5 ? moderate : small;
        error.relative(StudentisedRange(row.groups, row.df).quantile(row.p), row.quantile,
                       at("p", row.p, "k", row.groups, "df", row.df));
    }
    moderate.expect_below(1e-10);
    small.expect_below(1e-3);
}

struct RQuantile {
    double p;
    std::uint32_t groups;
    double df;
    double qtukey;
    double root;
};

const Point from_ptukey[] = {
#define PTUKEY_ROWS
#include "core/numeric/dist/tests/reference/studentised_range.inc"
#undef PTUKEY_ROWS
};

const RQuantile from_qtukey[] = {
#define QTUKEY_ROWS
#include "core/numeric/dist/tests/reference/studentised_range.inc"
#undef QTUKEY_ROWS
};

// R's ptukey is good to about 1e-7 from df = 5 up; at df = 2 it is off by
// 1e-4 even for two groups, where the law is exactly 2·t_cdf(q/√2, 2) − 1,
// so those rows are compared with that identity instead. qtukey stops at 4
// decimals and strays further below df = 10 (4e-4 at k = 20, df = 5, where
// this law meets the nested quadrature to 5e-11).
TEST(StudentisedRange, AgreesWithR) {
    WorstError cdf("studentised range cdf against R ptukey, df >= 5");
    WorstError r_at_two("R ptukey against the exact two-group law, df = 2");
    for (const auto& point : from_ptukey) {
        const auto where = at("q", point.q, "k", point.groups, "df", point.df);
        if (point.df >= 5) {
            cdf.absolute(StudentisedRange(point.groups, point.df).cdf(point.q), point.probability, where);
        } else if (point.groups == 2) {
            const double exact = 2 * t_cdf(point.q / std::numbers::sqrt2, point.df) - 1;
            r_at_two.absolute(point.probability, exact, where);
            EXPECT_NEAR(StudentisedRange(2, point.df).cdf(point.q), exact, 1e-14) << where;
        }
    }
    cdf.expect_below(1e-7);
    EXPECT_GT(r_at_two.worst(), 1e-5);
    WorstError against_qtukey("studentised range quantile against R qtukey, df >= 10");
    WorstError against_root("studentised range quantile against the root of R ptukey, df >= 10");
    for (const auto& row : from_qtukey) {
        if (row.df < 10) continue;
        const double q = StudentisedRange(row.groups, row.df).quantile(row.p);
        const auto where = at("p", row.p, "k", row.groups, "df", row.df);
        against_qtukey.absolute(q, row.qtukey, where);
        against_root.relative(q, row.root, where);
    }
    against_qtukey.expect_below(1e-4);
    against_root.expect_below(2e-7);
}

// The search stops after a Halley step under 1e-5·x without evaluating the
// law there, and starts from a coarse copy of the law that is poor for few
// degrees of freedom: its quantile must still be the root of the law, found
// here by bisection to the last bits.
TEST(StudentisedRange, QuantileIsTheRootOfTheLaw) {
    struct Case {
        std::uint32_t groups;
        double df;
        double p;
    };
    for (const Case& c : {Case{3, 2, 0.95}, Case{20, 2, 0.95}, Case{10, 3, 0.99}, Case{4, 20, 0.95},
                          Case{8, 65.5673, 0.95}, Case{20, 5, 0.5}, Case{6, 1e5, 0.99}}) {
        const StudentisedRange law(c.groups, c.df);
        double lo = 0.5;
        double hi = 60;
        while (hi - lo > 1e-15 * hi) {
            const double mid = (lo + hi) / 2;
            (law.cdf(mid) < c.p ? lo : hi) = mid;
        }
        EXPECT_NEAR(law.quantile(c.p), (lo + hi) / 2, 1e-13 * hi) << c.groups << " " << c.df << " " << c.p;
    }
}

TEST(StudentisedRange, QuantileInvertsTheDistributionFunction) {
    for (std::uint32_t k : {3u, 6u, 20u}) {
        for (double df : {3.0, 24.0, 500.0}) {
            const StudentisedRange law(k, df);
            for (double p : {0.5, 0.95, 0.99}) EXPECT_NEAR(law.cdf(law.quantile(p)), p, 1e-12) << k << " " << df << " " << p;
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
