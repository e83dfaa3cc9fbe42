#pragma once
// A computation's answer as a test compares it: the success label, the id a
// missing parameter names, or the parameter and the reason of a refusal (or
// the parameter alone, for the tests that check which one is refused).

#include <expected>
#include <string>
#include <string_view>
#include <variant>

#include "core/values/compute_error.hpp"

namespace sorvelt::refusal_text {

template <class T>
std::string refusal_of(const std::expected<T, ComputeError>& answer,
                       std::string_view success = "power") {
    if (answer) return std::string(success);
    if (const auto* m = std::get_if<ComputeError::MissingParameter>(&answer.error().kind))
        return "missing " + m->param_id;
    if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind))
        return i->param_id + ": " + i->reason;
    return std::string(answer.error().kind_name());
}

template <class T>
std::string refused_param_of(const std::expected<T, ComputeError>& answer,
                             std::string_view success = "power") {
    if (!answer) {
        if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind))
            return i->param_id;
    }
    return refusal_of(answer, success);
}

// refusal_of with "answered" for a number.
inline std::string refused_on(const std::expected<double, ComputeError>& answer) {
    return refusal_of(answer, "answered");
}

}  // namespace sorvelt::refusal_text
