#pragma once
// A table of conversions to the canonical value, each checked against a
// method: the entries as the engine hands them over, the spread's chosen
// variant when it matters, and the value expected (absent when the entries
// cannot be converted), compared to within 4 ulps.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means::testing {

struct Conversion {
    std::string group, variant;
    IdMap<double> entered;
    IdMap<std::string> chosen;
    std::optional<double> canonical;
};

inline void expect_conversions(const Method& method, const std::vector<Conversion>& cases) {
    for (const Conversion& c : cases) {
        contract_inputs::Inputs in;
        in.nums = c.entered;
        in.variants = c.chosen;
        const auto value = method.to_canonical(c.group, c.variant, in.values());
        const std::string where = c.group + " " + c.variant;
        ASSERT_TRUE(value.has_value()) << where << ": " << value.error().text();
        ASSERT_EQ(value->has_value(), c.canonical.has_value()) << where;
        if (c.canonical) {
            EXPECT_DOUBLE_EQ(**value, *c.canonical) << where;
        }
    }
}

}  // namespace sorvelt::means::testing
