/*
 * Flattens the written report's details and the run behind it into one JSON object for the front
 * end.
 */
#include "apps/desktop/shell/records/validation_exported.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<shell::ValidationExported>::write(const shell::ValidationExported& exported) {
    Object o;
    put(o, "path", Value(exported.written.path));
    put(o, "digest", Value(exported.written.digest));
    // The run's own figure, not a sum of the methods' seconds written below.
    put(o, "seconds", Value(exported.run.seconds));
    Array methods;
    methods.reserve(exported.run.run.methods.size());
    for (const MethodEvidence& method : exported.run.run.methods) {
        Object m;
        // Of the method's summary only the id goes out.
        put(m, "method_id", Value(method.summary.id));
        put(m, "reports", records_value(method.reports));
        put(m, "seconds", Value(method.seconds));
        methods.push_back(Value(std::move(m)));
    }
    put(o, "methods", Value(std::move(methods)));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
