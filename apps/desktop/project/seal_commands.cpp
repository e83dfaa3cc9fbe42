/*
 * Seals a project and tells how its newest seal stands against the present contents. seal_project
 * and seal_status both build the project through project_of, so pinned defaults and tidied plans
 * are the same on both sides and do not count as a change. unsealed_answer turns a failure into
 * the answer for the front end, and read_seal_count bounds the count that a caller passes on to
 * seal_status.
 */
#include "apps/desktop/project/seal_commands.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include "apps/desktop/project/project_files.hpp"
#include "core/engine/version.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"
#include "project/stored_time.hpp"

namespace sorvelt::shell {

std::expected<project::Seal, project::ProjectError> seal_project(const Ulvarn& catalogue,
                                                                 const ProjectPayload& payload, Clock::time_point now,
                                                                 const project::LongTextsRead& read) {
    // The same now gives the project's modified time and the time of the seal, so the two agree to
    // the second.
    return project::seal_to_keep(project_of(catalogue, payload, now), utc_text(now), project::app_version,
                                 engine::engine_version, project::bundle_limits, read);
}

json::Value unsealed_answer(const project::ProjectError& error) {
    json::Object o;
    json::put(o, "kind", json::Value("plan_not_sealed"));
    // For a plan that cannot be sealed the detail alone is the reason; other kinds of error give
    // their full text.
    json::put(o, "reason",
              json::Value(error.kind == project::ProjectError::Kind::unsealable ? error.detail : error.text()));
    return json::Value(std::move(o));
}

json::Result<std::uint64_t> read_seal_count(const json::Value& v, std::string_view key) {
    auto count = json::read_u64(v, key);
    // A failed read leaves here with its own error, and the test for it must come first, since
    // count holds no number then. A count equal to most_seals is still accepted.
    if (!count || *count <= most_seals) return count;
    return std::unexpected(json::Error{i18n::render(
        "shell.project.seal-count-beyond", "`{key}` counts more seals than the {most} a project file holds",
        {{"key", i18n::Arg::from(key)}, {"most", i18n::Arg::integer(static_cast<std::int64_t>(most_seals))}})});
}

std::optional<SealStatus> seal_status(const Ulvarn& catalogue, const ProjectPayload& payload,
                                      std::optional<std::uint64_t> seal_count) {
    // Without this return, back() below would be called on an empty list.
    if (payload.seals.empty()) return std::nullopt;
    // The clock plays no part in the plan content.
    const project::Project project = project_of(catalogue, payload, Clock::time_point{});
    // The payload lists its seals oldest first, so the last one is the newest.
    const project::Seal& newest = project.seals.back();
    // The larger number names the file: two seals in the payload with a seal_count of 5 give
    // "seals/5.json", and without a seal_count "seals/2.json".
    const std::uint64_t count = std::max<std::uint64_t>(project.seals.size(), seal_count.value_or(0));
    // This may be none. The time shown then falls back to the seal's own sealed_at, and the seal
    // is not reported as intact. If the chosen time has no UTC form either, the text shown is
    // empty.
    const std::optional<std::string> sealed = project::sealed_time(newest);
    // Shown in UTC, as the chip and the report label it; the bundle keeps
    // each time as written.
    const std::string shown = project::utc_form(sealed.value_or(newest.sealed_at)).value_or("");
    return SealStatus{newest.digest,
                      shown,
                      "seals/" + std::to_string(count) + ".json",
                      seal_matches(newest, project),
                      newest.document_intact() && sealed && project::same_instant(*sealed, newest.sealed_at),
                      count};
}

}  // namespace sorvelt::shell

namespace sorvelt::json {

Value Codec<shell::SealStatus>::write(const shell::SealStatus& status) {
    Object o;
    put(o, "digest", Value(status.digest));
    put(o, "sealed_at", Value(status.sealed_at));
    put(o, "file", Value(status.file));
    put(o, "unchanged", Value(status.unchanged));
    put(o, "intact", Value(status.intact));
    put(o, "count", Value(status.count));
    return Value(std::move(o));
}

Result<shell::SealStatus> Codec<shell::SealStatus>::read(const Value& v) {
    auto fields = Fields::open(v, "SealStatus");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(std::array<std::string_view, 6>{
        "digest", "sealed_at", "file", "unchanged", "intact", "count"});
    if (!members) return std::unexpected(members.error());
    // These names follow the order of the array above; a change to one list needs the same change
    // in the other.
    const auto& [digest, sealed_at, file, unchanged, intact, count] = *members;
    shell::SealStatus status;
    // The entries of a braced list must share one type, so the text members and the bool members
    // are read in separate loops.
    for (const auto& [value, key, target] : {std::tuple{digest, "digest", &status.digest},
                                             std::tuple{sealed_at, "sealed_at", &status.sealed_at},
                                             std::tuple{file, "file", &status.file}}) {
        if (auto read = read_string_into(*value, key, *target); !read)
            return std::unexpected(read.error());
    }
    for (const auto& [value, key, target] : {std::tuple{unchanged, "unchanged", &status.unchanged},
                                             std::tuple{intact, "intact", &status.intact}}) {
        auto read = read_bool(*value, key);
        if (!read) return std::unexpected(read.error());
        *target = *read;
    }
    // The count is read without the most_seals bound that read_seal_count applies.
    auto seals = read_u64(*count, "count");
    if (!seals) return std::unexpected(seals.error());
    status.count = *seals;
    return status;
}

}  // namespace sorvelt::json
