/*
 * Converts a compute request to and from JSON and reads a list of named requests. The list reader
 * decodes the second element of each pair with the same request reader, so both apply the same
 * rules. Results are built in local values and handed over only when complete; the first refusal
 * ends the reading and is returned.
 */
#include "core/values/compute_request.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<ComputeRequest>::write(const ComputeRequest& r) {
    Object o;
    put(o, "method_id", Value(r.method_id));
    put(o, "modifiers", list_value(r.modifiers));
    put(o, "target", Codec<InferenceTarget>::write(r.target));
    put(o, "values", Codec<RawValues>::write(r.values));
    // An absent seed is written as null, whereas an absent simulation leaves its key out
    // altogether.
    put(o, "seed", r.seed ? Value(*r.seed) : Value(Null{}));
    if (r.simulation) put(o, "simulation", Codec<SimulationSpec>::write(*r.simulation));
    return Value(std::move(o));
}

Result<ComputeRequest> Codec<ComputeRequest>::read(const Value& v) {
    auto fields = Fields::open(v, "ComputeRequest");
    if (!fields) return std::unexpected(fields.error());
    ComputeRequest out;

    // The three required members are looked up before one is decoded, so a request without
    // "values" is refused for that even if its method_id has the wrong type.
    auto method_id = fields->required("method_id");
    if (!method_id) return std::unexpected(method_id.error());
    auto target = fields->required("target");
    if (!target) return std::unexpected(target.error());
    auto values = fields->required("values");
    if (!values) return std::unexpected(values.error());

    // The first star opens the Result, the second follows the pointer to the member.
    auto id = read_string(**method_id, "method_id");
    if (!id) return std::unexpected(id.error());
    out.method_id = std::move(*id);

    // Without the key the list stays empty, which means no modifiers.
    if (const Value* modifiers = fields->find("modifiers")) {
        auto list = read_list<ModifierSpec>(*modifiers, "modifiers");
        if (!list) return std::unexpected(list.error());
        out.modifiers = std::move(*list);
    }

    auto t = Codec<InferenceTarget>::read(**target);
    if (!t) return std::unexpected(t.error());
    out.target = *t;

    auto raw = Codec<RawValues>::read(**values);
    if (!raw) return std::unexpected(raw.error());
    out.values = std::move(*raw);

    if (const Value* seed = fields->optional("seed")) {
        auto s = read_u64(*seed, "seed");
        if (!s) return std::unexpected(s.error());
        out.seed = *s;
    }
    if (const Value* simulation = fields->optional("simulation")) {
        auto s = Codec<SimulationSpec>::read(*simulation);
        if (!s) return std::unexpected(s.error());
        out.simulation = *s;
    }
    return out;
}

Result<ScenarioRequests> read_scenario_requests(const Value& v) {
    if (!v.is_array()) return std::unexpected(invalid_type("scenarios", Form::array, v));
    // Kept in the order of the input; an id that occurs twice gives two entries, and an empty
    // array gives an empty list.
    ScenarioRequests out;
    out.reserve(v.as_array().size());
    for (const auto& pair : v.as_array()) {
        // The size is read only once the element is known to be an array. A bare 5 leads to the
        // type error below, ["a"] to the length error, having 1 element where 2 are wanted.
        if (!pair.is_array() || pair.as_array().size() != 2) {
            constexpr std::string_view message = "invalid scenario pair: expected an array of a scenario id and a request";
            Error refused = pair.is_array() ? wrong_length(pair, "scenarios", 2, 2, std::string(message))
                                            : invalid_type("scenarios", Form::array, pair);
            // Set for both kinds, so the type error carries the same sentence as the length error.
            refused.message = message;
            return std::unexpected(std::move(refused));
        }
        auto id = read_string(pair.as_array()[0], "scenario id");
        if (!id) return std::unexpected(id.error());
        auto request = Codec<ComputeRequest>::read(pair.as_array()[1]);
        if (!request) return std::unexpected(request.error());
        out.emplace_back(std::move(*id), std::move(*request));
    }
    return out;
}

}  // namespace sorvelt::json
