#include "project/zip_directory.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>

#include "core/i18n/render.hpp"
#include "project/entry_names.hpp"
#include "project/zip_end_record.hpp"
#include "project/zip_extra_fields.hpp"

namespace sorvelt::project {

DirectoryFault DirectoryFault::unwalked() {
    return {Kind::damaged,
            i18n::render("project.error.directory-unwalked", "its central directory cannot be read entry by entry"), 0};
}

namespace {

using i18n::Arg;
using namespace zip;

constexpr std::uint16_t encrypted_flags = 0x0001 | 0x0040 | 0x2000;  // traditional, strong, masked headers
// Deflate's level (bits 1 and 2), a data descriptor after the data (3) and
// a UTF-8 name (11).
constexpr std::uint16_t known_flags = 0x0006 | 0x0008 | 0x0800;
constexpr std::uint16_t described_flag = 0x0008;
constexpr std::uint16_t utf8_flag = 0x0800;
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
constexpr std::uint16_t aes_encrypted = 99;
constexpr std::string_view empty_deflate_stream{"\x03\x00", 2};
// The version needed to extract that the ZIP64 format's fields ask for, the
// highest that the program's ZIP writer gives an entry it stores or
// deflates: unzip skips an entry that needs more than 4.6, Python's zipfile
// refuses an archive with one needing more than 6.3.
constexpr std::uint16_t most_needed_version = 45;
// The hosts, in the high byte of "version made by", of MS-DOS (FAT), the
// Atari ST, OS/2 (HPFS) and Windows NT (NTFS); and in the high byte of the
// version needed to extract, VMS, whose entries unzip on any other system
// unpacks only once asked, or told to overwrite.
constexpr std::uint16_t dos_host = 0;
constexpr std::uint16_t atari_host = 5;
constexpr std::uint16_t os2_host = 6;
constexpr std::uint16_t ntfs_host = 11;
constexpr std::uint16_t vms_host = 2;
// The MS-DOS attributes of a volume's label and of a folder, and the file
// type a Unix mode in the high half of the external attributes gives a
// folder.
constexpr std::uint32_t dos_volume_label = 0x08;
constexpr std::uint32_t dos_folder = 0x10;
constexpr std::uint32_t unix_type = 0170000u << 16;
constexpr std::uint32_t unix_folder = 0040000u << 16;

// One record of the central directory, its ZIP64 values in place.
struct Record {
    std::string_view name;
    std::uint16_t made_by;  // the host in the high byte
    std::uint16_t needed;   // the version needed to extract, its host in the high byte
    std::uint16_t flags;
    std::uint16_t method;
    std::uint64_t crc;
    std::uint64_t compressed;
    std::uint64_t size;
    std::uint32_t attributes;  // external
    std::uint64_t offset;      // of its local header
    std::optional<std::string_view> other_name;  // given by a Unicode path field
    std::optional<ExtraFault> extra_fault;       // a field readers read otherwise
};

// Puts the ZIP64 field's 8-byte values, in order, in place of the fields
// given; false when the field is missing or too short for them.
bool take_zip64(const std::optional<std::string_view>& field, std::span<std::uint64_t* const> fields) {
    if (!field || field->size() < 8 * fields.size()) return false;
    std::size_t at = 0;
    for (std::uint64_t* value : fields) {
        *value = number(*field, at, 8);
        at += 8;
    }
    return true;
}

std::expected<std::vector<Record>, DirectoryFault> walk(std::string_view archive, const DirectoryPlace& place) {
    const std::string_view records = archive.substr(place.offset, place.size);
    if (place.count > records.size() / central_length) return std::unexpected(DirectoryFault::unwalked());
    std::vector<Record> walked;
    walked.reserve(place.count);
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < place.count; ++i) {
        if (records.size() - at < central_length || !signature_at(records, at, central_signature)) {
            return std::unexpected(DirectoryFault::unwalked());
        }
        const std::size_t name_length = number(records, at + 28, 2);
        const std::size_t extra_length = number(records, at + 30, 2);
        const std::size_t rest = name_length + extra_length + number(records, at + 32, 2);
        if (records.size() - at - central_length < rest || number(records, at + 34, 2) != 0) {
            return std::unexpected(DirectoryFault::unwalked());
        }
        Record record{records.substr(at + central_length, name_length),
                      static_cast<std::uint16_t>(number(records, at + 4, 2)),
                      static_cast<std::uint16_t>(number(records, at + 6, 2)),
                      static_cast<std::uint16_t>(number(records, at + 8, 2)),
                      static_cast<std::uint16_t>(number(records, at + 10, 2)),
                      number(records, at + 16, 4),
                      number(records, at + 20, 4),
                      number(records, at + 24, 4),
                      static_cast<std::uint32_t>(number(records, at + 38, 4)),
                      number(records, at + 42, 4),
                      std::nullopt,
                      std::nullopt};
        const ExtraFields extras =
            read_extra_fields(records.substr(at + central_length + name_length, extra_length), ExtraHeader::central);
        record.other_name = extras.other_name(record.name);
        record.extra_fault = extras.fault;
        // The ZIP64 field holds the values of the marked fields, in this order.
        std::array<std::uint64_t*, 3> marked{};
        std::size_t count = 0;
        for (std::uint64_t* field : {&record.size, &record.compressed, &record.offset})
            if (*field == marker32) marked[count++] = field;
        if (!extras.sound || (count > 0 && !take_zip64(extras.zip64, std::span(marked).first(count)))) {
            return std::unexpected(DirectoryFault::unwalked());
        }
        walked.push_back(record);
        at += central_length + rest;
    }
    if (at != records.size()) return std::unexpected(DirectoryFault::unwalked());
    return walked;
}

std::string flags_text(std::uint16_t flags) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", flags);
    return text;
}

