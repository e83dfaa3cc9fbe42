#pragma once
// The error text of a computation's failure as every command answers it.

#include <expected>
#include <string>

#include "apps/desktop/shell/answer.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::shell {

// The error's compact JSON, tagged by "kind" with the members of its kind.
// The program's JSON writer writes every record, so the rendered-message
// fallback that a failing writer would need never arises.
inline std::string err_json(const ComputeError& error) {
    return answer_json(json::to_value(error));
}

// A computation's record as the answer, or its error JSON as the failure.
template <class T>
Answer computed(const std::expected<T, ComputeError>& outcome) {
    return outcome ? json_answer(*outcome) : failure(err_json(outcome.error()));
}

}  // namespace sorvelt::shell
