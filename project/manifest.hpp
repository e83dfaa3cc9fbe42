#pragma once
// The manifest of a project bundle ("manifest.json"): the project's identity,
// its times and format version, and in the file only, the order of its
// scenarios and where each seal's document lies.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt::project {

// The bundle entry that holds a seal's document, with the seal's digest and time.
struct SealEntry {
    std::string file;  // "seals/<position from 1>.json"
    std::string digest;
    std::string sealed_at;

    bool operator==(const SealEntry&) const = default;
};

struct Manifest {
    std::uint32_t schema_version = 0;
    std::string app_version;
    std::string name;
    std::string notes;
    // RFC 3339 date-times, kept as written (stored_time.hpp): opening
    // refuses a text that is none (manifest_rules.hpp).
    std::string created;
    std::string modified;
    // Filled by saving from the scenarios and seals, emptied by opening once
    // they have become the scenario order and the Seal records.
    std::vector<std::string> scenario_order;
    std::vector<SealEntry> seals;

    bool operator==(const Manifest&) const = default;
};

}  // namespace sorvelt::project

namespace sorvelt::json {

// {"file","digest","sealed_at"}, all required on reading.
template <>
struct Codec<project::SealEntry> {
    static Value write(const project::SealEntry& entry);
    static Result<project::SealEntry> read(const Value& v);
};

// The keys in declaration order; "scenario_order" and "seals" left out when
// empty. On reading, "notes", "scenario_order" and "seals" may be missing
// (empty); every other key is required; unknown keys are ignored.
template <>
struct Codec<project::Manifest> {
    static Value write(const project::Manifest& manifest);
    static Result<project::Manifest> read(const Value& v);
};

}  // namespace sorvelt::json
