#include "core/numeric/dist/precondition.hpp"

#include <string>

#include "core/base/programming_error.hpp"
#include "core/json/number_text.hpp"

namespace sorvelt::dist {

void fail_precondition(std::string_view message) {
    throw ProgrammingError(std::string(message));
}

void fail_precondition(std::string_view message, double value) {
    std::string text(message);
    text += ", got ";
    text += json::shortest_positional(value);
    throw ProgrammingError(text);
}

}  // namespace sorvelt::dist