DirectoryFault refused(std::string text) { return DirectoryFault::refused_because(std::move(text)); }

// The entry as a refusal names it.
Arg entry(const Record& record) { return Arg::from(shown_name(record.name)); }

DirectoryFault runs_on(const Record& record) {
    return refused(i18n::render("project.error.entry-overlaps",
                                "entry `{entry}` runs into the record that follows it in the file",
                                {{"entry", entry(record)}}));
}

// Why an entry whose header gives this version needed to extract is one
// that not every reader unpacks. Readers read the version from its low
// byte; the high one names a file system, which unzip reads as VMS's
// format of records or as any other, and libarchive from a pipe as the
// system the local header was made on.
std::optional<DirectoryFault> refused_version(const Record& record, std::uint16_t needed) {
    if ((needed >> 8) == vms_host) {
        return refused(i18n::render("project.error.entry-vms",
                                    "entry `{entry}` is marked as stored in VMS's format ({needed}), which unzip "
                                    "unpacks only once asked, and otherwise leaves out",
                                    {{"entry", entry(record)}, {"needed", Arg::from(flags_text(needed))}}));
    }
    const std::uint16_t version = needed & 0xFF;
    if (version <= most_needed_version) return std::nullopt;
    const auto shown = [](std::uint16_t v) { return std::to_string(v / 10) + "." + std::to_string(v % 10); };
    return refused(i18n::render("project.error.entry-version",
                                "entry `{entry}` needs version {version} of the ZIP format to unpack, above the "
                                "{most} that a project bundle needs",
                                {{"entry", entry(record)},
                                 {"version", Arg::from(shown(version))},
                                 {"most", Arg::from(shown(most_needed_version))}}));
}

