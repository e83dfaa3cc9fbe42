#pragma once
// The program's own reading of a ZIP archive's structure, done before the
// ZIP library reads the file: the one end record (zip_end_record.hpp), the
// central directory record by record, and the local header of every entry
// against its directory record. An archive is read only when every ZIP
// reader would read the same entries from it, whether it reads the central
// directory (libzip, unzip, Python's zipfile) or the local records one
// after the other (a streaming reader):
// - each local header gives the name, compression method, flags, checksum
//   and sizes of its directory record (a data descriptor after the data,
//   where the flags announce one, gives the same checksum and sizes);
// - the local records, the directory and the end records fill the file,
//   none overlapping another, with no byte that no record accounts for;
// - no entry is encrypted, none is compressed otherwise than stored or
//   deflated, none carries a flag beyond those of deflate levels, data
//   descriptors and UTF-8 names;
// - a folder's entry (its name ends in "/") holds no data.
// The work is linear in the size of the file. Names are returned as the
// directory stores them, byte for byte: libzip hands names out as C strings,
// with a NUL read as a space, and takes an Info-ZIP Unicode path field in
// place of the stored name, so that the reader of bundles compares what
// libzip reads with these bytes.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "project/zip_records.hpp"

namespace sorvelt::project {

// The names of the archive's entries in the order of its central directory
// (libzip's order). An archive that declares more than most_entries entries
// is refused before its directory is walked.
std::expected<std::vector<std::string>, DirectoryFault> read_central_directory(std::string_view archive,
                                                                              std::uint64_t most_entries);

}  // namespace sorvelt::project
