#pragma once
// What Fleming's multistage design reads back from a result: its method id,
// and the stage sizes as the result shows them, one derived row
// "stage_size_<g>" per stage, which its sentence lists and counts.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/assumption_row.hpp"

namespace sorvelt::phase2::fleming {

inline constexpr std::string_view method_id = "phase2-fleming-multistage";

// The display texts of the rows whose id starts with "stage_size_" (compared
// byte for byte), in row order; empty without such rows.
std::vector<std::string> stage_size_texts(std::span<const AssumptionRow> rows);

}  // namespace sorvelt::phase2::fleming
