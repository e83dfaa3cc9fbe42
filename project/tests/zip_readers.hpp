#pragma once
// What other ZIP readers read from an archive, as the tests compare it with
// what the program reads: Info-ZIP's unzip and libarchive's bsdtar, run when
// they are installed (Debian's unzip and libarchive-tools), bsdtar both on
// the file and from a pipe, where it reads the local records one after the
// other; and Python's zipfile, whose readings are made offline by
// reference/zipfile_readings.py and kept in data/zipfile_readings.txt.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sorvelt::project::testing {

struct Reading {
    // Whether the reader read every entry without an error or a warning.
    bool complete = false;
    // The entries' names as it lists them, in byte order.
    std::vector<std::string> names;
    // What it unpacks, by path: the SHA-256 of each file's bytes ("folder"
    // for a folder it makes, which a name need not list).
    std::map<std::string, std::string> files;

    bool operator==(const Reading&) const = default;
};

// The reading as a test's message shows it.
std::string shown(const Reading& reading);

struct NamedReading {
    std::string reader;
    Reading reading;
};

// The readings of the installed readers: unzip, bsdtar, and bsdtar from a
// pipe. A reader that is not installed is left out.
std::vector<NamedReading> tool_readings(const std::filesystem::path& archive);

// The program's own reading, through the reader that opening uses.
Reading program_reading(const std::string& bytes);

// Python's zipfile's readings, by the stem its archive was written out
// under, each beside the SHA-256 of the archive it read.
struct RecordedReading {
    std::string archive_sha256;
    Reading reading;
};
std::map<std::string, RecordedReading> recorded_zipfile_readings(const std::filesystem::path& file);

}  // namespace sorvelt::project::testing
