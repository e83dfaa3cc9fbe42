#pragma once
// The entered numbers that stand out by their magnitude: 1e15 or more, or
// 1e-15 or less (vector elements included, 0 and non-finite numbers never).
// A computation that leaves the doubles with such values entered is refused
// on them, as values too extreme for it (finite_shown.hpp, law_stops.hpp).

#include <string>
#include <vector>

#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

struct ExtremeEntry {
    // The parameter's id, and the number as entered (the most extreme
    // element of a vector).
    std::string id;
    double value;
};

// How far x lies from 1 in orders of magnitude, |log10 |x||; 0 for 0 and for
// a number that is not finite.
double orders_from_one(double x);

// One entry per parameter, the farthest from 1 in orders of magnitude first,
// the schema's order on a tie.
std::vector<ExtremeEntry> extreme_entries(const EffectiveSchema& schema, const RawValues& entered);

}  // namespace sorvelt::engine
