/*
 * Keeps the unsaved project on disk as a copy with a small record, and brings it back. While
 * unsaved::DIRTY is set, write_at writes the copy and then the record; status_at reports work to
 * recover only when both can be used, and read_at asks it before opening the copy. Once the
 * project is saved, after_save lowers the flag and removes the pair. The remaining functions keep
 * notes of writes in hand and clear the temporary files of those that were killed.
 */
#include "apps/desktop/project/recovery.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/unsaved.hpp"
#include "core/base/atomic_file.hpp"
#include "core/base/owner_folder.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt::shell::recovery {
namespace {

constexpr const char* copy_name = "unsaved.sorvelt";
constexpr const char* record_name = "unsaved.json";
// The record is a few lines; anything longer is not one.
constexpr std::uintmax_t record_limit = 1 << 20;

std::string failure_text(const fs::path& folder, const std::error_code& error) {
    return folder.string() + ": " + error.message();
}

fs::path notes_in(const fs::path& folder) { return folder / "unfinished-writes"; }

}  // namespace

// Not recursive: write_at and clear_at lock it themselves, and clear and after_save reach it
// through clear_at, so a thread that already holds it must not call them.
std::mutex LOCK;

std::expected<fs::path, std::string> dir(const std::expected<fs::path, std::string>& app_data) {
    if (const char* setting = std::getenv("SORVELT_RECOVERY_DIR")) {
        const fs::path chosen(setting);
        // An absolute setting wins even when app_data holds an error, which is looked at only
        // afterwards.
        if (chosen.is_absolute()) return chosen;
    }
    if (!app_data) return std::unexpected(app_data.error());
    return *app_data / "recovery";
}

std::expected<std::optional<std::string>, std::string> write_at(const Ulvarn& catalogue, const fs::path& dir,
                                                                 const ProjectPayload& payload,
                                                                 const std::optional<std::string>& path,
                                                                 Clock::time_point now,
                                                                 const project::LongTextsRead& read) {
    const std::lock_guard guard(LOCK);
    // The flag is read under the lock. Read before it, a save could lower the flag and remove the
    // files while this call waits, and the call would then write them back.
    if (!unsaved::DIRTY.load()) return std::optional<std::string>();
    if (auto created = create_owner_folder(dir); !created) return std::unexpected(failure_text(dir, created.error()));

    const RecoveryInfo info{local_minute_text(now), path, payload.name, payload.scenarios.size()};
    // The copy goes first. If the work stops between the two writes, a new copy stands beside the
    // older record, or beside none, and then status_at reports nothing to recover.
    if (auto copy = write_project(catalogue, dir / copy_name, payload, now, read, FileAccess::owner_only); !copy) {
        return std::unexpected(copy.error());
    }
    if (auto record = replace_file(dir / record_name, json::to_pretty(info), record_name, FileAccess::owner_only);
        !record) {
        return std::unexpected(failure_text(dir, record.error()));
    }
    return std::optional<std::string>(info.saved_at);
}

std::optional<RecoveryInfo> status_at(const fs::path& dir) {
    std::error_code error;
    // The overloads that take an error_code do not throw on file system errors, so a missing
    // folder simply gives none.
    if (!fs::is_regular_file(dir / copy_name, error)) return std::nullopt;
    const auto size = fs::file_size(dir / record_name, error);
    // The size is tested before the file is read, so a huge file is not taken into memory. The
    // limit is 1048576 bytes, and a record of exactly that size still passes.
    if (error || size > record_limit) return std::nullopt;
    std::ifstream in(dir / record_name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // This catches a record that could not be opened. An empty one gets past it and is turned down
    // by from_text, since empty text is not JSON.
    if (!in) return std::nullopt;
    auto info = json::from_text<RecoveryInfo>(text.str());
    if (!info) return std::nullopt;
    return std::move(*info);
}

std::expected<Recovered, std::string> read_at(const fs::path& dir, project::LongTextsRead& read) {
    // The record is required here too: a copy without a readable record counts as nothing to
    // recover.
    auto info = status_at(dir);
    if (!info) {
        return std::unexpected(i18n::render("shell.recovery.nothing", "there is no unsaved work to recover"));
    }
    auto opened = read_project(dir / copy_name, read);
    if (!opened) return std::unexpected(opened.error());
    // The path comes from the record, because opened->path is that of the recovery copy itself.
    // The name comes from the copy, not from the record.
    return Recovered{std::move(info->saved_at), std::move(info->path),    std::move(opened->name),
                     std::move(opened->scenarios), std::move(opened->created), std::move(opened->notes),
                     std::move(opened->seals)};
}

void clear_at(const fs::path& dir) {
    const std::lock_guard guard(LOCK);
    std::error_code ignored;
    // The copy goes first because status_at needs it: if the work stops after this line, the
    // record left alone is not reported.
    fs::remove(dir / copy_name, ignored);
    fs::remove(dir / record_name, ignored);
}

// Takes the application data folder and finds the recovery folder itself, whereas after_save
// expects the recovery folder. It leaves unsaved::DIRTY as it is.
void clear(const std::expected<fs::path, std::string>& app_data) {
    if (auto folder = recovery::dir(app_data)) clear_at(*folder);
}

void after_save(const std::expected<fs::path, std::string>& folder) {
    unsaved::DIRTY.store(false);
    if (folder) clear_at(*folder);
}

WriteNote note_write(const std::expected<fs::path, std::string>& folder, const fs::path& target) {
    return WriteNote(folder ? notes_in(*folder) : fs::path(), target);
}

void clear_after_killed_writes(const std::expected<fs::path, std::string>& folder) {
    if (!folder) return;
    remove_unfinished_temporaries(*folder);
    clear_after_ended_writes(notes_in(*folder));
}

}  // namespace sorvelt::shell::recovery

namespace sorvelt::json {

using shell::recovery::Recovered;
using shell::recovery::RecoveryInfo;

Value Codec<RecoveryInfo>::write(const RecoveryInfo& info) {
    Object o;
    put(o, "saved_at", Value(info.saved_at));
    put(o, "path", nullable(info.path));
    put(o, "name", Value(info.name));
    put(o, "scenarios", Value(info.scenarios));
    return Value(std::move(o));
}

Result<RecoveryInfo> Codec<RecoveryInfo>::read(const Value& v) {
    auto fields = Fields::open(v, "struct RecoveryInfo");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(std::array<std::string_view, 3>{"saved_at", "name", "scenarios"});
    if (!members) return std::unexpected(members.error());
    RecoveryInfo out;
    if (auto r = read_string_into(*(*members)[0], "saved_at", out.saved_at); !r) return std::unexpected(r.error());
    if (auto r = read_string_into(*(*members)[1], "name", out.name); !r) return std::unexpected(r.error());
    auto count = read_u64(*(*members)[2], "scenarios");
    if (!count) return std::unexpected(count.error());
    out.scenarios = *count;
    // write puts null here for a project never saved; a null or missing path is read back as none.
    if (const Value* path = fields->optional("path")) {
        auto text = read_string(*path, "path");
        if (!text) return std::unexpected(text.error());
        out.path = std::move(*text);
    }
    return out;
}

Value Codec<Recovered>::write(const Recovered& recovered) {
    Object o;
    put(o, "saved_at", Value(recovered.saved_at));
    put(o, "path", nullable(recovered.path));
    put(o, "name", Value(recovered.name));
    put(o, "scenarios", list_value(recovered.scenarios));
    put(o, "created", Value(recovered.created));
    put(o, "notes", Value(recovered.notes));
    put(o, "seals", list_value(recovered.seals));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
