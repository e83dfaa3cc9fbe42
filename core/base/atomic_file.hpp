#pragma once
// Replacing a whole file so that whoever reads it, and the disk after a crash
// or a kill at any instant, holds either the old content or the new one,
// never a mixture or a part; and removing what writes that did not finish
// left behind.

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
// FileAccess::owner_only files are always 0600. The write holds a lock on
// its temporary file (flock) from its creation until the file is renamed or
// removed; the system lets the lock go when the process ends, however it
// ends. Before writing, the temporary files that ended writes left in the
// folder are removed (remove_unfinished_temporaries).
//
// On failure the answer is the system's error, target is as it was and the
// temporary file is gone (unless removing it failed as well). A failure to
// force the folder after the rename is not reported: the new file is already
// in place by then.
std::expected<void, std::error_code> replace_file(const std::filesystem::path& target,
                                                  std::string_view bytes,
                                                  std::string_view fallback_name,
                                                  FileAccess access = FileAccess::usual);

// Removes from folder the temporary files of replace_file's pattern that
// writes which did not finish left there: this user's regular files whose
// lock no process holds. A write that runs, in this process or another,
// holds its file's lock, and its file stays. Neither the process number in
// the name nor the file's age plays a part: a number is given again to
// other processes, and a clock can be wrong. On a file system that keeps no
// locks every such file stays.
void remove_unfinished_temporaries(const std::filesystem::path& folder);

// A note, kept while a write is in hand, of the folder it writes into, so
// that the next start of the program finds the folders where writes that
// were killed left their temporary files, even one it never writes into
// again. The note is a file of its own in the notes folder (made, mode 0700,
// when missing) holding the folder's path; the writer holds its lock and
// removes it when dropped. An empty notes folder takes no note, and a note
// that cannot be made is no failure: the next write into that folder still
// removes what this one leaves.
class WriteNote {
public:
    WriteNote(const std::filesystem::path& notes, const std::filesystem::path& target);
    ~WriteNote();
    WriteNote(const WriteNote&) = delete;
    WriteNote& operator=(const WriteNote&) = delete;

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// For each note in the notes folder whose write has ended without dropping
// it (its lock is free), the folder it names rid of unfinished temporaries,
// then the note removed. Notes of writes that run stay.
void clear_after_ended_writes(const std::filesystem::path& notes);

}  // namespace sorvelt
