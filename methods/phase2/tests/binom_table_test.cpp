// The binomial rows and tables of the exact single-arm designs: the edge rows,
// a row where the recurrence would underflow, the capped running sums and a
// table grown in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/numeric/dist/binomial.hpp"
#include "methods/phase2/binom_table.hpp"

namespace sorvelt::phase2 {
namespace {

TEST(BinomRow, EdgeRowsAreExact) {
    for (const double p : {0.0, 0.3, 1.0})
        EXPECT_EQ(binom_row(0, p), std::vector<double>{1.0}) << p;
    EXPECT_EQ(binom_row(4, 0.0), (std::vector<double>{1, 0, 0, 0, 0}));
    EXPECT_EQ(binom_row(4, 1.0), (std::vector<double>{0, 0, 0, 0, 1}));
}

TEST(BinomRow, AgreesWithTheMassFunctionWhereTheRecurrenceRunsAndWhereItWouldUnderflow) {
    // 0.1^500 is far below 1e-280: every term comes from the mass function.
    for (const auto& [n, p] :
         {std::pair<std::uint64_t, double>{40, 0.25}, {500, 0.9}, {500, 0.02}}) {
        const std::vector<double> row = binom_row(n, p);
        ASSERT_EQ(row.size(), n + 1);
        EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0.0), 1.0, 1e-12) << n << " " << p;
        for (std::uint64_t k = 0; k <= n; k += 7)
            EXPECT_NEAR(row[k], dist::binom_pmf(k, n, p), 1e-13) << n << " " << p << " " << k;
    }
}

TEST(BinomTable, RunningSumsNeverExceedOneAndGrowingKeepsTheRowsRead) {
    BinomTable table(3, 0.7);
    EXPECT_EQ(table.rows(), 4u);
    const std::vector<double> row3(table.pmf(3).begin(), table.pmf(3).end());
    table.ensure(500);
    table.ensure(200);
    EXPECT_EQ(table.rows(), 501u);
    EXPECT_EQ(std::vector<double>(table.pmf(3).begin(), table.pmf(3).end()), row3);
    for (std::uint64_t m = 0; m <= 500; ++m) {
        for (const double c : table.cdf(m))
            ASSERT_LE(c, 1.0) << m;
        EXPECT_NEAR(table.cdf(m)[m], 1.0, 1e-12) << m;
    }
    EXPECT_EQ(table.cdf_at(10, -1), 0.0);
    EXPECT_EQ(table.cdf_at(10, 10), 1.0);
    EXPECT_EQ(table.cdf_at(10, 3), table.cdf(10)[3]);
    EXPECT_EQ(table.pmf_at(10, 11), 0.0);
    EXPECT_NEAR(table.cdf_at(20, 12), dist::binom_cdf(12, 20, 0.7), 1e-14);
}

// The row from the mode as first written: the whole row walked out from 1 at
// the mode until a term is 0, then divided by its sum over every count.
std::vector<double> whole_row_from_mode(std::uint64_t n, double p) {
    std::vector<double> f(n + 1, 0.0);
    const auto mode = std::min<std::uint64_t>(
        n, static_cast<std::uint64_t>(std::floor(static_cast<double>(n + 1) * p)));
    const double odds = p / (1 - p);
    const double dn = static_cast<double>(n);
    f[mode] = 1;
    for (std::uint64_t x = mode; x < n && f[x] > 0; ++x)
        f[x + 1] = f[x] * (dn - static_cast<double>(x)) / static_cast<double>(x + 1) * odds;
    for (std::uint64_t x = mode; x > 0 && f[x] > 0; --x)
        f[x - 1] = f[x] * static_cast<double>(x) / (dn - static_cast<double>(x) + 1) / odds;
    double total = 0;
    for (const double mass : f)
        total += mass;
    for (double& mass : f)
        mass /= total;
    return f;
}

// Each count's mass as the row from the mode gives it, 0 outside its terms.
std::vector<double> spread_out(const RowFromMode& row, std::uint64_t n) {
    std::vector<double> spread(n + 1, 0.0);
    std::copy(row.terms().begin(), row.terms().end(),
              spread.begin() + static_cast<std::ptrdiff_t>(row.first()));
    return spread;
}

TEST(BinomRowFromMode, TheTermsThatMatterAreTheWholeRowsBitForBit) {
    // Middle and extreme rates, the smallest rows, the largest the selection
    // designs sum, and a rate whose terms run past the room first made for
    // them (a mode of 2 among 20,000: the terms fall like a Poisson law's).
    // The walk stops where the whole row's terms fall under 2^-1000 of the
    // mode's: every term it keeps is the whole row's, and those it leaves at
    // 0 are each under 1e-301 and together under 1e-298.
    struct Case {
        std::uint64_t n;
        double p;
    };
    const std::vector<Case> cases = {{0, 0.3},      {1, 0.3},        {2, 0.5},      {7, 0.1},
                                     {100, 0.35},   {5000, 0.5},     {17800, 0.51}, {20000, 0.05},
                                     {20000, 1e-4}, {20000, 0.9999}, {20000, 0.5},  {110, 0.001}};
    // One object builds every row in turn, large and small, as a search does.
    RowFromMode reused;
    for (const Case& c : cases) {
        const std::vector<double> whole = whole_row_from_mode(c.n, c.p);
        RowFromMode fresh;
        binom_terms_from_mode(c.n, c.p, fresh);
        binom_terms_from_mode(c.n, c.p, reused);
        ASSERT_LE(fresh.first() + fresh.terms().size(), c.n + 1) << c.n << " " << c.p;
        const std::vector<double> kept = spread_out(fresh, c.n);
        EXPECT_EQ(spread_out(reused, c.n), kept) << c.n << " " << c.p;
        EXPECT_EQ(binom_row_from_mode(c.n, c.p), kept) << c.n << " " << c.p;
        double left_out = 0;
        for (std::uint64_t x = 0; x <= c.n; ++x) {
            if (x >= fresh.first() && x < fresh.first() + fresh.terms().size()) {
                ASSERT_EQ(kept[x], whole[x]) << c.n << " " << c.p << " " << x;
            } else {
                ASSERT_LT(whole[x], 1e-301) << c.n << " " << c.p << " " << x;
                left_out += whole[x];
            }
        }
        EXPECT_LT(left_out, 1e-298) << c.n << " " << c.p;
    }
    // Rows out to the subnormal doubles are where the walk stops short.
    RowFromMode row;
    binom_terms_from_mode(20000, 0.5, row);
    EXPECT_GT(row.first(), 0u);
    EXPECT_GE(row.terms().front(), 0x1p-1022);
    // Two rates at once give each its own row.
    RowFromMode a;
    RowFromMode b;
    binom_terms_from_mode(17800, {0.5, 0.51}, {&a, &b});
    for (const auto& [row, p] : {std::pair{&a, 0.5}, std::pair{&b, 0.51}}) {
        RowFromMode alone;
        binom_terms_from_mode(17800, p, alone);
        EXPECT_EQ(row->first(), alone.first());
        EXPECT_TRUE(std::ranges::equal(row->terms(), alone.terms())) << p;
    }
}

}  // namespace
}  // namespace sorvelt::phase2
