#pragma once
// Recovery files: while the open project has unsaved changes, a copy of it
// ("unsaved.sorvelt", a project bundle) and a small record beside it
// ("unsaved.json") kept in the recovery folder, so that work interrupted by a
// crash or a forced quit can be brought back at the next start.
//
// The files hold unsaved and possibly confidential plans: the folder is made
// readable by its owner only (0700) and so are the files (0600). Writing both
// files and removing them exclude each other through recovery::LOCK; reading
// takes no lock, since each file is replaced whole by a rename.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/project/project_payload.hpp"
#include "core/base/atomic_file.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/json/codec.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::shell::recovery {

namespace fs = std::filesystem;

extern std::mutex LOCK;

// The record "unsaved.json", and the answer of recovery_status.
struct RecoveryInfo {
    std::string saved_at;             // local time to the minute
    std::optional<std::string> path;  // the project's own file, none if never saved
    std::string name;
    std::uint64_t scenarios = 0;

    bool operator==(const RecoveryInfo&) const = default;
};

// The answer of recover: the record's time and path with the copy's contents.
struct Recovered {
    std::string saved_at;
    std::optional<std::string> path;
    std::string name;
    std::vector<project::Scenario> scenarios;
    std::string created;
    std::string notes;
    std::vector<project::Seal> seals;

    bool operator==(const Recovered&) const = default;
};

// The recovery folder: SORVELT_RECOVERY_DIR when it holds an absolute path,
// else "recovery" inside the application data folder, app_data, as the
// window framework gives it (or its description of why it cannot). An empty
// or relative value counts as unset: clearing must never remove files from
// whatever the working folder happens to be.
std::expected<fs::path, std::string> dir(const std::expected<fs::path, std::string>& app_data);

// Keeps a copy of the payload while the project is unsaved. Under the lock:
// when unsaved::DIRTY is false nothing is written and the answer is none;
// otherwise the folder is created (with its parents), the copy written
// atomically, then the record, and the answer is the record's saved_at, the
// local minute of now. Failures: the folder and the system's description, or
// the project error's text (the record then stays as it was). The copy
// holds the texts over their bounds that read holds as they are.
std::expected<std::optional<std::string>, std::string> write_at(const Ulvarn& catalogue, const fs::path& dir,
                                                                 const ProjectPayload& payload,
                                                                 const std::optional<std::string>& path,
                                                                 Clock::time_point now,
                                                                 const project::LongTextsRead& read);

// The record, when the copy exists as a regular file and the record reads.
std::optional<RecoveryInfo> status_at(const fs::path& dir);

// The copy read back with its record, or "there is no unsaved work to
// recover", or the project error's text of a damaged copy; its texts over
// their bounds are added to read.
std::expected<Recovered, std::string> read_at(const fs::path& dir, project::LongTextsRead& read);

// Removes the copy and then the record under the lock; a missing file is fine.
void clear_at(const fs::path& dir);

// clear_at of the recovery folder, when there is one.
void clear(const std::expected<fs::path, std::string>& app_data);

// What a successful save does next: unsaved::DIRTY becomes false, then the
// recovery files in folder go (when there is a folder). In that order, an
// autosave racing the save either ends before the files are removed or
// finds the flag false and writes nothing.
void after_save(const std::expected<fs::path, std::string>& folder);

// The note of a write into target's folder, kept while the write is in hand
// (WriteNote), in the "unfinished-writes" folder of the recovery folder;
// none when there is no recovery folder.
WriteNote note_write(const std::expected<fs::path, std::string>& folder, const fs::path& target);

// What writes that were killed left behind, removed at the start: the
// temporary files in the recovery folder itself and in each folder that a
// note of an ended write names (clear_after_ended_writes).
void clear_after_killed_writes(const std::expected<fs::path, std::string>& folder);

}  // namespace sorvelt::shell::recovery

namespace sorvelt::json {

// {"saved_at","path","name","scenarios"}; on reading "path" may be missing
// (none), the other three are required.
template <>
struct Codec<shell::recovery::RecoveryInfo> {
    static Value write(const shell::recovery::RecoveryInfo& info);
    static Result<shell::recovery::RecoveryInfo> read(const Value& v);
};

// {"saved_at","path","name","scenarios","created","notes","seals"}.
template <>
struct Codec<shell::recovery::Recovered> {
    static Value write(const shell::recovery::Recovered& recovered);
};

}  // namespace sorvelt::json
