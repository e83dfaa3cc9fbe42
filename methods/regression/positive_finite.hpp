#pragma once
// The check every spread, rate and exposure of the regression methods
// passes: finite and above 0, written so that a value that is not a number
// fails it too.

#include <cmath>

namespace sorvelt::regression {

inline bool positive_finite(double x) {
    return x > 0 && std::isfinite(x);
}

}  // namespace sorvelt::regression
