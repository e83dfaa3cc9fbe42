#pragma once
// For the tests of the non-central-t pilot method: its derived rows at a set
// of canonical numbers, and one row's value by id.

#include <optional>
#include <string_view>
#include <vector>

#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::phase2::derived_rows {

inline std::vector<DerivedExtra> rows_of(const PilotMainTrialNct& method, IdMap<double> nums) {
    contract_inputs::Inputs in;
    in.nums = std::move(nums);
    return method.derived_extras(in.values(), in.sizes);
}

inline std::optional<double> value_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& row : rows)
        if (row.id == id) return row.value;
    return std::nullopt;
}

}  // namespace sorvelt::phase2::derived_rows
