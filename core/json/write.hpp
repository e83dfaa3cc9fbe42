#pragma once
// The program's three JSON text forms of a parsed value: compact (no
// whitespace), pretty (two-space indentation, a blank after each colon) and
// canonical (compact with every object's keys sorted byte-wise, for sealed
// documents and digests). Strings follow one form in all three; numbers too,
// except that canonical text writes a positive exponent without its sign
// (1e16 where the others write 1e+16).

#include <string>
#include <string_view>

#include "core/json/value.hpp"

namespace sorvelt::json {

std::string compact(const Value& value);
std::string pretty(const Value& value);
std::string canonical(const Value& value);

// Appends the JSON string form of text: only '"', '\\' and controls below
// U+0020 are escaped; '/', DEL and non-ASCII characters pass unchanged.
void append_string(std::string& out, std::string_view text);

// A JSON text as it leaves the program for another one (a command's answer,
// a channel's message, what the command line writes): DEL and the C1
// controls (U+0080 to U+009F), which the forms above leave as they are
// inside strings, written as \u escapes too, so that with the controls
// below U+0020 no control character is carried raw to a terminal or a log.
// It reads back as the same value. Outside its strings a JSON text holds
// neither, so any of the forms above may be given.
std::string with_controls_escaped(std::string_view json);

}  // namespace sorvelt::json
