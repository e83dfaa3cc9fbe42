#include "core/engine/fingerprint.hpp"

#include "core/base/sha256.hpp"
#include "core/engine/version.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::engine {

std::string fingerprint_payload(const FingerprintInput& input) {
    json::Array modifiers;
    modifiers.reserve(input.modifiers.size());
    for (const std::string& id : input.modifiers)
        modifiers.emplace_back(id);

    json::Object o;
    o.reserve(7);
    json::put(o, "method_id", json::Value(input.method_id));
    json::put(o, "engine_version", json::Value(engine_version));
    json::put(o, "modifiers", json::Value(std::move(modifiers)));
    json::put(o, "target", json::Value(target_name(input.target)));
    json::put(o, "values", json::to_value(input.values));
    json::put(o, "seed", input.seed ? json::Value(*input.seed) : json::Value(json::Null{}));
    if (input.simulation) json::put(o, "simulation", json::to_value(*input.simulation));
    return json::compact(json::Value(std::move(o)));
}

std::string fingerprint(const FingerprintInput& input) {
    return sha256_hex(fingerprint_payload(input));
}

}  // namespace sorvelt::engine
