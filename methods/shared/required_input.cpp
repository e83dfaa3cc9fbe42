#include "methods/shared/required_input.hpp"

#include <string>

namespace sorvelt::inputs {

std::expected<double, ComputeError> required(const IdMap<double>& map, std::string_view name) {
    const auto it = map.find(name);
    if (it == map.end()) return std::unexpected(ComputeError::missing_parameter(std::string(name)));
    return it->second;
}

}  // namespace sorvelt::inputs
