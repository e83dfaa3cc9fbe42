#include "core/engine/size_entry.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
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

// The probits of the floor's power and of the target, worked out once, for a
// floor short of its target.
struct Probits {
    double floor;
    double target;
};

std::optional<Probits> probits(double floor, double power_at_floor, double target_power) {
    if (!(floor > 0) || !is_probability(power_at_floor) || !is_probability(target_power))
        return std::nullopt;
    const Probits z{dist::norm_quantile(power_at_floor), dist::norm_quantile(target_power)};
    if (!(z.target > z.floor)) return std::nullopt;
    return z;
}

// The exponent nearest the size at which the probit line through the floor
// and a second size meets the target, in √n; the second size's probit is
// above the floor's.
double line_exponent(double floor, const Probits& z, double second, double z_second) {
    const double root_floor = std::sqrt(floor);
    const double root_second = std::sqrt(second);
    const double root =
        root_second + (z.target - z_second) * (root_second - root_floor) / (z_second - z.floor);
    return nearest_exponent(root * root, floor);
}

int twice_floor_entry(double floor, const Probits& z, double power_at_twice) {
    if (!is_probability(power_at_twice)) return 1;
    const double z_twice = dist::norm_quantile(power_at_twice);
    if (!(z_twice > z.floor) || !(z.target > z_twice)) return 1;
    const double exponent = line_exponent(floor, z, 2 * floor, z_twice);
    if (!(exponent > 1)) return 1;
    return saturate_cast<int>(exponent);
}

int floor_line_exponent_of(double floor, const Probits& z, double power_at_no_size) {
    if (!is_probability(power_at_no_size)) return 0;
    const double z_none = dist::norm_quantile(power_at_no_size);
    if (!(z.floor > z_none)) return 0;
    const double root = std::sqrt(floor) * (z.target - z_none) / (z.floor - z_none);
    const double exponent = nearest_exponent(root * root, floor);
    return exponent > 0 ? saturate_cast<int>(exponent) : 0;
}

int entry_beside_probe_of(double floor, const Probits& z, int probe_exponent,
                          double power_at_probe) {
    if (probe_exponent < 1 || !is_probability(power_at_probe)) return 0;
    const double z_probe = dist::norm_quantile(power_at_probe);
    if (!(z_probe > z.floor)) return 0;
    // A probe short of the target puts the size beyond it, one that meets the
    // target at or below it, whatever the rounding says.
    const double nearest = line_exponent(floor, z, std::ldexp(floor, probe_exponent), z_probe);
    const double exponent = z.target > z_probe ? std::max(nearest, probe_exponent + 1.0)
                                               : std::clamp(nearest, 1.0, double(probe_exponent));
    return saturate_cast<int>(exponent);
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

int doubling_entry(double floor, double power_at_floor, double power_at_twice,
                   double target_power) {
    const auto z = probits(floor, power_at_floor, target_power);
    return z ? twice_floor_entry(floor, *z, power_at_twice) : 1;
}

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
    // Without a line from the floor the plain doubling starts at twice the
    // floor, which it would probe first anyway.
    const auto z = probits(floor, at_floor + target_power, target_power);
    if (!z) return 1;
    if (const int entry = entry_from_probe(f, floor, *z, power_at_no_size, target_power, cap))
        return entry;
    const double twice = 2 * floor;
    if (!(twice <= cap)) return 1;
    const auto at_twice = f(twice);
    if (!at_twice) return 1;
    return twice_floor_entry(floor, *z, *at_twice + target_power);
}

}  // namespace sorvelt::engine