// Why the entry is one that readers would read otherwise, or not at all,
// whatever its local header says.
std::optional<DirectoryFault> refused_kind(const Record& record) {
    if ((record.flags & encrypted_flags) != 0 || record.method == aes_encrypted) {
        return refused(i18n::render("project.error.entry-encrypted",
                                    "entry `{entry}` is encrypted, and a project bundle holds no encrypted entry",
                                    {{"entry", entry(record)}}));
    }
    if (record.method != stored && record.method != deflated) {
        return refused(i18n::render("project.error.entry-method",
                                    "entry `{entry}` is compressed by method {method}, where a project bundle's "
                                    "entries are stored or deflated",
                                    {{"entry", entry(record)}, {"method", Arg::integer(record.method)}}));
    }
    if ((record.flags & ~known_flags) != 0) {
        return refused(i18n::render("project.error.entry-flags",
                                    "entry `{entry}` carries ZIP flags that a project bundle does not use ({flags})",
                                    {{"entry", entry(record)}, {"flags", Arg::from(flags_text(record.flags))}}));
    }
    if (auto too_new = refused_version(record, record.needed)) return too_new;
    if (record.other_name) return refused(name_read_otherwise(record.name));
    if (record.extra_fault) return refused(extra_fault_text(shown_name(record.name), *record.extra_fault));
    // Readers tell names apart only when they decode them alike: without the
    // UTF-8 flag, Python's zipfile decodes a name beyond ASCII as code page
    // 437, and unzip does so, flag or not, for a name made on MS-DOS or OS/2.
    // A name that no bundle holds is refused for that by the rules of names.
    const std::uint16_t host = record.made_by >> 8;
    if (((record.flags & utf8_flag) == 0 || host == dos_host || host == os2_host) &&
        std::any_of(record.name.begin(), record.name.end(), [](char c) { return (c & 0x80) != 0; }) &&
        !refused_entry_name(record.name)) {
        return refused(i18n::render("project.error.name-decoded-otherwise",
                                    "the name of entry `{entry}` would be decoded otherwise by some ZIP readers: it "
                                    "is not marked as UTF-8, or it is marked as made on MS-DOS or OS/2, whose names "
                                    "unzip decodes as code page 437",
                                    {{"entry", entry(record)}}));
    }
    // libarchive takes an entry for a folder by its attributes, the others
    // by its name alone.
    const bool folder_by_attributes = (record.attributes & dos_folder) != 0 ||
                                      (record.attributes & unix_type) == unix_folder;
    if (folder_by_attributes && !record.name.ends_with('/')) {
        return refused(i18n::render("project.error.folder-attributes",
                                    "entry `{entry}` is marked as a folder by its attributes but not by its name, "
                                    "and ZIP readers would read it as a folder or as a file",
                                    {{"entry", entry(record)}}));
    }
    // unzip takes an entry of these systems marked as a volume's label for
    // one, and passes over it; the others read it as a file.
    const bool labels = host == dos_host || host == atari_host || host == os2_host || host == ntfs_host;
    if (labels && (record.attributes & dos_volume_label) != 0) {
        return refused(i18n::render("project.error.volume-label",
                                    "entry `{entry}` is marked by its attributes as the label of an MS-DOS volume, "
                                    "which unzip passes over where other ZIP readers read a file",
                                    {{"entry", entry(record)}}));
    }
    return std::nullopt;
}

// Where the entry's data and its local record (its header, its data and
// any data descriptor) end.
struct LocalRecord {
    std::uint64_t data;
    std::uint64_t end;
};

