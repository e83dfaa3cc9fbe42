/*
 * Carries a project between the front end's payload and its bundle on disk. For writing,
 * project_of builds the stored form and write_project saves it; for reading, load_opened loads the
 * bundle and moves its parts into an OpenedProject, and read_project does the same with the error
 * as text. The texts over their bounds travel beside the project in a LongTextsRead, which opening
 * fills and writing consults.
 */
#include "apps/desktop/project/project_files.hpp"

#include "core/base/utf8.hpp"
#include "project/load.hpp"
#include "project/save.hpp"

namespace sorvelt::shell {

project::Project project_of(const Ulvarn& catalogue, const ProjectPayload& payload, Clock::time_point now) {
    project::Project p;
    // One text serves both times, so a project without a creation time gets equal created and
    // modified times.
    const std::string time = utc_text(now);
    p.manifest.schema_version = project::current_format;
    p.manifest.app_version = std::string(project::app_version);
    p.manifest.name = payload.name;
    p.manifest.notes = payload.notes.value_or("");
    p.manifest.created = payload.created.value_or(time);
    p.manifest.modified = time;
    p.scenarios = payload.scenarios;
    // The loop works on the copies in p; the payload keeps its requests and plans as sent.
    for (project::Scenario& scenario : p.scenarios) {
        // A request whose schema cannot be assembled is stored as sent.
        (void)catalogue.pin_defaults(scenario.request);
        if (scenario.plan) {
            scenario.plan = scenario.plan->tidy();
            // Emptiness is tested after tidying, because a plan may hold nothing more once it is
            // tidied.
            if (scenario.plan->is_empty()) scenario.plan.reset();
        }
    }
    p.seals = payload.seals;
    return p;
}

ProjectPayload named_after_file(ProjectPayload payload, const std::filesystem::path& chosen) {
    std::string stem = chosen.stem().string();
    // stem drops the last extension only: "trial.v2.sorvelt" gives the name "trial.v2".
    if (!stem.empty() && is_valid_utf8(stem)) payload.name = std::move(stem);
    return payload;
}

std::expected<std::string, std::string> write_project(const Ulvarn& catalogue, const std::filesystem::path& path,
                                                      const ProjectPayload& payload, Clock::time_point now,
                                                      const project::LongTextsRead& read, FileAccess access) {
    if (auto saved = project::save(path, project_of(catalogue, payload, now), access, project::bundle_limits, read);
        !saved) {
        return std::unexpected(saved.error().text());
    }
    return path.string();
}

std::expected<OpenedProject, std::string> read_project(const std::filesystem::path& path,
                                                       project::LongTextsRead& read) {
    auto opened = load_opened(path, read);
    if (!opened) return std::unexpected(opened.error().text());
    // The two expected types differ in their error, so the project is moved into a new one instead
    // of returning opened itself.
    return std::move(*opened);
}

std::expected<OpenedProject, project::ProjectError> load_opened(const std::filesystem::path& path,
                                                                project::LongTextsRead& read) {
    auto loaded = project::load(path, project::bundle_limits, &read.uncomposed_names());
    if (!loaded) return std::unexpected(std::move(loaded.error()));
    // This must come before the moves below, which empty the loaded project of its scenarios and
    // notes. A failed load has returned by now and adds no long texts.
    read.add(*loaded, project::bundle_limits.texts);
    project::Manifest& manifest = loaded->manifest;
    return OpenedProject{path.string(),
                         std::move(manifest.name),
                         std::move(loaded->scenarios),
                         std::move(manifest.created),
                         std::move(manifest.notes),
                         std::move(loaded->seals)};
}

std::expected<void, std::string> write_atomically(const std::filesystem::path& target, std::string_view bytes) {
    if (auto written = replace_file(target, bytes, "export"); !written) {
        return std::unexpected(target.string() + ": " + written.error().message());
    }
    return {};
}

}  // namespace sorvelt::shell

namespace sorvelt::json {

Value Codec<shell::OpenedProject>::write(const shell::OpenedProject& opened) {
    Object o;
    put(o, "path", Value(opened.path));
    put(o, "name", Value(opened.name));
    put(o, "scenarios", records_value(opened.scenarios));
    put(o, "created", Value(opened.created));
    put(o, "notes", Value(opened.notes));
    put(o, "seals", records_value(opened.seals));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
