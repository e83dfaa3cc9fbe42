/*
 * Writes a scenario's outcome as an object with a fixed set of keys, so a reader need not test for
 * missing ones.
 */
#include "apps/desktop/shell/records/scenario_outcome.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<shell::ScenarioOutcome>::write(const shell::ScenarioOutcome& outcome) {
    Object o;
    put(o, "id", Value(outcome.id));
    put(o, "result", to_value_or_null(outcome.result));
    put(o, "error", nullable(outcome.error));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