// The entry's local record, its local header agreeing with its directory
// record and the record lying among the local records, before the directory.
std::expected<LocalRecord, DirectoryFault> local_record(std::string_view locals, const Record& record) {
    const auto unreadable = [&] {
        return refused(i18n::render("project.error.local-unreadable",
                                    "the local header of entry `{entry}` is missing, cut short or unreadable",
                                    {{"entry", entry(record)}}));
    };
    const std::size_t at = record.offset;
    if (at > locals.size() || locals.size() - at < local_length || !signature_at(locals, at, local_signature)) {
        return std::unexpected(unreadable());
    }
    const std::size_t name_length = number(locals, at + 26, 2);
    const std::size_t extra_length = number(locals, at + 28, 2);
    if (locals.size() - at - local_length < name_length + extra_length) return std::unexpected(unreadable());
    const std::string_view name = locals.substr(at + local_length, name_length);
    const ExtraFields extras =
        read_extra_fields(locals.substr(at + local_length + name_length, extra_length), ExtraHeader::local);
    if (!extras.sound) return std::unexpected(unreadable());
    if (extras.fault) return std::unexpected(refused(extra_fault_text(shown_name(record.name), *extras.fault)));
    // A reader that reads the local records (libarchive, on the file or from
    // a pipe) takes the name of a Unicode path field there in place of the
    // local header's.
    const std::string_view read_name = name != record.name ? name : extras.other_name(name).value_or(name);
    if (read_name != record.name) {
        return std::unexpected(refused(i18n::render(
            "project.error.local-name",
            "the local header of entry `{entry}` names it `{local}`, and ZIP readers would read it under either name",
            {{"entry", entry(record)}, {"local", Arg::from(shown_name(read_name))}})));
    }
    if (auto too_new = refused_version(record, static_cast<std::uint16_t>(number(locals, at + 4, 2)))) {
        return std::unexpected(std::move(*too_new));
    }
    const auto method = static_cast<std::uint16_t>(number(locals, at + 8, 2));
    if (method != record.method) {
        return std::unexpected(refused(i18n::render(
            "project.error.local-method",
            "the local header of entry `{entry}` gives compression method {local}, its entry in the central directory "
            "method {central}",
            {{"entry", entry(record)}, {"local", Arg::integer(method)}, {"central", Arg::integer(record.method)}})));
    }
    const auto flags = static_cast<std::uint16_t>(number(locals, at + 6, 2));
    if (flags != record.flags) {
        return std::unexpected(refused(i18n::render(
            "project.error.local-flags",
            "the local header of entry `{entry}` gives the flags {local}, its entry in the central directory the flags "
            "{central}",
            {{"entry", entry(record)},
             {"local", Arg::from(flags_text(flags))},
             {"central", Arg::from(flags_text(record.flags))}})));
    }
    std::uint64_t crc = number(locals, at + 14, 4);
    std::uint64_t compressed = number(locals, at + 18, 4);
    std::uint64_t size = number(locals, at + 22, 4);
    const auto other_sizes = [&] {
        return refused(i18n::render("project.error.local-sizes",
                                    "the local header of entry `{entry}` gives another checksum or other sizes than "
                                    "its entry in the central directory",
                                    {{"entry", entry(record)}}));
    };
    // A data descriptor after the data gives the checksum and the sizes
    // that the local header may leave at 0.
    const bool described = (flags & described_flag) != 0;
    const auto agrees = [&](std::uint64_t local, std::uint64_t central) {
        return local == central || (described && local == 0);
    };
    // A local ZIP64 field holds both sizes, the unpacked one first, and
    // readers take from it the sizes the local header marks: libzip by
    // their place, libarchive one after the other from the field's start.
    // Both read the same only when the unpacked size is marked whenever the
    // compressed one is; a size left unmarked is read as it stands.
    const bool size_marked = size == marker32;
    const bool compressed_marked = compressed == marker32;
    if (size_marked || compressed_marked) {
        if (compressed_marked && !size_marked) return std::unexpected(other_sizes());
        std::uint64_t zip64_size = 0;
        std::uint64_t zip64_compressed = 0;
        const std::array zip64_sizes{&zip64_size, &zip64_compressed};
        if (!take_zip64(extras.zip64, zip64_sizes)) return std::unexpected(unreadable());
        if (!agrees(zip64_size, record.size) || !agrees(zip64_compressed, record.compressed)) {
            return std::unexpected(other_sizes());
        }
        size = zip64_size;
        if (compressed_marked) compressed = zip64_compressed;
    }
    if (!agrees(crc, record.crc) || !agrees(compressed, record.compressed) || !agrees(size, record.size)) {
        return std::unexpected(other_sizes());
    }
    const std::size_t data = at + local_length + name_length + extra_length;
    if (locals.size() - data < record.compressed) return std::unexpected(runs_on(record));
    const std::string_view bytes = locals.substr(data, record.compressed);
    if (record.name.ends_with('/') &&
        (record.size != 0 ||
         (record.compressed != 0 && (record.method != deflated || bytes != empty_deflate_stream)))) {
        return std::unexpected(refused(i18n::render("project.error.folder-data",
                                                    "folder entry `{entry}` holds data, which a folder's entry never "
                                                    "does",
                                                    {{"entry", entry(record)}})));
    }
    std::uint64_t end = data + record.compressed;
    if (!described) return LocalRecord{data, end};
    // A reader from the file's start finds the end of a stored entry's data
    // only by the descriptor's signature: it must stand there, and nowhere
    // in the data.
    if (record.method == stored && (!signature_at(locals, end, descriptor_signature) ||
                                    bytes.find(descriptor_signature) != std::string_view::npos)) {
        return std::unexpected(refused(i18n::render(
            "project.error.stored-descriptor",
            "entry `{entry}` is stored with its sizes after its data, where a reader that reads the file from its "
            "start cannot tell where the data ends",
            {{"entry", entry(record)}})));
    }
    // The descriptor's sizes take 8 bytes where the local header has a ZIP64
    // field; its signature may be left out.
    const std::size_t width = extras.zip64 ? 8 : 4;
    const auto gives_the_directory_values = [&](std::size_t from) {
        return from <= locals.size() && locals.size() - from >= 4 + 2 * width &&
               number(locals, from, 4) == record.crc &&
               number(locals, from + 4, static_cast<int>(width)) == record.compressed &&
               number(locals, from + 4 + width, static_cast<int>(width)) == record.size;
    };
    if (signature_at(locals, end, descriptor_signature) && gives_the_directory_values(end + 4)) {
        end += 4;
    } else if (!gives_the_directory_values(end)) {
        return std::unexpected(other_sizes());
    }
    return LocalRecord{data, end + 4 + 2 * width};
}

