/*
 * Turns the manifest and its seal entries into JSON objects and back, member by member. Reading
 * passes up the first error it meets, so a caller gets a filled struct or an error and no
 * half-read one. What the texts say is not checked here: a time, a digest or a file name may be
 * any string.
 */
#include "project/manifest.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<project::SealEntry>::write(const project::SealEntry& entry) {
    Object o;
    put(o, "file", Value(entry.file));
    put(o, "digest", Value(entry.digest));
    put(o, "sealed_at", Value(entry.sealed_at));
    return Value(std::move(o));
}

Result<project::SealEntry> Codec<project::SealEntry>::read(const Value& v) {
    auto fields = Fields::open(v, "struct SealEntry");
    if (!fields) return std::unexpected(fields.error());
    constexpr std::array<std::string_view, 3> keys = {"file", "digest", "sealed_at"};
    auto members = fields->required(keys);
    if (!members) return std::unexpected(members.error());
    project::SealEntry out;
    // Paired with keys by index, so that "digest" at 1 lands in out.digest. Reordering one of the
    // two lists alone would still compile and put texts into the wrong members.
    std::string* targets[] = {&out.file, &out.digest, &out.sealed_at};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (auto r = read_string_into(*(*members)[i], keys[i], *targets[i]); !r) return std::unexpected(r.error());
    }
    return out;
}

Value Codec<project::Manifest>::write(const project::Manifest& manifest) {
    Object o;
    put(o, "schema_version", Value(manifest.schema_version));
    put(o, "app_version", Value(manifest.app_version));
    put(o, "name", Value(manifest.name));
    put(o, "notes", Value(manifest.notes));
    put(o, "created", Value(manifest.created));
    put(o, "modified", Value(manifest.modified));
    if (!manifest.scenario_order.empty()) put(o, "scenario_order", strings_value(manifest.scenario_order));
    if (!manifest.seals.empty()) put(o, "seals", list_value(manifest.seals));
    return Value(std::move(o));
}

Result<project::Manifest> Codec<project::Manifest>::read(const Value& v) {
    auto fields = Fields::open(v, "struct Manifest");
    if (!fields) return std::unexpected(fields.error());
    constexpr std::array<std::string_view, 5> keys = {"schema_version", "app_version", "name", "created",
                                                      "modified"};
    auto members = fields->required(keys);
    if (!members) return std::unexpected(members.error());
    project::Manifest out;
    // Zero or a number above the current format is no error at this point; migrate refuses both.
    auto version = read_u32(*(*members)[0], keys[0]);
    if (!version) return std::unexpected(version.error());
    out.schema_version = *version;
    // Lies one place behind keys, whose first is the number read above: i = 1 reads "app_version"
    // into texts[0], i = 4 "modified" into texts[3]. A new required text goes into both lists at
    // matching places.
    std::string* texts[] = {&out.app_version, &out.name, &out.created, &out.modified};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (auto r = read_string_into(*(*members)[i], keys[i], *texts[i - 1]); !r) return std::unexpected(r.error());
    }
    if (auto r = read_present_string(*fields, "notes", out.notes); !r) return std::unexpected(r.error());
    if (auto r = read_present_strings(*fields, "scenario_order", out.scenario_order); !r) {
        return std::unexpected(r.error());
    }
    // Without the key the list stays empty; with it, a list that fails to read fails the whole
    // manifest.
    if (const Value* seals = fields->find("seals")) {
        auto list = read_list<project::SealEntry>(*seals, "seals");
        if (!list) return std::unexpected(list.error());
        out.seals = std::move(*list);
    }
    return out;
}

}  // namespace sorvelt::json
