// The bundle as an independent ZIP reader sees it. The fixture
// data/reference.sorvelt is this program's bundle of reference_project();
// project/tests/reference/inspect_bundle.py read it with Python's zipfile,
// json, zlib and hashlib and wrote data/reference.inspection.txt. The test
// checks that the program still writes that very file and that the report
// says what the format requires.

#include <gtest/gtest.h>

#include "core/base/sha256.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

// Two scenarios and two seals make five entries with the manifest, the five that the report
// numbers. The second seal is made while the first already stands in `seals`, so the order of the
// two times matters. A change to an id, a time or a version here changes the saved bytes, and the
// fixture and its report then have to be made again.
Project reference_project() {
    Project p = testing::project_of_scenarios({testing::full_scenario("base", true), testing::bare_scenario("étude")});
    for (const char* at : {"2025-03-04T09:20:00Z", "2025-03-05T11:00:00Z"}) p.seals.push_back(*seal(p, at, "2.0.1", "2.0.1"));
    return p;
}

// Compares digests rather than the bytes, so a mismatch prints two short hex strings and not two
// binary files. It passes only while the same project saves to the same bytes on every run.
TEST(BundleInspection, TheProgramStillWritesTheInspectedBundle) {
    sorvelt::testing::ScratchDir dir;
    ASSERT_TRUE(save(dir / "reference.sorvelt", reference_project()).has_value());
    const std::string written = testing::read_file(dir / "reference.sorvelt");
    // The path is relative, so the test has to run from the folder that holds `project/`.
    const std::string fixture = testing::read_file("project/tests/data/reference.sorvelt");
    EXPECT_EQ(sha256_hex(written), sha256_hex(fixture))
        << "the bundle changed: write it anew, rerun project/tests/reference/inspect_bundle.py and review "
           "its report";
}

TEST(BundleInspection, AnIndependentReaderFindsTheLayoutTheFormatRequires) {
    const std::string report = testing::read_file("project/tests/data/reference.inspection.txt");
    const std::string fixture = testing::read_file("project/tests/data/reference.sorvelt");
    // Drops the report's first line, which is not compared. In a report without a line break
    // `find` gives `npos`, `npos + 1` wraps to 0, and the whole text is compared.
    const std::string body = report.substr(report.find('\n') + 1);
    // The digest is taken from the fixture at hand, so a fixture renewed without a new report
    // fails here. The raw string begins with the line break after the digest and ends with the one
    // after the last line; both count in the comparison.
    EXPECT_EQ(body, "bundle sha256 " + sha256_hex(fixture) + R"(
archive comment: none
1 manifest.json: deflated, 1980-01-01 00:00:00, utf-8 name, not encrypted, no comment, deflate level 6 stream
2 scenarios/base.json: deflated, 1980-01-01 00:00:00, utf-8 name, not encrypted, no comment, deflate level 6 stream
3 scenarios/étude.json: deflated, 1980-01-01 00:00:00, utf-8 name, not encrypted, no comment, deflate level 6 stream
4 seals/1.json: deflated, 1980-01-01 00:00:00, utf-8 name, not encrypted, no comment, deflate level 6 stream
5 seals/2.json: deflated, 1980-01-01 00:00:00, utf-8 name, not encrypted, no comment, deflate level 6 stream
manifest keys: schema_version, app_version, name, notes, created, modified, scenario_order, seals
manifest scenario_order: base, étude
manifest.json: pretty JSON as json.dumps(indent=2) writes it
scenarios/base.json: pretty JSON as json.dumps(indent=2) writes it
scenarios/étude.json: pretty JSON as json.dumps(indent=2) writes it
seals/1.json: sha256 equals the manifest's digest; canonical as json.dumps(sort_keys=True) writes it
seals/2.json: sha256 equals the manifest's digest; canonical as json.dumps(sort_keys=True) writes it
)");
}

}  // namespace
}  // namespace sorvelt::project
