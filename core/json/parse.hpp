#pragma once
// Reading JSON text into a parsed value, and the reader error every record
// reader returns.

#include <expected>
#include <string>
#include <string_view>

#include "core/json/value.hpp"

namespace sorvelt::json {

// The JSON reader's error: malformed text, or a form a record reader refuses.
struct Error {
    std::string message;
    bool operator==(const Error&) const = default;
};

template <class T>
using Result = std::expected<T, Error>;

// Nesting deeper than this is refused rather than followed.
inline constexpr int max_depth = 256;

// Parses one JSON text. Malformed text, invalid UTF-8, trailing content and
// nesting deeper than max_depth give an Error; nothing throws.
Result<Value> parse(std::string_view text);

}  // namespace sorvelt::json
