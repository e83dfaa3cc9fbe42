#include "project/zip_directory.hpp"

#include <cstdint>

namespace sorvelt::project {
namespace {

constexpr std::uint32_t end_signature = 0x06054b50;
constexpr std::uint32_t zip64_locator_signature = 0x07064b50;
constexpr std::uint32_t zip64_end_signature = 0x06064b50;
constexpr std::uint32_t entry_signature = 0x02014b50;
constexpr std::size_t end_length = 22;
constexpr std::size_t locator_length = 20;
constexpr std::size_t zip64_end_length = 56;
constexpr std::size_t entry_length = 46;
constexpr std::size_t longest_comment = 0xFFFF;

// The little-endian number of `bytes` bytes at `at`; the caller has checked
// that they lie inside.
std::uint64_t number(std::string_view data, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

struct Directory {
    std::uint64_t count;
    std::uint64_t size;
    std::uint64_t offset;
};

std::optional<std::vector<std::string>> names_in(std::string_view archive, const Directory& d) {
    if (d.offset > archive.size() || d.size > archive.size() - d.offset || d.count > d.size / entry_length) {
        return std::nullopt;
    }
    const std::string_view records = archive.substr(d.offset, d.size);
    std::vector<std::string> names;
    names.reserve(d.count);
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < d.count; ++i) {
        if (records.size() - at < entry_length || number(records, at, 4) != entry_signature) return std::nullopt;
        const std::size_t name = number(records, at + 28, 2);
        const std::size_t rest = name + number(records, at + 30, 2) + number(records, at + 32, 2);
        if (records.size() - at - entry_length < rest) return std::nullopt;
        names.emplace_back(records.substr(at + entry_length, name));
        at += entry_length + rest;
    }
    return names;
}

// The directory that the end record at `end` describes, through the ZIP64
// end record when the plain one holds its markers of a larger number.
std::optional<Directory> directory_at(std::string_view archive, std::size_t end) {
    Directory d{number(archive, end + 10, 2), number(archive, end + 12, 4), number(archive, end + 16, 4)};
    const bool zip64 = d.count == 0xFFFF || d.size == 0xFFFFFFFF || d.offset == 0xFFFFFFFF;
    if (!zip64) {
        if (d.offset + d.size > end) return std::nullopt;
        return d;
    }
    if (end < locator_length) return std::nullopt;
    const std::size_t locator = end - locator_length;
    if (number(archive, locator, 4) != zip64_locator_signature) return std::nullopt;
    const std::uint64_t at = number(archive, locator + 8, 8);
    if (at > locator || locator - at < zip64_end_length || number(archive, at, 4) != zip64_end_signature) {
        return std::nullopt;
    }
    d = Directory{number(archive, at + 32, 8), number(archive, at + 40, 8), number(archive, at + 48, 8)};
    if (d.offset > at || d.size > at - d.offset) return std::nullopt;
    return d;
}

}  // namespace

std::optional<std::vector<std::string>> central_directory_names(std::string_view archive) {
    if (archive.size() < end_length) return std::nullopt;
    const std::size_t last = archive.size() - end_length;
    const std::size_t first = last > longest_comment ? last - longest_comment : 0;
    for (std::size_t end = first; end <= last; ++end) {
        if (number(archive, end, 4) != end_signature) continue;
        const auto directory = directory_at(archive, end);
        if (!directory) continue;
        if (auto names = names_in(archive, *directory)) return names;
    }
    return std::nullopt;
}

}  // namespace sorvelt::project
