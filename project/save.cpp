#include "project/save.hpp"

#include <map>

#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"
#include "project/composed_form.hpp"
#include "project/entry_names.hpp"
#include "project/load.hpp"
#include "project/save_limits.hpp"
#include "project/zip_archive.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

bool usable_as_entry_name(const std::string& id) {
    return !id.empty() && id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos;
}

std::expected<void, ProjectError> check_scenarios(const Project& project, const SaveLimits& within) {
    // Each id met, by its composed form.
    std::map<std::string, std::string_view, std::less<>> seen;
    for (const Scenario& scenario : project.scenarios) {
        if (auto refused = within.refused_id(scenario)) return std::unexpected(std::move(*refused));
        if (!usable_as_entry_name(scenario.id)) {
            return std::unexpected(ProjectError::malformed(
                i18n::render("project.error.scenario-id", "scenario id `{id}` is not usable as a bundle entry name",
                             {{"id", Arg::from(shown_value(scenario.id))}})));
        }
        // The id names the scenario's entry, whose name opening refuses
        // unless it is UTF-8 text without a control character; the ZIP
        // library would also cut a name short at a NUL.
        if (!is_valid_utf8(scenario.id)) {
            return std::unexpected(ProjectError::malformed(
                i18n::render("project.error.id-not-text", "scenario id `{id}` is not UTF-8 text, which every bundle "
                                                          "entry name is",
                             {{"id", Arg::from(shown_name(scenario.id))}})));
        }
        if (has_control_character(scenario.id)) {
            return std::unexpected(ProjectError::malformed(
                i18n::render("project.error.id-control",
                             "scenario id `{id}` holds a control character, which no bundle entry name may hold",
                             {{"id", Arg::from(shown_name(scenario.id))}})));
        }
        // An id not in the composed form may name its entry in that form
        // (scenario_entry), which two ids of one composed form would share.
        const auto [earlier, first] = seen.try_emplace(composed(scenario.id), scenario.id);
        if (first) continue;
        if (earlier->second == scenario.id) {
            return std::unexpected(ProjectError::malformed(
                i18n::render("project.error.duplicate-id",
                             "two scenarios share the id `{id}`; ids are the bundle entry names",
                             {{"id", Arg::from(shown_value(scenario.id))}})));
        }
        return std::unexpected(ProjectError::malformed(i18n::render(
            "project.error.duplicate-id-composed",
            "two scenarios share the id `{id}`, written `{other}` in another Unicode form; ids are the bundle "
            "entry names",
            {{"id", Arg::from(shown_value(earlier->second))}, {"other", Arg::from(shown_value(scenario.id))}})));
    }
    if (project.scenarios.empty()) return {};
    std::int64_t primaries = 0;
    for (const Scenario& scenario : project.scenarios) primaries += scenario.is_primary ? 1 : 0;
    if (primaries != 1) {
        return std::unexpected(ProjectError::malformed(
            i18n::render("project.error.primary", "FR-34: exactly one scenario must be primary, found {primaries}",
                         {{"primaries", Arg::integer(primaries)}})));
    }
    return {};
}

std::string seal_file(std::size_t position) { return "seals/" + std::to_string(position) + ".json"; }

// The scenario's entry, "scenarios/<id>.json". An id not in Unicode's
// composed form names it in that form, as every ZIP reader reads it alike
// (libarchive composes some names it reads, unzip and Python's zipfile
// keep them as stored), unless the scenario is written, as text, as it was
// read from an entry named after its id as it stands, as earlier releases
// named every entry: that entry is written back as it was.
std::string scenario_entry(const Scenario& scenario, std::string_view text, const UncomposedNamesRead& read) {
    if (is_composed(scenario.id) || read.holds(text)) return scenario_entry_name(scenario.id);
    return scenario_entry_name(composed(scenario.id));
}

}  // namespace

