/*
 * Maps citation styles to their JSON names and back through one table of names. Writing indexes
 * the table by the enum value; reading looks the name up in the same table and casts the index
 * found back to the enum.
 */
#include "core/bibliography/citation_style.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::bibliography {
namespace {

// The order must be that of the CitationStyle enumerators, since both directions use the position
// as the enum value.
constexpr std::array<std::string_view, 3> style_names = {"vancouver", "apa", "harvard"};

}  // namespace

std::string_view style_name(CitationStyle style) {
    return style_names[static_cast<std::size_t>(style)];
}

}  // namespace sorvelt::bibliography

namespace sorvelt::json {

using bibliography::CitationStyle;

Value Codec<CitationStyle>::write(CitationStyle style) {
    return Value(bibliography::style_name(style));
}

Result<CitationStyle> Codec<CitationStyle>::read(const Value& v) {
    const Value* name = &v;
    // Declared outside the block because name may point to it until read_variant has run.
    Value key;
    if (v.is_object()) {
        const Object& members = v.as_object();
        // The count is tested first, so front() is not called on an empty object.
        if (members.size() != 1 || !members.front().value.is_null()) {
            return std::unexpected(Error{
                "invalid value for \"citation_style\": expected a style name or an object of "
                "one style name holding null"});
        }
        key = Value(members.front().key);
        name = &key;
    }
    auto index = read_variant(*name, "citation_style", bibliography::style_names);
    if (!index) return std::unexpected(index.error());
    return static_cast<CitationStyle>(*index);
}

}  // namespace sorvelt::json
