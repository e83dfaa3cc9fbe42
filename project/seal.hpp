#pragma once
// Sealing: a project's plan (its notes and every scenario) frozen as canonical
// JSON and identified by the SHA-256 of those bytes, so that a protocol can
// cite it and anyone can later show whether the plan has changed. The record
// a project keeps of each seal is in seal_record.hpp.
//
// The seal document is {"app_version","engine_version","format","plan",
// "sealed_at"} in canonical text (keys sorted byte-wise, no whitespace), with
// the format tag "sorvelt-plan-seal/1" and the plan {"notes","scenarios"}.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.hpp"
#include "project/load.hpp"
#include "project/project.hpp"
#include "project/project_error.hpp"
#include "project/seal_record.hpp"

namespace sorvelt::project {

inline constexpr std::string_view seal_format = "sorvelt-plan-seal/1";

// Whether the project's plan equals the plan inside the seal's document, as
// JSON values: same types, strings and booleans equal, integers equal to
// integers and reals to reals, members in any order. A document that is not
// JSON or has no plan does not match. The digest plays no part.
bool seal_matches(const Seal& seal, const Project& project);

// The time of sealing that the seal's document holds, which its digest
// covers (the seal's own sealed_at is a copy kept beside the document, and
// a file edited by hand can change it alone): the document's "sealed_at"
// as written when it is an RFC 3339 date-time (stored_time.hpp); none when
// the document is not a JSON object or holds no such time.
std::optional<std::string> sealed_time(const Seal& seal);

// The plan content {"notes","scenarios"}: every scenario as its JSON value, in
// the project's order. Malformed when a scenario holds a number that JSON
// cannot carry.
std::expected<json::Value, ProjectError> plan_content(const Project& project);

// A new seal of the project's plan at sealed_at; the project's existing seals,
// name and times play no part.
std::expected<Seal, ProjectError> seal(const Project& project, std::string_view sealed_at,
                                       std::string_view app_version, std::string_view engine_version);

// A seal of the project's plan that its file can hold: seal's, given only
// when the project with the seal appended saves within every limit of a
// project file (save.hpp's own checks, bundle, which write the texts over
// their bounds that read holds). Otherwise it is refused as unsealable:
// when the project with its seals so far saves, the detail says which limit
// one more seal would pass and about how many scenarios, or how much of the
// notes, would have to go for it to fit (seal_room.hpp); when it does not,
// the detail is save's refusal.
std::expected<Seal, ProjectError> seal_to_keep(Project project, std::string_view sealed_at,
                                               std::string_view app_version, std::string_view engine_version,
                                               const BundleLimits& limits = bundle_limits,
                                               const LongTextsRead& read = LongTextsRead::none());

}  // namespace sorvelt::project
