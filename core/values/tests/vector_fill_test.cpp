/*
 * Checks how a vector's default elements are computed, capped in number and written as JSON, and
 * how a vector parameter numbers its element labels. Accepted lengths go through one helper that
 * unwraps the expansion, while refusals are tested by calling materialise directly. Elements are
 * compared with exact equality, not a tolerance, so rewriting a formula in an algebraically equal
 * form can fail here.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "core/values/param_type.hpp"
#include "core/values/vector_fill.hpp"

namespace sorvelt {
namespace {

// A refusal is recorded as a failure and then replaced by an empty list, because the ASSERT macros
// need a function returning void. The caller therefore keeps running after a refusal.
std::vector<double> fill(const VectorFill& rule, std::size_t n) {
    auto out = rule.materialise(n, "v");
    EXPECT_TRUE(out.has_value());
    return out.value_or(std::vector<double>{});
}

TEST(VectorFill, EveryRule) {
    using V = std::vector<double>;
    // For example, linear(10, 20) with n = 5 divides by 4 steps, so index 1 is 1/4 * 10 + 10 =
    // 12.5. With n = 1 only the start is left, and with n = 0 the answer is an empty list, not an
    // error.
    const struct {
        VectorFill rule;
        std::size_t n;
        V expected;
    } cases[] = {
        {VectorFill::constant(2.5), 3, {2.5, 2.5, 2.5}},
        {VectorFill::constant(2.5), 0, {}},
        {VectorFill::linear(10, 20), 1, {10}},
        {VectorFill::linear(10, 20), 2, {10, 20}},
        {VectorFill::linear(10, 20), 5, {10, 12.5, 15, 17.5, 20}},
        {VectorFill::linear(0, 1), 3, {0, 0.5, 1}},
        {VectorFill::linear(20, 10), 3, {20, 15, 10}},
        {VectorFill::linear(1, 2), 0, {}},
        {VectorFill::spaced(0, 2), 4, {0, 2, 4, 6}},
        {VectorFill::spaced(1, 0.5), 3, {1, 1.5, 2}},
        {VectorFill::spaced(1, 0.5), 0, {}},
        {VectorFill::equal_fractions(), 1, {1}},
        {VectorFill::equal_fractions(), 3, {1.0 / 3.0, 2.0 / 3.0, 1}},
        {VectorFill::equal_fractions(), 4, {0.25, 0.5, 0.75, 1}},
        {VectorFill::equal_fractions(), 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fill(c.rule, c.n), c.expected) << json::to_compact(c.rule) << " n=" << c.n;
}

TEST(VectorFill, EndsAreExactWhereTheFormulaWouldRound) {
    // From 0.7 down to 0.1: the formula's last element, 1 * (0.1 - 0.7) + 0.7,
    // is 0.09999999999999998; the end itself is kept.
    const auto linear = fill(VectorFill::linear(0.7, 0.1), 4);
    // Stops the test here on a wrong length, since the lines below index up to 3.
    ASSERT_EQ(linear.size(), 4u);
    EXPECT_EQ(linear[0], 0.7);
    // Written in the same order of operations as the implementation (divide, multiply, add), so
    // that both sides round alike.
    EXPECT_EQ(linear[1], (1.0 / 3.0) * (0.1 - 0.7) + 0.7);
    EXPECT_EQ(linear[2], (2.0 / 3.0) * (0.1 - 0.7) + 0.7);
    EXPECT_EQ(linear[3], 0.1);
    // Proves that 0.7 and 0.1 are a telling pair: if the formula reached 0.1 by itself, the check
    // above would pass without the special last element.
    EXPECT_NE(1.0 * (0.1 - 0.7) + 0.7, 0.1);
    for (std::size_t n : {7u, 49u, 1000u}) {
        const auto fractions = fill(VectorFill::equal_fractions(), n);
        EXPECT_EQ(fractions.back(), 1.0);
        // The middle element, for example index 3 of 7, which is 4/7.
        EXPECT_EQ(fractions[n / 2], static_cast<double>(n / 2 + 1) / static_cast<double>(n));
    }
    // Each element comes from its own index, never from a running sum.
    const auto spaced = fill(VectorFill::spaced(0.1, 0.1), 10);
    // Adding 0.1 up ten times gives 0.9999999999999999, whereas 9 * 0.1 + 0.1 gives 1.0, so a
    // running sum would fail.
    EXPECT_EQ(spaced[9], 9.0 * 0.1 + 0.1);
}

TEST(VectorFill, RefusesALengthBeyondTheCap) {
    // The cap is inclusive: 100000 elements are accepted, and 100001 are refused below.
    EXPECT_EQ(fill(VectorFill::constant(1), max_vector_length).size(), max_vector_length);
    const auto too_long = VectorFill::constant(1).materialise(1'000'000'000'000, "weights");
    ASSERT_FALSE(too_long.has_value());
    EXPECT_EQ(
        too_long.error(),
        ComputeError::invalid_parameter(
            "weights",
            "a list of 1000000000000 elements is longer than the 100000 elements a list may hold"));
    EXPECT_FALSE(VectorFill::equal_fractions().materialise(max_vector_length + 1, "v").has_value());
    // The largest size does not fit a signed 64-bit integer, so this also runs the branch that
    // limits the number shown in the refusal.
    EXPECT_FALSE(VectorFill::linear(0, 1)
                     .materialise(std::numeric_limits<std::size_t>::max(), "v")
                     .has_value());
}

TEST(VectorFill, TaggedForms) {
    // Comparing the text fixes the order of the keys as well as their values, and that whole
    // doubles keep their ".0".
    EXPECT_EQ(json::to_compact(VectorFill::constant(0.25)), R"({"rule":"constant","value":0.25})");
    EXPECT_EQ(json::to_compact(VectorFill::linear(1, 2)),
              R"({"rule":"linear","from":1.0,"to":2.0})");
    EXPECT_EQ(json::to_compact(VectorFill::spaced(0, -0.5)),
              R"({"rule":"spaced","start":0.0,"step":-0.5})");
    EXPECT_EQ(json::to_compact(VectorFill::equal_fractions()), R"({"rule":"equal_fractions"})");
}

TEST(ParamType, ElementLabelAt) {
    const auto vector = [](std::string label) {
        return ParamType{ParamType::Vector{Bounds{}, "arms", std::move(label), std::nullopt}};
    };
    // Indices count from 0 and labels from 1.
    EXPECT_EQ(vector("Arm {i}").element_label_at(0), "Arm 1");
    EXPECT_EQ(vector("Arm {i}").element_label_at(9), "Arm 10");
    EXPECT_EQ(vector("{i}: dose {i}").element_label_at(2), "3: dose 3");
    EXPECT_EQ(vector("Stage").element_label_at(4), "Stage");
    // Without its closing brace the placeholder is plain text and stays as it is.
    EXPECT_EQ(vector("{i").element_label_at(0), "{i");
    // Only the inner {i} is replaced and the outer braces remain; index 99999 is the last one a
    // list at the cap can have.
    EXPECT_EQ(vector("{{i}}").element_label_at(99999), "{100000}");
    EXPECT_EQ(vector("").element_label_at(0), "");
    // A type that is not a vector answers no label at all, which differs from the empty label of
    // the vector above.
    for (const ParamType& other : {ParamType{ParamType::Real{}}, ParamType{ParamType::Integer{}},
                                   ParamType{ParamType::Bool{}}, ParamType{ParamType::Choice{}}}) {
        EXPECT_EQ(other.element_label_at(0), std::nullopt) << other.name();
    }
}

}  // namespace
}  // namespace sorvelt
