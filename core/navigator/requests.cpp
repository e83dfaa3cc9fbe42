/*
 * Answers each request from a temporary table, so the results must own whatever they carry out of
 * it.
 */
#include "core/navigator/requests.hpp"

namespace sorvelt::navigator {

std::vector<Question> questions() { return RoutingTable::shipped().questions; }

std::expected<Resolution, NavigatorError> resolve(const Registry& registry, const Answers& answers) {
    return RoutingTable::shipped().resolve(answers, registry);
}

}  // namespace sorvelt::navigator
