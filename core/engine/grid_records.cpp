/*
 * Converts the grid records to and from JSON, with DesignGrid handing its axes, cells and
 * simulation to their own codecs. Each read goes through the same stages: open the object, fetch
 * the required members together, convert them one at a time, then take the optional ones. The
 * first failure ends the read and its error is returned, so a half-filled record never reaches the
 * caller. In the writers, the order of the put calls is the declared key order.
 */
#include "core/engine/grid_records.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::json {
namespace {

// The members of a record, refusing anything but an object as not the
// record and any repeated key.
Result<Fields> open_record(const Value& v, std::string_view name) {
    if (!v.is_object()) {
        return std::unexpected(invalid_type(name, Form::object, v));
    }
    return Fields::open(v, name);
}

// The target is replaced only after the whole list has been read; on failure it keeps what it
// held.
Result<void> read_reals_into(const Value& v, std::string_view field, std::vector<double>& out) {
    auto reals = read_reals(v, field);
    if (!reals) return std::unexpected(reals.error());
    out = std::move(*reals);
    return {};
}

// The key serves twice, to look the member up and as the field name handed to the reader. The
// reader must therefore accept a value and a name, and return a result whose content can be
// assigned to the optional.
template <class T, class Read>
Result<void> read_optional(const Fields& fields, std::string_view key, std::optional<T>& out,
                           Read read) {
    const Value* member = fields.optional(key);
    // An absent member leaves the target untouched, so it reads as absent only because the callers
    // pass a field of a newly made record.
    if (member == nullptr) return {};
    auto value = read(*member, key);
    if (!value) return std::unexpected(value.error());
    out = std::move(*value);
    return {};
}

}  // namespace

Value Codec<GridAxis>::write(const GridAxis& axis) {
    Object o;
    put(o, "param_id", Value(axis.param_id));
    put(o, "values", reals_value(axis.values));
    return Value(std::move(o));
}

Result<GridAxis> Codec<GridAxis>::read(const Value& v) {
    auto fields = open_record(v, "GridAxis");
    if (!fields) return std::unexpected(fields.error());
    // Members come back in the order of the names listed here, and the code below picks them by
    // position. A key added or moved in this list needs the same change there.
    auto members = fields->required(std::array<std::string_view, 2>{"param_id", "values"});
    if (!members) return std::unexpected(members.error());
    GridAxis axis;
    // The inner star unwraps the result, the index picks the member and the outer star follows the
    // pointer to its value.
    if (auto r = read_string_into(*(*members)[0], "param_id", axis.param_id); !r)
        return std::unexpected(r.error());
    if (auto r = read_reals_into(*(*members)[1], "values", axis.values); !r)
        return std::unexpected(r.error());
    return axis;
}

Value Codec<GridAxisReport>::write(const GridAxisReport& axis) {
    Object o;
    put(o, "param_id", Value(axis.param_id));
    put(o, "label", Value(axis.label));
    put(o, "values", reals_value(axis.values));
    return Value(std::move(o));
}

Result<GridAxisReport> Codec<GridAxisReport>::read(const Value& v) {
    auto fields = open_record(v, "GridAxisReport");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(std::array<std::string_view, 3>{"param_id", "label", "values"});
    if (!members) return std::unexpected(members.error());
    // The names bind by position, not by key. Swapping param_id and label here would still
    // compile, as both are read as strings, and would exchange the two texts.
    const auto [param_id, label, values] = *members;
    GridAxisReport axis;
    if (auto r = read_string_into(*param_id, "param_id", axis.param_id); !r)
        return std::unexpected(r.error());
    if (auto r = read_string_into(*label, "label", axis.label); !r)
        return std::unexpected(r.error());
    if (auto r = read_reals_into(*values, "values", axis.values); !r)
        return std::unexpected(r.error());
    return axis;
}

Value Codec<GridCell>::write(const GridCell& cell) {
    Object o;
    put(o, "a", Value(cell.a));
    // A failed cell of a one-axis grid has null for b, value and recruited, and its text under
    // error, so a reader finds the same six keys in each cell.
    put(o, "b", nullable(cell.b));
    put(o, "value", nullable(cell.value));
    put(o, "display", Value(cell.display));
    put(o, "recruited", nullable(cell.recruited));
    put(o, "error", nullable(cell.error));
    return Value(std::move(o));
}

