#pragma once
// One size axis of a method's schema: the participants per arm, the clusters,
// the follow-up after accrual. The engine solves for one axis or takes the
// entered value of each; the axis id also names its parameter in the
// effective schema and its components in a design size.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"

namespace sorvelt {

// What an axis measures.
enum class SizeKind : std::uint8_t { count, events, duration };

// The JSON name: "count", "events" or "duration".
std::string_view size_kind_name(SizeKind kind);

struct SizeAxis {
    std::string id;
    // English, translated with the rest of the schema.
    std::string label;
    SizeKind kind = SizeKind::count;
    // The unit's label ("person-years"); absent for plain counts.
    std::optional<std::string> unit;
    // The engine may solve for this axis.
    bool solvable = true;
    // Dropout inflation applies to this axis.
    bool attrition_applies = true;
    // Values on this axis are whole numbers.
    bool whole = true;
    // The smallest size the method can be evaluated at on a count or events
    // axis: 1 unless it needs more (a variance estimated within the sample
    // needs 2). The size searches along the axis start there, and on a whole
    // axis its parameter admits no less. Unused on a duration axis.
    std::int64_t smallest = 1;
    // When absent the engine composes a help text from the label.
    std::optional<std::string> help;
    std::optional<double> default_value;

    // A count of participants (or pairs, units, clusters, studies): solvable,
    // inflated for dropout, whole.
    static SizeAxis participants(std::string_view id, std::string_view label);
    // A length of time: solvable, not inflated for dropout, not whole.
    static SizeAxis duration(std::string_view id, std::string_view label, std::string_view help);

    SizeAxis with_help(std::string_view text) &&;
    SizeAxis with_help(std::string_view text) const& { return SizeAxis(*this).with_help(text); }
    SizeAxis with_unit(std::string_view text) &&;
    SizeAxis with_unit(std::string_view text) const& { return SizeAxis(*this).with_unit(text); }
    // The axis with its smallest size set to n.
    SizeAxis at_least(std::int64_t n) &&;
    SizeAxis at_least(std::int64_t n) const& { return SizeAxis(*this).at_least(n); }

    bool operator==(const SizeAxis&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// Written only, every key always present: "id", "label", "kind", "unit",
// "solvable", "attrition_applies", "whole", "smallest" (null on a duration
// axis), "help", "default" (null when absent or not finite).
template <>
struct Codec<SizeAxis> {
    static Value write(const SizeAxis& axis);
};

}  // namespace sorvelt::json
