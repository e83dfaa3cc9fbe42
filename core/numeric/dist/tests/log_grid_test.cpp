#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/numeric/dist/log_grid.hpp"
#include "core/numeric/sim/rng.hpp"

namespace sorvelt::dist {
namespace {

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// The count of entries whose ln x differs from std::log's in any bit.
std::size_t differences(const std::vector<double>& arguments, void (*take)(std::span<double>)) {
    std::vector<double> values = arguments;
    take(values);
    std::size_t out = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (bits(values[i]) != bits(std::log(arguments[i]))) ++out;
    return out;
}

bool has_vectors() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

// The simulated trials take the logarithms of uniform draws in (0, 1); the
// vector path must give std::log's double for each of them, for the edges
// of libm's band around 1 and of its subintervals, and for every binade of
// the doubles and the values it hands to std::log.
TEST(LogGrid, TheVectorPathGivesStdLogsDoubles) {
    if (has_vectors()) {
        EXPECT_TRUE(detail::vector_log_in_use());
    }
    std::vector<double> arguments;
    sim::Rng rng(20261228, 0);
    for (int i = 0; i < 2'000'000; ++i) arguments.push_back(rng.uniform());
    // The smallest and largest draws, and around the band near 1.
    for (const double x : {0x1p-54, 0x1.fffffffffffffp-1, 0.9375, 1 + 0x1.09p-4, 1.0})
        for (double y = x, k = 0; k < 50; ++k, y = std::nextafter(y, 0.0)) arguments.push_back(y);
    for (double y = 0.9375, k = 0; k < 50; ++k, y = std::nextafter(y, 2.0)) arguments.push_back(y);
    // Every binade, both ends of the subintervals' index bits.
    for (int e = -1074; e <= 1023; ++e) {
        arguments.push_back(std::ldexp(1.0, e));
        arguments.push_back(std::ldexp(1 + rng.uniform(), e));
        arguments.push_back(std::ldexp(0x1.6p0, e));
        arguments.push_back(std::nextafter(std::ldexp(0x1.6p0, e), 0.0));
    }
    for (const double x : {0.0, -0.0, -1.0, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 0x1p-1074, 0x1p-1022})
        arguments.push_back(x);
    EXPECT_EQ(differences(arguments, detail::vector_log), 0u);
    EXPECT_EQ(differences(arguments, log_in_place), 0u);
}

TEST(LogGrid, AnyLengthAndTheTailOfALongArray) {
    sim::Rng rng(20261228, 1);
    for (std::size_t n = 0; n <= 9; ++n) {
        std::vector<double> arguments;
        for (std::size_t i = 0; i < n; ++i) arguments.push_back(rng.uniform());
        EXPECT_EQ(differences(arguments, log_in_place), 0u) << n;
    }
}

}  // namespace
}  // namespace sorvelt::dist
