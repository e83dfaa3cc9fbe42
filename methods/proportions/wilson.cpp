/*
 * Evaluates both limits in closed form, without checking p, n or z. With p = 0, n = 10 and z =
 * 1.96 the plain spread equals z², so the limits are 0 and about 0.278.
 */
#include "methods/proportions/wilson.hpp"

#include <cmath>

namespace sorvelt::proportions {

Limits wilson_limits(double p, double n, double z) {
    const double e = 2 * n * p + z * z;
    const double f = 2 * (n + z * z);
    const double spread = z * std::sqrt(4 * n * p * (1 - p) + z * z);
    return {(e - spread) / f, (e + spread) / f};
}

Limits wilson_corrected_limits(double p, double n, double z) {
    const double e = 2 * n * p + z * z;
    const double f = 2 * (n + z * z);
    const double z2 = z * z;
    return {(e - 1 - z * std::sqrt(z2 - 2 - 1 / n + 4 * p * (n * (1 - p) + 1))) / f,
            (e + 1 + z * std::sqrt(z2 + 2 - 1 / n + 4 * p * (n * (1 - p) - 1))) / f};
}

}  // namespace sorvelt::proportions
