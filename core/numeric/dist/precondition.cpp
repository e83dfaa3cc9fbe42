/*
 * Turns a failed argument check into a thrown DomainStop whose text is an owned copy of the
 * caller's view, any value appended.
 */
#include "core/numeric/dist/precondition.hpp"

#include <string>

#include "core/json/number_text.hpp"

namespace sorvelt::dist {

void fail_precondition(std::string_view message) {
    throw DomainStop(std::string(message));
}

void fail_precondition(std::string_view message, double value) {
    std::string text(message);
    text += ", got ";
    text += json::shortest_positional(value);
    throw DomainStop(text);
}

}  // namespace sorvelt::dist
