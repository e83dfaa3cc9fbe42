#pragma once
// One line of a result's assumption table: a parameter, size or reported
// quantity as the computation used it, with its rendered label and display
// text, its number and unit, its role and where it comes from. The
// derived_values command answers with a list of these alone.

#include <optional>
#include <string>

#include "core/json/codec.hpp"
#include "core/values/param_role.hpp"
#include "core/values/param_source.hpp"

namespace sorvelt {

struct AssumptionRow {
    // A parameter id of the effective schema, a size axis id, or the id of a
    // quantity a method or modifier reports ("gs_look_1_efficacy_z").
    std::string param_id;
    // Rendered in the language of the computing thread.
    std::string label;
    // The number as used, in the unit `unit` names; absent when the row has none.
    std::optional<double> value;
    // The text shown for the quantity, without its unit.
    std::string display;
    std::optional<std::string> unit;
    ParamRole role = ParamRole::entered;
    ParamSource source;

    bool operator==(const AssumptionRow&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// All seven keys always, an absent (or non-finite) "value" and an absent
// "unit" as null; "source" is the nested ParamSource object with its own tag.
// Lists of rows are JSON arrays (json::list_value, json::read_list).
template <>
struct Codec<AssumptionRow> {
    static Value write(const AssumptionRow& row);
    static Result<AssumptionRow> read(const Value& v);
};

}  // namespace sorvelt::json
