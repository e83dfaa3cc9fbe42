/*
 * Turns a modifier and its conflicts into JSON objects, with the conflicts nested as a list; no
 * member depends on a condition, so each key is present.
 */
#include "core/values/modifier_info.hpp"

namespace sorvelt::json {

Value Codec<ModifierConflict>::write(const ModifierConflict& conflict) {
    Object o;
    put(o, "id", Value(conflict.id));
    put(o, "reason", Value(conflict.reason));
    return Value(std::move(o));
}

Value Codec<ModifierInfo>::write(const ModifierInfo& info) {
    Object o;
    put(o, "id", Value(info.id));
    put(o, "title", Value(info.title));
    put(o, "conflicts", records_value(info.conflicts));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
