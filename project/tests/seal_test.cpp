/*
 * Checks that sealing a project gives one exact JSON document and digest, and that a seal later
 * tells an altered document or a changed plan from the original. A sample project goes through
 * seal_of, and the Seal that comes back is put to three questions: document_intact weighs the
 * document against the digest, seal_matches weighs the plan inside the document against a project,
 * and sealed_time reads the time out of the document. Several tests forge a seal by replacing text
 * in its document, so they depend on the exact canonical spelling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "core/base/processor_time.hpp"
#include "project/seal.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

using testing::bare_scenario;
using testing::full_scenario;
using testing::project_of_scenarios;

// The stored reference documents and digests were made with this time, so a different value here
// would no longer agree with them.
constexpr const char* sealed_at = "2025-03-04T09:15:02Z";

// The digests that project/tests/reference/seal_documents.py computed.
std::map<std::string, std::string> reference_digests() {
    // The path is relative to the working directory. If the file cannot be opened the map stays
    // empty, and at() in the callers throws std::out_of_range, which fails the test.
    std::ifstream in("project/tests/data/seal_digests.txt");
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The key is the text before the first tab, the digest the whole rest of the line. Without
        // a tab, find gives npos and npos + 1 wraps to 0, so the line would map to itself.
        const auto tab = line.find('\t');
        out[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return out;
}

Seal seal_of(const Project& p, const char* at = sealed_at) {
    auto s = seal(p, at, "2.0.1", "2.0.1");
    // A refused seal is recorded as a failure but does not stop the test: the caller goes on with
    // an empty Seal, so its own checks may fail after this one.
    EXPECT_TRUE(s.has_value());
    return s ? *s : Seal{};
}

TEST(Seal, TheEmptyProjectsDocumentAndDigestMatchAnIndependentCanonicaliser) {
    const Seal s = seal_of(project_of_scenarios({}, ""));
    EXPECT_EQ(s.document,
              R"({"app_version":"2.0.1","engine_version":"2.0.1","format":"sorvelt-plan-seal/1",)"
              R"("plan":{"notes":"","scenarios":[]},"sealed_at":"2025-03-04T09:15:02Z"})");
    EXPECT_EQ(s.document, testing::read_file("project/tests/data/seal_empty.json"));
    EXPECT_EQ(s.digest, reference_digests().at("empty"));
    EXPECT_EQ(s.sealed_at, sealed_at);
}

TEST(Seal, AScenarioWithEveryRecordSealsAsTheIndependentCanonicaliserWritesIt) {
    const Seal s = seal_of(project_of_scenarios({full_scenario("base", true)}));
    EXPECT_EQ(s.document, testing::read_file("project/tests/data/seal_full.json"));
    EXPECT_EQ(s.digest, reference_digests().at("full"));
    EXPECT_TRUE(s.document_intact());
}

TEST(Seal, OneProjectAndTimeGiveOneDocument) {
    const Project p = project_of_scenarios({full_scenario("base", true), bare_scenario("low")});
    EXPECT_EQ(seal_of(p), seal_of(p));
    // One second more, 02 to 03, is enough to change the digest, because the time is part of the
    // document that is hashed.
    EXPECT_NE(seal_of(p).digest, seal_of(p, "2025-03-04T09:15:03Z").digest);
}

// What changes the plan and what does not, against a seal of the original.
TEST(Seal, MatchesWhileThePlanIsUnchanged) {
    const Project original = project_of_scenarios({full_scenario("base", true), bare_scenario("low")});
    const Seal s = seal_of(original);
    // Every edit works on its own copy, so the cases do not build on one another and all are
    // compared with the seal made before them.
    const auto edited = [&](auto edit) {
        Project p = original;
        edit(p);
        return p;
    };
    const struct {
        const char* what;
        Project project;
        bool matches;
    } cases[] = {
        {"the project as sealed", original, true},
        {"a new name, new times and earlier seals", edited([](Project& p) {
             p.manifest.name = "Renamed";
             p.manifest.modified = "2026-01-01T00:00:00Z";
             p.seals.push_back(Seal{"d", "t", "{}"});
         }),
         true},
        {"edited notes", edited([](Project& p) { p.manifest.notes += "."; }), false},
        {"a scenario renamed", edited([](Project& p) { p.scenarios[1].name = "Other"; }), false},
        {"an entered value changed", edited([](Project& p) { p.scenarios[0].request.values.set("sd", 11.0); }), false},
        {"a narrative's language changed", edited([](Project& p) { p.scenarios[0].narrative->language = "en"; }), false},
        {"a result dropped", edited([](Project& p) { p.scenarios[0].result.reset(); }), false},
        {"a scenario added", edited([](Project& p) { p.scenarios.push_back(bare_scenario("high")); }), false},
        {"a scenario removed", edited([](Project& p) { p.scenarios.pop_back(); }), false},
        {"the scenarios reordered", edited([](Project& p) { std::swap(p.scenarios[0], p.scenarios[1]); }), false},
    };
    // Swapped scenarios do not match because the order of a JSON array counts, unlike the order of
    // an object's members, which the next test changes without harm.
    for (const auto& c : cases) EXPECT_EQ(seal_matches(s, c.project), c.matches) << c.what;
}

TEST(Seal, TheTwoChecksAreIndependent) {
    const Project p = project_of_scenarios({bare_scenario("a", true)});
    Seal s = seal_of(p);

    Seal reordered = s;  // the same plan with its members in another order, by hand
    // 7 is the length of `"plan":`, so the cut begins at the plan's opening brace. It ends before
    // `,"sealed_at"`, which directly follows the plan because the canonical document sorts its
    // members by name.
    const std::string plan = s.document.substr(s.document.find("\"plan\":") + 7,
                                               s.document.find(",\"sealed_at\"") - s.document.find("\"plan\":") - 7);
    // The versions and the format are dropped as well and the time is no date, yet the plan still
    // matches, since seal_matches goes by the plan alone. The digest copied from s no longer fits
    // this text.
    reordered.document = R"({"sealed_at":"x","plan":)" + plan + "}";
    EXPECT_TRUE(seal_matches(reordered, p));
    EXPECT_FALSE(reordered.document_intact());

    Seal renamed = s;
    const auto at = renamed.document.find("Scenario a");
    // Both names are 10 characters without quotes or escapes, so the document remains valid JSON
    // and the mismatch comes from the name, not from a parse failure.
    renamed.document.replace(at, 10, "Scenario b");
    EXPECT_FALSE(renamed.document_intact());
    EXPECT_FALSE(seal_matches(renamed, p));
    Project q = p;
    q.scenarios[0].name = "Scenario b";
    EXPECT_TRUE(seal_matches(renamed, q)) << "the edited document is still compared as it stands";

    Seal shouting = s;
    // Changing only the case of the digest's letters must break document_intact, while
    // seal_matches does not consult the digest. The cast to unsigned char is needed because
    // toupper is undefined for negative values other than EOF.
    for (char& c : shouting.digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(shouting.document_intact());
    EXPECT_TRUE(seal_matches(shouting, p));
}

// A plan whose objects hold many members, as a scenario whose request keeps
// 200,000 values no parameter reads, is compared in time linear in them
// (searching each member's key took minutes), and a member changed among
// them is still seen. The time is the processor's, which a busy machine
// does not stretch.
TEST(Seal, APlanOfManyMembersIsComparedAtOnce) {
    Project p = project_of_scenarios({bare_scenario("a", true)});
    for (int i = 0; i < 200000; ++i) p.scenarios[0].request.values.set("v" + std::to_string(i), 0.5);
    const Seal s = seal_of(p);
    Project changed = p;
    changed.scenarios[0].request.values.set("v199999", 0.25);
    // The pairs hold pointers, so the two large projects are not copied. Only the comparison is
    // timed; building and sealing happen before the clock is read.
    for (const auto& [project, matches] : {std::pair{&p, true}, std::pair{&changed, false}}) {
        const double start = processor_seconds();
        EXPECT_EQ(seal_matches(s, *project), matches);
        EXPECT_LT(processor_seconds() - start, 2.0);
    }
}

// The time a seal shows is the one inside its document, which the digest
// covers, whatever the copy kept beside the document says.
TEST(Seal, ItsTimeIsTheOneItsDocumentHolds) {
    const Seal s = seal_of(project_of_scenarios({bare_scenario("a", true)}));
    Seal retimed = s;
    retimed.sealed_at = "2001-01-01T00:00:00Z";
    EXPECT_EQ(sealed_time(s), sealed_at);
    EXPECT_EQ(sealed_time(retimed), sealed_at);
    EXPECT_TRUE(retimed.document_intact()) << "the copy beside the document is not hashed";

    const auto with_time = [&](const std::string& time) {
        Seal forged = s;
        // Swaps the first occurrence of the 20-character time for another text and leaves the
        // digest alone. The replacements hold no quote or backslash, so the document still parses
        // and sealed_time has to judge the time itself.
        forged.document.replace(forged.document.find(sealed_at), std::string_view(sealed_at).size(), time);
        return forged;
    };
    const struct {
        const char* what;
        Seal seal;
    } timeless[] = {
        {"a time that is no date", with_time("<script>alert(1)</script>")},
        {"a day that does not exist", with_time("2025-02-30T09:15:02Z")},
        {"a time in another form", with_time("2025-03-04 09:15")},
        {"a time that is no text", Seal{"", "", R"({"plan":{},"sealed_at":20250304})"}},
        {"no time", Seal{"", "", R"({"plan":{}})"}},
        {"a document that is no object", Seal{"", "", R"(["2025-03-04T09:15:02Z"])"}},
        {"a document that is no JSON", Seal{"", "", "sealed_at 2025-03-04T09:15:02Z"}},
    };
    for (const auto& c : timeless) EXPECT_EQ(sealed_time(c.seal), std::nullopt) << c.what;
}

TEST(Seal, ADocumentThatIsNotJsonOrHasNoPlanNeverMatches) {
    const Project p = project_of_scenarios({}, "");
    // The last document holds exactly the plan of this empty project, so the text after its
    // closing brace is what must make it fail.
    for (const char* document : {"not json", "[]", R"({"format":"sorvelt-plan-seal/1"})",
                                 R"({"plan":{"notes":"","scenarios":[]}} trailing)"}) {
        EXPECT_FALSE(seal_matches(Seal{"", "", document}, p)) << document;
    }
    // The counterpart that does match: neither the order of the plan's members nor the absence of
    // format, versions and time matters.
    EXPECT_TRUE(seal_matches(Seal{"", "", R"({"plan":{"scenarios":[],"notes":""}})"}, p));
}

TEST(Seal, ARealNeverEqualsAnIntegerOfTheSameValue) {
    Project p = project_of_scenarios({bare_scenario("a", true)});
    p.scenarios[0].request.values.values.insert_or_assign("k", ParamValue::real(2.0));
    Seal s = seal_of(p);
    // Stops the test if the spelling differs, since the replace below needs this text to be
    // present.
    ASSERT_NE(s.document.find(R"("k":{"kind":"real","value":2.0})"), std::string::npos);
    EXPECT_TRUE(seal_matches(s, p));
    // `"value":2.0` is 11 characters. Written as 2, the number parses as an integer, and the plan
    // no longer equals one holding the real 2.0.
    s.document.replace(s.document.find(R"("value":2.0)"), 11, R"("value":2)");
    EXPECT_FALSE(seal_matches(s, p));
}

TEST(Seal, APlanHoldingANumberJsonCannotCarryIsNotSealed) {
    Project p = project_of_scenarios({bare_scenario("a", true)});
    p.scenarios[0].request.values.set("sd", std::nan(""));
    // NaN has no JSON form, so seal returns an error that names the scenario and the path of the
    // value instead of a document.
    EXPECT_EQ(seal(p, sealed_at, "2.0.1", "2.0.1").error(),
              ProjectError::malformed("scenario `a` holds a number that JSON cannot carry, at request.values.sd"));
    EXPECT_FALSE(seal_matches(Seal{"", "", R"({"plan":{"notes":"","scenarios":[]}})"}, p));
}

}  // namespace
}  // namespace sorvelt::project
