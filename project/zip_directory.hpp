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
//   where the flags announce one, gives the same checksum and sizes), and a
//   size it gives in a ZIP64 field reads the same whichever way a reader
//   takes it from there;
// - no Info-ZIP Unicode path field, in the directory or a local header,
//   gives an entry another name, and a name beyond ASCII is marked as UTF-8;
// - the local records, the directory and the end records fill the file,
//   none overlapping another, with no byte that no record accounts for;
// - no entry is encrypted, none is compressed otherwise than stored or
//   deflated, none carries a flag beyond those of deflate levels, data
//   descriptors and UTF-8 names, none needs a version of the format above
//   4.5 (ZIP64) or one that names VMS, and a stored entry with a data
//   descriptor has it behind its signature, which its data does not hold;
// - no header holds an extra field that one reader reads otherwise than
//   another or stops at (zip_extra_fields.hpp);
// - an entry is a folder by its name (ending in "/"), its attributes and its
//   size alike: a folder's entry holds no data, and an entry that its
//   attributes mark as a folder is named as one; none is marked as a
//   volume's label on a system whose attributes unzip reads.
// The work is linear in the size of the file. Names are returned as the
// directory stores them, byte for byte: libzip hands names out as C strings,
// with a NUL read as a space, and takes an Info-ZIP Unicode path field in
// place of the stored name, so that the reader of bundles compares what
// libzip reads with these bytes. Whether the data of an entry ends where
// its sizes say is known only by unpacking it (zip_inflate.hpp).

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "project/zip_records.hpp"

namespace sorvelt::project {

// An entry as its directory record lists it, its local record found to agree.
struct DirectoryEntry {
    std::string name;          // as stored, byte for byte
    std::uint16_t method;      // stored or deflated
    std::uint32_t crc;         // of what it unpacks to
    std::uint64_t compressed;  // the bytes of its data
    std::uint64_t size;        // what it unpacks to, as declared
    std::uint64_t data;        // where its data begins in the file
};

// The archive's entries in the order of its central directory (libzip's
// order). An archive that declares more than most_entries entries is
// refused before its directory is walked.
std::expected<std::vector<DirectoryEntry>, DirectoryFault> read_central_directory(std::string_view archive,
                                                                                 std::uint64_t most_entries);

}  // namespace sorvelt::project
