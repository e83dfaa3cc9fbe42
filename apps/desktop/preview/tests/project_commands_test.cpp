// The open project's commands over HTTP in the test mode, their files kept
// in the test folder: the payload's reader, sealing and the seal status, and
// the recovery copy written while unsaved, its status, its recovery and its
// removal.

#include <gtest/gtest.h>

#include <fstream>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/json/codec.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;

std::string scenarios_json() {
    return json::compact(json::list_value(std::vector<project::Scenario>{
        shell::testing::pooled_scenario("a", true), shell::testing::pooled_scenario("b", false)}));
}

std::string payload_json(std::string_view extra = "") {
    return R"({"name":"Trial A","scenarios":)" + scenarios_json() + std::string(extra) + "}";
}

TEST(PreviewProjectCommands, APayloadWithoutSealsIsSealedAndItsStatusFollowsTheNewSeal) {
    PreviewFixture server(PreviewFixture::Mode::test);
    // Without "seals", or with "created" null, a payload holds no seal...
    EXPECT_EQ(post(server, "seal_status", R"({"payload":)" + payload_json() + "}").body, "null");
    EXPECT_EQ(
        post(server, "seal_status", R"({"payload":)" + payload_json(R"(,"created":null)") + "}")
            .body,
        "null");
    // ...but a null list of seals is refused like any other wrong type.
    const Exchange null_seals =
        post(server, "seal_status", R"({"payload":)" + payload_json(R"(,"seals":null)") + "}");
    EXPECT_EQ(null_seals.status, 422);
    EXPECT_EQ(null_seals.body,
              "invalid args `payload` for command `seal_status`: `payload.seals` should be an array, not "
              "null");
    EXPECT_EQ(post(server, "seal_project", R"({"payload":{"scenarios":[]}})").body,
              "invalid args `payload` for command `seal_project`: the member `payload.name` is missing");

    const Exchange sealed = post(server, "seal_project", R"({"payload":)" + payload_json() + "}");
    ASSERT_EQ(sealed.status, 200) << sealed.body;
    const auto seal = json::from_text<project::Seal>(sealed.body);
    ASSERT_TRUE(seal.has_value()) << sealed.body;
    EXPECT_TRUE(seal->document_intact());
    const Exchange status =
        post(server, "seal_status",
             R"({"payload":)" + payload_json(R"(,"seals":[)" + sealed.body + "]") + "}");
    EXPECT_EQ(status.body,
              R"({"digest":")" + seal->digest + R"(","sealed_at":")" + seal->sealed_at +
                  R"(","file":"seals/1.json","unchanged":true,"intact":true,"count":1})");
    // The page sends the newest seal alone, with the number the project holds.
    const Exchange counted =
        post(server, "seal_status",
             R"({"payload":)" + payload_json(R"(,"seals":[)" + sealed.body + "]") + R"(,"seal_count":4})");
    EXPECT_EQ(counted.body,
              R"({"digest":")" + seal->digest + R"(","sealed_at":")" + seal->sealed_at +
                  R"(","file":"seals/4.json","unchanged":true,"intact":true,"count":4})");
    EXPECT_EQ(post(server, "seal_status",
                   R"({"payload":)" + payload_json(R"(,"seals":[)" + sealed.body + "]") + R"(,"seal_count":-1})")
                  .status,
              422);
}

