/*
 * Turns a failed lookup into a returned error, not an exception, so the result must be tested
 * before use.
 */
#include "methods/shared/need.hpp"

#include <string>

namespace sorvelt::crossover_2x2 {

std::expected<double, ComputeError> need(const IdMap<double>& map, std::string_view name) {
    const auto it = map.find(name);
    if (it == map.end()) return std::unexpected(ComputeError::missing_parameter(std::string(name)));
    return it->second;
}

}  // namespace sorvelt::crossover_2x2
