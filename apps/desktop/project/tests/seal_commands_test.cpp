#include <gtest/gtest.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/calculated_project.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/sha256.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/engine/version.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {
namespace {

using testing::an_instant;
using testing::nothing_read;
using testing::payload_of;
using testing::pooled_scenario;

ProjectPayload sealed(ProjectPayload payload, int seals = 1) {
    for (int i = 0; i < seals; ++i) {
        auto seal = seal_project(catalogue(), payload, an_instant() + std::chrono::seconds(i), nothing_read);
        EXPECT_TRUE(seal.has_value());
        payload.seals.push_back(*seal);
    }
    return payload;
}

TEST(SealCommands, AFreshSealIsUnchangedAndIntact) {
    const ProjectPayload payload = payload_of({pooled_scenario("a", true)});
    EXPECT_EQ(seal_status(catalogue(), payload), std::nullopt);
    const ProjectPayload with_seal = sealed(payload);
    const project::Seal& seal = with_seal.seals[0];
    EXPECT_EQ(seal.sealed_at, "2025-03-04T09:15:02Z");
    EXPECT_NE(seal.document.find(R"("app_version":"2.0.1","engine_version":"2.0.1")"), std::string::npos);
    const auto status = seal_status(catalogue(), with_seal);
    EXPECT_EQ(status, (SealStatus{seal.digest, "2025-03-04T09:15:02Z", "seals/1.json", true, true, 1}));
    EXPECT_EQ(json::to_compact(*status), R"({"digest":")" + seal.digest +
                                             R"(","sealed_at":"2025-03-04T09:15:02Z","file":"seals/1.json",)"
                                             R"("unchanged":true,"intact":true,"count":1})");
}

TEST(SealCommands, OnlyTheNewestOfSeveralSealsIsExamined) {
    ProjectPayload payload = sealed(payload_of({pooled_scenario("a", true)}), 3);
    payload.seals[0].document = "broken";
    const auto status = seal_status(catalogue(), payload);
    EXPECT_EQ(status->file, "seals/3.json");
    EXPECT_EQ(status->count, 3u);
    EXPECT_EQ(status->sealed_at, "2025-03-04T09:15:04Z");
    EXPECT_TRUE(status->unchanged);
    EXPECT_TRUE(status->intact);
    // As the page sends it: the newest seal alone, with the count of all.
    ProjectPayload newest = payload;
    newest.seals.erase(newest.seals.begin(), newest.seals.end() - 1);
    EXPECT_EQ(seal_status(catalogue(), newest, 3), status);
    EXPECT_EQ(seal_status(catalogue(), payload, 1), status) << "a count below the seals given";
    EXPECT_EQ(seal_status(catalogue(), newest)->file, "seals/1.json");
}

TEST(SealCommands, EditsTurnUnchangedFalseAndAlteredDocumentsTurnIntactFalse) {
    const ProjectPayload base = sealed(payload_of({pooled_scenario("a", true), pooled_scenario("b", false)}));
    const auto status_after = [&](auto edit) {
        ProjectPayload p = base;
        edit(p);
        return *seal_status(catalogue(), p);
    };
    const auto notes = status_after([](ProjectPayload& p) { p.notes = "new notes"; });
    EXPECT_FALSE(notes.unchanged);
    EXPECT_TRUE(notes.intact);
    const auto value = status_after([](ProjectPayload& p) { p.scenarios[1].request.values.set("sd", 0.2); });
    EXPECT_FALSE(value.unchanged);
    const auto renamed = status_after([](ProjectPayload& p) { p.name = "Another name"; });
    EXPECT_TRUE(renamed.unchanged) << "the name is not part of the plan";
    const auto altered = status_after([](ProjectPayload& p) {
        std::string& doc = p.seals.back().document;
        doc[doc.find("Scenario b") + 9] = 'c';
    });
    EXPECT_FALSE(altered.intact);
    EXPECT_FALSE(altered.unchanged);
    const auto not_json = status_after([](ProjectPayload& p) { p.seals.back().document = "{"; });
    EXPECT_FALSE(not_json.unchanged);
}