Result<GridCell> Codec<GridCell>::read(const Value& v) {
    auto fields = open_record(v, "GridCell");
    if (!fields) return std::unexpected(fields.error());
    // Only these two are demanded, although the writer puts out six: the other four are optional
    // fields and go through read_optional below.
    auto members = fields->required(std::array<std::string_view, 2>{"a", "display"});
    if (!members) return std::unexpected(members.error());
    GridCell cell;
    auto a = read_real(*(*members)[0], "a");
    if (!a) return std::unexpected(a.error());
    cell.a = *a;
    if (auto r = read_string_into(*(*members)[1], "display", cell.display); !r)
        return std::unexpected(r.error());
    if (auto r = read_optional(*fields, "b", cell.b, read_real); !r)
        return std::unexpected(r.error());
    if (auto r = read_optional(*fields, "value", cell.value, read_real); !r)
        return std::unexpected(r.error());
    // Read as a whole number, unlike b and value, to match the 64-bit integer field.
    if (auto r = read_optional(*fields, "recruited", cell.recruited, read_i64); !r)
        return std::unexpected(r.error());
    if (auto r = read_optional(*fields, "error", cell.error, read_string); !r)
        return std::unexpected(r.error());
    return cell;
}

Value Codec<DesignGrid>::write(const DesignGrid& grid) {
    Object o;
    put(o, "axis_a", Codec<GridAxisReport>::write(grid.axis_a));
    put(o, "axis_b", to_value_or_null(grid.axis_b));
    put(o, "quantity_id", Value(grid.quantity_id));
    put(o, "quantity_label", Value(grid.quantity_label));
    // The position in the list carries the layout: with 3 values on axis a and 2 on axis b there
    // are 6 cells, and index 3 is the second a with the second b.
    put(o, "cells", list_value(grid.cells));
    put(o, "base_fingerprint", Value(grid.base_fingerprint));
    put(o, "fingerprint", Value(grid.fingerprint));
    // The only key that depends on the content: a grid has seven keys without a simulation and
    // eight with one.
    if (grid.simulation) put(o, "simulation", Codec<CurveSimulation>::write(*grid.simulation));
    return Value(std::move(o));
}

Result<DesignGrid> Codec<DesignGrid>::read(const Value& v) {
    auto fields = open_record(v, "DesignGrid");
    if (!fields) return std::unexpected(fields.error());
    // axis_b is written for every grid but not demanded here, because a one-axis grid has null
    // there; it is read with the optional members further down.
    auto members = fields->required(std::array<std::string_view, 6>{
        "axis_a", "quantity_id", "quantity_label", "cells", "base_fingerprint", "fingerprint"});
    if (!members) return std::unexpected(members.error());
    const auto [axis_a, quantity_id, quantity_label, cells, base_fingerprint, fingerprint] =
        *members;

    DesignGrid grid;
    auto a = Codec<GridAxisReport>::read(*axis_a);
    if (!a) return std::unexpected(a.error());
    grid.axis_a = std::move(*a);
    if (auto r = read_string_into(*quantity_id, "quantity_id", grid.quantity_id); !r)
        return std::unexpected(r.error());
    if (auto r = read_string_into(*quantity_label, "quantity_label", grid.quantity_label); !r)
        return std::unexpected(r.error());
    auto list = read_list<GridCell>(*cells, "cells");
    if (!list) return std::unexpected(list.error());
    grid.cells = std::move(*list);
    // Both fingerprints are taken over as text; this read computes neither of them.
    if (auto r = read_string_into(*base_fingerprint, "base_fingerprint", grid.base_fingerprint); !r)
        return std::unexpected(r.error());
    if (auto r = read_string_into(*fingerprint, "fingerprint", grid.fingerprint); !r)
        return std::unexpected(r.error());
    // read_optional calls its reader with a value and a key, while a codec's read takes the value
    // alone. The lambda drops the key, so a member that is not an object is reported under the
    // name GridAxisReport, not axis_b.
    const auto read_axis = [](const Value& value, std::string_view) {
        return Codec<GridAxisReport>::read(value);
    };
    if (auto r = read_optional(*fields, "axis_b", grid.axis_b, read_axis); !r)
        return std::unexpected(r.error());
    const auto read_simulation = [](const Value& value, std::string_view) {
        return Codec<CurveSimulation>::read(value);
    };
    // Absent for a grid that was not simulated, which leaves the field empty and writes back
    // without the key.
    if (auto r = read_optional(*fields, "simulation", grid.simulation, read_simulation); !r)
        return std::unexpected(r.error());
    return grid;
}

}  // namespace sorvelt::json
