#pragma once
// What a rate method's power or half-width answered, as the refusal tests
// compare it: "answered" for a number, "missing <id>" for an absent input,
// "<id>: <reason>" for a refused one.

#include <expected>
#include <string>
#include <variant>

#include "core/values/compute_error.hpp"

namespace sorvelt::rates::testing {

inline std::string refused_on(const std::expected<double, ComputeError>& answer) {
    if (answer) return "answered";
    if (const auto* m = std::get_if<ComputeError::MissingParameter>(&answer.error().kind))
        return "missing " + m->param_id;
    const auto& invalid = std::get<ComputeError::InvalidParameter>(answer.error().kind);
    return invalid.param_id + ": " + invalid.reason;
}

}  // namespace sorvelt::rates::testing