// The local records fill the file up to the directory, one after the
// other, and the directory reaches the end records.
std::optional<DirectoryFault> refused_layout(const std::vector<Record>& records, const std::vector<std::uint64_t>& ends,
                                             const DirectoryPlace& place) {
    const auto unaccounted = [](std::uint64_t from, std::uint64_t to) {
        return refused(i18n::render(
            "project.error.unaccounted-bytes",
            "the file holds {count} {count|byte|bytes} at byte {at} that no entry of its central directory accounts "
            "for, where other ZIP readers may read an entry",
            {{"count", Arg::integer(static_cast<std::int64_t>(to - from))},
             {"at", Arg::integer(static_cast<std::int64_t>(from))}}));
    };
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return records[a].offset < records[b].offset; });
    std::uint64_t reached = 0;
    const Record* previous = nullptr;
    for (const std::size_t i : order) {
        if (records[i].offset > reached) return unaccounted(reached, records[i].offset);
        if (records[i].offset < reached) return runs_on(*previous);
        reached = ends[i];
        previous = &records[i];
    }
    if (reached < place.offset) return unaccounted(reached, place.offset);
    if (place.offset + place.size < place.records_end) return unaccounted(place.offset + place.size, place.records_end);
    return std::nullopt;
}

}  // namespace

std::expected<std::vector<DirectoryEntry>, DirectoryFault> read_central_directory(std::string_view archive,
                                                                                 std::uint64_t most_entries) {
    const auto place = find_directory(archive);
    if (!place) return std::unexpected(place.error());
    if (place->count > most_entries) {
        return std::unexpected(DirectoryFault{DirectoryFault::Kind::too_many_entries, {}, place->count});
    }
    const auto records = walk(archive, *place);
    if (!records) return std::unexpected(records.error());
    const std::string_view locals = archive.substr(0, place->offset);
    std::vector<std::uint64_t> ends;
    std::vector<DirectoryEntry> entries;
    ends.reserve(records->size());
    entries.reserve(records->size());
    for (const Record& record : *records) {
        if (auto refused = refused_kind(record)) return std::unexpected(std::move(*refused));
        const auto local = local_record(locals, record);
        if (!local) return std::unexpected(local.error());
        ends.push_back(local->end);
        entries.push_back(DirectoryEntry{std::string(record.name), record.method,
                                         static_cast<std::uint32_t>(record.crc), record.compressed, record.size,
                                         local->data});
    }
    if (auto refused = refused_layout(*records, ends, *place)) return std::unexpected(std::move(*refused));
    return entries;
}

}  // namespace sorvelt::project
