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

// What unzip makes of each entry as it unpacks the archive into an empty
// folder, by path: "link", "folder", "special" or the file's SHA-256; empty
// when unzip is not installed.
std::map<std::string, std::string> unzip_unpacked(const std::filesystem::path& archive);

// The names bsdtar lists, in its order; empty when bsdtar is not installed.
std::vector<std::string> bsdtar_names(const std::filesystem::path& archive);

// The type bsdtar lists each entry with, by name, as the first letter of
// its mode ('-' a file, 'd' a folder, 'l' a symbolic link, 'c', 'b', 'p',
// 's' or '?' another type); empty when bsdtar is not installed.
std::map<std::string, char> bsdtar_types(const std::filesystem::path& archive);

// Readings made offline, by the stem their archive was written out under,
// each beside the SHA-256 of the archive read: Python's zipfile's
// (reference/zipfile_readings.py), and those of a run of mutated bundles
// (fuzz/mutated_bundles.py), which give the change each was made by and
// whether every reader read it alike, their reading then being the one all
// of them read.
struct RecordedReading {
    std::string archive_sha256;
    Reading reading;
    std::string mutation = {};
    // "alike", or "otherwise" and each reader's reading as a letter, the same
    // letter for the same reading and "!" for one not read whole.
    std::string readers = {};
};
std::map<std::string, RecordedReading> recorded_readings(const std::filesystem::path& file);

}  // namespace sorvelt::project::testing
