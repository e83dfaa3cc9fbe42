#include "project/zip_end_record.hpp"

#include <array>

#include "core/i18n/render.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;
using namespace zip;

DirectoryFault no_archive() { return {DirectoryFault::Kind::no_archive, {}, 0}; }

// libarchive's reader of ZIP files on a file looks for the end record in
// the file's last 16 KiB, from the second of those bytes on (its backward
// search stops before the first), and for a ZIP64 locator only among those
// bytes, right before the end record: behind a longer comment, the archive
// is none to it, and bsdtar reads it from its start as from a pipe.
// libarchive 3.6.2 reads behind a comment of 16,361 bytes and not 16,362,
// behind a ZIP64 locator 16,342 and not 16,343; the end records are held
// to the last 16,383 bytes, which leaves a ZIP64 archive 16,341.
constexpr std::size_t libarchive_tail = 16 * 1024;

DirectoryFault refused(std::string text) { return DirectoryFault::refused_because(std::move(text)); }

DirectoryFault zip64_elsewhere() {
    return refused(i18n::render("project.error.zip64-end",
                                "the archive's ZIP64 end record is not where every ZIP reader looks for it, or "
                                "disagrees with its end record"));
}

// Whether the bytes hold the start of a ZIP record, which a reader that
// looks for records by their signatures would take as part of the archive.
bool holds_record(std::string_view bytes) {
    constexpr std::array signatures{local_signature,        central_signature,       end_signature,
                                    zip64_end_signature,    zip64_locator_signature, descriptor_signature};
    for (std::string_view signature : signatures)
        if (bytes.find(signature) != std::string_view::npos) return true;
    return false;
}

// Whether an end record's signature at `at` starts one that libzip would
// walk: one on disk 0 (libzip refuses any other at once), or one behind a
// ZIP64 locator, whose disk numbers libzip takes from the ZIP64 record.
bool walked_by_libzip(std::string_view archive, std::size_t at) {
    return number(archive, at + 4, 4) == 0 ||
           (at >= zip64_locator_length && signature_at(archive, at - zip64_locator_length, zip64_locator_signature));
}

// The directory the ZIP64 end record gives, the plain end record at `end`
// being behind a locator.
std::expected<DirectoryPlace, DirectoryFault> zip64_directory(std::string_view archive, std::size_t end) {
    const std::size_t locator = end - zip64_locator_length;
    // Python's zipfile reads the ZIP64 end record right before the locator;
    // libzip reads it where the locator points.
    if (locator < zip64_end_length) return std::unexpected(zip64_elsewhere());
    const std::size_t at = locator - zip64_end_length;
    if (number(archive, locator + 4, 4) != 0 || number(archive, locator + 8, 8) != at ||
        number(archive, locator + 16, 4) > 1 || !signature_at(archive, at, zip64_end_signature) ||
        number(archive, at + 4, 8) != zip64_end_length - 12 || number(archive, at + 16, 4) != 0 ||
        number(archive, at + 20, 4) != 0 || number(archive, at + 24, 8) != number(archive, at + 32, 8)) {
        return std::unexpected(zip64_elsewhere());
    }
    const DirectoryPlace place{number(archive, at + 32, 8), number(archive, at + 48, 8), number(archive, at + 40, 8),
                               at};
    // unzip reads the ZIP64 record only where the plain one holds markers
    // or the same numbers.
    const auto agrees = [&](std::size_t field, int bytes, std::uint64_t value) {
        const std::uint64_t plain = number(archive, end + field, bytes);
        return plain == value || plain == (bytes == 2 ? marker16 : marker32);
    };
    if (!agrees(4, 2, 0) || !agrees(6, 2, 0) || !agrees(8, 2, place.count) || !agrees(10, 2, place.count) ||
        !agrees(12, 4, place.size) || !agrees(16, 4, place.offset)) {
        return std::unexpected(zip64_elsewhere());
    }
    return place;
}

}  // namespace

