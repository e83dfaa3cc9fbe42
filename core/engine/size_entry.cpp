#include "core/engine/size_entry.hpp"

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/normal.hpp"

namespace sorvelt::engine {

namespace {

bool is_probability(double p) {
    return p > 0 && p < 1;
}

// The exponent j of the doubling point floor·2^j nearest, by ratio, to the
// size n; at most 62.
double nearest_exponent(double n, double floor) {
    return std::min(std::round(std::log2(n / floor)), 62.0);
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
    const double exponent = nearest_exponent(root * root, floor);
    if (!(exponent > 1)) return 1;
    return static_cast<int>(exponent);
}

namespace {

// The probit of each power an entry reads, worked out once.
struct Probits {
    double floor;
    double target;
};

int floor_line_exponent_of(double floor, const Probits& z, double power_at_no_size) {
    if (!is_probability(power_at_no_size)) return 0;
    const double z_none = dist::norm_quantile(power_at_no_size);
    if (!(z.floor > z_none) || !(z.target > z.floor)) return 0;
    const double root = std::sqrt(floor) * (z.target - z_none) / (z.floor - z_none);
    const double exponent = nearest_exponent(root * root, floor);
    return exponent > 0 ? static_cast<int>(exponent) : 0;
}

int entry_beside_probe_of(double floor, const Probits& z, int probe_exponent,
                          double power_at_probe) {
    if (probe_exponent < 1 || !is_probability(power_at_probe)) return 0;
    const double z_probe = dist::norm_quantile(power_at_probe);
    if (!(z_probe > z.floor) || !(z.target > z.floor)) return 0;
    const double root_floor = std::sqrt(floor);
    const double root_probe = std::sqrt(std::ldexp(floor, probe_exponent));
    const double root =
        root_probe + (z.target - z_probe) * (root_probe - root_floor) / (z_probe - z.floor);
    // A probe short of the target puts the size beyond it, one that meets the
    // target at or below it, whatever the rounding says.
    const double nearest = nearest_exponent(root * root, floor);
    const double exponent = z.target > z_probe ? std::max(nearest, probe_exponent + 1.0)
                                               : std::clamp(nearest, 1.0, double(probe_exponent));
    return static_cast<int>(exponent);
}

std::optional<Probits> probits(double floor, double power_at_floor, double target_power) {
    if (!(floor > 0) || !is_probability(power_at_floor) || !is_probability(target_power))
        return std::nullopt;
    return Probits{dist::norm_quantile(power_at_floor), dist::norm_quantile(target_power)};
}

// The entry from the probe one doubling below the floor's line, or 0 when
// there is none: no level, no line, a probe beyond the cap or without a value.
int entry_from_probe(SizeObjective f, double floor, const Probits& z,
                     std::optional<double> power_at_no_size, double target_power, double cap) {
    if (!power_at_no_size) return 0;
    // One doubling below the floor's line: from a prediction that is right,
    // or one doubling too large, the bracket is then one probe away.
    const int probe_exponent = floor_line_exponent_of(floor, z, *power_at_no_size) - 1;
    if (probe_exponent <= 1) return 0;
    const double probe = std::ldexp(floor, probe_exponent);
    if (!(probe <= cap)) return 0;
    const auto at_probe = f(probe);
    if (!at_probe) return 0;
    return entry_beside_probe_of(floor, z, probe_exponent, *at_probe + target_power);
}

}  // namespace

int floor_line_exponent(double floor, double power_at_floor, double power_at_no_size,
                        double target_power) {
    const auto z = probits(floor, power_at_floor, target_power);
    return z ? floor_line_exponent_of(floor, *z, power_at_no_size) : 0;
}

int entry_beside_probe(double floor, double power_at_floor, int probe_exponent,
                       double power_at_probe, double target_power) {
    const auto z = probits(floor, power_at_floor, target_power);
    return z ? entry_beside_probe_of(floor, *z, probe_exponent, power_at_probe) : 0;
}

int doubling_entry(SizeObjective f, double floor, double at_floor, double target_power,
                   std::optional<double> power_at_no_size, double cap) {
    const double power_at_floor = at_floor + target_power;
    if (const auto z = probits(floor, power_at_floor, target_power)) {
        if (const int entry = entry_from_probe(f, floor, *z, power_at_no_size, target_power, cap))
            return entry;
    }
    const double twice = 2 * floor;
    if (!(twice <= cap)) return 1;
    const auto at_twice = f(twice);
    if (!at_twice) return 1;
    return doubling_entry(floor, power_at_floor, *at_twice + target_power, target_power);
}

}  // namespace sorvelt::engine
