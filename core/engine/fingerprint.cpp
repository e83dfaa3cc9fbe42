#include "core/engine/fingerprint.hpp"

#include "core/base/sha256.hpp"
#include "core/engine/version.hpp"
#include "core/json/codec.hpp"
#include "core/json/number_text.hpp"
#include "core/json/write.hpp"

namespace sorvelt::engine {
namespace {

// The payload is written straight into one string, in the bytes json::compact
// gives the same object: no value tree is built for a text that is only hashed.

void append_key(std::string& out, std::string_view key) {
    json::append_string(out, key);
    out += ':';
}

template <class Map, class AppendValue>
void append_map(std::string& out, std::string_view key, const Map& map, AppendValue value) {
    append_key(out, key);
    out += '{';
    bool first = true;
    for (const auto& [id, entry] : map) {
        if (!first) out += ',';
        first = false;
        append_key(out, id);
        value(out, entry);
    }
    out += '}';
}

void append_values(std::string& out, const CanonicalSet& values) {
    out += '{';
    append_map(out, "nums", values.nums, json::append_number_form);
    out += ',';
    append_map(out, "choices", values.choices, json::append_string);
    out += ',';
    append_map(out, "bools", values.bools,
               [](std::string& o, bool b) { o += b ? "true" : "false"; });
    out += ',';
    append_map(out, "vectors", values.vectors, [](std::string& o, const std::vector<double>& list) {
        o += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) o += ',';
            json::append_number_form(o, list[i]);
        }
        o += ']';
    });
    out += '}';
}

}  // namespace

std::string fingerprint_payload(const FingerprintInput& input) {
    std::string out;
    out.reserve(512);
    out += '{';
    append_key(out, "method_id");
    json::append_string(out, input.method_id);
    out += ',';
    append_key(out, "engine_version");
    json::append_string(out, engine_version);
    out += ',';
    append_key(out, "modifiers");
    out += '[';
    for (std::size_t i = 0; i < input.modifiers.size(); ++i) {
        if (i > 0) out += ',';
        json::append_string(out, input.modifiers[i]);
    }
    out += "],";
    append_key(out, "target");
    json::append_string(out, target_name(input.target));
    out += ',';
    append_key(out, "values");
    append_values(out, input.values);
    out += ',';
    append_key(out, "seed");
    out += input.seed ? std::to_string(*input.seed) : "null";
    if (input.simulation) {
        out += ',';
        append_key(out, "simulation");
        out += json::compact(json::to_value(*input.simulation));
    }
    out += '}';
    return out;
}

std::string fingerprint(const FingerprintInput& input) {
    return sha256_hex(fingerprint_payload(input));
}

}  // namespace sorvelt::engine
