#include "project/tests/zip_readers.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/base/sha256.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/zip_archive.hpp"

namespace sorvelt::project::testing {
namespace {

namespace fs = std::filesystem;

bool installed(const char* tool) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path == nullptr ? "" : path);
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((fs::path(folder) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

struct Ran {
    bool succeeded;
    std::string out;
};

// The command run by the shell in a UTF-8 locale, so that readers write
// names beyond ASCII as they are; what it writes to its error stream is
// left out of its output, and a question it asks reads the end of its input.
Ran run(const std::string& command) {
    FILE* pipe = ::popen(("export LC_ALL=C.UTF-8; (" + command + ") 2>/dev/null </dev/null").c_str(), "r");
    if (pipe == nullptr) return {false, {}};
    std::string out;
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return {status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0, std::move(out)};
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    std::sort(out.begin(), out.end());
    return out;
}

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What a reader unpacked into the folder.
std::map<std::string, std::string> unpacked(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_symlink()) files[path] = "link";
        else if (entry.is_directory()) files[path] = "folder";
        else if (entry.is_regular_file()) files[path] = sha256_hex(file_bytes(entry.path()));
        else files[path] = "special";
    }
    return files;
}

// A reader's reading: `list` lists the archive's names, one a line, and
// `unpack` unpacks it into the folder that follows it on its command line;
// `check`, when given, tests every entry.
Reading read_with(const std::string& list, const std::string& unpack, const std::string& check = "") {
    sorvelt::testing::ScratchDir into;
    const Ran listed = run(list);
    const Ran unpacking = run(unpack + " " + quoted(into.path()));
    const bool checked = check.empty() || run(check).succeeded;
    return Reading{listed.succeeded && unpacking.succeeded && checked, lines(listed.out), unpacked(into.path())};
}

// The file, with the folders its path passes through, as unpacking makes them.
void add_unpacked(std::map<std::string, std::string>& files, std::string path, std::string digest) {
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        files.emplace(path.substr(0, slash), "folder");
    files[std::move(path)] = std::move(digest);
}

}  // namespace

std::string shown(const Reading& reading) {
    std::string out = reading.complete ? "read whole" : "not read whole (an error or a warning)";
    out += "; names:";
    for (const std::string& name : reading.names) out += " " + name;
    out += "; unpacked:";
    for (const auto& [path, what] : reading.files) out += " " + path + "=" + what.substr(0, 8);
    return out;
}

std::vector<NamedReading> tool_readings(const fs::path& archive) {
    const std::string file = quoted(archive);
    std::vector<NamedReading> out;
    if (installed("unzip")) {
        // As a user unpacks into an empty folder: an entry unzip unpacks only
        // once asked (one stored in VMS's format, a second of one name) is
        // left out, and the reading is not whole.
        out.push_back({"unzip", read_with("unzip -Z1 " + file, "unzip -qq " + file + " -d",
                                          "unzip -tqq " + file)});
    }
    if (installed("bsdtar")) {
        out.push_back({"bsdtar", read_with("bsdtar -tf " + file, "bsdtar -xf " + file + " -C")});
        // From a pipe, where libarchive cannot seek to the directory.
        out.push_back({"bsdtar from a pipe",
                       read_with("cat " + file + " | bsdtar -tf -", "cat " + file + " | bsdtar -xf - -C")});
    }
    return out;
}

Reading program_reading(const std::string& bytes) {
    Reading reading;
    auto zip = ZipReader::open(bytes);
    if (!zip) return reading;
    reading.complete = true;
    for (std::uint64_t i = 0; i < zip->entry_count(); ++i) {
        const std::string& name = zip->name(i);
        reading.names.push_back(name);
        if (name.ends_with('/')) {
            add_unpacked(reading.files, name.substr(0, name.size() - 1), "folder");
            continue;
        }
        const auto content = zip->read(i, 1u << 30);
        if (!content) reading.complete = false;
        add_unpacked(reading.files, name, content ? sha256_hex(*content) : "unreadable");
    }
    std::sort(reading.names.begin(), reading.names.end());
    return reading;
}

std::map<std::string, std::string> unzip_unpacked(const fs::path& archive) {
    if (!installed("unzip")) return {};
    sorvelt::testing::ScratchDir into;
    run("unzip -qq " + quoted(archive) + " -d " + quoted(into.path()));
    return unpacked(into.path());
}

std::vector<std::string> bsdtar_names(const fs::path& archive) {
    if (!installed("bsdtar")) return {};
    std::vector<std::string> names;
    std::istringstream listed(run("bsdtar -tf " + quoted(archive)).out);
    for (std::string line; std::getline(listed, line);) names.push_back(line);
    return names;
}

std::map<std::string, char> bsdtar_types(const fs::path& archive) {
    if (!installed("bsdtar")) return {};
    // "lrw-r--r--  0 0  0  0 Jan  1  1980 name -> target": the name is the
    // ninth field, names holding no space.
    std::map<std::string, char> types;
    std::istringstream listed(run("bsdtar -tvf " + quoted(archive)).out);
    for (std::string line; std::getline(listed, line);) {
        std::istringstream fields(line);
        std::string field;
        std::vector<std::string> all;
        while (fields >> field) all.push_back(field);
        if (all.size() >= 9 && !all[0].empty()) types[all[8]] = all[0][0];
    }
    return types;
}

std::map<std::string, RecordedReading> recorded_readings(const fs::path& file) {
    std::map<std::string, RecordedReading> out;
    std::ifstream in(file);
    RecordedReading* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (word == "bundle") {
            const std::size_t between = rest.find(' ');
            current = &out[rest.substr(0, between)];
            current->archive_sha256 = rest.substr(between + 1);
        } else if (current == nullptr) {
            continue;
        } else if (word == "complete") {
            current->reading.complete = rest == "yes";
        } else if (word == "mutation") {
            current->mutation = rest;
        } else if (word == "readers") {
            current->readers = rest;
        } else if (word == "name") {
            current->reading.names.push_back(rest);
        } else if (word == "file") {
            const std::size_t between = rest.find(' ');
            current->reading.files[rest.substr(between + 1)] = rest.substr(0, between);
        }
    }
    for (auto& [stem, recorded] : out) std::sort(recorded.reading.names.begin(), recorded.reading.names.end());
    return out;
}

}  // namespace sorvelt::project::testing
