#pragma once
// The maps a method's conversions and derived rows borrow, as a test fills
// them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::entered_values {

struct Entered {
    explicit Entered(IdMap<double> entered = {}) : nums(std::move(entered)) {}

    IdMap<double> nums;
    IdMap<std::vector<double>> vectors;
    IdMap<std::string> variants;
    IdMap<std::string> choices;

    Values values() const { return {nums, vectors, Selection{variants, choices}}; }

    // The group's canonical value from the variant's entries; a refusal
    // throws, failing the test.
    std::optional<double> canonical(const Method& method, std::string_view group,
                                    std::string_view variant) const {
        return method.to_canonical(group, variant, values()).value();
    }
};

}  // namespace sorvelt::entered_values
