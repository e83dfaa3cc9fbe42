#pragma once
// For the tests that render a method's sentence from rows it reported: a
// reported row with its value and, when the sentence uses it, its display.

#include <optional>
#include <string>
#include <utility>

#include "core/values/assumption_row.hpp"

namespace sorvelt::reported_rows {

inline AssumptionRow row(std::string id, std::optional<double> value, std::string display = {}) {
    AssumptionRow r;
    r.param_id = std::move(id);
    r.value = value;
    r.display = std::move(display);
    return r;
}

}  // namespace sorvelt::reported_rows
