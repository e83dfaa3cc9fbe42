/*
 * Builds ZIP bundles in memory for the tests, some sound and some that ZIP readers take
 * differently, mostly by altering the three entries of one small sealed project. `sealed()` saves
 * that project once and keeps its texts and entries. `laid_out()` copies the entries, hands each
 * copy to a callback and assembles the archive; `with_scenario()` and `with_entry()` narrow the
 * callback to one entry. Both tables pair such archives with a description, and the refused ones
 * with the error text expected. Callbacks change copies, so no case affects another.
 */
#include "project/tests/crafted_bundles.hpp"

#include <cstdlib>
#include <filesystem>

#include "core/base/tests/scratch_dir.hpp"
#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project::testing {

// The project is made and saved on the first call only; later calls return the same object, so
// references into it stay valid while the tests run.
const Sealed& sealed() {
    static const Sealed made = [] {
        Sealed s;
        s.project = project_of_scenarios({bare_scenario("s1", true)});
        s.project.seals.push_back(*seal(s.project, "2025-03-04T09:20:00Z", "2.0.1", "2.0.1"));
        sorvelt::testing::ScratchDir dir;
        // A failed save leaves the texts and entries as default-made instead of stopping here, so
        // the failure shows up in the tests that open the layouts.
        if (!save(dir / "plan.sorvelt", s.project)) return s;
        const auto text = [&](const char* name) { return entry_text(dir / "plan.sorvelt", name); };
        s.scenario_text = text("scenarios/s1.json");
        s.seal_text = text("seals/1.json");
        s.manifest_text = text("manifest.json");
        // The entries are deflated anew from the texts read back, so their headers and streams
        // come from the raw helpers and only the unpacked content is what `save` wrote.
        s.manifest = deflated_entry("manifest.json", s.manifest_text);
        s.scenario = deflated_entry("scenarios/s1.json", s.scenario_text);
        s.seal = deflated_entry("seals/1.json", s.seal_text);
        return s;
    }();
    return made;
}

// The order manifest, scenario, seal is fixed, and callers rely on it when they index the
// archive's offsets: 0 is the manifest, 2 the seal.
RawArchive laid_out(const std::function<void(RawEntry&)>& changed) {
    RawArchive archive;
    for (RawEntry entry : {sealed().manifest, sealed().scenario, sealed().seal}) {
        // The change comes before `add`, which takes the entry as it then stands. `entry` is a
        // copy, so the shared entries of `sealed()` keep their values.
        changed(entry);
        archive.add(entry);
    }
    return archive;
}

std::string with_scenario(const std::function<void(RawEntry&)>& changed) {
    return laid_out([&](RawEntry& e) {
               // The name is tested before the change runs, so a callback may rename the entry.
               if (e.central.name == "scenarios/s1.json") changed(e);
           })
        .bytes();
}

// A name that matches none of the three entries changes nothing and yields the sound archive
// without complaint, so a misspelt name makes a case meant to be refused open.
std::string with_entry(const char* name, const std::function<void(RawEntry&)>& changed) {
    return laid_out([&](RawEntry& e) {
               if (e.central.name == name) changed(e);
           })
        .bytes();
}

// It has the id and the entry name of the sealed scenario, and only its content differs, so the
// content alone tells which of the two a reader took.
RawEntry other_scenario() {
    Scenario other = bare_scenario("s1", true);
    other.name = "Another scenario";
    return deflated_entry("scenarios/s1.json", json::to_pretty(other));
}