// A seal whose time beside the document was edited by hand (as in a
// manifest opened in an archive tool) shows the time its document holds,
// which the digest covers, and is not whole; a document forged with a time
// that is no date shows none. The two times are compared as instants.
TEST(SealCommands, TheTimeShownIsTheSealedDocumentsAndAnotherTimeBesideItIsDamage) {
    const ProjectPayload base = sealed(payload_of({pooled_scenario("a", true)}));
    const project::Seal& seal = base.seals[0];
    const auto with = [&](std::string kept, std::optional<std::string> document_time) {
        ProjectPayload p = base;
        project::Seal& s = p.seals[0];
        s.sealed_at = std::move(kept);
        if (document_time) {
            s.document.replace(s.document.find(seal.sealed_at), seal.sealed_at.size(), *document_time);
            s.digest = sha256_hex(s.document);  // forged whole, digest and all
        }
        return *seal_status(catalogue(), p);
    };
    const struct {
        const char* what;
        SealStatus status;
        std::string shown;
        bool intact;
    } cases[] = {
        {"as sealed", with(seal.sealed_at, std::nullopt), "2025-03-04T09:15:02Z", true},
        {"an earlier time beside it", with("2001-01-01T00:00:00Z", std::nullopt), "2025-03-04T09:15:02Z", false},
        {"markup beside it", with("<script>alert(1)</script>", std::nullopt), "2025-03-04T09:15:02Z", false},
        {"an empty time beside it", with("", std::nullopt), "2025-03-04T09:15:02Z", false},
        {"forged with markup in both", with("<script>x</script>", "<script>x</script>"), "", false},
        {"forged with markup inside only", with("2001-01-01T00:00:00Z", "<b>x</b>"), "2001-01-01T00:00:00Z", false},
        {"forged whole with another real time", with("2001-01-01T00:00:00Z", "2001-01-01T00:00:00Z"),
         "2001-01-01T00:00:00Z", true},
        // Other writers' forms of RFC 3339: one instant is one time, whatever
        // its form, and it shows in UTC.
        {"another form of the same instant beside it", with("2025-03-04T10:15:02+01:00", std::nullopt),
         "2025-03-04T09:15:02Z", true},
        {"a zero fraction beside it", with("2025-03-04T09:15:02.000Z", std::nullopt), "2025-03-04T09:15:02Z", true},
        {"another instant in another form beside it", with("2025-03-04T09:15:02+01:00", std::nullopt),
         "2025-03-04T09:15:02Z", false},
        {"an offset in both", with("2021-05-02T08:00:00+00:00", "2021-05-02T08:00:00+00:00"), "2021-05-02T08:00:00Z",
         true},
        {"a fraction in both", with("2021-05-02T08:00:00.250Z", "2021-05-02T08:00:00.250Z"),
         "2021-05-02T08:00:00.250Z", true},
        {"lower-case letters inside, upper-case beside", with("2021-05-02T10:00:00Z", "2021-05-02t10:00:00z"),
         "2021-05-02T10:00:00Z", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status.sealed_at, c.shown) << c.what;
        EXPECT_EQ(c.status.intact, c.intact) << c.what;
        EXPECT_TRUE(c.status.unchanged) << c.what << ": the plan is the sealed one";
    }
}

// The seal holds the defaults that saving pins; a payload that leaves them
// out, or gives them explicitly, is the same plan.
TEST(SealCommands, DefaultsFilledInByTheSchemaAreNoChange) {
    const ProjectPayload base = sealed(payload_of({pooled_scenario("a", true)}));
    ASSERT_NE(base.seals[0].document.find(R"("alpha":{"kind":"real")"), std::string::npos);
    EXPECT_TRUE(seal_status(catalogue(), base)->unchanged);

    ProjectPayload explicit_defaults = base;
    const project::Project pinned = project_of(catalogue(), base, an_instant());
    explicit_defaults.scenarios = pinned.scenarios;
    EXPECT_TRUE(seal_status(catalogue(), explicit_defaults)->unchanged);
}

TEST(SealCommands, TwoSealsInOneSecondCarryOneTime) {
    const ProjectPayload payload = payload_of({pooled_scenario("a", true)});
    const auto first = seal_project(catalogue(), payload, an_instant(), nothing_read);
    const auto second =
        seal_project(catalogue(), payload, an_instant() + std::chrono::milliseconds(200), nothing_read);
    EXPECT_EQ(first->sealed_at, second->sealed_at);
    EXPECT_EQ(*first, *second);
}

