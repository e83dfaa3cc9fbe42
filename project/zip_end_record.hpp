#pragma once
// Where a ZIP archive's central directory lies, found from the archive's
// one end record so that every ZIP reader finds the same directory.
//
// Readers look for the end record differently: unzip and Python's zipfile
// take the last one in the file's last 64 KiB, libzip tries every one there
// from the front, walking each one's directory and keeping the one that
// looks soundest, libarchive looks in the last 16 KiB only. A second end
// record, in the archive's comment, inside an entry or left behind by
// another archive, thus lets readers read two directories, and many of them
// make libzip walk each directory they describe in turn. The archive is
// read here only when its end record is the last one, ends the file (its
// comment, then at most zeros, which writers that write in blocks pad a
// file with and every reader passes over), has a comment that holds no ZIP
// record and leaves the end records within libarchive's reach (at most
// 16,361 bytes of comment and zeros, or 16,341 behind a ZIP64 locator),
// and is the only record there that libzip would walk.

#include <cstdint>
#include <expected>
#include <string_view>

#include "project/zip_records.hpp"

namespace sorvelt::project {

struct DirectoryPlace {
    std::uint64_t count;        // the entries it lists
    std::uint64_t offset;       // where it begins
    std::uint64_t size;         // its bytes
    std::uint64_t records_end;  // where the end records begin, at or after the directory's end
};

// The central directory that the archive's end record describes, through
// its ZIP64 end record when a ZIP64 locator stands before it, as libzip and
// Python's zipfile read it. A ZIP64 end record is read only where every
// reader finds it: right before its locator, where the locator points,
// with no data of its own, and agreeing with the plain end record.
std::expected<DirectoryPlace, DirectoryFault> find_directory(std::string_view archive);

}  // namespace sorvelt::project