std::expected<DirectoryPlace, DirectoryFault> find_directory(std::string_view archive) {
    if (archive.size() < end_length) return std::unexpected(no_archive());
    const std::size_t last = archive.size() - end_length;
    const std::size_t first = last > longest_comment ? last - longest_comment : 0;
    const std::size_t end = archive.substr(0, last + end_signature.size()).rfind(end_signature);
    if (end == std::string_view::npos || end < first) return std::unexpected(no_archive());

    const std::size_t comment = number(archive, end + 20, 2);
    const std::size_t after = archive.size() - end - end_length;
    if (comment > after) return std::unexpected(no_archive());
    // Writers that write in blocks (bsdtar, as for a tar archive) pad the
    // file with zeros after the end record and its comment, which every
    // reader passes over; any other byte there may begin another archive.
    const std::string_view padding = archive.substr(end + end_length + comment);
    if (padding.find_first_not_of('\0') != std::string_view::npos) {
        return std::unexpected(refused(i18n::render(
            "project.error.bytes-after-end",
            "{count} {count|byte follows|bytes follow} the archive's end record, where other ZIP readers may read "
            "another archive",
            {{"count", Arg::integer(static_cast<std::int64_t>(after - comment))}})));
    }
    const bool behind_locator =
        end >= zip64_locator_length && signature_at(archive, end - zip64_locator_length, zip64_locator_signature);
    const std::size_t records = behind_locator ? end - zip64_locator_length : end;
    if (archive.size() - records >= libarchive_tail) {
        // What may follow the end records, with the end records' own bytes.
        const std::size_t most = libarchive_tail - 1 - (archive.size() - records - after);
        if (padding.empty()) {
            return std::unexpected(refused(i18n::render(
                "project.error.comment-too-long",
                "the archive's comment takes {count} {count|byte|bytes}, where libarchive finds the archive's end "
                "only behind a comment of at most {most}",
                {{"count", Arg::integer(static_cast<std::int64_t>(comment))},
                 {"most", Arg::integer(static_cast<std::int64_t>(most))}})));
        }
        return std::unexpected(refused(i18n::render(
            "project.error.padding-too-long",
            "the archive's comment and the zeros that pad the file take {count} {count|byte|bytes} after its end "
            "record, where libarchive finds the archive's end only behind at most {most}",
            {{"count", Arg::integer(static_cast<std::int64_t>(after))},
             {"most", Arg::integer(static_cast<std::int64_t>(most))}})));
    }
    if (holds_record(archive.substr(end + end_length))) {
        return std::unexpected(refused(i18n::render(
            "project.error.records-in-comment",
            "the archive's comment holds a ZIP record, which other ZIP readers may read as part of the archive")));
    }
    for (std::size_t at = archive.find(end_signature, first); at < end; at = archive.find(end_signature, at + 1)) {
        if (!walked_by_libzip(archive, at)) continue;
        return std::unexpected(refused(i18n::render(
            "project.error.second-end",
            "the file holds a second end record of a ZIP archive, at byte {at}, and ZIP readers would read "
            "different entries from it",
            {{"at", Arg::integer(static_cast<std::int64_t>(at))}})));
    }

    DirectoryPlace place{};
    if (behind_locator) {
        auto zip64 = zip64_directory(archive, end);
        if (!zip64) return std::unexpected(zip64.error());
        place = *zip64;
    } else {
        if (number(archive, end + 4, 2) != 0 || number(archive, end + 6, 2) != 0 ||
            number(archive, end + 8, 2) != number(archive, end + 10, 2)) {
            return std::unexpected(DirectoryFault::unwalked());
        }
        place = DirectoryPlace{number(archive, end + 10, 2), number(archive, end + 16, 4), number(archive, end + 12, 4),
                               end};
    }
    if (place.offset > place.records_end || place.size > place.records_end - place.offset) {
        return std::unexpected(DirectoryFault::unwalked());
    }
    return place;
}

}  // namespace sorvelt::project
