#pragma once
// What the save, open, autosave and seal commands do with a project, without
// their dialogs: the stored project made from the front end's payload, its
// bundle written or read, and the whole-file write of any other file.
// Failures are the texts the commands answer.

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/project/project_payload.hpp"
#include "core/base/atomic_file.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/json/codec.hpp"
#include "project/project.hpp"
#include "project/project_error.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::shell {

// The answer of open_project: the project as the front end takes it over.
struct OpenedProject {
    std::string path;
    std::string name;
    std::vector<project::Scenario> scenarios;  // in the order opening established
    std::string created;
    std::string notes;
    std::vector<project::Seal> seals;

    bool operator==(const OpenedProject&) const = default;
};

// The stored project of a payload, at the time now: the current format and
// application version, the payload's creation time or now, now as the time
// modified, empty notes when none. Each scenario's request gets the defaults
// of its effective schema wherever it holds no value (a request whose schema
// cannot be assembled stays as sent), and its plan record is tidied, or
// dropped when nothing is left in it. Never fails.
project::Project project_of(const Ulvarn& catalogue, const ProjectPayload& payload, Clock::time_point now);

// The payload renamed after the file chosen in the save dialog: a project
// saved as "Trial A.sorvelt" is named "Trial A". A file name without a stem,
// or one that is not UTF-8, leaves the name as sent.
ProjectPayload named_after_file(ProjectPayload payload, const std::filesystem::path& chosen);

// project_of, then the bundle saved to path, writing the texts over their
// bounds that read holds as they are. The path as text, or the project
// error's text.
std::expected<std::string, std::string> write_project(const Ulvarn& catalogue, const std::filesystem::path& path,
                                                      const ProjectPayload& payload, Clock::time_point now,
                                                      const project::LongTextsRead& read,
                                                      FileAccess access = FileAccess::usual);

// The bundle at path opened, or the project error; its texts over their
// bounds, and the scenario entries it names otherwise than in Unicode's
// composed form, are added to read.
std::expected<OpenedProject, project::ProjectError> load_opened(const std::filesystem::path& path,
                                                                project::LongTextsRead& read);

// load_opened, its failure as the project error's text.
std::expected<OpenedProject, std::string> read_project(const std::filesystem::path& path,
                                                       project::LongTextsRead& read);

// Replaces the file at target with bytes, synced, through a temporary file
// beside it (see replace_file). The failure text is the target, ": " and the
// system's description.
std::expected<void, std::string> write_atomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace sorvelt::shell

namespace sorvelt::json {

// {"path","name","scenarios","created","notes","seals"}.
template <>
struct Codec<shell::OpenedProject> {
    static Value write(const shell::OpenedProject& opened);
};

}  // namespace sorvelt::json
