#include "project/zip_extra_fields.hpp"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "core/i18n/render.hpp"
#include "project/zip_records.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;
using zip::number;

constexpr std::uint16_t zip64_tag = 0x0001;
constexpr std::uint16_t unicode_path_tag = 0x7075;
// A Unicode path field's version and the checksum of the stored name, before
// the name it gives.
constexpr std::size_t unicode_path_head = 5;

// The kinds that no reader but one takes: libarchive's "xl" field, which
// gives a local header the attributes of the directory's record; ASi's Unix
// field, from which unzip takes the mode of an entry whose attributes give
// none (a symbolic link's among them); and the attributes of other systems
// that unzip's test unpacks and checks, OS/2's extended attributes, an OS/2
// access list, Windows NT's security descriptor, Macintosh, BeOS and AtheOS
// attributes, and VMS's.
constexpr std::uint16_t never_held[] = {0x6c78, 0x756e, 0x0009, 0x4c41, 0x4453, 0x334d, 0x6542, 0x7441, 0x000c};

// The bytes a field of this kind needs for what it declares, which its
// data may give (an extended timestamp's flags), or nothing for a kind
// that no reader parses or whose reading is checked elsewhere.
std::optional<std::size_t> needed_length(std::uint16_t tag, std::string_view data, ExtraHeader header) {
    switch (tag) {
        case 0x5455: {
            // Info-ZIP's extended timestamp: flags, then the modification,
            // access and creation times the flags name, 4 bytes each; the
            // directory's copy keeps the flags and the modification time
            // alone. libarchive refuses one without its flags.
            if (data.empty()) return 1;
            const unsigned flags = static_cast<unsigned char>(data[0]);
            const unsigned times = header == ExtraHeader::local ? std::popcount(flags & 0x07u) : (flags & 0x01u);
            return 1 + 4 * std::size_t{times};
        }
        case 0x5855:
            // Info-ZIP's first Unix field: access and modification times, then
            // in a local header the owner's user and group, which may be left out.
            return 8;
        case 0x7855:
            // Info-ZIP's second Unix field: the owner's user and group, in a
            // local header only.
            return header == ExtraHeader::local ? 4 : 0;
        case 0x7875: {
            // Info-ZIP's third Unix field: a version, then for version 1 the
            // sizes of the user and group numbers, each before its number;
            // readers pass over another version.
            if (data.empty()) return 1;
            if (data[0] != 1) return std::nullopt;
            if (data.size() < 2) return 2;
            const std::size_t user = static_cast<unsigned char>(data[1]);
            if (data.size() < 3 + user) return 3 + user;
            return 3 + user + static_cast<unsigned char>(data[2 + user]);
        }
        case unicode_path_tag:
            // Of one shorter than its version and checksum, unzip reads them
            // from the bytes after the field and warns (bytes put there can
            // give it the name's checksum and a name read from beyond the
            // field); libarchive and Python's zipfile before 3.12 pass over
            // it, and zipfile from 3.12 refuses the archive for one in the
            // directory.
            return unicode_path_head;
        case 0x9901:
            // WinZip's AES field: a version, the vendor "AE", a strength and
            // the method; libarchive refuses one shorter than six bytes.
            return 7;
        default: return std::nullopt;
    }
}

// Whether libarchive, on the file and from a pipe, stops at a field of this
// kind too short for it, where unzip and Python's zipfile read on: an
// extended timestamp of no byte, an AES field under six bytes. Every reader
// passes over one of any other length.
bool stops_libarchive(std::uint16_t tag, std::size_t length) {
    return (tag == 0x5455 && length == 0) || (tag == 0x9901 && length < 6);
}

std::string tag_text(std::uint16_t tag) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", tag);
    return text;
}

}  // namespace

std::optional<std::string_view> ExtraFields::other_name(std::string_view name) const {
    for (const std::string_view given : unicode_names)
        if (given != name) return given;
    return std::nullopt;
}

ExtraFields read_extra_fields(std::string_view block, ExtraHeader header) {
    ExtraFields fields;
    const auto fault = [&](ExtraFault::Kind kind, std::uint16_t tag, std::size_t length) {
        if (!fields.fault) fields.fault = ExtraFault{kind, tag, length};
    };
    for (std::size_t at = 0; at < block.size();) {
        if (block.size() - at < 4 || block.size() - at - 4 < number(block, at + 2, 2)) return ExtraFields{false};
        const std::size_t length = number(block, at + 2, 2);
        const std::string_view data = block.substr(at + 4, length);
        const auto tag = static_cast<std::uint16_t>(number(block, at, 2));
        if (tag == zip64_tag) {
            if (fields.zip64) return ExtraFields{false};
            fields.zip64 = data;
        } else if (tag == unicode_path_tag && length >= unicode_path_head) {
            fields.unicode_names.push_back(data.substr(unicode_path_head));
        } else if (std::find(std::begin(never_held), std::end(never_held), tag) != std::end(never_held)) {
            fault(ExtraFault::Kind::never_held, tag, length);
        } else if (const auto needed = needed_length(tag, data, header); needed && length < *needed) {
            fault(stops_libarchive(tag, length) ? ExtraFault::Kind::too_short : ExtraFault::Kind::malformed, tag,
                  length);
        }
        at += 4 + length;
    }
    return fields;
}

std::string extra_fault_text(std::string_view entry, const ExtraFault& fault) {
    if (fault.kind == ExtraFault::Kind::never_held) {
        return i18n::render("project.error.extra-never-held",
                            "entry `{entry}` holds an extra field of type {tag}, which one ZIP reader takes for the "
                            "entry's type or its system's attributes where the others pass over it, and which no "
                            "project bundle holds",
                            {{"entry", Arg::from(entry)}, {"tag", Arg::from(tag_text(fault.tag))}});
    }
    if (fault.kind == ExtraFault::Kind::malformed) {
        return i18n::render(
            "project.error.extra-malformed",
            "entry `{entry}` holds an extra field of type {tag} whose {length} {length|byte is|bytes are} too few for "
            "what it declares: a field malformed for its type, which no project bundle holds",
            {{"entry", Arg::from(entry)},
             {"tag", Arg::from(tag_text(fault.tag))},
             {"length", Arg::integer(static_cast<std::int64_t>(fault.length))}});
    }
    return i18n::render(
        "project.error.extra-too-short",
        "entry `{entry}` holds an extra field of type {tag} whose {length} {length|byte is|bytes are} too few for "
        "what it declares, so that some ZIP readers stop at it where others read on",
        {{"entry", Arg::from(entry)},
         {"tag", Arg::from(tag_text(fault.tag))},
         {"length", Arg::integer(static_cast<std::int64_t>(fault.length))}});
}

}  // namespace sorvelt::project