namespace {

// The upper byte of the made-by field names the system and the lower byte the version times ten:
// `unix_host | 20` is 0x0314, Unix and 2.0.
constexpr std::uint32_t unix_host = 3 << 8;
constexpr std::uint32_t unix_folder = 0040755u << 16;
// The `u` suffix matters: 0100644 is 0x81A4, and shifted by 16 it becomes 0x81A40000, which a
// signed 32-bit int cannot hold.
constexpr std::uint32_t unix_file = 0100644u << 16;
constexpr std::uint32_t dos_folder = 0x10;
constexpr std::uint16_t described = 0x0008;
constexpr std::uint16_t utf8_flag = 0x0800;

// The entry with a data descriptor after its data, its local header
// leaving the checksum and sizes at 0.
void describe(RawEntry& e, bool signed_descriptor) {
    // The flags are replaced, not added to, so a UTF-8 flag set earlier would be lost.
    e.central.flags = e.local.flags = described;
    // Only the local header is cleared. The directory record keeps the true numbers, and the
    // descriptor below copies them, so they must be final before this function is called; a later
    // change to them would leave the descriptor disagreeing.
    e.local.crc = e.local.compressed = e.local.size = 0;
    // Three numbers of 4 bytes follow, so the descriptor takes 16 bytes with its signature and 12
    // without.
    e.after = signed_descriptor ? "PK\x07\x08" : "";
    put(e.after, e.central.crc, 4);
    put(e.after, e.central.compressed, 4);
    put(e.after, e.central.size, 4);
}

// The entry stored rather than deflated, as writers store small entries.
RawEntry stored(const RawEntry& deflated, const std::string& content) {
    // Only the name is taken over. The content has to be passed in because the entry's own data is
    // compressed, and other header changes made before this call are lost, so callers store first
    // and alter afterwards.
    return stored_entry(deflated.central.name, content);
}

// The entry's two headers giving it another name, with the UTF-8 flag or
// without.
void rename(RawEntry& e, const std::string& name, std::uint16_t flags) {
    // Both headers change together, so a case built on this differs in the name and its flag and
    // not in a disagreement between the headers.
    e.central.name = e.local.name = name;
    e.central.flags = e.local.flags = flags;
}

}  // namespace

