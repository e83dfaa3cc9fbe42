#pragma once
// Precondition failures of the distribution functions: a caller passed an
// argument outside the function's domain, which is a programming error.

#include <string_view>

namespace sorvelt::dist {

// Throws ProgrammingError with `message` as it stands.
[[noreturn]] void fail_precondition(std::string_view message);

// Throws ProgrammingError with "<message>, got <value>", the value in its
// shortest positional form (never with an exponent).
[[noreturn]] void fail_precondition(std::string_view message, double value);

}  // namespace sorvelt::dist