Manifest manifest_written(const Project& project) {
    Manifest manifest = project.manifest;
    manifest.scenario_order.clear();
    for (const Scenario& scenario : project.scenarios) manifest.scenario_order.push_back(scenario.id);
    manifest.seals.clear();
    for (std::size_t i = 0; i < project.seals.size(); ++i) {
        manifest.seals.push_back(SealEntry{seal_file(i + 1), project.seals[i].digest, project.seals[i].sealed_at});
    }
    return manifest;
}

namespace {

std::expected<std::string, ProjectError> bundle_bytes(const Project& project, SaveLimits& within,
                                                      const UncomposedNamesRead& uncomposed) {
    if (auto refused = within.refused_parts()) return std::unexpected(std::move(*refused));
    ZipWriter zip;
    auto add = [&zip](std::string_view name, std::string bytes) -> std::expected<void, ProjectError> {
        if (auto added = zip.add(name, std::move(bytes)); !added) {
            return std::unexpected(ProjectError::io(added.error()));
        }
        return {};
    };
    const json::Value manifest_value = json::to_value(manifest_written(project));
    std::string manifest = json::pretty(manifest_value);
    if (auto refused = within.refused_manifest(manifest_value, manifest.size())) {
        return std::unexpected(std::move(*refused));
    }
    if (auto r = add("manifest.json", std::move(manifest)); !r) return std::unexpected(r.error());
    for (const Scenario& scenario : project.scenarios) {
        if (auto writable = check_writable(scenario); !writable) return std::unexpected(writable.error());
        const json::Value value = json::to_value(scenario);
        std::string text = json::pretty(value);
        if (auto refused = within.refused_scenario(scenario, value, text.size())) {
            return std::unexpected(std::move(*refused));
        }
        const std::string name = scenario_entry(scenario, text, uncomposed);
        if (auto r = add(name, std::move(text)); !r) return std::unexpected(r.error());
    }
    for (std::size_t i = 0; i < project.seals.size(); ++i) {
        const Seal& seal = project.seals[i];
        if (auto refused = within.refused_seal(i + 1, seal, seal.document.size())) {
            return std::unexpected(std::move(*refused));
        }
        if (auto r = add(seal_file(i + 1), seal.document); !r) return std::unexpected(r.error());
    }
    auto bytes = zip.finish();
    if (!bytes) return std::unexpected(ProjectError::io(bytes.error()));
    if (auto refused = within.refused_file(bytes->size())) return std::unexpected(std::move(*refused));
    return std::move(*bytes);
}

// A save refused for what the project holds says so in the save's frame;
// a failure of the system keeps its own.
std::unexpected<ProjectError> refused(ProjectError error) {
    if (error.kind == ProjectError::Kind::malformed) error = ProjectError::unsavable(std::move(error.detail));
    return std::unexpected(std::move(error));
}

}  // namespace

std::expected<std::string, ProjectError> bundle(const Project& project, const BundleLimits& limits,
                                                const LongTextsRead& read) {
    SaveLimits within(project, limits, read);
    if (auto checked = check_scenarios(project, within); !checked) return refused(checked.error());
    auto bytes = bundle_bytes(project, within, read.uncomposed_names());
    if (!bytes) return refused(bytes.error());
    // The bundle is opened as a file holding these bytes would be, and what
    // opening would refuse is refused now, for opening's reason, before the
    // target is touched: a save never writes a file it cannot open again.
    if (auto reopened = load_bytes(*bytes, limits); !reopened) return refused(reopened.error());
    return bytes;
}

std::expected<void, ProjectError> save(const std::filesystem::path& target, const Project& project,
                                       FileAccess access, const BundleLimits& limits, const LongTextsRead& read) {
    auto bytes = bundle(project, limits, read);
    if (!bytes) return std::unexpected(std::move(bytes.error()));
    if (auto written = replace_file(target, *bytes, "project.sorvelt", access); !written) {
        return std::unexpected(ProjectError::io(written.error().message()));
    }
    return {};
}

}  // namespace sorvelt::project
