#pragma once
// Precondition failures of the distribution functions: a caller passed an
// argument outside the function's domain. Inside the program that is a
// programming error; inside a computation it is mostly an intermediate
// quantity that extreme entered values pushed out of the doubles (a
// noncentrality of ∞/∞, a probability of NaN), which the engine answers as a
// refusal of those values (engine/law_stops.hpp). The distinct type lets it
// tell these stops from the program's other ones.

#include <string>
#include <string_view>

#include "core/base/programming_error.hpp"

namespace sorvelt::dist {

class DomainStop : public ProgrammingError {
public:
    explicit DomainStop(const std::string& message) : ProgrammingError(message) {}
};

// Throws DomainStop with `message` as it stands.
[[noreturn]] void fail_precondition(std::string_view message);

// Throws DomainStop with "<message>, got <value>", the value in its shortest
// positional form (never with an exponent).
[[noreturn]] void fail_precondition(std::string_view message, double value);

}  // namespace sorvelt::dist
