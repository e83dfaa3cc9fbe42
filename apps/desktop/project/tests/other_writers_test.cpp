// Project files that another program or a hand edit wrote, in forms this
// program does not write itself but that a project file may hold: times in
// the other forms of RFC 3339, a scenario listed twice in the recorded
// order, a seal's time with a fraction or an offset. Each opens, its seal
// intact where its digest holds, and saves and opens again unchanged.

#include <gtest/gtest.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/seal.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::shell {
namespace {

using sorvelt::testing::ScratchDir;
using testing::an_instant;
using testing::nothing_read;
using testing::payload_of;
using testing::pooled_scenario;

struct Written {
    std::string created = "2021-05-01T08:00:00Z";
    std::string modified = "2021-05-01T09:00:00Z";
    // The recorded order of the scenarios a and b.
    std::vector<std::string> order = {"a", "b"};
    // The time inside the seal's document and its copy in the manifest;
    // none for a project without a seal.
    std::optional<std::pair<std::string, std::string>> sealed_at;
    bool digest_holds = true;
};

// The bundle another writer made: the manifest and the entries written out
// by hand from records whose defaults are already pinned, so that what
// saving adds is nothing.
std::string bundle_of(const Written& w) {
    project::Project p = project_of(catalogue(), payload_of({pooled_scenario("a", true), pooled_scenario("b", false)}),
                                    an_instant());
    p.manifest.created = w.created;
    p.manifest.modified = w.modified;
    p.manifest.scenario_order = w.order;
    std::optional<project::Seal> seal;
    if (w.sealed_at) {
        seal = *project::seal(p, w.sealed_at->first, "2.0.1", "2.0.1");
        p.manifest.seals = {{"seals/1.json", w.digest_holds ? seal->digest : std::string(64, '0'), w.sealed_at->second}};
    }
    project::testing::Entries entries = {{"manifest.json", json::to_pretty(p.manifest)}};
    for (const project::Scenario& s : p.scenarios) entries.push_back({"scenarios/" + s.id + ".json", json::to_pretty(s)});
    if (seal) entries.push_back({"seals/1.json", seal->document});
    return project::testing::zip_bytes(entries);
}

Written with_times(std::string created, std::string modified) {
    Written w;
    w.created = std::move(created);
    w.modified = std::move(modified);
    return w;
}

Written with_order(std::vector<std::string> order) {
    Written w;
    w.order = std::move(order);
    return w;
}

Written sealed_at(std::string inside, std::string beside, bool digest_holds = true) {
    Written w;
    w.sealed_at = std::pair{std::move(inside), std::move(beside)};
    w.digest_holds = digest_holds;
    return w;
}

ProjectPayload payload_from(const OpenedProject& opened) {
    return ProjectPayload{opened.name, opened.scenarios, opened.created, opened.notes, opened.seals};
}

TEST(OtherWriters, TheirFilesOpenWithTheirSealsAndSaveAndOpenAgainUnchanged) {
    project::LongTextsRead texts_read;
    const struct {
        const char* what;
        Written written;
        std::vector<std::string> opened_order = {"a", "b"};
        bool intact = true;
        const char* shown_seal_time = "";
    } cases[] = {
        {"times with an offset", with_times("2021-05-01T08:00:00+00:00", "2021-05-01T10:00:00+01:00")},
        {"times with a fraction", with_times("2021-05-01T08:00:00.250Z", "2021-05-01T09:00:00.5Z")},
        {"times in lower case", with_times("2021-05-01t08:00:00z", "2021-05-01t09:00:00z")},
        {"a scenario listed twice in the recorded order, which keeps its first place", with_order({"b", "a", "b"}),
         {"b", "a"}},
        {"a seal's time with an offset", sealed_at("2021-05-02T08:00:00+00:00", "2021-05-02T08:00:00+00:00"),
         {"a", "b"}, true, "2021-05-02T08:00:00Z"},
        {"a seal's time with a fraction", sealed_at("2021-05-02T08:00:00.000Z", "2021-05-02T08:00:00.000Z"),
         {"a", "b"}, true, "2021-05-02T08:00:00.000Z"},
        {"a seal's time kept in another form of its instant",
         sealed_at("2021-05-02T08:00:00Z", "2021-05-02T10:00:00+02:00"), {"a", "b"}, true, "2021-05-02T08:00:00Z"},
        {"a seal whose digest does not hold",
         sealed_at("2021-05-02T08:00:00+00:00", "2021-05-02T08:00:00+00:00", false), {"a", "b"}, false,
         "2021-05-02T08:00:00Z"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        project::testing::write_file(dir / "theirs.sorvelt", bundle_of(c.written));
        const auto opened = read_project(dir / "theirs.sorvelt", texts_read);
        ASSERT_TRUE(opened.has_value()) << c.what << ": " << opened.error();
        EXPECT_EQ(opened->created, c.written.created) << c.what << ": kept as written";
        std::vector<std::string> ids;
        for (const project::Scenario& s : opened->scenarios) ids.push_back(s.id);
        EXPECT_EQ(ids, c.opened_order) << c.what;
        const auto status = seal_status(catalogue(), payload_from(*opened));
        if (c.written.sealed_at) {
            ASSERT_TRUE(status.has_value()) << c.what;
            EXPECT_EQ(status->intact, c.intact) << c.what;
            EXPECT_TRUE(status->unchanged) << c.what;
            EXPECT_EQ(status->sealed_at, c.shown_seal_time) << c.what;
            EXPECT_EQ(opened->seals[0].sealed_at, c.written.sealed_at->second) << c.what << ": kept as written";
        }

        const auto saved =
            write_project(catalogue(), dir / "ours.sorvelt", payload_from(*opened), an_instant(), nothing_read);
        ASSERT_TRUE(saved.has_value()) << c.what << ": " << saved.error();
        auto again = read_project(dir / "ours.sorvelt", texts_read);
        ASSERT_TRUE(again.has_value()) << c.what << ": " << again.error();
        again->path = opened->path;
        EXPECT_EQ(*again, *opened) << c.what;
        EXPECT_EQ(seal_status(catalogue(), payload_from(*again)), status) << c.what;
    }
}

}  // namespace
}  // namespace sorvelt::shell
