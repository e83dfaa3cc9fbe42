/*
 * Scans the table from its start; the pointer returned is to the entry in the caller's table, not
 * to a copy.
 */
#include "apps/desktop/front_end/embedded_files.hpp"

namespace sorvelt::front_end {

const EmbeddedFile* find_file(std::span<const EmbeddedFile> files, std::string_view path) {
    for (const EmbeddedFile& file : files) {
        if (file.path == path) return &file;
    }
    return nullptr;
}

}  // namespace sorvelt::front_end
