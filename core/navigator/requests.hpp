#pragma once
// The design navigator's two requests, as the front end's commands answer
// them. Each parses the routing table compiled into the program and
// translates it into the calling thread's language afresh; no parsed copy is
// kept between requests. A shipped table that does not parse is a defect of
// the build, thrown as a ProgrammingError for the command boundary to answer.

#include <expected>
#include <vector>

#include "core/catalogue/registry.hpp"
#include "core/navigator/routing_table.hpp"

namespace sorvelt::navigator {

// The questions in table order, with their options, in the caller's language.
std::vector<Question> questions();

// The answers resolved against the translated table, the catalogue answering
// through the registry.
std::expected<Resolution, NavigatorError> resolve(const Registry& registry, const Answers& answers);

}  // namespace sorvelt::navigator
