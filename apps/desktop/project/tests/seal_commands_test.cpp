#include <gtest/gtest.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"

namespace sorvelt::shell {
namespace {

using testing::an_instant;
using testing::payload_of;
using testing::pooled_scenario;

ProjectPayload sealed(ProjectPayload payload, int seals = 1) {
    for (int i = 0; i < seals; ++i) {
        auto seal = seal_project(catalogue(), payload, an_instant() + std::chrono::seconds(i));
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
    const auto first = seal_project(catalogue(), payload, an_instant());
    const auto second = seal_project(catalogue(), payload, an_instant() + std::chrono::milliseconds(200));
    EXPECT_EQ(first->sealed_at, second->sealed_at);
    EXPECT_EQ(*first, *second);
}

}  // namespace
}  // namespace sorvelt::shell
