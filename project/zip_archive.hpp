#pragma once
// The two uses the project bundle makes of ZIP archives: an archive built
// whole in memory with fixed entry options, over libzip, and an archive read
// from bytes already in memory, entry by entry with a limit on what an entry
// may unpack to, its structure read by the program itself
// (zip_directory.hpp), its names as libzip reads them and its data unpacked
// by zlib where the program's reading found it. Errors are libzip's texts,
// but for a name no ZIP header holds.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/zip_directory.hpp"

namespace sorvelt::project {

// Entries are DEFLATE-compressed at level 6, dated 1980-01-01 00:00:00 (the
// earliest MS-DOS time), unencrypted, without comments, their names stored as
// UTF-8; the archive has no comment.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds an entry in the order of the calls; a name longer than a ZIP
    // header holds (65,535 bytes) is refused, in words.
    std::expected<void, std::string> add(std::string_view name, std::string bytes);
    // The archive's bytes, central directory included; the writer is spent.
    std::expected<std::string, std::string> finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The text libzip gives for bytes that hold no ZIP archive.
std::string no_archive_text();

class ZipReader {
public:
    // The archive in bytes, which the reader keeps, and the entries that
    // read_central_directory found in those very bytes: libzip reads the
    // archive only once that reading has found it one that every ZIP reader
    // reads alike. An archive in which libzip finds another number of
    // entries fails with a text of its own.
    static std::expected<ZipReader, std::string> open(std::string bytes, std::vector<DirectoryEntry> entries);
    // Both readings in one, the first one's refusal as its text.
    static std::expected<ZipReader, std::string> open(std::string bytes);
    ~ZipReader();
    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;

    std::uint64_t entry_count() const;
    // The entry's name exactly as the central directory stores it, whatever
    // its bytes: a NUL, a control character, bytes that are not UTF-8.
    const std::string& name(std::uint64_t index) const;
    // Whether libzip reads the entry under that very name, so that it finds
    // the entry by it: not when the name holds a NUL (libzip reads a space)
    // or when an Info-ZIP Unicode path field gives the entry another name,
    // which libzip and other readers take in place of the stored one.
    bool read_alike(std::uint64_t index) const;
    // The position of the entry with exactly this name as stored, or libzip's text
    // ("No such file").
    std::expected<std::uint64_t, std::string> find(std::string_view name) const;
    // The uncompressed size the archive declares for the entry.
    std::uint64_t declared_size(std::uint64_t index) const;

    enum class EntryType : std::uint8_t { file, folder, link, special };
    // What the entry is by the Unix file type its attributes carry; an entry
    // made elsewhere, or as a plain file or without a type, is a file, or a
    // folder when its name ends in "/". unzip also makes a symbolic link of
    // an entry made on VMS, the Atari ST, BeOS or AtheOS whose attributes
    // give one, and of one made on MS-DOS whose attributes give one with
    // the owner's permissions its MS-DOS read-only mark gives (0644 or
    // 0444, say), so that such an entry is a link too.
    EntryType type(std::uint64_t index) const;

    struct ReadFailure {
        enum class Kind : std::uint8_t {
            unopenable, // compressed by a method the reader does not unpack
            archive,    // the data does not unpack: damaged data, a wrong checksum…
            too_large,  // the declared size exceeds the limit
            longer,     // the entry unpacks to more than its declared size
            shorter,    // the entry unpacks to less than its declared size
            unended,    // its DEFLATE stream does not end where its compressed size does
        } kind;
        std::string text;  // libzip's text for an unopenable entry or an archive failure
    };
    // The entry's content when its declared size is at most limit bytes,
    // and it unpacks to exactly that size with the declared checksum. It
    // never holds more than that size: unpacking stops one byte beyond it,
    // so a header that understates an entry cannot make it grow.
    std::expected<std::string, ReadFailure> read(std::uint64_t index, std::uint64_t limit) const;

private:
    struct State;
    explicit ZipReader(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace sorvelt::project
