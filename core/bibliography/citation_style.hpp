#pragma once
// The three styles in which a report lists its references.

#include <cstdint>
#include <string_view>

#include "core/json/codec.hpp"

namespace sorvelt::bibliography {

enum class CitationStyle : std::uint8_t {
    vancouver,  // numbered, in citation order
    apa,        // author-date, sorted
    harvard,    // author-date, sorted
};

// The JSON name: "vancouver", "apa" or "harvard".
std::string_view style_name(CitationStyle style);

}  // namespace sorvelt::bibliography

namespace sorvelt::json {

// Written as the bare name. Read from the bare name (case matters), or from
// an object with exactly one key, a style's name, whose value is null
// ({"harvard": null}). Another string is an unknown variant, another type an
// invalid type, and an object with no key, several keys or a non-null value
// an invalid value.
template <>
struct Codec<bibliography::CitationStyle> {
    static Value write(bibliography::CitationStyle style);
    static Result<bibliography::CitationStyle> read(const Value& v);
};

}  // namespace sorvelt::json
