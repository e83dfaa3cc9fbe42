/*
 * Finds the alternative slope by the effect's variant: read directly under "slope", otherwise
 * summed, so a null of 0.2 and a difference of 0.3 give 0.5.
 */
#include "methods/regression/linear_slope/alternative_slope.hpp"

namespace sorvelt::regression::linear_slope {

std::optional<double> alternative_slope(const IdMap<double>& values,
                                        std::string_view effect_variant) {
    if (effect_variant == "slope") {
        const auto slope = values.find("slope");
        if (slope == values.end()) return std::nullopt;
        return slope->second;
    }
    // Every variant other than "slope" takes this path.
    const auto null = values.find("slope_null");
    const auto difference = values.find("slope_difference");
    if (null == values.end() || difference == values.end()) return std::nullopt;
    return null->second + difference->second;
}

}  // namespace sorvelt::regression::linear_slope
