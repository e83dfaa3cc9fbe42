/*
 * Looks the folder up anew on each call; a variable set to nothing counts as unset.
 */
#include "report/typesetter_files.hpp"

#include <cstdlib>

namespace sorvelt::report::world {

std::string typesetter_folder() {
    if (const char* dir = std::getenv("SORVELT_TYPST_DIR"); dir != nullptr && *dir != '\0') return dir;
    return SORVELT_TYPST_SOURCE_DIR;
}

}  // namespace sorvelt::report::world
