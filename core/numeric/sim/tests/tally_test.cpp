#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/sim/tally.hpp"

namespace sorvelt::sim {
namespace {

Tally filled(const std::vector<std::uint64_t>& values) {
    Tally t(1, {0});
    for (const std::uint64_t v : values)
        t.add(std::vector<std::uint64_t>{v});
    return t;
}

TEST(Tally, QuantilesOfFourValues) {
    const Tally t = filled({4, 2, 1, 3});
    struct Case {
        double p;
        std::uint64_t q;
    };
    // k = ceil(4p − 1e-9), raised to 1, at most 4: the slack of 1e-9 keeps a
    // product that lands a hair above a whole rank on that rank.
    for (const Case c :
         {Case{0.5, 2}, Case{0.75, 3}, Case{0, 1}, Case{1, 4}, Case{0.25, 1}, Case{0.2500000001, 1},
          Case{0.2500001, 2}, Case{-3, 1}, Case{7, 4}, Case{NAN, 1}})
        EXPECT_EQ(t.quantile(0, c.p), c.q) << c.p;
}

TEST(Tally, AConstantCounterHasNoSpread) {
    const Tally t = filled({3, 3, 3, 3, 3});
    EXPECT_EQ(t.mean(0), 3);
    EXPECT_EQ(t.mc_se(0), 0);
    for (const double p : {0.0, 0.1, 0.5, 0.9, 1.0})
        EXPECT_EQ(t.quantile(0, p), 3u);
    EXPECT_EQ(t.quantile_mc_se(0, 0.5), 0.0);
}

TEST(Tally, NothingAddedGivesNotANumberAndNoQuantiles) {
    const Tally t(2, {0, 1});
    EXPECT_EQ(t.replicates(), 0u);
    EXPECT_TRUE(std::isnan(t.mc_se(0)));
    EXPECT_EQ(t.quantile(0, 0.5), std::nullopt);
    EXPECT_EQ(t.quantile_mc_se(1, 0.5), std::nullopt);
}

TEST(Tally, OnlyKeptCountersAnswerQuantiles) {
    Tally t(3, {1});
    for (std::uint64_t v = 0; v < 10; ++v)
        t.add(std::vector<std::uint64_t>{v, 2 * v, 3 * v});
    EXPECT_EQ(t.quantile(0, 0.5), std::nullopt);
    EXPECT_EQ(t.quantile(1, 0.5), 8u);
    EXPECT_EQ(t.quantile(2, 0.5), std::nullopt);
    EXPECT_EQ(t.quantile(3, 0.5), std::nullopt);
    EXPECT_EQ(t.quantile_mc_se(3, 0.5), std::nullopt);
    EXPECT_EQ(t.mean(2), 13.5);
}

TEST(Tally, StandardErrorsAgreeWithTheTextbookFormula) {
    // Values 1..10: population variance 8.25, so the error is sqrt(8.25/10).
    Tally t(1, {0});
    for (std::uint64_t v = 1; v <= 10; ++v)
        t.add(std::vector<std::uint64_t>{v});
    EXPECT_DOUBLE_EQ(t.mc_se(0), std::sqrt(8.25 / 10));
    // p = 0.5, s = sqrt(0.025): quantiles at 0.342 (k = 4) and 0.658 (k = 7).
    EXPECT_EQ(t.quantile_mc_se(0, 0.5), 1.5);
}

TEST(Tally, HugeValuesStayExactOrFallBackToDoubles) {
    // Two values near 2^63 differ by 2: their squares need all 128 bits and
    // the exact path still sees the spread of 1 around the mean.
    const std::uint64_t big = 1ull << 62;
    Tally exact(1, {});
    exact.add(std::vector<std::uint64_t>{big - 1});
    exact.add(std::vector<std::uint64_t>{big + 1});
    EXPECT_DOUBLE_EQ(exact.mc_se(0), std::sqrt(1.0 / 2));

    // Once the square of the sum needs more than 128 bits the double formula
    // answers: values 2^63 and 2^63 + 2^40 are half 2^40 from their mean.
    Tally wide(1, {});
    wide.add(std::vector<std::uint64_t>{1ull << 63});
    wide.add(std::vector<std::uint64_t>{(1ull << 63) + (1ull << 40)});
    EXPECT_DOUBLE_EQ(wide.mc_se(0), std::ldexp(std::sqrt(2.0), 38));
    EXPECT_EQ(wide.mean(0), 0x1p63 + 0x1p39);
}

TEST(Tally, ShortRecordsAddTheirLeadingCountersAndMisuseIsAProgrammingError) {
    Tally t(3, {});
    t.add(std::vector<std::uint64_t>{5});
    EXPECT_EQ(t.replicates(), 1u);
    EXPECT_EQ(t.mean(0), 5);
    EXPECT_EQ(t.mean(1), 0);
    EXPECT_THROW(t.add(std::vector<std::uint64_t>{1, 2, 3, 4}), ProgrammingError);
    EXPECT_THROW((void)t.mc_se(3), ProgrammingError);
    EXPECT_THROW(Tally(2, {2}), ProgrammingError);
}

}  // namespace
}  // namespace sorvelt::sim
