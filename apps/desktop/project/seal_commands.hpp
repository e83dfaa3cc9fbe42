#pragma once
// The bodies of the seal commands. Both see the project through project_of,
// as saving does, so that defaults pinned and plans tidied there never count
// as changes to a sealed plan.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/project/project_payload.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/seal.hpp"

namespace sorvelt::shell {

// The answer of seal_status: the newest seal and what became of it.
struct SealStatus {
    std::string digest;
    // The time its document holds, which the digest covers; else the copy
    // kept beside the document; in UTC, "2021-05-02T08:00:00Z" (the fraction
    // of a second as written); empty when neither is an RFC 3339 date-time.
    std::string sealed_at;
    std::string file;  // "seals/<count>.json", where the bundle keeps its document
    bool unchanged = false;  // the project's plan is still the sealed one
    // The seal is whole: the document still has its digest, and the time kept
    // beside it is the instant the document holds, in whichever form.
    bool intact = false;
    std::uint64_t count = 0;

    bool operator==(const SealStatus&) const = default;
};

// A new seal of the payload's plan at now (UTC, whole seconds), with the
// application and engine versions; the payload's own seals play no part in
// it and nothing is stored. Given only when the project with its seals and
// this one can be saved (project::seal_to_keep), its texts over their
// bounds that read holds written as they are: the front end saves the seal
// at once, and a digest the user deposits is one that a file holds.
std::expected<project::Seal, project::ProjectError> seal_project(const Ulvarn& catalogue,
                                                                 const ProjectPayload& payload, Clock::time_point now,
                                                                 const project::LongTextsRead& read);

// The failure of the seal command for a seal refused, tagged by "kind" as
// a computation's error is, so that the page says it as it says a file not
// opened: {"kind":"plan_not_sealed","reason"}, the reason being the
// refusal's detail, without its frame ("the plan was not sealed: "), which
// the page gives as its title.
json::Value unsealed_answer(const project::ProjectError& error);

// The most seals a project holds: its file keeps each seal's document in an
// entry of its own beside the manifest, opening refuses a file of more
// entries than a bundle holds, and a seal is given only when the project
// with it can be saved. Nothing the newest seal holds bounds the count
// further: the plan it froze names the scenarios of its moment, which a file
// edited since need not hold, and the seals before it may be documents of no
// byte, which take nothing of a file's bytes and JSON values.
inline constexpr std::uint64_t most_seals = project::bundle_limits.entries - 1;

// A seal count as the page sends it beside the newest seal alone, read as
// json::read_u64 reads it; one above most_seals is refused in the calling
// thread's language, for it counts seals that no project holds.
json::Result<std::uint64_t> read_seal_count(const json::Value& v, std::string_view key);

// The status of the payload's newest seal, or none when it has none. Never
// fails: a document that does not read answers unchanged false, and one
// that holds no date-time, or another instant than the time kept beside it,
// answers intact false. seal_count is how many seals the project holds
// where the payload gives the newest alone, as the page sends it to be
// checked: no other seal plays a part, and a project sealed again and again
// holds megabytes of them (16 MiB at a file's limit), which took the page
// up to a second to send at every check. A count below the seals given is
// taken as their number. The commands read the count by read_seal_count.
std::optional<SealStatus> seal_status(const Ulvarn& catalogue, const ProjectPayload& payload,
                                      std::optional<std::uint64_t> seal_count = std::nullopt);

}  // namespace sorvelt::shell

namespace sorvelt::json {

// {"digest","sealed_at","file","unchanged","intact","count"}; on reading
// (inside a report request) all six are required.
template <>
struct Codec<shell::SealStatus> {
    static Value write(const shell::SealStatus& status);
    static Result<shell::SealStatus> read(const Value& v);
};

}  // namespace sorvelt::json