// A project sealed at each amendment of its protocol, its scenarios those a
// user calculates across the catalogue: fifty of them take a seal at each of
// sixty amendments and more, every seal given is saved with the project and
// opens again whole, and the first seal that no project file could hold is
// refused in the user's language, saying which limit binds and about how
// many scenarios would have to go, rather than given as a digest that no
// file holds. The count is the one that makes room: of the scenarios taken
// off the end of the list, the fewest that let a seal through lie within a
// tenth of it, and the notes and the name emptied let none through.
TEST(SealCommands, FiftyCalculatedScenariosTakeSixtySealsAndTheFirstNoFileCouldHoldIsRefused) {
    ProjectPayload payload = testing::calculated_project(50);
    const auto at = [](std::size_t seals) { return an_instant() + std::chrono::seconds(seals); };
    // The seals of the first amendments, as the page saved them.
    for (std::size_t i = 0; i + 1 < 60; ++i)
        payload.seals.push_back(*project::seal(project_of(catalogue(), payload, at(i)), utc_text(at(i)),
                                               project::app_version, engine::engine_version));
    std::expected<project::Seal, project::ProjectError> next;
    while ((next = seal_project(catalogue(), payload, at(payload.seals.size()), nothing_read)))
        payload.seals.push_back(*next);
    EXPECT_GE(payload.seals.size(), 60u) << next.error().text();
    const std::size_t seals = payload.seals.size();
    EXPECT_EQ(next.error().text(),
              "the plan was not sealed: with one more seal, the project takes more than 1000000 JSON values in all, "
              "the most a project file holds; each seal keeps a copy of every scenario and the seals made stay in "
              "the file, so to seal again remove about 8 of its 50 scenarios, each of which takes some 297 values "
              "in its own entry and as many in the new seal; the notes and the name are one value each, however "
              "long");
    {
        const auto guard = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(seal_project(catalogue(), payload, at(seals), nothing_read).error().text(),
                  "le plan n’a pas été scellé\u202F: avec un scellé de plus, le projet dépasse 1\u202F000\u202F000 "
                  "valeurs JSON au total, le maximum qu’un fichier de projet peut contenir\u202F; chaque scellé "
                  "conserve une copie de tous les scénarios et les scellés déjà établis restent dans le "
                  "fichier\u202F: pour sceller à nouveau, retirez environ 8 des 50 scénarios, dont chacun compte "
                  "quelque 297 valeurs dans sa propre entrée et autant dans le nouveau scellé\u202F; les notes et le "
                  "nom ne comptent que pour une valeur chacun, quelle que soit leur longueur");
    }
    const auto gives_a_seal = [&](ProjectPayload p) {
        return seal_project(catalogue(), p, at(seals), nothing_read).has_value();
    };
    const auto without_last = [&](std::size_t k) {
        ProjectPayload p = payload;
        p.scenarios.resize(p.scenarios.size() - k);
        return p;
    };
    ProjectPayload bare = payload;
    bare.notes = "";
    bare.name = "";
    EXPECT_FALSE(gives_a_seal(bare)) << "the notes and the name made room";
    // The fewest taken off the end that let a seal through, found by halves.
    std::size_t refused = 0;
    std::size_t given = payload.scenarios.size() - 1;
    while (given - refused > 1) {
        const std::size_t k = (refused + given) / 2;
        (gives_a_seal(without_last(k)) ? given : refused) = k;
    }
    EXPECT_NEAR(static_cast<double>(given), 8.0, 1.0);

    ::sorvelt::testing::ScratchDir dir;
    ASSERT_TRUE(write_project(catalogue(), dir / "sealed.sorvelt", payload, at(payload.seals.size()), nothing_read));
    project::LongTextsRead texts_read;
    const auto opened = read_project(dir / "sealed.sorvelt", texts_read);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->seals, payload.seals);
    ProjectPayload reopened = payload;
    reopened.scenarios = opened->scenarios;
    const auto status = seal_status(catalogue(), reopened);
    EXPECT_TRUE(status->unchanged && status->intact);
    EXPECT_EQ(status->count, payload.seals.size());
}

// A project of no scenario, the most seals a file holds: the seal that
// takes its file's last entry is given and saved, the next is refused, and
// a count of seals is read up to that bound and refused past it, in words,
// where it would have named an entry no project file holds.
TEST(SealCommands, ACountIsReadUpToTheSealsAProjectFileHolds) {
    ProjectPayload payload = payload_of({});
    const auto at = [](std::size_t seals) { return an_instant() + std::chrono::seconds(seals); };
    while (payload.seals.size() + 1 < most_seals)
        payload.seals.push_back(*project::seal(project_of(catalogue(), payload, at(payload.seals.size())),
                                               utc_text(at(payload.seals.size())), project::app_version,
                                               engine::engine_version));
    auto last = seal_project(catalogue(), payload, at(payload.seals.size()), nothing_read);
    ASSERT_TRUE(last.has_value()) << last.error().text();
    payload.seals.push_back(*last);
    const auto refused = seal_project(catalogue(), payload, at(most_seals), nothing_read);
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().detail.find("the project has 0 scenarios and 1000 seals, more than the 999 a project "
                                          "file holds together"),
              std::string::npos)
        << refused.error().detail;
    ::sorvelt::testing::ScratchDir dir;
    ASSERT_TRUE(write_project(catalogue(), dir / "sealed.sorvelt", payload, at(most_seals), nothing_read));
    project::LongTextsRead texts_read;
    const auto opened = read_project(dir / "sealed.sorvelt", texts_read);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->seals.size(), most_seals);

    const std::string beyond = "`seal_count` counts more seals than the 999 a project file holds";
    const struct {
        const char* given;
        std::optional<std::uint64_t> read;  // none: refused
        std::string refusal;
    } cases[] = {
        {"0", 0, ""},
        {"999", 999, ""},
        {"1000", std::nullopt, beyond},
        {"18446744073709551615", std::nullopt, beyond},
        {"18446744073709551616", std::nullopt, "`seal_count` is an integer out of range"},
        {"-1", std::nullopt, "`seal_count` should be a non-negative integer, not a negative integer"},
    };
    for (const auto& c : cases) {
        const auto count = read_seal_count(*json::parse(c.given), "seal_count");
        if (c.read) {
            EXPECT_EQ(count.value_or(most_seals + 1), *c.read) << c.given;
        } else {
            EXPECT_EQ(count ? "read as " + std::to_string(*count) : i18n::json_error_text(count.error()), c.refusal)
                << c.given;
        }
    }
    const auto guard = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(i18n::json_error_text(read_seal_count(*json::parse("1000"), "seal_count").error()),
              "`seal_count` compte plus de scellés que les 999 qu’un fichier de projet peut contenir");
}

}  // namespace
}  // namespace sorvelt::shell
