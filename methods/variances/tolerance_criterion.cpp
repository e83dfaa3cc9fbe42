#include "methods/variances/tolerance_criterion.hpp"

#include <string>

namespace sorvelt::variances::tolerance {

std::expected<std::optional<double>, ComputeError> no_groups(std::string_view group) {
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

}  // namespace sorvelt::variances::tolerance
