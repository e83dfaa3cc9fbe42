/*
 * Walks the path from its first component down, calling mkdir on each longer prefix, so a parent
 * exists before its child is made.
 */
#include "core/base/owner_folder.hpp"

#include <sys/stat.h>

#include <cerrno>

namespace sorvelt {

std::expected<void, std::error_code> create_owner_folder(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return std::unexpected(std::error_code(errno, std::generic_category()));
        }
    }
    // EEXIST also covers a plain file, which this check turns away at the path's end.
    std::error_code status;
    if (!std::filesystem::is_directory(folder, status)) {
        return std::unexpected(std::make_error_code(std::errc::not_a_directory));
    }
    return {};
}

}  // namespace sorvelt
