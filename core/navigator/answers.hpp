#pragma once
// What the front end sends the design navigator, and what a scenario keeps of
// it: one user's answers to the five questions, and the path by which the
// scenario's method was chosen. Every value is an option id of the routing
// table, not a label; the readers do not check the ids, resolution does.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

struct Answers {
    std::string outcome;
    std::string comparison;
    std::optional<std::string> claim;          // none: no claim answered
    std::optional<std::string> justification;  // none: none answered
    // In the order in which the user chose them; may repeat an id.
    std::vector<std::string> modifiers;

    bool operator==(const Answers&) const = default;
};

struct NavigatorPath {
    // The answers as sent when the method was recommended.
    Answers answers;
    // The version of the routing table that answered.
    std::uint32_t table_version = 0;
    // The method id that was opened.
    std::string recommended;

    bool operator==(const NavigatorPath&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"outcome","comparison","claim","justification","modifiers"}, an unanswered
// claim or justification written as null. Read from an object (unknown keys
// ignored, "outcome" and "comparison" required, absent or null claim and
// justification unanswered, absent modifiers empty) or from an array of two
// to five of those fields in that order, the missing tail taking the same
// defaults.
template <>
struct Codec<Answers> {
    static Value write(const Answers& answers);
    static Result<Answers> read(const Value& value);
};

// {"answers","table_version","recommended"}, all three required on reading,
// unknown keys ignored. A scenario holds it as an optional member, absent or
// null meaning no path (Codec<std::optional<NavigatorPath>>).
template <>
struct Codec<NavigatorPath> {
    static Value write(const NavigatorPath& path);
    static Result<NavigatorPath> read(const Value& value);
};

}  // namespace sorvelt::json
