#pragma once
// ZIP archives laid out byte by byte, each field of each header as a test
// sets it: what a careless or hostile writer would write, down to a local
// header that says otherwise than its directory record, bytes that no
// record lists and end records where readers look for them.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/zip_archive.hpp"

namespace sorvelt::project::testing {

// Appends value as `bytes` little-endian bytes.
inline void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The CRC-32 of ZIP headers (the reflected polynomial 0xEDB88320).
inline std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A 32-bit size holding this value gives its value in a ZIP64 field.
inline constexpr std::uint64_t zip64_marker = 0xFFFFFFFF;

// What a local header and a central directory record both say of an entry.
struct RawHeader {
    std::string name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint64_t crc = 0;
    std::uint64_t compressed = 0;  // each size written in 32 bits
    std::uint64_t size = 0;
    std::string extra;
    std::uint16_t needed = 20;     // the version needed to extract, 2.0
    std::uint16_t made_by = 20;    // directory record only: the host (MS-DOS) in its high byte
    std::uint32_t attributes = 0;  // directory record only: the external attributes
};

struct RawEntry {
    RawHeader central;
    RawHeader local;   // as central unless a test makes it say otherwise
    std::string data;  // as stored: the DEFLATE stream of a deflated entry
    std::string after;  // what follows the data: a data descriptor
};

inline RawEntry stored_entry(std::string name, std::string content) {
    RawHeader header{std::move(name), 0, 0, crc32(content), content.size(), content.size(), {}};
    return RawEntry{header, header, std::move(content), {}};
}

// The entry deflated as the program's own writer deflates it.
inline RawEntry deflated_entry(std::string name, const std::string& content) {
    ZipWriter zip;
    if (!zip.add("x", content)) return {};
    const auto archive = zip.finish();
    if (!archive) return {};
    const auto field = [&](std::size_t at, int bytes) {
        std::uint64_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>((*archive)[at + i]);
        return value;
    };
    const std::uint64_t compressed = field(18, 4);
    const std::size_t data = 30 + field(26, 2) + field(28, 2);
    RawHeader header{std::move(name), 0, 8, field(14, 4), compressed, content.size(), {}};
    return RawEntry{header, header, archive->substr(data, compressed), {}};
}

// An extra field of this id holding data.
inline std::string extra_field(std::uint16_t id, std::string_view data) {
    std::string out;
    put(out, id, 2);
    put(out, data.size(), 2);
    return out.append(data);
}

// An Info-ZIP Unicode path field (0x7075) of version 1 that gives the entry
// stored under `stored` the name `other`, as readers that take such a field
// in place of the stored name read it.
inline std::string unicode_path_field(std::string_view stored, std::string_view other, std::uint8_t version = 1) {
    std::string data(1, static_cast<char>(version));
    put(data, crc32(stored), 4);
    return extra_field(0x7075, data.append(other));
}

// A ZIP64 extra field (id 1) holding these 8-byte values in order.
inline std::string zip64_field(std::initializer_list<std::uint64_t> values) {
    std::string data;
    for (const std::uint64_t value : values) put(data, value, 8);
    return extra_field(1, data);
}

// The entry's local record: its local header, its data and what follows.
inline std::string local_record(const RawEntry& entry) {
    const RawHeader& h = entry.local;
    std::string out = "PK\x03\x04";
    put(out, h.needed, 2);
    put(out, h.flags, 2);
    put(out, h.method, 2);
    put(out, 0, 2);     // 00:00:00
    put(out, 0x21, 2);  // 1980-01-01
    put(out, h.crc, 4);
    put(out, h.compressed, 4);
    put(out, h.size, 4);
    put(out, h.name.size(), 2);
    put(out, h.extra.size(), 2);
    return out + h.name + h.extra + entry.data + entry.after;
}

// The entry's central directory record, its local header at offset.
inline std::string central_record(const RawEntry& entry, std::uint64_t offset) {
    const RawHeader& h = entry.central;
    std::string out = "PK\x01\x02";
    put(out, h.made_by, 2);
    put(out, h.needed, 2);
    put(out, h.flags, 2);
    put(out, h.method, 2);
    put(out, 0, 2);
    put(out, 0x21, 2);
    put(out, h.crc, 4);
    put(out, h.compressed, 4);
    put(out, h.size, 4);
    put(out, h.name.size(), 2);
    put(out, h.extra.size(), 2);
    put(out, 0, 2);  // comment
    put(out, 0, 2);  // disk
    put(out, 0, 2);  // internal attributes
    put(out, h.attributes, 4);
    put(out, offset, 4);
    return out + h.name + h.extra;
}

// An end record of a directory of count records, size bytes long from offset.
inline std::string end_record(std::uint64_t count, std::uint64_t size, std::uint64_t offset,
                              std::string_view comment = "") {
    std::string out = "PK\x05\x06";
    put(out, 0, 4);  // this disk, the directory's disk
    put(out, count, 2);
    put(out, count, 2);
    put(out, size, 4);
    put(out, offset, 4);
    put(out, comment.size(), 2);
    return out.append(comment);
}

// A ZIP64 end record, its locator and the plain end record holding markers
// and the comment, for a directory of count records, size bytes long from
// offset, the ZIP64 record at `at`.
inline std::string zip64_end_records(std::uint64_t count, std::uint64_t size, std::uint64_t offset,
                                     std::uint64_t at, std::string_view comment = "") {
    std::string out = "PK\x06\x06";
    put(out, 44, 8);  // the record's size after this field
    put(out, 45, 2);
    put(out, 45, 2);
    put(out, 0, 8);  // disks
    put(out, count, 8);
    put(out, count, 8);
    put(out, size, 8);
    put(out, offset, 8);
    out += "PK\x06\x07";
    put(out, 0, 4);
    put(out, at, 8);
    put(out, 1, 4);  // disks in all
    return out + end_record(0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, comment);
}

// An archive being laid out: local records, then their directory records.
struct RawArchive {
    std::uint64_t base = 0;  // where the local records begin in the file
    std::string locals;
    std::string directory;
    std::vector<std::uint64_t> offsets;  // of the local header each directory record points at

    // The entry's local record after those laid so far, and its directory record.
    RawArchive& add(const RawEntry& entry) {
        list(entry, base + locals.size());
        locals += local_record(entry);
        return *this;
    }
    // A directory record of the entry, its local record at offset.
    RawArchive& list(const RawEntry& entry, std::uint64_t offset) {
        directory += central_record(entry, offset);
        offsets.push_back(offset);
        return *this;
    }
    std::uint64_t directory_offset() const { return base + locals.size(); }
    // The records and the end record that describes them.
    std::string bytes(std::string_view comment = "") const {
        return locals + directory + end_record(offsets.size(), directory.size(), directory_offset(), comment);
    }
};

}  // namespace sorvelt::project::testing