// The archive test expects each of these to open as the project of `sealed()` with its seal
// intact. A stricter check in the loader that refuses one of them turns away a form that other
// writers produce.
std::vector<CraftedBundle> sound_layouts() {
    const RawArchive sound = laid_out();
    RawArchive described_entries;
    // The manifest gets the descriptor without a signature and the other two get it with one. All
    // three are deflated, so a reader going from the file's start can find the end of the data
    // from the DEFLATE stream itself, which a stored entry does not allow.
    for (RawEntry entry : {sealed().manifest, sealed().scenario, sealed().seal}) {
        // Sizes left out of the local header and given after the data, with
        // and without the descriptor's signature.
        describe(entry, entry.central.name != "manifest.json");
        described_entries.add(entry);
    }
    // The stored folder has no data at all, while the deflated one holds the short stream that
    // DEFLATE needs even for nothing. A folder's entry is therefore sound with a compressed size
    // above 0, so long as it unpacks to nothing.
    RawArchive with_folders;
    with_folders.add(sealed().manifest)
        .add(stored_entry("scenarios/", ""))
        .add(sealed().scenario)
        .add(deflated_entry("seals/", ""))
        .add(sealed().seal);
    // Here name and attributes agree, since both names end in a slash. The same marks on
    // `scenarios/s1.json` are refused in `other_readings()`.
    RawEntry unix_folder_entry = stored_entry("scenarios/", "");
    unix_folder_entry.central.made_by = unix_host | 20;
    unix_folder_entry.central.attributes = unix_folder | dos_folder;
    RawEntry dos_folder_entry = stored_entry("seals/", "");
    dos_folder_entry.central.attributes = dos_folder;
    RawArchive with_marked_folders;
    with_marked_folders.add(sealed().manifest)
        .add(unix_folder_entry)
        .add(sealed().scenario)
        .add(dos_folder_entry)
        .add(sealed().seal);
    // The byte right after the directory, where the ZIP64 end record lies in the layouts below;
    // its locator has to point exactly there, or the archive is refused.
    const std::uint64_t at = sound.directory_offset() + sound.directory.size();
    // Times of 2025-03-04 09:15:02 UTC, and Info-ZIP's third Unix field for
    // the user and the group 1000.
    const auto times = [](int count) {
        std::string out;
        for (int i = 0; i < count; ++i) put(out, 1741079702, 4);
        return out;
    };
    // The data comes to 11 bytes: two leading bytes, 4 for the user, one for the length of the
    // group's number and 4 for the group.
    std::string owner_data("\x01\x04", 2);
    put(owner_data, 1000, 4);
    owner_data += '\x04';
    put(owner_data, 1000, 4);
    const std::string owner = extra_field(0x7875, owner_data);
    // The longest comments and zeros below add up to one reach. An end record takes 22 bytes, and
    // 22 + 16,361 is 16,383; with the 20 bytes of a ZIP64 locator, 20 + 22 + 16,341 is the same,
    // and so is 22 + 100 + 16,261. One more byte in any of the three goes past it.
    return {
        {"sound-program-layout", "laid out as the program lays it out", sound.bytes()},
        {"sound-comment", "with a comment of plain text", sound.bytes("Saved by hand")},
        {"sound-descriptors", "with data descriptors", described_entries.bytes()},
        {"sound-folders", "with empty folders, stored and deflated", with_folders.bytes()},
        {"sound-marked-folders", "with empty folders marked as folders by their attributes too",
         with_marked_folders.bytes()},
        {"sound-zip64-end", "with ZIP64 end records",
         sound.locals + sound.directory +
             zip64_end_records(3, sound.directory.size(), sound.directory_offset(), at)},
        // As Info-ZIP's zip writes an entry read from a pipe: version 4.5,
        // both local sizes marked and given in a ZIP64 field.
        {"sound-zip64-local", "with ZIP64 fields in the local headers, both sizes marked",
         laid_out([](RawEntry& e) {
             // 45 stands for version 4.5, the highest that a bundle may need.
             e.central.needed = e.local.needed = 45;
             // The field has to be built before the next line overwrites the sizes it copies. Its
             // order is fixed too, unpacked size first and compressed size second.
             e.local.extra = zip64_field({e.local.size, e.local.compressed});
             e.local.size = e.local.compressed = zip64_marker;
         }).bytes()},
        // As Python's zipfile writes to a stream it cannot seek in.
        {"sound-stored-descriptors", "stored, with data descriptors behind their signature",
         laid_out([](RawEntry& e) {
             if (e.central.name == "scenarios/s1.json") e = stored(e, sealed().scenario_text);
             if (e.central.name == "seals/1.json") e = stored(e, sealed().seal_text);
             // Comes last, because `stored` builds a fresh entry whose sizes and flags this call
             // then moves and sets. The signature is needed here: a stored entry with an unsigned
             // descriptor is refused.
             describe(e, true);
         }).bytes()},
        {"sound-unix-files", "made on Unix, with file modes, version 1.0 for stored entries",
         laid_out([](RawEntry& e) {
             if (e.central.name == "seals/1.json") {
                 e = stored(e, sealed().seal_text);
                 // Both headers get 10, for version 1.0, which is enough for an entry that is not
                 // compressed. The fields set below come after `stored`, which would otherwise
                 // discard them.
                 e.central.needed = e.local.needed = 10;
             }
             e.central.made_by = unix_host | 30;
             e.central.attributes = unix_file;
         }).bytes()},
        {"sound-utf8-name", "with a scenario entry named in letters beyond ASCII, marked as UTF-8, made on Unix",
         with_entry("scenarios/s1.json",
                    [](RawEntry& e) {
                        // A name beyond ASCII needs both this flag and the Unix host set next;
                        // `other_readings()` shows a name of that kind refused when either is left
                        // out.
                        rename(e, "scenarios/\u00e9tude.json", utf8_flag);
                        e.central.made_by = unix_host | 20;
                    })},
        // Info-ZIP's zip: an extended timestamp of two times in the local
        // header and one in the directory, flagged alike, and the owner.
        {"sound-info-zip-fields", "with the extra fields of Info-ZIP's zip", laid_out([&](RawEntry& e) {
             e.central.made_by = unix_host | 30;
             e.central.attributes = unix_file;
             // The flag byte 0x03 announces two times. The local field holds both, 9 bytes of
             // data, while the directory's holds one, 5 bytes, under the same flag, so a check
             // that counts times by the flag has to allow for the shorter directory form.
             e.local.extra = extra_field(0x5455, std::string("\x03", 1) + times(2)) + owner;
             e.central.extra = extra_field(0x5455, std::string("\x03", 1) + times(1)) + owner;
         }).bytes()},
        // libarchive's: three times in both headers, and the owner.
        {"sound-libarchive-fields", "with the extra fields of libarchive's writer", laid_out([&](RawEntry& e) {
             e.central.made_by = unix_host | 20;
             e.central.attributes = unix_file;
             // With 0x07 all three times stand in both headers, 1 + 12 bytes of data in each.
             e.local.extra = e.central.extra = extra_field(0x5455, std::string("\x07", 1) + times(3)) + owner;
         }).bytes()},
        // unzip reads the MS-DOS attributes only of the systems that have them.
        {"sound-unix-volume-bit", "made on Unix, with the bit of an MS-DOS volume's label", laid_out([](RawEntry& e) {
             e.central.made_by = unix_host | 20;
             e.central.attributes = unix_file | 0x08;
         }).bytes()},
        {"sound-version-unix", "needing version 2.0 on Unix (0x0314)", laid_out([](RawEntry& e) {
             // As a whole number 0x0314 is 788, far above 45. Only the lower byte, 20, is the
             // version, so the comparison with the limit has to leave the upper byte out.
             e.central.needed = e.local.needed = unix_host | 20;
         }).bytes()},
        {"sound-comment-longest", "with a comment of 16,361 bytes, the longest behind which libarchive finds the end",
         sound.bytes(std::string(16361, 'x'))},
        {"sound-zip64-comment-longest", "with ZIP64 end records and a comment of 16,341 bytes",
         sound.locals + sound.directory +
             zip64_end_records(3, sound.directory.size(), sound.directory_offset(), at, std::string(16341, 'x'))},
        // As bsdtar --format zip writes to a pipe, in blocks of 10,240 bytes.
        {"sound-padded-zeros", "padded with 6,399 zeros after the end record", sound.bytes() + std::string(6399, '\0')},
        {"sound-comment-and-zeros-longest", "with a comment of 100 bytes and 16,261 zeros, the most libarchive reaches",
         sound.bytes(std::string(100, 'x')) + std::string(16261, '\0')},
        {"sound-zip64-zeros", "with ZIP64 end records and 6,399 zeros",
         sound.locals + sound.directory +
             zip64_end_records(3, sound.directory.size(), sound.directory_offset(), at) + std::string(6399, '\0')},
        // On MS-DOS unzip takes the high half for a Unix mode only when the
        // owner's permissions agree with the read-only mark.
        {"sound-dos-link-mode-disagreeing", "made on MS-DOS with a link's mode whose owner may execute, 0120755",
         laid_out([](RawEntry& e) { e.central.attributes = (0120755u << 16) | 0x20; }).bytes()},
        {"sound-dos-link-mode-read-only-disagreeing",
         "made on MS-DOS with a link's mode whose owner may write, 0120644, on a read-only entry",
         laid_out([](RawEntry& e) { e.central.attributes = (0120644u << 16) | 0x01; }).bytes()},
    };
}

