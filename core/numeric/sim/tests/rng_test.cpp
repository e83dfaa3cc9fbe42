#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/rng.hpp"

namespace sorvelt::sim {
namespace {

struct StreamCase {
    std::uint64_t seed;
    std::uint64_t stream;
    std::vector<std::uint64_t> draws;
};

// From an independent transcription checked against OpenSSL's ChaCha20 and
// the published 12-round vector (reference/make_rng_reference.py).
const std::vector<StreamCase> stream_cases = {
#include "core/numeric/sim/tests/reference/rng_reference.inc"
};

TEST(Rng, DrawsMatchTheReferenceStreams) {
    for (const StreamCase& c : stream_cases) {
        Rng rng(c.seed, c.stream);
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            EXPECT_EQ(rng.next_u64(), c.draws[i]) << c.seed << "/" << c.stream << " draw " << i;
    }
}

TEST(Rng, StreamsDependOnTheSeedAndTheStreamNumberOnly) {
    Rng a(42, 7), b(42, 7), other_stream(42, 8), other_seed(43, 7);
    for (int i = 0; i < 40; ++i) {
        const std::uint64_t x = a.next_u64();
        EXPECT_EQ(x, b.next_u64());
        EXPECT_NE(x, other_stream.next_u64());
        EXPECT_NE(x, other_seed.next_u64());
    }
}

TEST(Rng, DerivedDrawsUseOneDrawEach) {
    const StreamCase& c = stream_cases[2];
    Rng rng(c.seed, c.stream);
    const auto u = [](std::uint64_t d) { return (static_cast<double>(d >> 11) + 0.5) * 0x1p-53; };
    EXPECT_EQ(rng.uniform(), u(c.draws[0]));
    EXPECT_EQ(rng.normal(), dist::norm_quantile(u(c.draws[1])));
    EXPECT_EQ(rng.exponential(0.25), -std::log(u(c.draws[2])) / 0.25);
    EXPECT_EQ(rng.next_u64(), c.draws[3]);
}

// A block of normals is the run of normal() calls it replaces, and the
// stream goes on from the same place after it.
TEST(Rng, NormalsAreTheNormalsDrawnOneByOne) {
    Rng one(20260915, 3), block(20260915, 3);
    std::vector<double> drawn(1003);
    block.normals(drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(drawn[i], one.normal()) << i;
    EXPECT_EQ(block.next_u64(), one.next_u64());
}

TEST(Rng, UniformStaysStrictlyInsideTheUnitInterval) {
    EXPECT_EQ(Rng::unit_interval(0), 0x1p-54);
    EXPECT_EQ(Rng::unit_interval(0x7ff), 0x1p-54);
    EXPECT_EQ(Rng::unit_interval(1ull << 11), 1.5 * 0x1p-53);
    // k = 2^53 - 2 gives a sum that is a tie and rounds to the even 2^53 - 2;
    // k = 2^53 - 1 rounds up to 2^53, i.e. to 1, and is held just below.
    EXPECT_EQ(Rng::unit_interval(0xfffffffffffff7ffull), 1 - 0x1p-52);
    EXPECT_EQ(Rng::unit_interval(~0ull), 1 - 0x1p-53);
    EXPECT_LT(Rng::unit_interval(~0ull), 1.0);
    EXPECT_GT(dist::norm_quantile(Rng::unit_interval(~0ull)), 8);
}

}  // namespace
}  // namespace sorvelt::sim
