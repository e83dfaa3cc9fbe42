#pragma once
// The maps a cluster method's power context borrows, and the assumption
// rows its sentence quotes, as a test fills them.

#include <string>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster::testing {

struct Inputs {
    IdMap<double> nums;
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes;
    Analysis analysis{};

    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
};

// The map with id set to value, or without id: the rows of a refusal table.
inline IdMap<double> with(IdMap<double> values, const std::string& id, double value) {
    values.insert_or_assign(id, value);
    return values;
}
inline IdMap<double> without(IdMap<double> values, const std::string& id) {
    values.erase(id);
    return values;
}

// The row of id showing display for value.
inline AssumptionRow shown(std::string id, double value, std::string display) {
    AssumptionRow row;
    row.param_id = std::move(id);
    row.label = row.param_id;
    row.value = value;
    row.display = std::move(display);
    return row;
}

}  // namespace sorvelt::cluster::testing
