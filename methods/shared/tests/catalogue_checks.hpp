#pragma once
// For the method tests that go through the catalogue: one facade for the
// whole test binary, built without modifiers (a method still lists the
// modifiers it admits, and a ratio reaches it as a canonical number), a
// method's catalogue row, and the check that the catalogue's validation
// reproduces each of the method's published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/catalogue/ulvarn.hpp"
#include "methods/registration.hpp"

namespace sorvelt::catalogue_checks {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

// The method's row in the catalogue, or nothing when it has none.
inline std::optional<MethodSummary> row(std::string_view method_id) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    const auto found = std::ranges::find(rows, method_id, &MethodSummary::id);
    if (found == rows.end()) return std::nullopt;
    return *found;
}

// A failure for each published example of the method that the validation
// does not reproduce; with `count`, first a failure unless there are that
// many examples.
inline void expect_examples_reproduced(std::string_view method_id,
                                       std::optional<std::size_t> count = std::nullopt) {
    const auto reports = facade().method_validation(method_id);
    ASSERT_TRUE(reports) << method_id;
    if (count) {
        ASSERT_EQ(reports->size(), *count);
    }
    for (const FixtureReport& report : *reports)
        EXPECT_TRUE(report.passed) << report.fixture_id << " " << report.actual.value_or(-1);
}

}  // namespace sorvelt::catalogue_checks
