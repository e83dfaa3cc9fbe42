/*
 * Measures a project against the limits of a project file while its bundle is built, and words the
 * refusal when one is passed; an empty optional means the part fits. The checks of the manifest, a
 * scenario and a seal charge two running counts, the JSON values and the bytes in all, so each
 * part is to be passed once to one SaveLimits object, or it counts twice. The checks of the number
 * of parts, of an id and of the finished file keep no count. bundle() checks the ids first, then
 * the number of parts, then the entries in the order they are written, then the file.
 */
#include "project/save_limits.hpp"

#include <algorithm>

#include "core/i18n/render.hpp"
#include "project/composed_form.hpp"
#include "project/entry_names.hpp"
#include "project/text_bounds.hpp"
#include "project/zip_records.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

// Whole MiB, rounded down: 1,572,864 bytes, which is 1.5 MiB, gives 1. A limit that is not a whole
// number of MiB is therefore shown smaller than it is.
Arg mebibytes(std::uint64_t bytes) { return Arg::integer(static_cast<std::int64_t>(bytes >> 20)); }

// A text of the scenario over its bound, the scenario named by its id as a
// refusal quotes a stored value.
ProjectError in_scenario(const Scenario& scenario, const LongText& text) {
    return ProjectError::malformed(i18n::render("project.error.in-scenario", "scenario `{id}`: {e}",
                                                {{"id", Arg::from(shown_value(scenario.id))},
                                                 {"e", Arg::from(long_text_words(text))}}));
}

// Whether a ZIP header can give the length of the name of the id's entry,
// in 16 bits, in either form a save may name it in (save.hpp): a text read
// from a file is written back over its bound, but no longer a name than
// that, whose length the header would give cut short.
bool in_a_zip_header(const std::string& id) {
    // With an empty id the entry name is just what stands around an id, "scenarios/" and ".json",
    // 15 bytes. The longer form of the id is measured because composing can change its length and
    // the form is chosen only later, once the scenario's text exists.
    const std::size_t around = scenario_entry_name("").size();
    return around + std::max(id.size(), composed(id).size()) <= zip::marker16;
}

}  // namespace

RecordOf SaveLimits::manifest_record() const {
    return RecordOf{project_.manifest.created, StoredRecord::manifest, {}};
}

// The id tells the scenarios of one project apart, so a text read under one id is looked up under
// that id alone.
RecordOf SaveLimits::scenario_record(const Scenario& scenario) const {
    return RecordOf{project_.manifest.created, StoredRecord::scenario, scenario.id};
}

ProjectError too_many_parts(std::size_t scenarios, std::size_t seals, const BundleLimits& limits) {
    // The limit shown is one less than the entries, as the manifest takes one of them: with 100
    // entries the message says 99.
    return ProjectError::malformed(i18n::render(
        "project.error.too-many-parts",
        "the project has {scenarios} {scenarios|scenario|scenarios} and {seals} {seals|seal|seals}, more than the "
        "{limit} a project file holds together",
        {{"scenarios", Arg::integer(static_cast<std::int64_t>(scenarios))},
         {"seals", Arg::integer(static_cast<std::int64_t>(seals))},
         {"limit", Arg::integer(static_cast<std::int64_t>(limits.entries - 1))}}));
}

ProjectError too_many_values(const BundleLimits& limits) {
    return ProjectError::malformed(i18n::render(
        "project.error.project-too-many-values",
        "the project takes more than {limit} JSON values in all, the most a project file holds",
        {{"limit", Arg::integer(static_cast<std::int64_t>(limits.values))}}));
}

ProjectError too_large_in_all(const BundleLimits& limits) {
    return ProjectError::malformed(i18n::render("project.error.project-too-large",
                                                "the project takes more than {limit} MiB in all, the most a project "
                                                "file holds",
                                                {{"limit", mebibytes(limits.total_bytes)}}));
}

// The position counts from 1, as in the name of the seal's entry: the first seal is seal 1 in
// "seals/1.json".
ProjectError seal_too_large(std::size_t position, const Seal& seal, const BundleLimits& limits) {
    return ProjectError::malformed(i18n::render(
        "project.error.seal-too-large",
        "seal {n}, made at {sealed_at}, takes more than {limit} MiB, the most a project file holds for one seal",
        {{"n", Arg::integer(static_cast<std::int64_t>(position))},
         {"sealed_at", Arg::from(shown_name(seal.sealed_at))},
         {"limit", mebibytes(limits.entry_bytes)}}));
}

std::optional<ProjectError> SaveLimits::refused_parts() const {
    // The limit of entries has to be at least 1, since at 0 the unsigned result would be a huge
    // number. With 10 entries, 6 scenarios and 3 seals pass, and one more of either is refused.
    const std::uint64_t most = limits_.entries - 1;  // beside the manifest
    if (project_.scenarios.size() + project_.seals.size() <= most) return std::nullopt;
    return too_many_parts(project_.scenarios.size(), project_.seals.size(), limits_);
}

