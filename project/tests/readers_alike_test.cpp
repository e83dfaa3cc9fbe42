// The program opens a bundle only when every ZIP reader reads the same
// entries from it. Each crafted bundle, the sound layouts and those whose
// headers readers read otherwise, and the bundles the program and the
// previous release wrote, is read by unzip, by bsdtar on the file and from
// a pipe (when installed) and, offline, by Python's zipfile; a bundle that
// opens is read whole by each, with the names and the bytes the program
// reads. Of the refused ones, those that some reader reads otherwise are
// checked to be so, so that each stands for a fault.
//
// With SORVELT_CRAFTED_BUNDLES naming a folder, the test writes the bundles
// there for reference/zipfile_readings.py.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "core/base/sha256.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/composed_form.hpp"
#include "project/load.hpp"
#include "project/tests/crafted_bundles.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/zip_readers.hpp"
#include "project/zip_archive.hpp"

namespace sorvelt::project {
namespace {

namespace fs = std::filesystem;
using testing::CraftedBundle;
using testing::NamedReading;

// The bundles written by the program and by earlier releases, as stored.
// Those of the previous release whose scenario ids are not in Unicode's
// composed form each hold an "e" and a combining accent, and Hangul as
// jamo, which libarchive reads composed.
std::vector<CraftedBundle> written_bundles() {
    std::vector<fs::path> files = {"project/tests/data/reference.sorvelt", "project/tests/data/format-1.sorvelt"};
    for (const auto& entry : fs::directory_iterator("apps/desktop/project/tests/data/previous_release"))
        files.push_back(entry.path());
    const fs::path ids = "apps/desktop/project/tests/data/ids_outside_nfc";
    std::vector<fs::path> ids_files = {ids / "recovery/unsaved.sorvelt"};
    for (const auto& entry : fs::directory_iterator(ids))
        if (entry.path().extension() == ".sorvelt") ids_files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::sort(ids_files.begin(), ids_files.end());
    std::vector<CraftedBundle> out;
    for (const fs::path& file : files)
        out.push_back({"written-" + file.stem().string(), file.string(), testing::read_file(file)});
    for (const fs::path& file : ids_files) {
        out.push_back({"written-ids-" + file.stem().string(), file.string(), testing::read_file(file), {}, true});
    }
    return out;
}

// Every reader's reading of the bundle but the program's: those of the
// installed tools and Python's zipfile's, which must have been made of
// these very bytes.
std::vector<NamedReading> other_readings_of(const CraftedBundle& bundle, const fs::path& file) {
    static const auto python = testing::recorded_readings("project/tests/data/zipfile_readings.txt");
    std::vector<NamedReading> out = testing::tool_readings(file);
    const auto recorded = python.find(bundle.stem);
    const bool current = recorded != python.end() && recorded->second.archive_sha256 == sha256_hex(bundle.bytes);
    EXPECT_TRUE(current) << bundle.what << ": Python's zipfile has not read these bytes; write them out with "
                                           "SORVELT_CRAFTED_BUNDLES and run reference/zipfile_readings.py";
    if (current) out.push_back({"Python's zipfile", recorded->second.reading});
    return out;
}

std::string table(const std::vector<NamedReading>& readings) {
    std::string out;
    for (const NamedReading& r : readings) out += "\n  " + r.reader + ": " + testing::shown(r.reading);
    return out;
}

bool alike(const std::vector<NamedReading>& readings) {
    return std::all_of(readings.begin(), readings.end(), [&](const NamedReading& r) {
        return r.reading.complete && r.reading == readings.front().reading;
    });
}

// The readings with every name and path in Unicode's composed form.
std::vector<NamedReading> composed_readings(const std::vector<NamedReading>& readings) {
    std::vector<NamedReading> out;
    for (const NamedReading& r : readings) {
        testing::Reading reading{r.reading.complete, {}, {}};
        for (const std::string& name : r.reading.names) reading.names.push_back(composed(name));
        std::sort(reading.names.begin(), reading.names.end());
        for (const auto& [path, what] : r.reading.files) reading.files[composed(path)] = what;
        out.push_back({r.reader, std::move(reading)});
    }
    return out;
}

TEST(ReadersAlike, TheProgramOpensOnlyWhatEveryReaderReadsAlike) {
    std::vector<CraftedBundle> bundles = testing::sound_layouts();
    for (const auto& more : {testing::other_readings(), testing::names_read_otherwise(),
                             testing::own_names_outside_nfc(), testing::fields_read_otherwise(), written_bundles()})
        bundles.insert(bundles.end(), more.begin(), more.end());
    for (const CraftedBundle& bundle : bundles) {
        testing::keep_for_other_readers(bundle.stem, bundle.bytes);
        sorvelt::testing::ScratchDir dir;
        const fs::path file = dir / (bundle.stem + ".sorvelt");
        testing::write_file(file, bundle.bytes);
        std::vector<NamedReading> readings = other_readings_of(bundle, file);
        // unzip, bsdtar on the file and from a pipe, and Python's zipfile.
        const bool every_reader = readings.size() == 4;
        const bool opens = load_bytes(bundle.bytes).has_value();
        if (opens) {
            readings.insert(readings.begin(), NamedReading{"the program", testing::program_reading(bundle.bytes)});
            // Read otherwise, it is only as libarchive composes names.
            const bool read_alike =
                bundle.read_otherwise ? alike(composed_readings(readings)) && !(every_reader && alike(readings))
                                      : alike(readings);
            EXPECT_TRUE(read_alike) << bundle.what << " opens, where the readers read:" << table(readings);
        } else if (bundle.read_otherwise && every_reader) {
            EXPECT_FALSE(alike(readings)) << bundle.what << " stands for no fault: every reader reads it alike:"
                                          << table(readings);
        } else if (every_reader) {
            EXPECT_TRUE(alike(readings)) << bundle.what << " is read otherwise:" << table(readings);
        }
        EXPECT_EQ(opens, bundle.refusal.empty()) << bundle.what;
    }
}

// Every host a ZIP header can name, with a symbolic link's mode in the
// high half of the external attributes under owner's permissions that do
// and do not agree with the MS-DOS read-only mark; and the hosts unzip and
// libarchive take a mode from, with every other file type. The program
// takes an entry for a link exactly where unzip makes one, and for a link
// or a special file wherever bsdtar lists another type than a file's; it
// reads a special file on Unix alone.
TEST(ReadersAlike, EntriesAreLinksExactlyWhereUnzipMakesThem) {
    struct Made {
        std::uint16_t host;
        std::uint32_t mode;
        std::uint32_t dos;
    };
    std::vector<Made> made;
    for (std::uint16_t host = 0; host < 256; ++host)
        for (const std::uint32_t permissions : {0644u, 0444u, 0600u, 0400u, 0755u, 0777u, 0u})
            for (const std::uint32_t dos : {0x00u, 0x01u, 0x20u, 0x21u}) made.push_back({host, 0120000 | permissions, dos});
    for (const std::uint16_t host : {0, 2, 3, 5, 6, 11, 13, 16, 18, 30, 255})
        for (std::uint32_t type = 0; type <= 0170000; type += 010000)
            for (const std::uint32_t permissions : {0644u, 0444u})
                for (const std::uint32_t dos : {0x00u, 0x01u})
                    if (type != 0040000) made.push_back({host, type | permissions, dos});
    testing::RawArchive archive;
    for (const Made& m : made) {
        char name[48];
        std::snprintf(name, sizeof name, "h%u-m%06o-a%02x", m.host, m.mode, m.dos);
        testing::RawEntry entry = testing::stored_entry(name, "target");
        entry.central.made_by = static_cast<std::uint16_t>((m.host << 8) | 20);
        entry.central.attributes = (m.mode << 16) | m.dos;
        archive.add(entry);
    }
    const std::string bytes = archive.bytes();
    sorvelt::testing::ScratchDir dir;
    const fs::path file = dir / "modes.zip";
    testing::write_file(file, bytes);
    const auto unzipped = testing::unzip_unpacked(file);
    const auto listed = testing::bsdtar_types(file);
    const auto zip = ZipReader::open(bytes);
    ASSERT_TRUE(zip.has_value()) << zip.error();
    ASSERT_EQ(zip->entry_count(), made.size());
    std::size_t links = 0;
    for (std::uint64_t i = 0; i < zip->entry_count(); ++i) {
        const std::string& name = zip->name(i);
        const ZipReader::EntryType type = zip->type(i);
        const bool link = type == ZipReader::EntryType::link;
        links += link ? 1 : 0;
        if (!unzipped.empty()) {
            EXPECT_EQ(link, unzipped.at(name) == "link") << name;
        }
        if (!listed.empty() && listed.at(name) != '-') {
            EXPECT_TRUE(link || type == ZipReader::EntryType::special) << name << " is listed as " << listed.at(name);
        }
        if (type == ZipReader::EntryType::special) {
            EXPECT_TRUE(name.starts_with("h3-")) << name;
        }
    }
    // On Unix, VMS, the Atari ST, BeOS and AtheOS whatever the permissions
    // and marks, on MS-DOS where they agree: 0644 and 0600 unmarked, 0444 and
    // 0400 read-only.
    EXPECT_EQ(links, 5u * 7 * 4 + 2 * 2 * 2 + 5 * 2 * 2 + 2);
}

std::size_t code_points(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Names drawn at random from letters, marks of many combining classes,
// Hangul jamo and characters that composition replaces (the ohm and
// angstrom signs, a CJK compatibility ideograph, U+0958): libarchive reads
// each either as stored or in another form of it, composed further, never
// as other letters; and reads the composed form of each as stored, the
// form a save names an entry in whose id is in another.
TEST(ReadersAlike, LibarchiveReadsANameInTheComposedFormAsStored) {
    const std::vector<std::string> pool = {
        "a", "e", "o", "A", "K", "k", "n", ".", "-", "\u00e9", "\u00c5", "\u01a1", "\u03b1", "\u03c9",
        "\u2126", "\u212b", "\u212a", "\uf900", "\u0958", "\u037e", "\u1f71", "\U0002f800", "\u0344",
        "\u0301", "\u0300", "\u0302", "\u0308", "\u0323", "\u031b", "\u0327", "\u0338", "\u093c", "\u05b0",
        "\u0345", "\u0313", "\u030a", "\u0915", "\u09c7", "\u09be", "\u0b47", "\u0b56", "\u3099", "\u30ab",
        "\u1100", "\u1112", "\u1161", "\u1173", "\u11a8", "\u11ab", "\uac00", "\ud55c"};
    std::minstd_rand draw(20261231);
    std::vector<std::string> drawn;
    testing::RawArchive stored;
    testing::RawArchive composed_ones;
    for (int i = 0; i < 4000; ++i) {
        std::string name;
        for (std::size_t k = 1 + draw() % 6; k > 0; --k) name += pool[draw() % pool.size()];
        drawn.push_back(name);
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%04d_", i);
        for (auto [archive, written] : {std::pair{&stored, name}, std::pair{&composed_ones, composed(name)}}) {
            testing::RawEntry entry = testing::stored_entry(prefix + written, "");
            entry.central.made_by = (3 << 8) | 20;
            entry.central.flags = entry.local.flags = 0x0800;
            archive->add(entry);
        }
    }
    sorvelt::testing::ScratchDir dir;
    const auto listed = [&](const testing::RawArchive& archive) {
        const fs::path file = dir / "names.zip";
        testing::write_file(file, archive.bytes());
        std::map<int, std::string> by_index;
        for (const std::string& line : testing::bsdtar_names(file)) by_index[std::stoi(line.substr(0, 4))] = line.substr(5);
        return by_index;
    };
    const auto read = listed(stored);
    const auto read_composed = listed(composed_ones);
    if (read.empty()) GTEST_SKIP() << "bsdtar is not installed";
    ASSERT_EQ(read.size(), drawn.size());
    ASSERT_EQ(read_composed.size(), drawn.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::string& name = drawn[i];
        const std::string& as_read = read.at(static_cast<int>(i));
        if (as_read != name) {
            ++changed;
            EXPECT_EQ(composed(as_read), composed(name)) << name << " read as " << as_read;
            EXPECT_LT(code_points(as_read), code_points(name)) << name << " read as " << as_read;
        }
        EXPECT_EQ(read_composed.at(static_cast<int>(i)), composed(name)) << name;
    }
    // Some names are composed by libarchive: an "e" and a combining accent.
    EXPECT_GT(changed, 0u);
}

// A seeded run of bundles mutated from one the program wrote
// (fuzz/mutated_bundles.py) kept the first mutant of each kind of change
// and answer as a seed of the project_bundle fuzz target, with how unzip,
// bsdtar on the file and from a pipe and Python's zipfile read it. The
// program refuses each that some reader reads otherwise or stops at, and
// reads from each it opens what they all read. SORVELT_MUTATED_BUNDLES
// names the folder of another run's mutants, its readings.txt beside them.
TEST(ReadersAlike, MutatedBundlesOpenOnlyAsEveryReaderReadsThem) {
    const char* run = std::getenv("SORVELT_MUTATED_BUNDLES");
    const bool other_run = run != nullptr && *run != '\0';
    const fs::path folder = other_run ? fs::path(run) : fs::path("fuzz/corpus/project_bundle");
    const auto mutants = testing::recorded_readings(other_run ? folder / "readings.txt"
                                                              : fs::path("project/tests/data/mutated_readings.txt"));
    ASSERT_FALSE(mutants.empty());
    for (const auto& [stem, mutant] : mutants) {
        const std::string bytes = testing::read_file(folder / (stem + ".sorvelt"));
        ASSERT_EQ(sha256_hex(bytes), mutant.archive_sha256) << stem << ": run fuzz/mutated_bundles.py again";
        const auto opened = load_bytes(bytes);
        const std::string what = stem + " (" + mutant.mutation + ")";
        if (mutant.readers != "alike") {
            EXPECT_FALSE(opened.has_value()) << what << " opens, where the readers read " << mutant.readers;
        } else if (opened) {
            EXPECT_EQ(testing::program_reading(bytes), mutant.reading)
                << what << " opens, where every reader reads: " << testing::shown(mutant.reading);
        }
    }
}

}  // namespace
}  // namespace sorvelt::project
