#pragma once
// What a parameter measures, and the units offered for it. Each dimension has
// a fixed list of units whose first is the canonical one (factor 1): the
// engine multiplies a value entered in a unit by that unit's factor.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

enum class Dimension : std::uint8_t {
    dimensionless,  // a pure number
    outcome_scale,  // the outcome's own units, which the program does not know
    probability,    // a proportion or a percentage
    time,           // days, weeks, months or years
    count,          // a number of things
};

// The JSON name: "dimensionless", "outcome_scale", "probability", "time", "count".
std::string_view dimension_name(Dimension dimension);

struct Unit {
    // Stored in the request's units map.
    std::string id;
    // Shown in the unit selector; translated under "unit." and the id.
    std::string label;
    // A value in this unit times this factor is the value in the canonical unit.
    double to_canonical = 1.0;

    bool operator==(const Unit&) const = default;
};

// The dimension's units, canonical first: proportion (1) and percent (0.01)
// for a probability; days (1), weeks (7), months (30.436875: a twelfth of a
// year of 365.2425 days) and years (365.2425) for time; none for the others.
std::vector<Unit> unit_choices(Dimension dimension);

// The id of the dimension's first unit ("proportion", "days"), or nothing.
std::optional<std::string_view> canonical_unit(Dimension dimension);

}  // namespace sorvelt

namespace sorvelt::json {

// {"id","label","to_canonical"}; written only.
template <>
struct Codec<Unit> {
    static Value write(const Unit& unit);
};

}  // namespace sorvelt::json
