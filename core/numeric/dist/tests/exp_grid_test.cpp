#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/numeric/dist/exp_grid.hpp"

namespace sorvelt::dist {
namespace {

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// The count of entries whose e^x differs from std::exp's in any bit.
std::size_t differences(const std::vector<double>& arguments,
                        void (*exponentiate)(std::span<double>)) {
    std::vector<double> values = arguments;
    exponentiate(values);
    std::size_t out = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (bits(values[i]) != bits(std::exp(arguments[i]))) ++out;
    return out;
}

bool has_vectors() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

// The exponents of the recursive integration's grids are −z²/2, from 0 down
// to about −750 where e^x is 0; the vector path must give std::exp's double
// for each of them, and for its ends and everything beyond them, which it
// hands to std::exp.
TEST(ExpGrid, TheVectorPathGivesStdExpsDoubles) {
    if (has_vectors()) {
        EXPECT_TRUE(detail::vector_exp_in_use());
    }
    std::vector<double> arguments;
    std::uint64_t state = 20261227;
    const auto uniform = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    // The grids' range, uniformly, as −z²/2 of uniform z, and densely near 0.
    for (int i = 0; i < 1'000'000; ++i) arguments.push_back(-760 * uniform());
    for (int i = 0; i < 1'000'000; ++i) {
        const double z = 40 * uniform();
        arguments.push_back(-0.5 * z * z);
    }
    for (int i = 0; i < 500'000; ++i) arguments.push_back(-std::ldexp(uniform(), -40 * uniform()));
    // Both signs, every binade of the vector path's range and beyond.
    for (int i = 0; i < 500'000; ++i) {
        const double x = std::ldexp(1 + uniform(), static_cast<int>(70 * uniform()) - 60);
        arguments.push_back(i % 2 ? x : -x);
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {0.0, -0.0, 0x1p-54, -0x1p-54, 0x1.fffffffffffffp-55, 511.99999999999994, 512.0,
                     -512.0, -745.1332191019411, -745.1332191019412, -708.3964185322641,
                     709.782712893384, 709.7827128933841, 1e300, -1e300, inf, -inf,
                     std::numeric_limits<double>::quiet_NaN(), 4.9406564584124654e-324})
        arguments.push_back(x);
    EXPECT_EQ(differences(arguments, detail::vector_exp), 0u);
    EXPECT_EQ(differences(arguments, exp_in_place), 0u);
}

// Any length: whole vectors of four and the entries left over.
TEST(ExpGrid, EveryEntryOfAnyLength) {
    for (std::size_t length : {0, 1, 2, 3, 4, 5, 7, 63, 64, 65}) {
        std::vector<double> arguments;
        for (std::size_t i = 0; i < length; ++i) arguments.push_back(-0.37 * static_cast<double>(i * i));
        EXPECT_EQ(differences(arguments, exp_in_place), 0u) << length;
    }
}

}  // namespace
}  // namespace sorvelt::dist
