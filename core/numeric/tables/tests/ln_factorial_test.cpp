/*
 * Checks ln_factorial against three references: exact equality with ln_gamma at n + 1, closeness
 * to known logarithms, and Boost's long double lgamma. A last test calls it from eight threads at
 * once and compares their answers on the main thread.
 */
#include <gtest/gtest.h>

#include <boost/math/special_functions/factorials.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <thread>
#include <vector>

#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::dist {
namespace {

TEST(LnFactorial, SmallValuesAndTheEndOfTheTable) {
    EXPECT_EQ(ln_factorial(0), ln_gamma(1));
    EXPECT_NEAR(ln_factorial(0), 0.0, 1e-15);
    EXPECT_NEAR(ln_factorial(1), 0.0, 1e-15);
    EXPECT_NEAR(ln_factorial(10), std::log(3628800.0), 1e-14);
    EXPECT_EQ(ln_factorial(65536), ln_gamma(65537));
    EXPECT_EQ(ln_factorial(65537), ln_gamma(65538));
    // ln(65537!) is about 661300, where neighbouring doubles lie about 1.2e-10 apart, so the
    // difference of two such values can't be held to the tighter tolerances above.
    EXPECT_NEAR(ln_factorial(65537) - ln_factorial(65536), std::log(65537.0), 1e-9);
}

// Built a block at a time, read in any order: every entry, the blocks' first
// and last included, is ln_gamma of the next integer, bit for bit.
TEST(LnFactorial, EveryEntryInEveryBlockIsLnGammaOfTheNextInteger) {
    for (std::uint64_t n : {65536u, 1023u, 512u, 511u, 0u}) EXPECT_EQ(ln_factorial(n), ln_gamma(n + 1.0)) << n;
    for (std::uint64_t n = 0; n <= ln_factorial_table_last; ++n) {
        ASSERT_EQ(ln_factorial(n), ln_gamma(static_cast<double>(n) + 1.0)) << n;
    }
}

TEST(LnFactorial, AgreesWithBoost) {
    double worst = 0;
    // Starts at 2 because ln 0! and ln 1! are 0 and the relative error divides by the reference.
    for (std::uint64_t n = 2; n <= 65536; n += 97) {
        const long double want = boost::math::lgamma(static_cast<long double>(n) + 1);
        worst = std::max(worst, static_cast<double>(std::fabs(ln_factorial(n) - want) / want));
    }
    std::printf("[ accuracy ] ln_factorial: worst relative error %.3g\n", worst);
    EXPECT_LT(worst, 1e-15);
}

TEST(LnFactorial, ConcurrentFirstUseSeesOneTable) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own element and the vector never
    // reallocates under them.
    std::vector<double> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = ln_factorial(1000 + i); });
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(seen[i], ln_gamma(1001.0 + i));
}

}  // namespace
}  // namespace sorvelt::dist
