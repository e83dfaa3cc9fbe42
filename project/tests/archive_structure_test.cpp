// Bundles whose ZIP structure one reader reads otherwise than another, laid
// out byte by byte from the entries of a sealed project that the program
// saved. Each one opened before with its seal intact and unchanged, libzip
// reading one set of entries while unzip or Python's zipfile read another,
// or refused it, and each is now refused with its fault named before the
// ZIP library reads the file. The same entries laid out soundly, in the
// forms other writers use, open as the project they hold.

#include <gtest/gtest.h>

#include <functional>

#include "core/base/processor_time.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"
#include "project/tests/crafted_bundles.hpp"
#include "project/tests/raw_archive.hpp"

namespace sorvelt::project {
namespace {

using testing::deflated_entry;
using testing::laid_out;
using testing::other_scenario;
using testing::RawArchive;
using testing::RawEntry;
using testing::sealed;
using testing::stored_entry;
using testing::with_scenario;

// A sealed bundle whose end record's comment holds a second directory and a
// second end record, which unzip and Python's zipfile read: their
// scenarios/s1.json holds another scenario, and they list an entry more,
// hidden\xff.bin, whose directory record declares 1 GiB. libzip read the
// first directory, the second one's records reaching past the file, and the
// next save dropped what only the second one lists.
std::string second_directory_in_the_comment() {
    const RawArchive first = laid_out();
    RawArchive second;
    second.base = first.bytes().size();  // the comment begins where the first archive ends
    RawEntry hidden = stored_entry("hidden\xff.bin", std::string(4096, '\0'));
    hidden.central.size = hidden.central.compressed = 1u << 30;
    second.list(sealed().manifest, first.offsets[0])
        .add(other_scenario())
        .add(hidden)
        .list(sealed().seal, first.offsets[2]);
    return first.bytes(second.bytes());
}

// K end records in the file's last 64 KiB, each describing the same N
// directory records of which the last is broken, through ZIP64 end records
// when asked: libzip walked every directory in turn, K × N records, before
// refusing the file (23 s for 400 × 20,000, plainly or through ZIP64).
std::string end_records_over_one_directory(std::size_t k, std::size_t n, bool zip64) {
    std::string directory;
    for (std::size_t i = 0; i < n; ++i) directory += testing::central_record(stored_entry("a", ""), 0);
    directory.replace(directory.size() - 47, 4, "PK\x01\x01");
    std::string out = directory;
    const std::uint64_t record = out.size();
    if (zip64) out += testing::zip64_end_records(n, directory.size(), 0, record).substr(0, 56);
    for (std::size_t i = 0; i < k; ++i) {
        if (zip64) {
            out += testing::zip64_end_records(n, directory.size(), 0, record).substr(56);
        } else {
            out += testing::end_record(n, directory.size(), 0);
        }
    }
    return out;
}

struct Refusal {
    const char* what;
    std::string bytes;
    std::string text;
};

void expect_refused(const Refusal& c) {
    const auto p = load_bytes(c.bytes);
    ASSERT_FALSE(p.has_value()) << c.what;
    EXPECT_EQ(p.error().text(), c.text) << c.what;
}

const std::string malformed = "project file is malformed: ";

TEST(ArchiveStructure, AnArchiveThatReadersFindOtherEntriesInIsRefusedForItsEndRecords) {
    const RawArchive sound = laid_out();
    const std::string bytes = sound.bytes();
    const std::string end_at = std::to_string(bytes.size() - 22);
    RawArchive other;
    other.add(sealed().manifest).add(other_scenario()).add(sealed().seal);
    std::string records_in_comment = sound.bytes(testing::central_record(sealed().manifest, 0));
    const Refusal cases[] = {
        {"a second directory and end record in the end record's comment", second_directory_in_the_comment(),
         malformed + "the file holds a second end record of a ZIP archive, at byte " + end_at +
             ", and ZIP readers would read different entries from it"},
        {"two whole archives one after the other", bytes + other.bytes(),
         malformed + "the file holds a second end record of a ZIP archive, at byte " + end_at +
             ", and ZIP readers would read different entries from it"},
        {"a directory record in the end record's comment", records_in_comment,
         malformed + "the archive's comment holds a ZIP record, which other ZIP readers may read as part of the "
                     "archive"},
        {"bytes after the end record", bytes + "trailing",
         malformed + "8 bytes follow the archive's end record, where other ZIP readers may read another archive"},
    };
    for (const Refusal& c : cases) expect_refused(c);
}

// A local header that says otherwise than its directory record: unzip and
// Python's zipfile refuse the entry, a streaming reader takes the local
// header's word, libzip took the directory's.
TEST(ArchiveStructure, ALocalHeaderThatSaysOtherwiseThanItsDirectoryRecordIsRefused) {
    const std::string local = malformed + "the local header of entry `scenarios/s1.json` ";
    const auto named = [](const char* name) { return with_scenario([&](RawEntry& e) { e.local.name = name; }); };
    RawArchive pointing_nowhere;
    pointing_nowhere.add(sealed().manifest).add(sealed().scenario).list(sealed().seal, 1);
    const Refusal cases[] = {
        {"a name leading out of the folder", named("../../evil.json"),
         local + "names it `../../evil.json`, and ZIP readers would read it under either name"},
        {"the manifest's name", named("manifest.json"),
         local + "names it `manifest.json`, and ZIP readers would read it under either name"},
        {"a name that is not UTF-8", named("hidden\xff.bin"),
         local + "names it `hidden\\xff.bin`, and ZIP readers would read it under either name"},
        {"a name one byte longer", named("scenarios/s1.jsonx"),
         local + "names it `scenarios/s1.jsonx`, and ZIP readers would read it under either name"},
        {"another compression method", with_scenario([](RawEntry& e) { e.local.method = 0; }),
         local + "gives compression method 0, its entry in the central directory method 8"},
        {"other flags", with_scenario([](RawEntry& e) { e.local.flags = 0x0800; }),
         local + "gives the flags 0x0800, its entry in the central directory the flags 0x0000"},
        {"another unpacked size", with_scenario([](RawEntry& e) { e.local.size += 1; }),
         local + "gives another checksum or other sizes than its entry in the central directory"},
        {"another checksum", with_scenario([](RawEntry& e) { e.local.crc ^= 1; }),
         local + "gives another checksum or other sizes than its entry in the central directory"},
        {"a data descriptor that gives other sizes",
         with_scenario([](RawEntry& e) {
             e.central.flags = e.local.flags = 0x0008;
             e.local.crc = e.local.compressed = e.local.size = 0;
             e.after = "PK\x07\x08";
             testing::put(e.after, e.central.crc, 4);
             testing::put(e.after, e.central.compressed, 4);
             testing::put(e.after, e.central.size + 1, 4);
         }),
         local + "gives another checksum or other sizes than its entry in the central directory"},
        {"no local header where the directory points", pointing_nowhere.bytes(),
         malformed + "the local header of entry `seals/1.json` is missing, cut short or unreadable"},
    };
    for (const Refusal& c : cases) expect_refused(c);
}

// Bytes that no record accounts for, where a reader that walks the local
// records (a streaming reader) finds an entry that the directory does not
// list, and records that overlap.
TEST(ArchiveStructure, BytesThatNoRecordAccountsForAndRecordsThatOverlapAreRefused) {
    const RawEntry& manifest = sealed().manifest;
    const RawEntry& scenario = sealed().scenario;
    const std::uint64_t after_manifest = testing::local_record(manifest).size();
    RawArchive unlisted;
    unlisted.add(manifest);
    unlisted.locals += testing::local_record(other_scenario());
    unlisted.add(scenario).add(sealed().seal);
    RawArchive prefixed;
    prefixed.base = 8;
    prefixed.add(manifest).add(scenario).add(sealed().seal);
    const RawArchive sound = laid_out();
    std::string before_end = sound.locals + sound.directory + "12345678" +
                             testing::end_record(3, sound.directory.size(), sound.directory_offset());
    const std::string bytes_at = " that no entry of its central directory accounts for, where other ZIP readers may "
                                 "read an entry";
    const Refusal cases[] = {
        {"a local record that no directory record lists, between the first entry and the second",
         unlisted.bytes(),
         malformed + "the file holds " + std::to_string(testing::local_record(other_scenario()).size()) +
             " bytes at byte " + std::to_string(after_manifest) + bytes_at},
        {"bytes before the first local record, as a program that unpacks itself has", "#!/bin/\n" + prefixed.bytes(),
         malformed + "the file holds 8 bytes at byte 0" + bytes_at},
        {"bytes between the directory and the end record", before_end,
         malformed + "the file holds 8 bytes at byte " +
             std::to_string(sound.directory_offset() + sound.directory.size()) + bytes_at},
        {"an entry whose data runs into the next local record",
         with_scenario([](RawEntry& e) { e.central.compressed = e.local.compressed += 16; }),
         malformed + "entry `scenarios/s1.json` runs into the record that follows it in the file"},
    };
    for (const Refusal& c : cases) expect_refused(c);
}

// Entries that other readers unpack otherwise or not at all: a folder's
// entry that holds data (libzip never read it, unzip and Python's zipfile
// unpack or check it), an encrypted entry (which read as missing), one
// compressed by a method that not every reader has, one with flags that
// some readers refuse.
TEST(ArchiveStructure, AFolderHoldingDataAndAnEntryReadersUnpackOtherwiseAreRefused) {
    const auto with = [](RawEntry extra) {
        RawArchive archive = laid_out();
        archive.add(extra);
        return archive.bytes();
    };
    RawEntry deflated_folder = deflated_entry("scenarios/", std::string(1 << 20, '\0'));
    deflated_folder.central.size = deflated_folder.local.size = 0;
    RawEntry stored_folder = stored_entry("scenarios/", std::string(1 << 20, 'x'));
    stored_folder.central.size = stored_folder.local.size = 0;
    const auto marked = [](const char* name, std::uint16_t flags, std::uint16_t method) {
        return laid_out([&](RawEntry& e) {
                   if (e.central.name != name) return;
                   e.central.flags = e.local.flags = flags;
                   e.central.method = e.local.method = method;
               })
            .bytes();
    };
    const std::string encrypted = "` is encrypted, and a project bundle holds no encrypted entry";
    const Refusal cases[] = {
        {"a folder's entry declaring 0 bytes that holds a DEFLATE stream of 1 MiB", with(deflated_folder),
         malformed + "folder entry `scenarios/` holds data, which a folder's entry never does"},
        {"a folder's entry declaring 0 bytes that holds 1 MiB stored", with(stored_folder),
         malformed + "folder entry `scenarios/` holds data, which a folder's entry never does"},
        {"an encrypted manifest", marked("manifest.json", 0x0001, 8), malformed + "entry `manifest.json" + encrypted},
        {"an encrypted seal's document", marked("seals/1.json", 0x0001, 8),
         malformed + "entry `seals/1.json" + encrypted},
        {"an entry encrypted by AES", marked("scenarios/s1.json", 0, 99),
         malformed + "entry `scenarios/s1.json" + encrypted},
        {"an entry compressed by bzip2", marked("scenarios/s1.json", 0, 12),
         malformed + "entry `scenarios/s1.json` is compressed by method 12, where a project bundle's entries are "
                     "stored or deflated"},
        {"an entry marked as patched data", marked("scenarios/s1.json", 0x0020, 8),
         malformed + "entry `scenarios/s1.json` carries ZIP flags that a project bundle does not use (0x0020)"},
    };
    for (const Refusal& c : cases) expect_refused(c);
}

// A ZIP64 end record that readers find in different places, or that says
// otherwise than the plain end record: Python's zipfile reads it right
// before its locator, libzip where the locator points, unzip only where
// the plain end record holds markers or the same numbers.
TEST(ArchiveStructure, AZip64EndRecordThatReadersFindOrReadOtherwiseIsRefused) {
    const RawArchive sound = laid_out();
    const std::uint64_t at = sound.directory_offset() + sound.directory.size();
    const auto with_end = [&](std::string end) { return sound.locals + sound.directory + end; };
    std::string pointing_elsewhere = testing::zip64_end_records(3, sound.directory.size(), sound.directory_offset(), 0);
    std::string disagreeing = testing::zip64_end_records(3, sound.directory.size(), sound.directory_offset(), at);
    disagreeing.replace(disagreeing.size() - 12, 2, std::string("\x02\x00", 2));  // the plain record's count: 2
    const std::string refused =
        malformed + "the archive's ZIP64 end record is not where every ZIP reader looks for it, or disagrees with its "
                    "end record";
    const Refusal cases[] = {
        {"a locator that points elsewhere than right before it", with_end(pointing_elsewhere), refused},
        {"a plain end record that gives another count", with_end(disagreeing), refused},
    };
    for (const Refusal& c : cases) expect_refused(c);
}

// The archive of K end records over one directory, plainly and through
// ZIP64 end records, refused at once: in milliseconds of processor time,
// which a loaded machine does not stretch.
TEST(ArchiveStructure, ManyEndRecordsOverOneDirectoryAreRefusedAtOnce) {
    for (const bool zip64 : {false, true}) {
        const std::string bytes = end_records_over_one_directory(400, 20000, zip64);
        ASSERT_LT(bytes.size(), 1u << 20);
        const double start = processor_seconds();
        const auto p = load_bytes(bytes);
        const double took = processor_seconds() - start;
        ASSERT_FALSE(p.has_value());
        EXPECT_EQ(p.error().text(), malformed + "the file holds a second end record of a ZIP archive, at byte " +
                                        std::to_string(20000 * 47 + (zip64 ? 56 + 20 : 0)) +
                                        ", and ZIP readers would read different entries from it")
            << zip64;
        EXPECT_LT(took, 2.0) << zip64;
    }
}

// The sealed project's entries laid out in forms that other writers give
// sound archives open as the project they hold, seal unchanged.
TEST(ArchiveStructure, SoundArchivesInOtherWritersFormsOpenAsTheProjectTheyHold) {
    for (const testing::CraftedBundle& c : testing::sound_layouts()) {
        const auto p = load_bytes(c.bytes);
        ASSERT_TRUE(p.has_value()) << c.what << ": " << p.error().text();
        EXPECT_EQ(*p, sealed().project) << c.what;
        EXPECT_TRUE(seal_matches(p->seals.at(0), *p) && p->seals.at(0).document_intact()) << c.what;
    }
}

// Headers that one reader reads otherwise than another, whatever the
// directory and the local header say alike: a Unicode path field that
// libarchive takes as the name, attributes that make a file a folder for
// it, ZIP64 sizes it reads in another order, a version that unzip and
// Python's zipfile do not unpack, data that does not end where its sizes
// say, which unzip or libarchive refuse, a stored entry whose end a reader
// from the file's start cannot find, a name that Python's zipfile decodes
// as code page 437. libzip read each of them as the others were meant to.
// Then names that readers write to another file, or two to one, and ids
// that a save would write to one entry; and extra fields too short for
// their kind, kinds one reader alone takes, a volume's label, VMS's format
// and a comment past libarchive's reach. Each is refused, naming its entry.
TEST(ArchiveStructure, HeadersThatReadersReadOtherwiseAreRefused) {
    for (const auto& table : {testing::other_readings(), testing::names_read_otherwise(),
                              testing::fields_read_otherwise()}) {
        for (const testing::CraftedBundle& c : table) expect_refused(Refusal{c.what.c_str(), c.bytes, c.refusal});
    }
}

// A scenario's entry named after its own id in a form other than Unicode's
// composed one, as the previous release named it, opens with the id as it
// is; a name that no scenario's id gives is refused.
TEST(ArchiveStructure, AScenarioEntryNamedAfterItsOwnIdInAnyFormOpens) {
    for (const testing::CraftedBundle& c : testing::own_names_outside_nfc()) {
        const auto p = load_bytes(c.bytes);
        ASSERT_TRUE(p.has_value()) << c.what << ": " << p.error().text();
        ASSERT_EQ(p->scenarios.size(), 2u) << c.what;
        EXPECT_EQ(p->scenarios[0], sealed().project.scenarios[0]) << c.what;
        EXPECT_TRUE(c.what.ends_with(p->scenarios[1].id)) << c.what;
    }
}

}  // namespace
}  // namespace sorvelt::project
