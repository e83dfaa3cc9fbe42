#include "core/engine/fingerprint.hpp"

#include <charconv>
#include <cstddef>

#include "core/base/sha256.hpp"
#include "core/engine/version.hpp"
#include "core/json/codec.hpp"
#include "core/json/number_text.hpp"
#include "core/json/write.hpp"

namespace sorvelt::engine {
namespace {

// The payload is written straight into one string, in the bytes json::compact
// gives the same object: no value tree is built for a text that is only hashed.
// The fixed keys and the punctuation around them are appended as whole
// literals; only the ids and texts that come with the request are escaped.

void append_key(std::string& out, std::string_view key) {
    json::append_string(out, key);
    out += ':';
}

// `opening` is the literal up to and including the map's '{'.
template <class Map, class AppendValue>
void append_map(std::string& out, std::string_view opening, const Map& map, AppendValue value) {
    out += opening;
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
    append_map(out, R"({"nums":{)", values.nums, json::append_number_form);
    append_map(out, R"(,"choices":{)", values.choices, json::append_string);
    append_map(out, R"(,"bools":{)", values.bools,
               [](std::string& o, bool b) { o += b ? "true" : "false"; });
    append_map(out, R"(,"vectors":{)", values.vectors,
               [](std::string& o, const std::vector<double>& list) {
                   o += '[';
                   for (std::size_t i = 0; i < list.size(); ++i) {
                       if (i > 0) o += ',';
                       json::append_number_form(o, list[i]);
                   }
                   o += ']';
               });
    out += '}';
}

void append_payload(std::string& out, const FingerprintInput& input) {
    out += R"({"method_id":)";
    json::append_string(out, input.method_id);
    out += R"(,"engine_version":)";
    json::append_string(out, engine_version);
    out += R"(,"modifiers":[)";
    for (std::size_t i = 0; i < input.modifiers.size(); ++i) {
        if (i > 0) out += ',';
        json::append_string(out, input.modifiers[i]);
    }
    out += R"(],"target":)";
    json::append_string(out, target_name(input.target));
    out += R"(,"values":)";
    append_values(out, input.values);
    out += R"(,"seed":)";
    if (input.seed) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *input.seed).ptr);
    } else {
        out += "null";
    }
    if (input.simulation) {
        out += R"(,"simulation":)";
        out += json::compact(json::to_value(*input.simulation));
    }
    out += '}';
}

}  // namespace

std::string fingerprint_payload(const FingerprintInput& input) {
    std::string out;
    out.reserve(512);
    append_payload(out, input);
    return out;
}

std::string fingerprint(const FingerprintInput& input) {
    // The bytes are dropped once hashed: each thread writes them into one
    // buffer of its own, which keeps its room from one result to the next
    // unless a rare long payload (a long list) made it large.
    constexpr std::size_t kept_room = 1 << 14;
    thread_local std::string payload;
    payload.clear();
    append_payload(payload, input);
    std::string digest = sha256_hex(payload);
    if (payload.capacity() > kept_room) std::string().swap(payload);
    return digest;
}

}  // namespace sorvelt::engine
