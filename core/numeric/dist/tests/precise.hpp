#pragma once
// A 50-digit type for references where long double would cancel its own
// digits (differences of log-gammas, tails that are complements).

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace sorvelt::dist::testing {

using Precise = boost::multiprecision::cpp_bin_float_50;

inline long double to_long_double(const Precise& value) {
    return static_cast<long double>(value);
}

}  // namespace sorvelt::dist::testing
