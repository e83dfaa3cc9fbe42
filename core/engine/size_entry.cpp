#include "core/engine/size_entry.hpp"

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/normal.hpp"

namespace sorvelt::engine {

namespace {

bool is_probability(double p) {
    return p > 0 && p < 1;
}

}  // namespace

int doubling_entry(double floor, double power_at_floor, double power_at_twice,
                   double target_power) {
    if (!(floor > 0) || !is_probability(power_at_floor) || !is_probability(power_at_twice) ||
        !is_probability(target_power))
        return 1;
    const double z_floor = dist::norm_quantile(power_at_floor);
    const double z_twice = dist::norm_quantile(power_at_twice);
    const double z_target = dist::norm_quantile(target_power);
    if (!(z_twice > z_floor) || !(z_target > z_twice)) return 1;
    const double root_floor = std::sqrt(floor);
    const double root_twice = std::sqrt(2 * floor);
    const double root =
        root_twice + (z_target - z_twice) * (root_twice - root_floor) / (z_twice - z_floor);
    const double exponent = std::round(std::log2(root * root / floor));
    if (!(exponent > 1)) return 1;
    return static_cast<int>(std::min(exponent, 62.0));
}

int doubling_entry(SizeObjective f, double floor, double at_floor, double target_power,
                   double cap) {
    const double twice = 2 * floor;
    if (!(twice <= cap)) return 1;
    const auto at_twice = f(twice);
    if (!at_twice) return 1;
    return doubling_entry(floor, at_floor + target_power, *at_twice + target_power, target_power);
}

}  // namespace sorvelt::engine
