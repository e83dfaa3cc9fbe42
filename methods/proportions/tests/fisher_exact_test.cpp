// Fisher's exact power: the published powers, a full enumeration in SciPy,
// the plain sum of every rejected mass to the last bit, the window around
// each total's mode and the walk down each tail against the whole support,
// and the rejected tables of one total under each rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/numeric/dist/binomial.hpp"
#include "methods/proportions/fisher_exact.hpp"

namespace sorvelt::proportions::fisher {
namespace {

struct Reference {
    double n_t, n_c, sides, p_t, p_c, alpha, power;
};

constexpr Reference references[] = {
#include "methods/proportions/tests/reference/fisher_exact_reference.inc"
};

Sides sides_of(double code) {
    return code == 0 ? Sides::lower : code == 1 ? Sides::upper : Sides::two_sided;
}

std::vector<std::uint64_t> rejected_counts(Tables& tables, std::uint64_t m, Sides sides,
                                           double alpha, bool whole) {
    std::vector<std::uint64_t> out;
    const auto rejected = tables.rejected_tables(m, sides, alpha, whole);
    for (std::uint64_t k = 0; k < rejected.size(); ++k)
        if (rejected[k]) out.push_back(tables.lo(m) + k);
    return out;
}

TEST(FisherExact, PublishedPowers) {
    // Bennett and Hsu's 10 a group, one-sided.
    EXPECT_NEAR(fisher_power(10, 10, true, 0.8, 0.2, 0.05), 0.80539, 5e-6);
    // PASS chapter 194: 0.65 against 0.6, two-sided, 50 and 650 a group.
    EXPECT_NEAR(fisher_power(50, 50, false, 0.65, 0.6, 0.05), 0.05398, 5e-6);
    EXPECT_NEAR(fisher_power(650, 650, false, 0.65, 0.6, 0.05), 0.43689, 5e-6);
    // One-sided, the tail follows the sign of the difference: swapping the
    // arms of an equal design mirrors the tables.
    EXPECT_NEAR(fisher_power(34, 34, true, 0.05, 0.3, 0.05),
                fisher_power(34, 34, true, 0.3, 0.05, 0.05), 1e-13);
}

TEST(FisherExact, AgreesWithAFullEnumerationInSciPy) {
    ASSERT_GE(std::size(references), 300u);
    double worst = 0;
    for (const Reference& r : references) {
        const double got = rejection_probability(static_cast<std::uint64_t>(r.n_t),
                                                 static_cast<std::uint64_t>(r.n_c),
                                                 sides_of(r.sides), r.p_t, r.p_c, r.alpha);
        EXPECT_NEAR(got, r.power, 1e-12) << r.n_t << " " << r.n_c << " " << r.sides << " " << r.p_t
                                         << " " << r.p_c << " " << r.alpha;
        worst = std::max(worst, std::fabs(got - r.power));
    }
    std::printf("[ accuracy ] Fisher's exact power: worst absolute error %.3g over %zu designs\n",
                worst, std::size(references));
}

TEST(FisherExact, ThePowerIsEveryRejectedMassAddedInOrderToTheLastBit) {
    // The plain sum: every total decided on its whole support, and every
    // rejected table's b_T(x)·b_C(m − x) added in ascending m and x, over the
    // counts each arm holds at 1e-25 of its likeliest count's probability.
    // Passing over the masses too small to move the sum must give the same
    // double.
    struct Design {
        std::uint64_t n_t, n_c;
        Sides sides;
        double p_t, p_c, alpha;
    };
    const Design designs[] = {
        {546, 546, Sides::two_sided, 0.54, 0.44, 0.05},
        {650, 650, Sides::two_sided, 0.65, 0.6, 0.05},
        {34, 34, Sides::upper, 0.3, 0.05, 0.05},
        {120, 300, Sides::lower, 0.2, 0.45, 0.01},
        {200, 90, Sides::two_sided, 0.02, 0.001, 0.1},
    };
    for (const Design& d : designs) {
        const auto masses = [](std::uint64_t n, double p) {
            std::vector<double> out;
            const dist::BinomMass mass(n, p);
            for (std::uint64_t k = 0; k <= n; ++k)
                out.push_back(mass.pmf(k));
            return out;
        };
        const std::vector<double> b_t = masses(d.n_t, d.p_t);
        const std::vector<double> b_c = masses(d.n_c, d.p_c);
        const double cut_t = *std::max_element(b_t.begin(), b_t.end()) * 1e-25;
        const double cut_c = *std::max_element(b_c.begin(), b_c.end()) * 1e-25;
        Tables tables(d.n_t, d.n_c);
        double plain = 0;
        for (std::uint64_t m = 0; m <= d.n_t + d.n_c; ++m) {
            const auto rejected = tables.rejected_tables(m, d.sides, d.alpha, true);
            for (std::uint64_t k = 0; k < rejected.size(); ++k) {
                const std::uint64_t x = tables.lo(m) + k;
                if (rejected[k] && b_t[x] >= cut_t && b_c[m - x] >= cut_c)
                    plain += b_t[x] * b_c[m - x];
            }
        }
        EXPECT_EQ(rejection_probability(d.n_t, d.n_c, d.sides, d.p_t, d.p_c, d.alpha), plain)
            << d.n_t << " " << d.n_c << " " << d.p_t << " " << d.p_c;
    }
}

TEST(FisherExact, TheWindowDecidesEveryTotalAsTheWholeSupportDoes) {
    struct Design {
        std::uint64_t n_t, n_c;
    };
    for (const Design d : {Design{40, 40}, Design{13, 90}, Design{300, 120}, Design{546, 546},
                           Design{1000, 999}, Design{1000, 1000}}) {
        Tables windowed(d.n_t, d.n_c);
        Tables whole(d.n_t, d.n_c);
        for (const Sides sides : {Sides::lower, Sides::upper, Sides::two_sided}) {
            for (const double alpha : {0.001, 0.05, 0.3}) {
                for (std::uint64_t m = 0; m <= d.n_t + d.n_c; m += 7) {
                    EXPECT_EQ(rejected_counts(windowed, m, sides, alpha, false),
                              rejected_counts(whole, m, sides, alpha, true))
                        << d.n_t << " " << d.n_c << " m " << m << " alpha " << alpha;
                }
            }
        }
    }
}

TEST(FisherExact, TheTailWalkDecidesEveryTotalAsTheWholeSupportDoes) {
    // Every total, in ascending order, so that upper and two-sided totals
    // are mostly decided by the step from the total before: the walk's start
    // moves out on the skewed laws of totals near 0 and N and of very
    // unequal arms, its two-sided mirror needs equal arms, at large levels
    // its tail reaches the mode, and at 0.5 with equal arms the upper tail
    // of an odd total is exactly the level.
    struct Design {
        std::uint64_t n_t, n_c;
    };
    for (const Design d : {Design{546, 546}, Design{61, 61}, Design{9, 700}, Design{800, 25}}) {
        Tables walked(d.n_t, d.n_c);
        Tables whole(d.n_t, d.n_c);
        for (const Sides sides : {Sides::lower, Sides::upper, Sides::two_sided}) {
            for (const double alpha : {2e-8, 0.01, 0.05, 0.5, 0.95}) {
                for (std::uint64_t m = 0; m <= d.n_t + d.n_c; ++m) {
                    ASSERT_EQ(rejected_counts(walked, m, sides, alpha, false),
                              rejected_counts(whole, m, sides, alpha, true))
                        << d.n_t << " " << d.n_c << " m " << m << " alpha " << alpha;
                }
            }
        }
    }
}

TEST(FisherExact, EqualArmsRejectMirrorTablesTogether) {
    // The two-sided bound of the size search rests on it: with equal arms a
    // total's tables x and m − x are equally probable, to the last bit, so
    // they are rejected together.
    for (const std::uint64_t n : {37u, 546u, 1000u}) {
        Tables tables(n, n);
        for (const double alpha : {0.01, 0.05}) {
            for (std::uint64_t m = 0; m <= 2 * n; m += 3) {
                const auto rejected = rejected_counts(tables, m, Sides::two_sided, alpha, false);
                std::vector<std::uint64_t> mirrored;
                for (auto x = rejected.rbegin(); x != rejected.rend(); ++x)
                    mirrored.push_back(m - *x);
                EXPECT_EQ(rejected, mirrored) << n << " m " << m << " alpha " << alpha;
            }
        }
    }
}

TEST(FisherExact, TheRejectedTablesOfOneTotal) {
    // Ten responders among 10 + 10: h(x) = C(10, x) C(10, 10 − x) / C(20, 10),
    // symmetric about 5. h(0) = h(10) = 5.4e-6, h(1) = h(9) = 5.4e-4,
    // h(2) = h(8) = 0.011, h(3) = h(7) = 0.078.
    Tables tables(10, 10);
    EXPECT_EQ(rejected_counts(tables, 10, Sides::upper, 0.05, false),
              (std::vector<std::uint64_t>{8, 9, 10}));
    EXPECT_EQ(rejected_counts(tables, 10, Sides::lower, 0.05, false),
              (std::vector<std::uint64_t>{0, 1, 2}));
    // Mirror tables are equally probable and fall in one group: at 0.05 the
    // pairs up to 2 and 8 (sum 0.0230), not the pair 3 and 7 (0.1789).
    EXPECT_EQ(rejected_counts(tables, 10, Sides::two_sided, 0.05, false),
              (std::vector<std::uint64_t>{0, 1, 2, 8, 9, 10}));
    // At 0.0115 the pair 2 and 8 (0.0230 with the pairs below) is refused
    // whole: neither table of it rejects alone.
    EXPECT_EQ(rejected_counts(tables, 10, Sides::two_sided, 0.0115, false),
              (std::vector<std::uint64_t>{0, 1, 9, 10}));
    // A total with one table never rejects; neither do the totals 0 and N.
    EXPECT_TRUE(rejected_counts(tables, 0, Sides::two_sided, 0.05, false).empty());
    EXPECT_TRUE(rejected_counts(tables, 20, Sides::upper, 0.05, false).empty());
    // Unequal arms: the support of a total runs from max(0, m − n_C) to
    // min(n_T, m).
    Tables unequal(3, 8);
    EXPECT_EQ(unequal.lo(9), 1u);
    EXPECT_EQ(unequal.hi(9), 3u);
    EXPECT_EQ(unequal.lo(2), 0u);
    EXPECT_EQ(unequal.hi(2), 2u);
}

TEST(FisherExact, PowersStayWithinZeroAndOne) {
    // No difference: the power is at most the level, at every size.
    for (const std::uint64_t n : {2u, 9u, 40u, 333u})
        EXPECT_LE(fisher_power(n, n, false, 0.3, 0.3, 0.05), 0.05) << n;
    // A certain response on treatment, none on control.
    EXPECT_NEAR(fisher_power(10, 10, false, 1.0, 0.0, 0.05), 1.0, 1e-15);
    EXPECT_LE(fisher_power(1000, 1000, false, 0.9, 0.1, 0.05), 1.0);
}

TEST(FisherExact, TheBoundHoldsForRatesOneUnitInTheLastPlaceApart) {
    // On these arms p̄ rounds to p_C or to p_T, and the logits' differences
    // to 0 or a unit in the last place: y or x, or both, have no weight in
    // the most powerful test's statistic, whose power is then the level.
    for (const double p_c : {0.05, 0.2, 0.3, 0.5}) {
        const double p_t = std::nextafter(p_c, 1.0);
        for (const Arms arms : {Arms{10, 10}, Arms{15, 10}, Arms{7, 3}}) {
            const bool equal = arms.treatment == arms.control;
            const double level = equal ? 0.025 : 0.05;
            const auto bound = rising_bound(arms, false, equal, p_t, p_c, 0.05);
            ASSERT_TRUE(bound);
            EXPECT_NEAR(*bound, level, 1e-12) << p_c << " " << arms.treatment;
            EXPECT_GE(*power_bound(arms, arms, false, equal, p_t, p_c, 0.05),
                      fisher_power(arms.treatment, arms.control, false, p_t, p_c, 0.05));
        }
    }
}

}  // namespace
}  // namespace sorvelt::proportions::fisher
