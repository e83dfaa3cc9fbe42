#pragma once
// The check that a reference a method or a modifier gives is in the
// bibliography, so that a report can format it in every style: its text is a
// citation key byte for byte, naming the one work filed under the
// reference's own work key, and formatted rather than shown as written.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "core/bibliography/reference_list.hpp"
#include "core/bibliography/shipped_table.hpp"
#include "core/values/reference.hpp"

namespace sorvelt::known_reference {

inline void expect_known(std::string_view who, const Reference& reference) {
    const bibliography::Table& table = bibliography::table();
    const auto found = bibliography::lookup(table, reference.citation);
    ASSERT_TRUE(found.has_value()) << who << " cites a text the bibliography lacks:\n"
                                   << reference.citation;
    EXPECT_EQ(found->citation->works.front(), reference.key)
        << who << ": the bibliography files this text under another work";
    EXPECT_NE(bibliography::render(table, reference.citation, bibliography::CitationStyle::apa),
              reference.citation);
}

// Each reference of each registered method or modifier checked; how many
// there were.
template <class Registered>
std::size_t expect_all_known(std::span<const std::unique_ptr<Registered>> registered) {
    std::size_t checked = 0;
    for (const auto& each : registered) {
        for (const Reference& reference : each->references()) {
            ++checked;
            expect_known(each->id(), reference);
        }
    }
    return checked;
}

}  // namespace sorvelt::known_reference
