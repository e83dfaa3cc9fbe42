#pragma once
// A computation request written out as a short R or Python script that reruns
// it through the companion scripting package `sorvelt` and prints the result's
// justification. Pure text building: the request is neither checked nor
// solved, no message is rendered, and the text is the same in every interface
// language. Every string taken from the request (ids, choices, units,
// variants) is written as an escaped string literal or an escaped R name, so
// that no request can put code into the script.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"
#include "core/values/compute_request.hpp"

namespace sorvelt::reproduce {

enum class Language : std::uint8_t { python, r };

// "python" or "r".
std::string_view language_name(Language language);

// The script in the language asked for. Never fails.
std::string reproducible_call(const ComputeRequest& request, Language language);

// The R script: `library(sorvelt)`, the request as nested lists handed to
// `sorvelt_compute`, and `cat(result$justification)`.
std::string r(const ComputeRequest& request);

// The Python script: `import sorvelt`, the request as a dictionary handed to
// `sorvelt.compute`, and `print(result["justification"])`.
std::string python(const ComputeRequest& request);

// The JSON string literal of text, valid as written in R and in Python: '"'
// and '\' escaped, \b \t \n \f \r, other controls as \u00xx, everything else
// (DEL and non-ASCII included) copied unchanged.
std::string quoted(std::string_view text);

// The shortest round-trip digits, positional, always with a decimal point for
// finite values: 10 -> "10.0", -0.0 -> "-0.0", 1e-7 -> "0.0000001". Non-finite
// values (which no request read from JSON holds) give "inf", "-inf", "NaN".
std::string real(double value);

// The target's JSON name.
using sorvelt::target_name;

// A parameter or group id as an R argument name: bare when R reads it bare as
// that name (an ASCII letter or "." first, then letters, digits, "." and "_",
// neither a reserved word nor a number such as ".5"), otherwise between
// backticks with "\" and "`" escaped by a backslash and controls escaped as in
// an R string, so that the name always ends at its closing backtick.
std::string r_name(std::string_view id);

// A whole number as R reads it exactly: bare digits up to 2^53, beyond which
// an R number loses digits, the decimal digits in a string.
std::string r_whole(std::uint64_t value);

// The R and Python forms of an entered value, tagged by its kind:
// list(kind = "real", value = 0.05) and {"kind": "real", "value": 0.05}. An R
// integer carries the suffix L within R's integer range (|v| < 2^31); outside
// it, where R has no integer, the value is its decimal digits in a string.
std::string r_value(const ParamValue& value);
std::string python_value(const ParamValue& value);

}  // namespace sorvelt::reproduce

namespace sorvelt::json {

// Exactly "python" or "r"; every other value is refused.
template <>
struct Codec<reproduce::Language> {
    static Value write(reproduce::Language language);
    static Result<reproduce::Language> read(const Value& v);
};

}  // namespace sorvelt::json
