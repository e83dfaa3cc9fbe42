/*
 * Checks that the memo holds one entry per thread, matches keys word by word and keeps its last
 * entry readable whatever key is asked for. The slot of the main thread outlives each test, so a
 * test stores its own key before it reads. Fresh threads stand for an unused memo.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "core/numeric/tables/equicoordinate_memo.hpp"

namespace sorvelt::dist::equicoordinate_memo {
namespace {

TEST(EquicoordinateMemo, HoldsTheLastEntryOfItsThread) {
    const std::vector<std::uint64_t> key = {key_word(0.95), 3, 0, 0, key_word(0.5)};
    store(key, 2.06);
    EXPECT_EQ(lookup(key), 2.06);
    // A key that differs in length or in one word misses.
    EXPECT_EQ(lookup(std::vector<std::uint64_t>(key.begin(), key.end() - 1)), std::nullopt);
    auto other = key;
    other[1] = 4;
    EXPECT_EQ(lookup(other), std::nullopt);
    // Storing another key evicts the first.
    store(other, 2.17);
    EXPECT_EQ(lookup(key), std::nullopt);
    EXPECT_EQ(lookup(other), 2.17);
}

TEST(EquicoordinateMemo, TheLastEntryIsKeptWhateverTheKeyAskedFor) {
    const std::vector<std::uint64_t> key = {key_word(0.975), 3, 0, 1, key_word(0.9)};
    store(key, 2.31, 0.12);
    const Entry* last = last_entry();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->key, key);
    EXPECT_EQ(last->quantile, 2.31);
    EXPECT_EQ(last->slope, 0.12);
    // A slope the search did not measure is not a number.
    store(key, 2.32);
    EXPECT_TRUE(std::isnan(last_entry()->slope));
    // Starts as a non-null pointer, so the null seen below must come from the new thread.
    const Entry* elsewhere = last;
    std::thread([&] { elsewhere = last_entry(); }).join();
    EXPECT_EQ(elsewhere, nullptr);
}

TEST(EquicoordinateMemo, SignOfZeroMakesADifferentKey) {
    // The two zeros compare equal as doubles; only the sign bit separates their keys.
    EXPECT_NE(key_word(0.0), key_word(-0.0));
}

TEST(EquicoordinateMemo, EachThreadStartsEmpty) {
    const std::vector<std::uint64_t> key = {1, 2, 3};
    store(key, 1.5);
    // Starts with a value, so the nullopt must have been written by the thread; join makes it
    // readable here.
    std::optional<double> seen = 0.0;
    std::thread([&] { seen = lookup(key); }).join();
    EXPECT_EQ(seen, std::nullopt);
    EXPECT_EQ(lookup(key), 1.5);
}

}  // namespace
}  // namespace sorvelt::dist::equicoordinate_memo
