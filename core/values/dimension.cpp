/*
 * Holds the fixed tables of dimension names and units and answers queries from them. Both unit
 * queries go through unit_rows, so the choices offered and the canonical unit come from the same
 * table.
 */
#include "core/values/dimension.hpp"

#include <array>
#include <span>

namespace sorvelt {
namespace {

// Indexed by the Dimension value, so the order must follow the enumerators.
constexpr std::array<std::string_view, 5> dimension_names = {
    "dimensionless", "outcome_scale", "probability", "time", "count",
};

struct UnitRow {
    std::string_view id;
    std::string_view label;
    double to_canonical;
};

// The canonical unit must come first with factor 1.0, since canonical_unit returns the first row.
// A factor multiplies an entered value: 25 percent is 25 × 0.01 = 0.25.
constexpr std::array<UnitRow, 2> probability_units = {{
    {"proportion", "proportion (0-1)", 1.0},
    {"percent", "percent", 0.01},
}};

// Months and years agree: 12 × 30.436875 = 365.2425 days.
constexpr std::array<UnitRow, 4> time_units = {{
    {"days", "days", 1.0},
    {"weeks", "weeks", 7.0},
    {"months", "months", 30.436875},
    {"years", "years", 365.2425},
}};

// A dimension without units gives an empty span, hence no choices and no canonical unit.
std::span<const UnitRow> unit_rows(Dimension dimension) {
    switch (dimension) {
        case Dimension::probability:
            return probability_units;
        case Dimension::time:
            return time_units;
        case Dimension::dimensionless:
        case Dimension::outcome_scale:
        case Dimension::count:
            break;
    }
    return {};
}

}  // namespace

std::string_view dimension_name(Dimension dimension) {
    return dimension_names[static_cast<std::size_t>(dimension)];
}

std::vector<Unit> unit_choices(Dimension dimension) {
    std::vector<Unit> units;
    for (const UnitRow& row : unit_rows(dimension)) {
        units.push_back(Unit{std::string(row.id), std::string(row.label), row.to_canonical});
    }
    return units;
}

std::optional<std::string_view> canonical_unit(Dimension dimension) {
    const auto rows = unit_rows(dimension);
    if (rows.empty()) return std::nullopt;
    return rows.front().id;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<Unit>::write(const Unit& unit) {
    Object o;
    put(o, "id", Value(unit.id));
    put(o, "label", Value(unit.label));
    put(o, "to_canonical", Value(unit.to_canonical));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
