#pragma once
// Replacing a whole file so that whoever reads it, and the disk after a crash
// or a kill at any instant, holds either the old content or the new one,
// never a mixture or a part.

#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace sorvelt {

// Who may read a file the program writes.
enum class FileAccess {
    usual,       // 0666 before the process's file-creation mask
    owner_only,  // 0600: files that hold unsaved, possibly confidential work
};

// Writes bytes to a new temporary file in target's folder, forces it to
// storage, renames it over target and forces the folder to storage.
//
// The temporary file is named after target's file name (fallback_name when
// target has none), a point, the process id, a point, 16 random hexadecimal
// digits and ".tmp". It is created exclusively and never through a symbolic
// link, so overlapping writes of one target, from one process or several,
// never share a temporary file and nobody can plant one in its place.
//
// A target that exists as a regular file passes its permissions on to the
// new file (and its owner and group, where the process may give them);
// FileAccess::owner_only files are always 0600. Before writing, the
// temporary files of the same pattern that writes killed before their
// rename left in the folder are removed: this user's, untouched for a
// minute, of a process that no longer runs.
//
// On failure the answer is the system's error, target is as it was and the
// temporary file is gone (unless removing it failed as well). A failure to
// force the folder after the rename is not reported: the new file is already
// in place by then.
std::expected<void, std::error_code> replace_file(const std::filesystem::path& target,
                                                  std::string_view bytes,
                                                  std::string_view fallback_name,
                                                  FileAccess access = FileAccess::usual);

}  // namespace sorvelt
