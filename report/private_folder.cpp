#include "report/private_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>

#include "core/i18n/render.hpp"

namespace sorvelt::report::world {
namespace {

namespace fs = std::filesystem;
using i18n::Arg;

// The folder for temporary files: TMPDIR when it is set and not empty, else
// /tmp.
std::string temporary_folder() {
    const char* set = std::getenv("TMPDIR");
    return set != nullptr && *set != '\0' ? set : "/tmp";
}

std::string not_made(const std::string& base, const std::string& why) {
    return i18n::render("report.private-folder.not-made", "no private folder can be made in {folder}: {e}",
                        {{"folder", Arg::from(base)}, {"e", Arg::from(why)}});
}

std::expected<std::string, std::string> made() {
    const std::string base = temporary_folder();
    std::error_code failed;
    if (!fs::is_directory(base, failed)) {
        return std::unexpected(i18n::render(
            "report.private-folder.no-temporary",
            "the folder for temporary files, {folder}, does not exist; set TMPDIR to one that does",
            {{"folder", Arg::from(base)}}));
    }
    std::string pattern = (fs::path(base) / "ulvarn-typst-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::unexpected(not_made(base, std::error_code(errno, std::generic_category()).message()));
    }
    const fs::path folder = pattern;
    // The configuration names one font folder, and an empty one: the
    // compiler's font search takes a configuration without any folder for
    // none at all and then searches the system's usual folders.
    fs::create_directory(folder / "no-fonts", failed);
    std::ofstream out(folder / "fonts.conf");
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig><dir>"
        << (folder / "no-fonts").string() << "</dir><cachedir>" << (folder / "cache").string()
        << "</cachedir></fontconfig>\n";
    out.close();
    if (failed || !out) {
        const std::string why = failed ? failed.message() : std::error_code(EIO, std::generic_category()).message();
        fs::remove_all(folder, failed);
        return std::unexpected(not_made(base, why));
    }
    return folder.string();
}

// The folder once made, removed with all it holds when the program ends.
class PrivateFolder {
public:
    PrivateFolder() = default;
    ~PrivateFolder() {
        if (!path_) return;
        std::error_code ignored;
        fs::remove_all(*path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    std::expected<std::string, std::string> path() {
        const std::lock_guard guard(lock_);
        if (!path_) {
            auto folder = made();
            if (!folder) return std::unexpected(folder.error());
            path_ = std::move(*folder);
        }
        return *path_;
    }

private:
    std::mutex lock_;
    std::optional<std::string> path_;
};

}  // namespace

std::expected<std::string, std::string> private_folder() {
    static PrivateFolder folder;
    return folder.path();
}

}  // namespace sorvelt::report::world
