#include "project/zip_directory.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>

#include "core/i18n/render.hpp"
#include "project/entry_names.hpp"
#include "project/zip_end_record.hpp"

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
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
constexpr std::uint16_t aes_encrypted = 99;
constexpr std::string_view empty_deflate_stream{"\x03\x00", 2};

// One record of the central directory, its ZIP64 values in place.
struct Record {
    std::string_view name;
    std::uint16_t flags;
    std::uint16_t method;
    std::uint64_t crc;
    std::uint64_t compressed;
    std::uint64_t size;
    std::uint64_t offset;  // of its local header
};

// An extra-field block: whether it is a sequence of whole fields, and the
// data of its ZIP64 field (id 1), of which there is at most one.
struct Extras {
    bool sound = true;
    std::optional<std::string_view> zip64;
};

Extras read_extras(std::string_view block) {
    Extras extras;
    for (std::size_t at = 0; at < block.size();) {
        if (block.size() - at < 4 || block.size() - at - 4 < number(block, at + 2, 2)) return Extras{false, {}};
        const std::size_t length = number(block, at + 2, 2);
        if (number(block, at, 2) == 1) {
            if (extras.zip64) return Extras{false, {}};
            extras.zip64 = block.substr(at + 4, length);
        }
        at += 4 + length;
    }
    return extras;
}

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
                      static_cast<std::uint16_t>(number(records, at + 8, 2)),
                      static_cast<std::uint16_t>(number(records, at + 10, 2)),
                      number(records, at + 16, 4),
                      number(records, at + 20, 4),
                      number(records, at + 24, 4),
                      number(records, at + 42, 4)};
        const Extras extras = read_extras(records.substr(at + central_length + name_length, extra_length));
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
    return std::nullopt;
}

// Where the entry's local record (its header, its data and any data
// descriptor) ends, its local header agreeing with its directory record and
// the record lying among the local records, before the directory.
std::expected<std::uint64_t, DirectoryFault> local_record_end(std::string_view locals, const Record& record) {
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
    const Extras extras = read_extras(locals.substr(at + local_length + name_length, extra_length));
    if (!extras.sound) return std::unexpected(unreadable());
    if (name != record.name) {
        return std::unexpected(refused(i18n::render(
            "project.error.local-name",
            "the local header of entry `{entry}` names it `{local}`, and ZIP readers would read it under either name",
            {{"entry", entry(record)}, {"local", Arg::from(shown_name(name))}})));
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
    // A local ZIP64 field holds both sizes, the unpacked one first.
    const std::array local_sizes{&size, &compressed};
    if ((compressed == marker32 || size == marker32) && !take_zip64(extras.zip64, local_sizes)) {
        return std::unexpected(unreadable());
    }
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
    if (!agrees(crc, record.crc) || !agrees(compressed, record.compressed) || !agrees(size, record.size)) {
        return std::unexpected(other_sizes());
    }
    const std::size_t data = at + local_length + name_length + extra_length;
    if (locals.size() - data < record.compressed) return std::unexpected(runs_on(record));
    if (record.name.ends_with('/') &&
        (record.size != 0 ||
         (record.compressed != 0 && (record.method != deflated ||
                                     locals.substr(data, record.compressed) != empty_deflate_stream)))) {
        return std::unexpected(refused(i18n::render("project.error.folder-data",
                                                    "folder entry `{entry}` holds data, which a folder's entry never "
                                                    "does",
                                                    {{"entry", entry(record)}})));
    }
    std::uint64_t end = data + record.compressed;
    if (!described) return end;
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
    return end + 4 + 2 * width;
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

std::expected<std::vector<std::string>, DirectoryFault> read_central_directory(std::string_view archive,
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
    ends.reserve(records->size());
    for (const Record& record : *records) {
        if (auto refused = refused_kind(record)) return std::unexpected(std::move(*refused));
        const auto end = local_record_end(locals, record);
        if (!end) return std::unexpected(end.error());
        ends.push_back(*end);
    }
    if (auto refused = refused_layout(*records, ends, *place)) return std::unexpected(std::move(*refused));
    std::vector<std::string> names;
    names.reserve(records->size());
    for (const Record& record : *records) names.emplace_back(record.name);
    return names;
}

}  // namespace sorvelt::project
