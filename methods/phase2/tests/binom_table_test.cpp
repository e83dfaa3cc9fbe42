// The binomial rows and tables of the exact single-arm designs: the edge rows,
// a row where the recurrence would underflow, the capped running sums and a
// table grown in place.

#include <gtest/gtest.h>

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
    for (const auto& [n, p] : {std::pair<std::uint64_t, double>{40, 0.25}, {500, 0.9}, {500, 0.02}}) {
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

}  // namespace
}  // namespace sorvelt::phase2
