#include "methods/regression/linear_slope/alternative_slope.hpp"

namespace sorvelt::regression::linear_slope {

std::optional<double> alternative_slope(const IdMap<double>& values) {
    if (const auto slope = values.find("slope"); slope != values.end()) return slope->second;
    const auto null = values.find("slope_null");
    const auto difference = values.find("slope_difference");
    if (null == values.end() || difference == values.end()) return std::nullopt;
    return null->second + difference->second;
}

}  // namespace sorvelt::regression::linear_slope
