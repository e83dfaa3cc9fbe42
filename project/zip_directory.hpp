#pragma once
// The entry names a ZIP archive's central directory stores, byte for byte.
// libzip hands names out as C strings, with a NUL read as a space, and takes
// an Info-ZIP Unicode path field in place of the stored name: the reader of
// bundles compares what libzip reads with these bytes, so that a name that
// reads one way here and another way elsewhere is seen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelt::project {

// The names of the archive's entries in the order of its central directory
// (libzip's order), or nothing when no central directory can be walked: no
// end record, or records that run past the file or are not directory
// records. The end record is looked for as libzip looks for it, in the last
// 64 KiB of the file from the front, and the first one whose directory lies
// before it and can be walked is taken; a ZIP64 end record is followed where
// the plain one points to it.
std::optional<std::vector<std::string>> central_directory_names(std::string_view archive);

}  // namespace sorvelt::project