// Each case alters one entry of the sound archive, so the refusal can be traced to that change.
// The archive test compares the whole error text, so new wording in the loader has to be repeated
// here.
std::vector<CraftedBundle> other_readings() {
    const std::string malformed = "project file is malformed: ";
    const std::string local = malformed + "the local header of entry ";
    const auto local_name = [](const char* name, const char* other) {
        // Only the local header gets the field, so the directory still gives the right name. The
        // field is made from the name in the header because it carries a checksum of that name,
        // and readers pass over a field whose checksum does not fit.
        return with_entry(name, [&](RawEntry& e) { e.local.extra = unicode_path_field(e.local.name, other); });
    };
    // The entry's name keeps its form without a final slash, so the directory record contradicts
    // itself. The two calls try the Unix mode with host 3 and the MS-DOS bit with host 0.
    const auto marked_folder = [](std::uint16_t made_by, std::uint32_t attributes) {
        return with_scenario([&](RawEntry& e) {
            e.central.made_by = made_by;
            e.central.attributes = attributes;
        });
    };
    const std::string folder_by_attributes =
        malformed + "entry `scenarios/s1.json` is marked as a folder by its attributes but not by its name, and "
                    "ZIP readers would read it as a folder or as a file";
    const std::string other_sizes = local + "`scenarios/s1.json` gives another checksum or other sizes than its "
                                            "entry in the central directory";
    // Serves both directions: a stream that goes on past its data and one that stops before it.
    const std::string unended = malformed + "the compressed data of entry `scenarios/s1.json` does not end where "
                                            "its header says it ends";
    const std::string stored_described =
        malformed + "entry `seals/1.json` is stored with its sizes after its data, where a reader that reads the "
                    "file from its start cannot tell where the data ends";
    const std::string decoded_otherwise =
        malformed + "the name of entry `scenarios/s\u00e9.json` would be decoded otherwise by some ZIP readers: it "
                    "is not marked as UTF-8, or it is marked as made on MS-DOS or OS/2, whose names unzip decodes as "
                    "code page 437";
    const std::string read_otherwise_name =
        malformed + "the name of entry `scenarios/s1.json` does not read the same to every ZIP reader";
    const std::string& text = sealed().scenario_text;
    // A DEFLATE stream of one stored block that is not marked as the last:
    // the stream goes on past the data.
    std::string unending(1, '\0');
    // The zero byte before this opens a stored block with the last-block bit clear. The length and
    // its complement follow in 2 bytes each, so the text must stay within 65,535 bytes. For 1,000
    // bytes they are 0x03E8 and 0xFC17; the mask cuts the complement down to the 16 bits that are
    // written.
    put(unending, text.size(), 2);
    put(unending, ~text.size() & 0xFFFF, 2);
    unending += text;
    return {
        {"unicode-path-manifest", "a Unicode path field in the manifest's local header naming it ../../evil.json",
         local_name("manifest.json", "../../evil.json"),
         local + "`manifest.json` names it `../../evil.json`, and ZIP readers would read it under either name", true},
        {"unicode-path-scenario", "a Unicode path field in the scenario's local header naming it seals/1.json",
         local_name("scenarios/s1.json", "seals/1.json"),
         local + "`scenarios/s1.json` names it `seals/1.json`, and ZIP readers would read it under either name", true},
        {"unicode-path-seal", "a Unicode path field in the seal's local header naming it notes/other.json",
         local_name("seals/1.json", "notes/other.json"),
         local + "`seals/1.json` names it `notes/other.json`, and ZIP readers would read it under either name", true},
        {"unicode-path-central", "a Unicode path field in the scenario's directory record naming it seals/1.json",
         with_scenario([](RawEntry& e) { e.central.extra = unicode_path_field(e.central.name, "seals/1.json"); }),
         read_otherwise_name, true},
        {"unicode-path-central-v2",
         "a Unicode path field of version 2 in the scenario's directory record, which libzip passes over",
         with_scenario([](RawEntry& e) { e.central.extra = unicode_path_field(e.central.name, "seals/1.json", 2); }),
         read_otherwise_name},
        {"folder-unix-mode", "the scenario's entry marked as a folder by its Unix mode, 040755",
         marked_folder(unix_host | 20, unix_folder), folder_by_attributes, true},
        {"folder-dos-bit", "the scenario's entry marked as a folder by its MS-DOS attribute 0x10",
         marked_folder(20, dos_folder), folder_by_attributes, true},
        {"zip64-local-half", "a local compressed size of 0xFF00FFFF beside a ZIP64 field giving both sizes",
         with_scenario([](RawEntry& e) {
             // Built while the sizes are still true. Afterwards the unpacked size is marked, but
             // the compressed size holds a plain wrong number, so the local header disagrees with
             // the directory although the field gives both sizes correctly.
             e.local.extra = zip64_field({e.local.size, e.local.compressed});
             e.local.size = zip64_marker;
             e.local.compressed = 0xFF00FFFF;
         }),
         other_sizes, true},
        {"zip64-local-compressed-marked", "only the local compressed size marked for its ZIP64 field",
         with_scenario([](RawEntry& e) {
             e.local.extra = zip64_field({e.local.size, e.local.compressed});
             // The field still begins with the unpacked size. A reader that takes values only for
             // marked sizes takes that first value as the compressed size.
             e.local.compressed = zip64_marker;
         }),
         other_sizes, true},
        {"version-25.5", "the manifest needing version 25.5 to extract",
         with_entry("manifest.json", [](RawEntry& e) { e.central.needed = e.local.needed = 255; }),
         malformed + "entry `manifest.json` needs version 25.5 of the ZIP format to unpack, above the 4.5 that a "
                     "project bundle needs",
         true},
        {"version-local-6.4", "the manifest's local header alone needing version 6.4",
         with_entry("manifest.json", [](RawEntry& e) { e.local.needed = 64; }),
         malformed + "entry `manifest.json` needs version 6.4 of the ZIP format to unpack, above the 4.5 that a "
                     "project bundle needs"},
        {"deflate-never-ends", "the scenario's DEFLATE stream never marking its last block",
         with_scenario([&](RawEntry& e) {
             e.data = unending;
             // Only the compressed size changes, to 5 bytes more than the text. The stream unpacks
             // to the same text, so checksum and unpacked size still hold and the missing end is
             // the one fault.
             e.central.compressed = e.local.compressed = unending.size();
         }),
         unended, true},
        {"deflate-ends-early", "the scenario's DEFLATE stream ending 16 bytes before its compressed size",
         with_scenario([](RawEntry& e) {
             e.data += std::string(16, '\0');
             // The local size grows by 16 and the directory's is set to the result, so the headers
             // agree. The 16 zeros really are in the file, so the entry does not run into the next
             // record.
             e.central.compressed = e.local.compressed += 16;
         }),
         unended, true},
        {"sizes-larger", "the scenario's sizes declared 33,000 bytes larger than its data",
         with_scenario([](RawEntry& e) { e.central.size = e.local.size += 33000; }),
         malformed + "entry `scenarios/s1.json` unpacks to less than its header declares", true},
        {"stored-descriptor-unsigned", "the seal's document stored, with a data descriptor and no signature",
         with_entry("seals/1.json",
                    [](RawEntry& e) {
                        e = stored(e, sealed().seal_text);
                        describe(e, false);
                    }),
         stored_described, true},
        {"stored-descriptor-in-data",
         "the seal's document stored with a data descriptor, holding the descriptor's signature",
         with_entry("seals/1.json",
                    [](RawEntry& e) {
                        // The data now ends in the signature, and the descriptor's own signature
                        // follows directly. A reader that searches for the signature meets the
                        // first one and ends the data 4 bytes early.
                        e = stored(e, sealed().seal_text + "PK\x07\x08");
                        describe(e, true);
                    }),
         stored_described},
        {"name-not-marked-utf8", "the scenario's entry named in UTF-8 beyond ASCII without the UTF-8 flag",
         with_scenario([](RawEntry& e) { rename(e, "scenarios/s\u00e9.json", 0); }), decoded_otherwise, true},
        {"name-utf8-from-dos", "the scenario's entry named beyond ASCII, marked as UTF-8 and as made on MS-DOS",
         with_scenario([](RawEntry& e) { rename(e, "scenarios/s\u00e9.json", utf8_flag); }), decoded_otherwise, true},
    };
}

