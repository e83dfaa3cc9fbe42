#pragma once
// How a scenario's method was chosen: the user's answers to the design
// navigator's questions, the version of the routing table that answered and
// the method that was opened. Projects store the path with the scenario and
// reports print it; nothing here checks the ids against a table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

// One user's answers, each an option id of the routing table.
struct Answers {
    std::string outcome;
    std::string comparison;
    std::optional<std::string> claim;
    std::optional<std::string> justification;
    std::vector<std::string> modifiers;  // in the order the user chose them

    bool operator==(const Answers&) const = default;
};

struct NavigatorPath {
    Answers answers;
    std::uint32_t table_version = 0;
    std::string recommended;  // the method id that was opened

    bool operator==(const NavigatorPath&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"outcome","comparison","claim","justification","modifiers"}, an unanswered
// claim or justification written as null. The reader ignores unknown keys,
// takes a missing claim, justification or modifier list as unanswered and
// also accepts the array of those fields in that order, of 2 to 5 elements.
template <>
struct Codec<Answers> {
    static Value write(const Answers& answers);
    static Result<Answers> read(const Value& v);
};

// {"answers","table_version","recommended"}, all three required on reading.
template <>
struct Codec<NavigatorPath> {
    static Value write(const NavigatorPath& path);
    static Result<NavigatorPath> read(const Value& v);
};

}  // namespace sorvelt::json
