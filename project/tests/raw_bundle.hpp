#pragma once
// Bundles built entry by entry for the tests, hostile ones included, and the
// file helpers around them.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "project/tests/raw_archive.hpp"
#include "project/zip_archive.hpp"

namespace sorvelt::project::testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string zip_bytes(const Entries& entries) {
    ZipWriter zip;
    for (const auto& [name, bytes] : entries) {
        if (!zip.add(name, bytes)) return {};
    }
    auto bytes = zip.finish();
    return bytes ? *bytes : std::string();
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The archive with the uncompressed size that the local and central headers
// of the named entry declare replaced by size, as a lying archive would have it.
inline std::string with_declared_size(std::string zip, const std::string& name, std::uint32_t size) {
    const auto patch = [&](std::uint32_t signature, std::size_t name_length_at, std::size_t name_at,
                           std::size_t size_at) {
        for (std::size_t at = 0; at + name_at + name.size() <= zip.size(); ++at) {
            std::uint32_t found;
            std::memcpy(&found, zip.data() + at, 4);
            std::uint16_t length;
            std::memcpy(&length, zip.data() + at + name_length_at, 2);
            if (found == signature && length == name.size() && zip.compare(at + name_at, name.size(), name) == 0) {
                std::memcpy(zip.data() + at + size_at, &size, 4);
            }
        }
    };
    patch(0x04034b50, 26, 30, 22);  // local file header
    patch(0x02014b50, 28, 46, 24);  // central directory header
    return zip;
}

// The archive with the name of one entry, in its local and central headers,
// written over by another of the same length: as a writer that allows two
// entries of one name would have it.
inline std::string with_entry_renamed(std::string zip, const std::string& from, const std::string& to) {
    if (from.size() != to.size()) return {};
    const auto patch = [&](std::uint32_t signature, std::size_t name_at) {
        for (std::size_t at = 0; at + name_at + from.size() <= zip.size(); ++at) {
            std::uint32_t found;
            std::memcpy(&found, zip.data() + at, 4);
            if (found == signature && zip.compare(at + name_at, from.size(), from) == 0)
                zip.replace(at + name_at, from.size(), to);
        }
    };
    patch(0x04034b50, 30);  // local file header
    patch(0x02014b50, 46);  // central directory header
    return zip;
}

// The archive with the named entry's central header marking it as made on
// Unix from a file of this st_mode (a symbolic link is 0120777), as zip
// --symlinks writes one.
inline std::string with_unix_mode(std::string zip, const std::string& name, std::uint32_t mode) {
    for (std::size_t at = 0; at + 46 + name.size() <= zip.size(); ++at) {
        std::uint32_t found;
        std::memcpy(&found, zip.data() + at, 4);
        std::uint16_t length;
        std::memcpy(&length, zip.data() + at + 28, 2);
        if (found != 0x02014b50 || length != name.size() || zip.compare(at + 46, name.size(), name) != 0) continue;
        zip[at + 5] = 3;  // the high byte of "version made by": Unix
        const std::uint32_t attributes = mode << 16;
        std::memcpy(zip.data() + at + 38, &attributes, 4);
    }
    return zip;
}

// The bytes of one entry of a bundle on disk.
inline std::string entry_text(const std::filesystem::path& bundle, const std::string& name) {
    auto zip = ZipReader::open(read_file(bundle));
    if (!zip) return {};
    const auto index = zip->find(name);
    if (!index) return {};
    auto bytes = zip->read(*index, 1u << 30);
    return bytes ? *bytes : std::string();
}

// The archive rebuilt with its entries stored uncompressed, the named one
// carrying an Info-ZIP Unicode path field (0x7075) that gives it another
// name, as readers that take such a field in place of the stored name (the
// ZIP library among them) see it.
inline std::string with_unicode_path(const std::string& zip, const std::string& name, const std::string& other) {
    auto reader = ZipReader::open(zip);
    if (!reader) return {};
    RawArchive archive;
    for (std::uint64_t i = 0; i < reader->entry_count(); ++i) {
        const std::string& stored = reader->name(i);
        RawEntry entry = stored_entry(stored, reader->read(i, 1u << 30).value_or(""));
        if (stored == name) entry.central.extra = entry.local.extra = unicode_path_field(stored, other);
        archive.add(entry);
    }
    return archive.bytes();
}

}  // namespace sorvelt::project::testing
