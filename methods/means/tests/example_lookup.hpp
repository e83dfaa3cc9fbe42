#pragma once
// One record of a published example list by its id, for the tests that check
// what a list holds record by record.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"

namespace sorvelt::means::testing {

// The example with that id; throws when the list has none, so that a test
// naming a record that is gone fails rather than reading past the list.
inline const Fixture& find(const std::vector<Fixture>& list, std::string_view id) {
    const auto it = std::ranges::find(list, id, &Fixture::id);
    if (it == list.end()) throw std::runtime_error("no example " + std::string(id));
    return *it;
}

}  // namespace sorvelt::means::testing
