#pragma once
// What a command answers: exactly once, either a success carrying the
// compact JSON text of its result, or a failure carrying one error text (the
// compact JSON of a ComputeError for computations, a plain message for the
// rest).

#include <expected>
#include <functional>
#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "core/json/write.hpp"

namespace sorvelt::shell {

using Answer = std::expected<std::string, std::string>;

// The one-shot answer a call carries; whoever ends the command calls it once,
// from whichever thread the command ends on.
using Reply = std::move_only_function<void(Answer)>;

// Every JSON text the shell hands a bridge, an answer, a failure or a
// channel's message: compact, with every control character escaped
// (json::with_controls_escaped), whichever bridge carries it on.
inline std::string answer_json(const json::Value& value) {
    return json::with_controls_escaped(json::compact(value));
}

inline Answer json_answer(const json::Value& value) {
    return answer_json(value);
}

// The record's compact JSON as a success.
template <class T>
Answer json_answer(const T& record) {
    return answer_json(json::to_value(record));
}

// A list of records as a JSON array, in list order.
template <class T>
Answer json_answer(const std::vector<T>& records) {
    return answer_json(json::records_value(records));
}

// The JSON null of a command that has nothing to return.
inline Answer null_answer() {
    return std::string("null");
}

inline Answer failure(std::string text) {
    return std::unexpected(std::move(text));
}

// The record's compact JSON as the failure.
template <class T>
Answer json_failure(const T& record) {
    return failure(answer_json(json::to_value(record)));
}

}  // namespace sorvelt::shell
