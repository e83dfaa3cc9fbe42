/*
 * Looks a number up by name and turns its absence into a missing_parameter error, and builds the
 * invalid_parameter error for an input that is refused.
 */
#include "methods/shared/required_input.hpp"

#include <string>
#include <utility>

namespace sorvelt::inputs {

std::expected<double, ComputeError> required(const IdMap<double>& map, std::string_view name) {
    const auto it = map.find(name);
    if (it == map.end()) return std::unexpected(ComputeError::missing_parameter(std::string(name)));
    return it->second;
}

ComputeError refused(std::string_view param_id, std::string reason) {
    return ComputeError::invalid_parameter(std::string(param_id), std::move(reason));
}

}  // namespace sorvelt::inputs
