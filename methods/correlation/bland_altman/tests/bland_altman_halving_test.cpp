// The halving behind Shieh's constant and the tolerance factor decides most
// of its midpoints without an integral, and the integrals leave out the nodes
// too small to move their sums: neither may change a digit. Every constant of
// the reference table (3 to 2000 subjects, four central proportions, three
// levels) is the very double the halving that evaluates every midpoint
// gives, found again from a thread's memory; the rule with its bound, and
// with the chi-square laws of its nodes computed together, gives the same
// double as the full rule.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/numeric/dist/chi_squared.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/correlation/bland_altman/settled_halving.hpp"

namespace sorvelt::correlation {
namespace {

struct ConstantRow {
    double n, central, alpha, constant, factor;
};
struct PowerRow {
    double mean, sd, delta, n, central, alpha, exact, classic;
};
struct HalfWidthRow {
    double sd, n, central, alpha, assurance, expected, assured;
};
struct SizeRow {
    bool exact;
    double mean, sd, delta, central, alpha, power;
    int n;
};
struct PrecisionRow {
    double sd, central, alpha, assurance, half_width;
    int n;
};
#include "methods/correlation/bland_altman/tests/reference/bland_altman_reference.inc"

std::string where(const ConstantRow& row) {
    return "n " + std::to_string(row.n) + " P* " + std::to_string(row.central) + " alpha " +
           std::to_string(row.alpha);
}

TEST(BlandAltmanHalving, SettledConstantsAreTheDoublesOfTheFullHalving) {
    for (const ConstantRow& row : constant_rows) {
        const auto shieh = bland_altman::shieh_constant(row.n, row.central, row.alpha);
        const auto shieh_full =
            bland_altman::detail::shieh_constant_by_halving(row.n, row.central, row.alpha);
        ASSERT_TRUE(shieh && shieh_full) << where(row);
        EXPECT_EQ(*shieh, *shieh_full) << where(row);
        EXPECT_EQ(*bland_altman::shieh_constant(row.n, row.central, row.alpha), *shieh)
            << where(row);

        const auto factor = bland_altman::tolerance_factor(row.n, row.central, row.alpha);
        const auto factor_full =
            bland_altman::detail::tolerance_factor_by_halving(row.n, row.central, row.alpha);
        ASSERT_TRUE(factor && factor_full) << where(row);
        EXPECT_EQ(*factor, *factor_full) << where(row);
        EXPECT_EQ(*bland_altman::tolerance_factor(row.n, row.central, row.alpha), *factor)
            << where(row);
    }
}

TEST(BlandAltmanHalving, FractionalSizesOfASearchSettleToTheSameDoubles) {
    // Sizes a search tries between whole numbers, and in turn, so that each
    // seed comes from the size before.
    for (const double n : {218.99659570588457, 218.99655486669141, 605.61887520603409, 89.1957,
                           34.5, 3.25}) {
        for (const double alpha : {0.05, 0.1}) {
            EXPECT_EQ(*bland_altman::tolerance_factor(n, 0.95, alpha),
                      *bland_altman::detail::tolerance_factor_by_halving(n, 0.95, alpha))
                << n << " " << alpha;
            EXPECT_EQ(*bland_altman::shieh_constant(n, 0.95, alpha),
                      *bland_altman::detail::shieh_constant_by_halving(n, 0.95, alpha))
                << n << " " << alpha;
        }
    }
}

TEST(BlandAltmanHalving, ARefusalPastTheCapIsTheFullHalvingsToo) {
    const auto factor = bland_altman::tolerance_factor(3, 0.95, 1e-6);
    const auto factor_full = bland_altman::detail::tolerance_factor_by_halving(3, 0.95, 1e-6);
    ASSERT_FALSE(factor.has_value());
    ASSERT_FALSE(factor_full.has_value());
    EXPECT_EQ(factor.error().text(), factor_full.error().text());
    const auto constant = bland_altman::shieh_constant(3, 0.95, 1e-13);
    const auto constant_full = bland_altman::detail::shieh_constant_by_halving(3, 0.95, 1e-13);
    ASSERT_FALSE(constant.has_value());
    ASSERT_FALSE(constant_full.has_value());
    EXPECT_EQ(constant.error().text(), constant_full.error().text());
}

TEST(BlandAltmanHalving, TheRuleWithItsBoundGivesTheFullRulesDouble) {
    const auto phi = [](double t) {
        return std::exp(-t * t / 2) * (0.5 * std::numbers::inv_sqrtpi * std::numbers::sqrt2);
    };
    for (const double n : {3.0, 30.0, 606.0, 5000.0}) {
        for (const double k : {1.5, 2.1, 4.0}) {
            const double nu = n - 1;
            const double z = 1.959963984540054;
            const auto covered = [&](double t) {
                const double reach = z + t / std::sqrt(n);
                return phi(t) * (1 - dist::chi2_cdf(nu * reach * reach / (k * k), nu));
            };
            EXPECT_EQ(bland_altman::integrate(12.0, covered, phi),
                      bland_altman::integrate(12.0, covered))
                << n << " " << k;
            const auto reached = [&](double t) {
                const double reach = z + t / std::sqrt(n);
                return nu * reach * reach / (k * k);
            };
            EXPECT_EQ(bland_altman::integrate_law(bland_altman::factor_at_nodes(12.0, phi), nu, true, reached),
                      bland_altman::integrate(12.0, covered))
                << n << " " << k;
            const double upper = z * std::sqrt(n);
            const auto within = [&](double t) {
                const double gap = upper - t;
                return phi(t) * dist::chi2_cdf(nu * gap * gap / (k * k * n), nu);
            };
            EXPECT_EQ(bland_altman::integrate(upper, within, phi),
                      bland_altman::integrate(upper, within))
                << n << " " << k;
            const auto gapped = [&](double t) {
                const double gap = upper - t;
                return nu * gap * gap / (k * k * n);
            };
            EXPECT_EQ(bland_altman::integrate_law(bland_altman::factor_at_nodes(upper, phi), nu, false, gapped),
                      bland_altman::integrate(upper, within))
                << n << " " << k;
        }
    }
}

TEST(BlandAltmanHalving, AnUnsettledSearchHalvesEveryMidpoint) {
    // Steps that leave the range or find no slope settle nothing.
    const auto gap = [](double x) { return x - 2; };
    const auto flat = [](double) { return 0.0; };
    const bland_altman::detail::Settled none = bland_altman::detail::settle(gap, flat, 1e-15, 2.5, 0, 10);
    EXPECT_FALSE(none.settles(0.1));
    EXPECT_FALSE(none.settles(9.9));
    const auto unit = [](double) { return 1.0; };
    const bland_altman::detail::Settled outside =
        bland_altman::detail::settle(gap, unit, 1e-15, 12, 0, 10);
    EXPECT_FALSE(outside.settles(0.1));
    // A straight line settles both sides within a few doubles of its root.
    const bland_altman::detail::Settled line =
        bland_altman::detail::settle(gap, unit, 1e-15, 2.5, 0, 10);
    EXPECT_TRUE(line.settled_below(2 - 1e-12));
    EXPECT_TRUE(line.settles(2 + 1e-12));
    EXPECT_FALSE(line.settled_below(2 + 1e-12));
    EXPECT_FALSE(line.settles(2));
}

}  // namespace
}  // namespace sorvelt::correlation
