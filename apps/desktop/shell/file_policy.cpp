/*
 * Finds the program's own folders from the environment and turns the paths callers name into paths
 * to use. FilePolicy::resolve makes the check common to every policy and then hands over to the
 * policy's resolve_text; UserFiles takes the path unchanged. Nothing here creates a folder or
 * looks at the disk.
 */
#include "apps/desktop/shell/file_policy.hpp"

#include <cstdlib>

#include "apps/desktop/project/recovery.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

// A variable that is set and not empty.
const char* variable(const char* name) {
    // An empty variable counts as unset, so the fallback applies instead of a path relative to the
    // working folder.
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The program's folder inside the user's folder of that kind: the variable's
// value, else HOME followed by the fallback; none when neither is set.
std::optional<std::filesystem::path> xdg_folder(const char* variable_name,
                                                std::string_view fallback) {
    std::filesystem::path base;
    if (const char* xdg = variable(variable_name)) {
        base = xdg;
    } else if (const char* home = variable("HOME")) {
        // The fallback has to be relative, since "/" would let an absolute one replace HOME.
        // HOME=/home/u with ".cache" ends as /home/u/.cache/org.sorvelt.ulvarn.
        base = std::filesystem::path(home) / fallback;
    } else {
        return std::nullopt;
    }
    return base / "org.sorvelt.ulvarn";
}

}  // namespace

std::expected<std::filesystem::path, std::string> application_data() {
    if (auto folder = xdg_folder("XDG_DATA_HOME", ".local/share")) return *folder;
    return std::unexpected(i18n::localize("shell.files.no-data-folder",
                                          "the application's data folder cannot be found: "
                                          "neither XDG_DATA_HOME nor HOME is set"));
}

std::optional<std::filesystem::path> application_cache() {
    return xdg_folder("XDG_CACHE_HOME", ".cache");
}

std::expected<std::filesystem::path, std::string> FilePolicy::resolve(std::string_view path) const {
    if (path.find('\0') != std::string_view::npos) {
        return std::unexpected(i18n::localize("shell.files.nul-in-path",
                                              "a file's path cannot hold a NUL character"));
    }
    return resolve_text(path);
}

std::expected<std::filesystem::path, std::string> UserFiles::resolve_text(
    std::string_view path) const {
    return std::filesystem::path(path);
}

std::expected<std::filesystem::path, std::string> UserFiles::recovery_dir() const {
    // The result is passed on whole, so recovery::dir also receives the reason when there is no
    // data folder.
    return recovery::dir(application_data());
}

}  // namespace sorvelt::shell
