#include "apps/desktop/shell/file_policy.hpp"

#include <cstdlib>

#include "apps/desktop/project/recovery.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

// A variable that is set and not empty.
const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The application's data folder by the XDG rules.
std::expected<std::filesystem::path, std::string> application_data() {
    std::filesystem::path data;
    if (const char* xdg = variable("XDG_DATA_HOME")) {
        data = xdg;
    } else if (const char* home = variable("HOME")) {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        return std::unexpected(i18n::localize("shell.files.no-data-folder",
                                              "the application's data folder cannot be found: "
                                              "neither XDG_DATA_HOME nor HOME is set"));
    }
    return data / "org.sorvelt.ulvarn";
}

}  // namespace

std::expected<std::filesystem::path, std::string> UserFiles::resolve(std::string_view path) const {
    return std::filesystem::path(path);
}

std::expected<std::filesystem::path, std::string> UserFiles::recovery_dir() const {
    return recovery::dir(application_data());
}

}  // namespace sorvelt::shell