// `item` has to be a complete JSON value, as it is pasted into the text unchecked. A failed save
// gives an empty string instead of an archive.
std::string entries_past_the_total(const std::string& item) {
    // The entries unpack to nearly 20 times `entry_bytes` together, so this count depends on how
    // that limit compares with `total_bytes`.
    constexpr int count = 20;
    std::vector<Scenario> scenarios;
    for (int i = 1; i <= count; ++i) scenarios.push_back(bare_scenario("s" + std::to_string(i), i == 1));
    sorvelt::testing::ScratchDir dir;
    if (!save(dir / "plan.sorvelt", project_of_scenarios(scenarios))) return {};
    RawArchive archive;
    archive.add(deflated_entry("manifest.json", entry_text(dir / "plan.sorvelt", "manifest.json")));
    std::string text = json::to_pretty(bare_scenario("s1", true));
    // Starts with one item, so the array is never empty and each later item can bring its own
    // comma.
    std::string unknown = ",\"unknown\":[" + item;
    // The loop adds an item only if the finished text stays below this size: the 2 in its
    // condition counts the item's comma and the closing bracket. The first item is not measured,
    // so an `item` near the limit by itself would pass it.
    const std::size_t just_under = bundle_limits.entry_bytes - 1024;
    while (text.size() + unknown.size() + item.size() + 2 < just_under) unknown += "," + item;
    // The last brace closes the scenario's own object, so the new key becomes its last. The comma
    // that `unknown` starts with relies on the object already holding a key.
    text.insert(text.rfind('}'), unknown + "]");
    const RawEntry scenario = deflated_entry("scenarios/s1.json", text);
    for (int i = 1; i <= count; ++i) {
        RawEntry entry = scenario;
        // The text is deflated once and shared, so the checksum and sizes stay right under each
        // name. The id inside remains `s1` in all twenty entries.
        entry.central.name = entry.local.name = "scenarios/s" + std::to_string(i) + ".json";
        archive.add(entry);
    }
    return archive.bytes();
}

void keep_for_other_readers(const std::string& stem, const std::string& bytes) {
    // Without this variable, or with an empty one, nothing is written. The stem becomes the file's
    // name, so two bundles with one stem would be given the same path.
    const char* folder = std::getenv("SORVELT_CRAFTED_BUNDLES");
    if (folder == nullptr || *folder == '\0') return;
    write_file(std::filesystem::path(folder) / (stem + ".sorvelt"), bytes);
}

}  // namespace sorvelt::project::testing
