#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"

namespace sorvelt {
namespace {

// IdLess must order keys exactly as std::less<std::string> does, since maps
// are written out in their order (fingerprints, sealed files): byte by byte
// as unsigned, a proper prefix first.
TEST(IdLess, OrdersAsTheStandardStringComparison) {
    std::vector<std::string> keys = {"",
                                     "a",
                                     "ab",
                                     "abcdefgh",
                                     "abcdefghi",
                                     "abcdefgh\x01",
                                     "abcdefgg\xFF",
                                     "participants_per_arm",
                                     "participants_total",
                                     "participants_treatment",
                                     "Upper",
                                     "\xC3\xA9tendue",
                                     std::string("a\0b", 3),
                                     std::string("a\0", 2),
                                     "\x7F",
                                     "\x80"};
    // Random keys over a small alphabet with high bytes, so that long shared
    // prefixes and differences in every position of an eight-byte word occur.
    std::mt19937 random(20261227);
    const char alphabet[] = {'a', 'b', '_', '\x00', '\x7F', '\x80', '\xFF'};
    for (int i = 0; i < 400; ++i) {
        std::string key(random() % 20, 'a');
        for (char& c : key)
            c = alphabet[random() % sizeof alphabet];
        keys.push_back(key);
    }
    const IdLess less;
    const std::less<std::string> standard;
    for (const std::string& a : keys) {
        for (const std::string& b : keys) {
            ASSERT_EQ(less(a, b), standard(a, b)) << '"' << a << "\" vs \"" << b << '"';
            ASSERT_EQ(less(std::string_view(a), b), standard(a, b));
        }
    }
}

TEST(IdLess, LooksUpByAViewOrALiteralWithoutBuildingAKey) {
    IdMap<double> nums = {{"sd", 1.0}, {"difference", 0.5}, {"power_target", 0.8}};
    EXPECT_EQ(nums.find(std::string_view("sd"))->second, 1.0);
    EXPECT_TRUE(nums.contains("power_target"));
    EXPECT_FALSE(nums.contains("power_targe"));
    EXPECT_EQ(nums.begin()->first, "difference");
}

}  // namespace
}  // namespace sorvelt
