#pragma once
// What an operation of a method answered, as the tests compare it:
// "answered" for a value, "missing <id>" for an absent input, "<id>: <reason>"
// for a refused one, the error's text for any other kind.

#include <expected>
#include <string>
#include <variant>

#include "core/values/compute_error.hpp"

namespace sorvelt::answer_text {

template <class T>
std::string answer(const std::expected<T, ComputeError>& answered) {
    if (answered) return "answered";
    const auto& kind = answered.error().kind;
    if (const auto* m = std::get_if<ComputeError::MissingParameter>(&kind))
        return "missing " + m->param_id;
    if (const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&kind))
        return invalid->param_id + ": " + invalid->reason;
    return answered.error().text();
}

}  // namespace sorvelt::answer_text
