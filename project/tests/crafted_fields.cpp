// Extra fields, attributes, versions and a comment that one ZIP reader
// reads otherwise than the others, or stops at (crafted_bundles.hpp).

#include <cstdio>

#include "project/tests/crafted_bundles.hpp"

namespace sorvelt::project::testing {
namespace {

std::string hex(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

enum class In { local, central };

// The scenario's entry with one more extra field, of this kind holding
// data, in one of its headers.
std::string with_field(In header, std::uint16_t tag, const std::string& data) {
    return with_scenario([&](RawEntry& e) {
        (header == In::local ? e.local.extra : e.central.extra) = extra_field(tag, data);
    });
}

// libarchive's "xl" field giving the entry a Unix file of this mode.
std::string xl_field_of_mode(std::uint32_t mode) {
    std::string data(1, '\x05');  // "version made by" and the external attributes follow
    put(data, (3 << 8) | 20, 2);
    put(data, mode << 16, 4);
    return data;
}

}  // namespace

std::vector<CraftedBundle> fields_read_otherwise() {
    const std::string malformed = "project file is malformed: ";
    // Of a field too short for its kind, the refusal says that readers stop
    // at it only where one does.
    const auto too_short = [&](std::uint16_t tag, std::size_t length, bool a_reader_stops) {
        return malformed + "entry `scenarios/s1.json` holds an extra field of type 0x" + hex(tag) + " whose " +
               std::to_string(length) + (length == 1 ? " byte is" : " bytes are") + " too few for what it declares" +
               (a_reader_stops ? ", so that some ZIP readers stop at it where others read on"
                               : ": a field malformed for its type, which no project bundle holds");
    };
    const auto never_held = [&](std::uint16_t tag) {
        return malformed + "entry `scenarios/s1.json` holds an extra field of type 0x" + hex(tag) +
               ", which one ZIP reader takes for the entry's type or its system's attributes where the others pass "
               "over it, and which no project bundle holds";
    };
    struct Field {
        In header;
        std::uint16_t tag;
        std::string data;
        std::string what;
        bool read_otherwise;  // by the readers present: libarchive stops at it
    };
    const std::string four(4, '\0');
    const Field short_fields[] = {
        {In::local, 0x5455, "", "an extended timestamp of no byte in the local header", true},
        {In::central, 0x5455, "", "an extended timestamp of no byte in the directory", true},
        {In::local, 0x5455, "\x07" + four, "an extended timestamp flagging three times and holding one", false},
        {In::local, 0x5455, "\x01", "an extended timestamp of 1 byte, its flags announcing a time", false},
        {In::central, 0x5455, "\x03", "an extended timestamp of 1 byte in the directory, its flags announcing a time",
         false},
        {In::central, 0x5455, std::string("\x01\x00\x00", 3), "an extended timestamp flagging a time of which it holds 2 bytes",
         false},
        {In::local, 0x5855, four, "an old Info-ZIP Unix field of 4 bytes", false},
        {In::local, 0x7855, std::string("\x01\x00", 2), "a second Info-ZIP Unix field holding a user and no group", false},
        {In::central, 0x7875, "", "a third Info-ZIP Unix field of no byte", false},
        {In::local, 0x7875, std::string("\x01\x04\x00\x00", 4), "a third Info-ZIP Unix field cut inside its user",
         false},
        {In::local, 0x9901, std::string(5, '\0'), "an AES field of 5 bytes in the local header", true},
        {In::central, 0x9901, std::string(5, '\0'), "an AES field of 5 bytes in the directory", true},
        {In::local, 0x9901, std::string(6, '\0'), "an AES field of 6 bytes, which libarchive reads on from", false},
    };
    const Field never_held_fields[] = {
        {In::local, 0x6c78, xl_field_of_mode(0120777), "an \"xl\" field making the entry a symbolic link", true},
        {In::central, 0x6c78, xl_field_of_mode(0040755), "an \"xl\" field making the entry a folder", true},
        {In::local, 0x0009, "", "OS/2 extended attributes", true},
        {In::local, 0x4c41, "", "an OS/2 access list", true},
        {In::local, 0x4453, "", "a Windows NT security descriptor", true},
        {In::local, 0x334d, "", "Macintosh attributes", true},
        {In::local, 0x6542, "", "BeOS attributes", true},
        {In::local, 0x7441, "", "AtheOS attributes", true},
        {In::central, 0x000c, four, "VMS attributes", false},
    };
    std::vector<Field> fields(std::begin(short_fields), std::end(short_fields));
    // A Unicode path field cut inside its version and the stored name's
    // checksum, at each length short of them: the readers present read the
    // project, unzip with a warning (zipfile from Python 3.12 refuses it for
    // one in the directory).
    const std::string unicode_head = unicode_path_field("scenarios/s1.json", "").substr(4);
    for (const In header : {In::local, In::central}) {
        for (std::size_t length = 0; length < unicode_head.size(); ++length) {
            fields.push_back({header, 0x7075, unicode_head.substr(0, length),
                              "a Unicode path field of " +
                                  (length == 0 ? std::string("no byte")
                                               : std::to_string(length) + (length == 1 ? " byte" : " bytes")) +
                                  (header == In::local ? " in the local header" : " in the directory"),
                              false});
        }
    }
    std::vector<CraftedBundle> out;
    for (const Field& f : fields) {
        out.push_back({"extra-short-" + hex(f.tag) + (f.header == In::local ? "-local-" : "-central-") +
                           std::to_string(f.data.size()),
                       f.what,
                       with_field(f.header, f.tag, f.data), too_short(f.tag, f.data.size(), f.read_otherwise),
                       f.read_otherwise});
    }
    for (const Field& f : never_held_fields) {
        out.push_back({"extra-never-held-" + hex(f.tag) + (f.header == In::local ? "-local" : "-central"), f.what,
                       with_field(f.header, f.tag, f.data), never_held(f.tag), f.read_otherwise});
    }
    // ASi's Unix field giving a symbolic link's mode to an entry made on
    // Unix whose attributes give no mode, which unzip takes from the field.
    std::string asi(4, '\0');  // the checksum of what follows, which unzip does not check
    put(asi, 0120777, 2);
    asi += std::string(10, '\0') + "target";
    out.push_back({"extra-never-held-756e-central", "an ASi Unix field making a Unix entry of no mode a symbolic link",
                   with_scenario([&](RawEntry& e) {
                       e.central.made_by = (3 << 8) | 20;
                       e.central.extra = extra_field(0x756e, asi);
                   }),
                   never_held(0x756e), true});
    // The systems other than Unix whose symbolic links unzip makes, by the
    // mode the attributes carry, where libarchive and the others read a file.
    for (const std::uint16_t host : {2, 5, 16, 30}) {
        out.push_back({"link-mode-host-" + std::to_string(host),
                       "the scenario marked as a symbolic link by its mode, made on host " + std::to_string(host),
                       with_scenario([&](RawEntry& e) {
                           e.central.made_by = static_cast<std::uint16_t>((host << 8) | 20);
                           e.central.attributes = 0120777u << 16;
                       }),
                       malformed + "entry `scenarios/s1.json` is a symbolic link, not a file", true});
    }
    // MS-DOS, where unzip takes the Unix mode of the high half when the
    // owner's permissions agree with the read-only mark (PKZip for Unix marks
    // its entries so): read and write without it, read alone with it.
    const auto dos_link = [&](const char* entry, std::uint32_t mode, std::uint32_t dos_attributes) {
        return with_entry(entry, [&](RawEntry& e) {
            e.central.made_by = 20;
            e.central.attributes = (mode << 16) | dos_attributes;
        });
    };
    const auto a_link = [&](const std::string& entry) {
        return malformed + "entry `" + entry + "` is a symbolic link, not a file";
    };
    out.push_back({"link-mode-dos-scenario", "the scenario made on MS-DOS with a link's mode, 0120644",
                   dos_link("scenarios/s1.json", 0120644, 0x20), a_link("scenarios/s1.json"), true});
    out.push_back({"link-mode-dos-read-only", "the scenario made on MS-DOS, read-only, with a link's mode, 0120444",
                   dos_link("scenarios/s1.json", 0120444, 0x21), a_link("scenarios/s1.json"), true});
    out.push_back({"link-mode-dos-seal", "the seal made on MS-DOS with a link's mode, 0120644",
                   dos_link("seals/1.json", 0120644, 0), a_link("seals/1.json"), true});
    out.push_back({"link-mode-dos-manifest", "the manifest made on MS-DOS with a link's mode, 0120600",
                   dos_link("manifest.json", 0120600, 0), a_link("manifest.json"), true});
    // The hosts whose entries unzip reads the MS-DOS attributes of: MS-DOS,
    // the Atari ST, OS/2 and Windows NT.
    for (const std::uint16_t host : {0, 5, 6, 11}) {
        out.push_back({"volume-label-host-" + std::to_string(host),
                       "the manifest marked as a volume's label, made on host " + std::to_string(host),
                       with_entry("manifest.json",
                                  [&](RawEntry& e) {
                                      e.central.made_by = static_cast<std::uint16_t>((host << 8) | 20);
                                      e.central.attributes = 0x08;
                                  }),
                       malformed + "entry `manifest.json` is marked by its attributes as the label of an MS-DOS "
                                   "volume, which unzip passes over where other ZIP readers read a file",
                       true});
    }
    const std::string vms = malformed + "entry `manifest.json` is marked as stored in VMS's format (0x0214), which "
                                        "unzip unpacks only once asked, and otherwise leaves out";
    out.push_back({"version-vms", "the manifest needing version 2.0 on VMS (0x0214)",
                   with_entry("manifest.json", [](RawEntry& e) { e.central.needed = e.local.needed = 0x0214; }), vms,
                   true});
    // unzip reads the version needed from the directory alone.
    out.push_back({"version-vms-local", "the manifest's local header alone needing version 2.0 on VMS",
                   with_entry("manifest.json", [](RawEntry& e) { e.local.needed = 0x0214; }), vms});
    // Past these, bsdtar finds no archive where it seeks and reads this one
    // from its start, as from a pipe: alike, here, but by another reader.
    const RawArchive sound = laid_out();
    const std::uint64_t at = sound.directory_offset() + sound.directory.size();
    out.push_back({"comment-past-libarchive", "a comment of 16,362 bytes", sound.bytes(std::string(16362, 'x')),
                   malformed + "the archive's comment takes 16362 bytes, where libarchive finds the archive's end "
                               "only behind a comment of at most 16361"});
    out.push_back({"comment-past-libarchive-zip64", "a comment of 16,342 bytes behind ZIP64 end records",
                   sound.locals + sound.directory +
                       zip64_end_records(3, sound.directory.size(), sound.directory_offset(), at,
                                         std::string(16342, 'x')),
                   malformed + "the archive's comment takes 16342 bytes, where libarchive finds the archive's end "
                               "only behind a comment of at most 16341"});
    // Zeros after the end record count with the comment.
    out.push_back({"zeros-past-libarchive", "a comment of 100 bytes and 16,262 zeros after it",
                   sound.bytes(std::string(100, 'x')) + std::string(16262, '\0'),
                   malformed + "the archive's comment and the zeros that pad the file take 16362 bytes after its end "
                               "record, where libarchive finds the archive's end only behind at most 16361"});
    out.push_back({"zeros-then-a-byte", "zeros after the end record, then a byte that is not one",
                   sound.bytes() + std::string(6399, '\0') + "x",
                   malformed + "6400 bytes follow the archive's end record, where other ZIP readers may read another "
                               "archive"});
    return out;
}

}  // namespace sorvelt::project::testing