TEST(PreviewProjectCommands, TheRecoveryCopyIsWrittenOnlyWhileUnsavedAndCanBeRecoveredOrDiscarded) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path folder = fs::canonical(server.folder()) / "recovery";
    const std::string autosave = R"({"payload":)" + payload_json() + R"(,"path":null})";
    EXPECT_EQ(post(server, "recovery_status", "{}").body, "null");

    // While the project is saved, nothing is written.
    EXPECT_EQ(post(server, "autosave", autosave).body, "null");
    EXPECT_FALSE(fs::exists(folder / "unsaved.sorvelt"));

    EXPECT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").body, "null");
    const Exchange saved = post(server, "autosave", autosave);
    ASSERT_EQ(saved.status, 200) << saved.body;
    // The local minute of the copy: "YYYY-MM-DD HH:MM" as a JSON string.
    ASSERT_EQ(saved.body.size(), 18u) << saved.body;
    const std::string saved_at = saved.body.substr(1, 16);
    EXPECT_TRUE(fs::is_regular_file(folder / "unsaved.sorvelt"));
    EXPECT_EQ(post(server, "recovery_status", "{}").body,
              R"({"saved_at":")" + saved_at + R"(","path":null,"name":"Trial A","scenarios":2})");
    const Exchange recovered = post(server, "recover", "{}");
    EXPECT_EQ(recovered.status, 200);
    EXPECT_TRUE(recovered.body.starts_with(
        R"({"saved_at":")" + saved_at + R"(","path":null,"name":"Trial A","scenarios":[{"id":"a")"))
        << recovered.body;

    // A record that is not one RecoveryInfo means nothing to recover.
    { std::ofstream(folder / "unsaved.json") << R"({"saved_at":"x","name":"y","scenarios":1}{})"; }
    EXPECT_EQ(post(server, "recovery_status", "{}").body, "null");

    EXPECT_EQ(post(server, "discard_recovery", "{}").body, "null");
    EXPECT_FALSE(fs::exists(folder / "unsaved.sorvelt"));
    EXPECT_FALSE(fs::exists(folder / "unsaved.json"));
    EXPECT_EQ(post(server, "recover", "{}").body, "there is no unsaved work to recover");
    // Discarding again, with nothing left, still succeeds.
    EXPECT_EQ(post(server, "discard_recovery", "{}").body, "null");
}

// The copy records the project's own file only where a save may write it;
// a record that names another, written by hand, is recovered with its work
// and without that path.
TEST(PreviewProjectCommands, TheRecoveryCopyRecordsOnlyAPathASaveMayUse) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").body, "null");
    const auto autosave = [&](const std::string& path) {
        return post(server, "autosave",
                    R"({"payload":)" + payload_json() + R"(,"path":)" + path + "}");
    };
    const struct {
        std::string path;
        std::string refusal;
    } refused[] = {
        {R"("plan\u0000.sorvelt")", "a file's path cannot hold a NUL character"},
        {R"("/etc/shadow")", "`/etc/shadow` is outside the test folder " + root.string()},
        {R"("../plan.sorvelt")", "`../plan.sorvelt` is outside the test folder " + root.string()},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(autosave(c.path), (Exchange{422, c.refusal})) << c.path;
        EXPECT_FALSE(fs::exists(root / "recovery" / "unsaved.json")) << c.path;
    }
    ASSERT_EQ(autosave(R"("plans/trial.sorvelt")").status, 200);
    EXPECT_NE(post(server, "recover", "{}").body.find(R"(,"path":"plans/trial.sorvelt",)"),
              std::string::npos);

    for (const std::string forged : {R"("/etc/shadow")", R"("plan\u0000.sorvelt")"}) {
        const fs::path record = root / "recovery" / "unsaved.json";
        std::string text = project::testing::read_file(record);
        const std::string kept = R"("plans/trial.sorvelt")";
        const std::size_t at = text.find(kept);
        ASSERT_NE(at, std::string::npos) << text;
        {
            std::ofstream(record, std::ios::binary)
                << text.substr(0, at) + forged + text.substr(at + kept.size());
        }
        EXPECT_NE(post(server, "recovery_status", "{}").body.find(R"(,"path":null,)"),
                  std::string::npos)
            << forged;
        const Exchange recovered = post(server, "recover", "{}");
        EXPECT_EQ(recovered.status, 200) << forged;
        EXPECT_NE(recovered.body.find(R"(,"path":null,"name":"Trial A","scenarios":[{"id":"a")"),
                  std::string::npos)
            << forged << ": " << recovered.body;
        { std::ofstream(record, std::ios::binary) << text; }
    }
}

}  // namespace
}  // namespace sorvelt::preview::testing