std::optional<ProjectError> SaveLimits::refused_id(const Scenario& scenario) const {
    if (!longer_than(scenario.id, limits_.texts.name_characters)) return std::nullopt;
    // An overlong id passes only when both hold: it was read as it stands, and its entry's name
    // still fits a ZIP header. A user who changes such an id has to bring it within the bound.
    if (read_.holds(scenario_record(scenario), "id", scenario.id) && in_a_zip_header(scenario.id)) {
        return std::nullopt;
    }
    return in_scenario(scenario, LongText{"id", false, limits_.texts.name_characters});
}

std::optional<ProjectError> SaveLimits::refused_manifest(const json::Value& value, std::size_t bytes) {
    const Manifest& manifest = project_.manifest;
    if (longer_than(manifest.name, limits_.texts.name_characters) &&
        !read_.holds(manifest_record(), "name", manifest.name)) {
        return ProjectError::malformed(i18n::render(
            "project.error.name-too-long",
            "the project's name holds more than {limit} characters, the most a project file holds for it",
            {{"limit", Arg::integer(static_cast<std::int64_t>(limits_.texts.name_characters))}}));
    }
    // Taken from the budget that the scenarios and seals draw on after the manifest, so what is
    // used here is no longer left for them.
    if (!values_.take(json::value_count(value))) return too_many_values(limits_);
    // From here on the manifest is refused in either case, and what follows only chooses the
    // words.
    if (bytes <= limits_.entry_bytes) return refused_total(bytes);
    // The notes, when their text alone is over the limit.
    const Arg limit = mebibytes(limits_.entry_bytes);
    // Compares the bytes of the notes themselves, not of their JSON form. Under a limit of 8 MiB,
    // notes of 7 MiB in a manifest of 9 MiB get the general message below, since shortening the
    // notes may not be the only remedy.
    if (manifest.notes.size() > limits_.entry_bytes) {
        return ProjectError::malformed(
            i18n::render("project.error.notes-too-long",
                         "the project's notes take more than {limit} MiB, the most a project file holds for them",
                         {{"limit", limit}}));
    }
    return ProjectError::malformed(i18n::render("project.error.manifest-too-large",
                                                "the project's name, notes and lists of scenarios and seals take more "
                                                "than {limit} MiB together, the most a project file holds for them",
                                                {{"limit", limit}}));
}

std::optional<ProjectError> SaveLimits::refused_scenario(const Scenario& scenario, const json::Value& value,
                                                         std::size_t bytes) {
    // Searches the JSON value rather than the struct, so that the texts are judged as they will be
    // written. It comes before the counts, so a text over its bound is named even when the
    // scenario is also too large.
    if (auto long_text = first_long_text(value, scenario_record(scenario), limits_.texts, read_)) {
        return in_scenario(scenario, *long_text);
    }
    if (!values_.take(json::value_count(value))) return too_many_values(limits_);
    if (bytes > limits_.entry_bytes) {
        return ProjectError::malformed(
            i18n::render("project.error.scenario-too-large",
                         "scenario `{id}` takes more than {limit} MiB, the most a project file holds for one scenario",
                         {{"id", Arg::from(shown_name(scenario.id))}, {"limit", mebibytes(limits_.entry_bytes)}}));
    }
    return refused_total(bytes);
}

std::optional<ProjectError> SaveLimits::refused_seal(std::size_t position, const Seal& seal, std::size_t bytes) {
    // Opening counts a document's values as far as it is JSON, as this parse.
    const auto read = json::parse(seal.document, values_);
    // Other parse errors are let through, as this check judges size alone; bundle() afterwards
    // reads the finished bytes back and refuses what opening would. The parsed value itself is not
    // used.
    if (!read && read.error().syntax && read.error().syntax->kind == json::SyntaxError::Kind::too_many_values) {
        return too_many_values(limits_);
    }
    if (bytes > limits_.entry_bytes) return seal_too_large(position, seal, limits_);
    return refused_total(bytes);
}

std::optional<ProjectError> SaveLimits::refused_total(std::size_t bytes) {
    // Added before the comparison, and a total equal to the limit passes: under a limit of 100
    // bytes, parts of 60 and 40 fit and a further byte is refused. These are the sizes of the
    // entries' texts, before they are packed.
    total_ += bytes;
    if (total_ <= limits_.total_bytes) return std::nullopt;
    return too_large_in_all(limits_);
}

// Takes the size of the finished archive, a different measure from the running total, so it can be
// asked only after the ZIP writer has finished.
std::optional<ProjectError> SaveLimits::refused_file(std::size_t bytes) const {
    if (bytes <= limits_.file_bytes) return std::nullopt;
    return ProjectError::malformed(i18n::render("project.error.file-would-be-too-large",
                                                "the project file would take more than {limit} MiB, the most a project "
                                                "file may take",
                                                {{"limit", mebibytes(limits_.file_bytes)}}));
}

}  // namespace sorvelt::project
