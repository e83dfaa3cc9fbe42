#pragma once
// The byte layout of the ZIP records that the program's own reading of an
// archive's structure needs (zip_end_record.hpp, zip_directory.hpp), and
// the fault that reading ends with.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sorvelt::project {

// Why an archive's structure was not read.
struct DirectoryFault {
    enum class Kind : std::uint8_t {
        no_archive,        // no end record ends the file: no ZIP archive, or one cut short
        damaged,           // its records do not read: `text` says which
        too_many_entries,  // more entries than the caller reads; `count` is how many
        refused,           // the archive is not one that every reader reads alike: `text` says why
    } kind;
    std::string text;          // damaged, refused: rendered
    std::uint64_t count = 0;   // too_many_entries: as the end record declares

    static DirectoryFault refused_because(std::string text) { return {Kind::refused, std::move(text), 0}; }
    // A directory that cannot be read record by record.
    static DirectoryFault unwalked();
};

namespace zip {

inline constexpr std::string_view local_signature = "PK\x03\x04";
inline constexpr std::string_view central_signature = "PK\x01\x02";
inline constexpr std::string_view end_signature = "PK\x05\x06";
inline constexpr std::string_view zip64_end_signature = "PK\x06\x06";
inline constexpr std::string_view zip64_locator_signature = "PK\x06\x07";
inline constexpr std::string_view descriptor_signature = "PK\x07\x08";

inline constexpr std::size_t local_length = 30;
inline constexpr std::size_t central_length = 46;
inline constexpr std::size_t end_length = 22;
inline constexpr std::size_t zip64_end_length = 56;
inline constexpr std::size_t zip64_locator_length = 20;
inline constexpr std::size_t longest_comment = 0xFFFF;

// A 16- or 32-bit field holding this value gives its value in a ZIP64 record
// or extra field instead.
inline constexpr std::uint64_t marker16 = 0xFFFF;
inline constexpr std::uint64_t marker32 = 0xFFFFFFFF;

// The little-endian number of `bytes` bytes at `at`; the caller has checked
// that they lie inside.
inline std::uint64_t number(std::string_view data, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// Whether the record with this signature begins at `at`.
inline bool signature_at(std::string_view data, std::size_t at, std::string_view signature) {
    return at <= data.size() && data.substr(at).starts_with(signature);
}

}  // namespace zip
}  // namespace sorvelt::project
