/*
 * Turns an assumption row into a JSON object and back. Writing puts all seven members
 * unconditionally; reading opens the object, fetches the five required members together, then
 * decodes them one by one into a fresh row. The first failure is returned as the error, so a
 * caller gets a complete row or none.
 */
#include "core/values/assumption_row.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<AssumptionRow>::write(const AssumptionRow& row) {
    Object o;
    put(o, "param_id", Value(row.param_id));
    put(o, "label", Value(row.label));
    put(o, "value", nullable(row.value));
    put(o, "display", Value(row.display));
    put(o, "unit", nullable(row.unit));
    put(o, "role", Codec<ParamRole>::write(row.role));
    put(o, "source", Codec<ParamSource>::write(row.source));
    return Value(std::move(o));
}

Result<AssumptionRow> Codec<AssumptionRow>::read(const Value& v) {
    auto fields = Fields::open(v, "AssumptionRow");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(
        std::array<std::string_view, 5>{"param_id", "label", "display", "role", "source"});
    if (!members) return std::unexpected(members.error());
    // Bound by position, so these names must keep the order of the array above. Swapping label and
    // display, for instance, would still compile and exchange the two texts.
    const auto [param_id, label, display, role, source] = *members;

    AssumptionRow row;
    if (auto r = read_string_into(*param_id, "param_id", row.param_id); !r) {
        return std::unexpected(r.error());
    }
    if (auto r = read_string_into(*label, "label", row.label); !r) {
        return std::unexpected(r.error());
    }
    // Without a value the row keeps its nullopt default and reading goes on; a value that
    // read_real refuses fails the whole row.
    if (const Value* value = fields->optional("value")) {
        auto number = read_real(*value, "value");
        if (!number) return std::unexpected(number.error());
        row.value = *number;
    }
    if (auto r = read_string_into(*display, "display", row.display); !r) {
        return std::unexpected(r.error());
    }
    if (const Value* unit = fields->optional("unit")) {
        auto u = read_string(*unit, "unit");
        if (!u) return std::unexpected(u.error());
        row.unit = std::move(*u);
    }
    auto r = Codec<ParamRole>::read(*role);
    if (!r) return std::unexpected(r.error());
    row.role = *r;
    auto s = Codec<ParamSource>::read(*source);
    if (!s) return std::unexpected(s.error());
    row.source = std::move(*s);
    return row;
}

}  // namespace sorvelt::json
