/*
 * Pools two category distributions into a tie factor, and checks and applies an allocation ratio;
 * the functions hold no state.
 */
#include "methods/categorical/ordinal_parts.hpp"

#include <cmath>

#include "methods/shared/two_groups.hpp"

namespace sorvelt::categorical::ordinal {

double tie_factor(std::span<const double> control, std::span<const double> treatment,
                  double share) {
    double cubes = 0;
    for (std::size_t i = 0; i < control.size(); ++i) {
        const double pooled = (1 - share) * control[i] + share * treatment[i];
        cubes += pooled * pooled * pooled;
    }
    return 1 - cubes;
}

bool valid_ratio(double ratio) {
    return std::isfinite(ratio) && ratio > 0;
}

std::optional<double> second_group(const IdMap<double>& sizes, double ratio) {
    const auto n1 = sizes.find(two_groups::group_axis);
    if (n1 == sizes.end()) return std::nullopt;
    // The 1e-9 keeps rounding noise from adding a subject: 50.0000000001 stays 50. For 50.3 at
    // ratio 2, 51 comes first, then 102.
    const double n2 = std::ceil(ratio * std::ceil(n1->second - 1e-9) - 1e-9);
    // A ratio so large that the count overflows has no count to state.
    if (!std::isfinite(n2)) return std::nullopt;
    return n2;
}

}  // namespace sorvelt::categorical::ordinal
