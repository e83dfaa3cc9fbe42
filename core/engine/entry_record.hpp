#pragma once
// How one request's members were read. Canonicalisation records, for each
// member of its values, units and variants, and for each parameter it left
// out, what became of it; the result names from this one record every
// default it used, every member nothing read and every member that names
// nothing (entry_notes.hpp).

#include <cstdint>

#include "core/base/id_map.hpp"

namespace sorvelt::engine {

enum class Reading : std::uint8_t {
    // Entered, and read.
    used,
    // Left out of the request: the schema's default is read in its place.
    defaulted,
    // Entered, but read under none of the request's variants and options:
    // neither checked nor computed with, as if it had not been entered.
    unread,
    // Entered for the quantity the request solves for.
    solved,
    // Names no parameter or group of the schema.
    unknown,
};

struct EntryRecord {
    // Each member of values, and each parameter left out whose default is
    // read.
    IdMap<Reading> values;
    // Each member of units.
    IdMap<Reading> units;
    // Each member of variants.
    IdMap<Reading> variants;

    bool operator==(const EntryRecord&) const = default;
};

}  // namespace sorvelt::engine
