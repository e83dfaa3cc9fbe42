#pragma once
// Seals: a project's plan (its notes and every scenario) frozen as canonical
// JSON and identified by the SHA-256 of those bytes, so that a protocol can
// cite it and anyone can later show whether the plan has changed.
//
// The seal document is {"app_version","engine_version","format","plan",
// "sealed_at"} in canonical text (keys sorted byte-wise, no whitespace), with
// the format tag "sorvelt-plan-seal/1" and the plan {"notes","scenarios"}.

#include <expected>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

struct Project;

inline constexpr std::string_view seal_format = "sorvelt-plan-seal/1";

struct Seal {
    std::string digest;  // 64 lower-case hexadecimal digits of the document's SHA-256
    std::string sealed_at;
    std::string document;  // the canonical JSON text, byte for byte

    bool operator==(const Seal&) const = default;

    // Whether the document still has the stored digest (compared byte for
    // byte, so a digest stored in upper case does not match).
    bool document_intact() const;
    // Whether the project's plan equals the plan inside the document, as JSON
    // values: same types, strings and booleans equal, integers equal to
    // integers and reals to reals, members in any order. A document that is
    // not JSON or has no plan does not match. The digest plays no part.
    bool matches(const Project& project) const;
};

// The plan content {"notes","scenarios"}: every scenario as its JSON value, in
// the project's order. Malformed when a scenario holds a number that JSON
// cannot carry.
std::expected<json::Value, ProjectError> plan_content(const Project& project);

// A new seal of the project's plan at sealed_at; the project's existing seals,
// name and times play no part.
std::expected<Seal, ProjectError> seal(const Project& project, std::string_view sealed_at,
                                       std::string_view app_version, std::string_view engine_version);

}  // namespace sorvelt::project

namespace sorvelt::json {

// {"digest","sealed_at","document"}, all required: how the front end and the
// shell exchange a seal. In a bundle the document is an entry of its own.
template <>
struct Codec<project::Seal> {
    static Value write(const project::Seal& seal);
    static Result<project::Seal> read(const Value& v);
};

}  // namespace sorvelt::json
