#pragma once
// The three parts of a report computed from the result rather than copied:
// the table of interim looks of a group-sequential design, the assumptions
// table, and the sensitivity table with its notes. Looks and assumptions
// share one source, the result's assumption rows: the rows a group-sequential
// design reports per look ("gs_look_2_efficacy_z") form a table of their own,
// one row per look, and only the others form the assumptions table.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/grid_records.hpp"
#include "core/values/assumption_row.hpp"
#include "report/document.hpp"

namespace sorvelt::report::sections {

struct LookKey {
    std::uint32_t look;
    std::string key;  // may be empty

    bool operator==(const LookKey&) const = default;
};

// The look and quantity key of a row id of the form "gs_look_<n>_<key>",
// with n a non-empty unsigned 32-bit decimal (ASCII digits, an optional
// leading "+"); nothing for any other id.
std::optional<LookKey> look_of(std::string_view param_id);

// The result's rows split in their order: the look rows and the others.
struct SplitRows {
    std::vector<const AssumptionRow*> looks;
    std::vector<const AssumptionRow*> plain;
};
SplitRows split_rows(const std::vector<AssumptionRow>& rows);

// One row per look in increasing numeric order, one column per quantity in
// order of first appearance, named by the label after its first ":".
block::Table looks_table(const std::vector<const AssumptionRow*>& look_rows);

// Assumption, value with its unit, status.
block::Table assumptions_table(const std::vector<const AssumptionRow*>& plain_rows);

// The heading, the table (first axis down, second across), the Monte Carlo
// note of a simulated grid, the note on refused cells and the fingerprint.
// Given the result's assumption rows and replications, a simulated grid's
// note also says that its cell at the values entered is the result itself,
// simulated on the result's replications rather than on the grid's.
std::vector<Block> sensitivity_section(const DesignGrid& grid,
                                       std::span<const AssumptionRow> assumptions = {},
                                       std::optional<std::uint64_t> result_replications = {});

}  // namespace sorvelt::report::sections
