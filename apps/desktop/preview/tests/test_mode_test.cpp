// The preview's test mode: paths confined to the test folder, and the
// scripted dialogs, scripted and read back over HTTP as a browser test does.

#include <gtest/gtest.h>

#include <set>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "core/json/parse.hpp"
#include "core/json/write.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;

TEST(PreviewTestMode, PathsAreConfinedToTheTestFolder) {
    const TemporaryFolder folder;
    fs::create_directories(folder.path() / "plans");
    const TemporaryFolder elsewhere;
    fs::create_symlink(elsewhere.path(), folder.path() / "escape");
    const Sandbox sandbox(folder.path());
    const fs::path root = fs::canonical(folder.path());
    struct Case {
        std::string path;
        std::optional<fs::path> resolved;  // none: refused
    };
    const std::vector<Case> cases = {
        {"plan.sorvelt", root / "plan.sorvelt"},
        {"plans/../plans/a.sorvelt", root / "plans" / "a.sorvelt"},
        {"new/folder/a.md", root / "new" / "folder" / "a.md"},
        {(root / "plans" / "b.sorvelt").string(), root / "plans" / "b.sorvelt"},
        {"../outside.sorvelt", std::nullopt},
        {"plans/../../outside.sorvelt", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"escape/through-a-link.sorvelt", std::nullopt},
        {root.string(), std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto resolved = sandbox.resolve(c.path);
        if (c.resolved) {
            EXPECT_EQ(resolved, *c.resolved) << c.path;
        } else {
            ASSERT_FALSE(resolved.has_value()) << c.path << " -> " << resolved->string();
            EXPECT_EQ(resolved.error(),
                      "`" + c.path + "` is outside the test folder " + root.string());
        }
    }
    EXPECT_EQ(sandbox.recovery_dir(), root / "recovery");
}

TEST(PreviewTestMode, DialogsTakeTheScriptedAnswersInOrderAndAreReadBack) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const auto post = [&](const std::string& body) {
        return server.client().Post("/__test/dialogs", {{"X-Ulvarn-Token", server.token()}}, body,
                                    "application/json");
    };
    ASSERT_EQ(post(R"({"answers":["notes.md",null,true,"../away.md"]})")->body, "null");
    EXPECT_EQ(post(R"({"answers":[3]})")->status, 400);
    // Scripting needs the token like any command.
    EXPECT_EQ(
        server.client().Post("/__test/dialogs", R"({"answers":[]})", "application/json")->status,
        403);

    shell::Dialogs& dialogs = *server.dialogs();
    std::vector<std::optional<shell::ChosenLocation>> files;
    std::vector<bool> confirmed;
    const auto keep_file = [&](std::optional<shell::ChosenLocation> file) {
        files.push_back(std::move(file));
    };
    const shell::SaveDialog save{"sample-size-justification.md", {{"Markdown", {"md"}}}};
    dialogs.save_file(save, keep_file);  // "notes.md"
    dialogs.open_file(shell::OpenDialog{{{"Ulvarn project", {"sorvelt"}}}}, keep_file);  // null
    dialogs.ask(shell::Question{"Unsaved changes", "Leave?", "Leave", "Keep editing"},
                [&](bool yes) { confirmed.push_back(yes); });  // true
    dialogs.save_file(save, keep_file);                        // outside the folder: no choice
    dialogs.ask(shell::Question{"Unsaved changes", "Quit?", "Quit", "Keep editing"},
                [&](bool yes) { confirmed.push_back(yes); });  // nothing left: refused
    EXPECT_EQ(files, (std::vector<std::optional<shell::ChosenLocation>>{
                         fs::canonical(server.folder()) / "notes.md", std::nullopt, std::nullopt}));
    EXPECT_EQ(confirmed, (std::vector<bool>{true, false}));

    const auto shown = server.client().Get("/__test/dialogs", {{"X-Ulvarn-Token", server.token()}});
    ASSERT_TRUE(shown);
    EXPECT_EQ(
        shown->body,
        R"([{"kind":"save","default_name":"sample-size-justification.md","filters":[{"name":"Markdown","extensions":["md"]}]},)"
        R"({"kind":"open","filters":[{"name":"Ulvarn project","extensions":["sorvelt"]}]},)"
        R"({"kind":"question","title":"Unsaved changes","text":"Leave?","confirm":"Leave","refuse":"Keep editing"},)"
        R"({"kind":"save","default_name":"sample-size-justification.md","filters":[{"name":"Markdown","extensions":["md"]}]},)"
        R"({"kind":"question","title":"Unsaved changes","text":"Quit?","confirm":"Quit","refuse":"Keep editing"}])");
}

TEST(PreviewTestMode, TheScriptHoldsABoundedNumberOfAnswers) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const auto script = [&](std::size_t count) {
        std::string answers = "[";
        for (std::size_t i = 0; i < count; ++i)
            answers += i == 0 ? "null" : ",null";
        return exchanged(
            server.client().Post("/__test/dialogs", {{"X-Ulvarn-Token", server.token()}},
                                 R"({"answers":)" + answers + "]}", "application/json"));
    };
    const Exchange full{413, "at most 4096 scripted answers may wait for their dialogs"};
    EXPECT_EQ(script(ScriptedDialogs::capacity + 1), full);
    EXPECT_EQ(script(ScriptedDialogs::capacity - 1), (Exchange{200, "null"}));
    EXPECT_EQ(script(2), full) << "refused whole";
    EXPECT_EQ(script(1), (Exchange{200, "null"}));
    EXPECT_EQ(script(1), full);
    // A dialog that takes its answer makes room for one more.
    std::optional<shell::ChosenLocation> chosen = shell::ChosenLocation(server.folder());
    server.dialogs()->open_file(
        shell::OpenDialog{{{"Ulvarn project", {"sorvelt"}}}},
        [&](std::optional<shell::ChosenLocation> file) { chosen = std::move(file); });
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(script(1), (Exchange{200, "null"}));
}

// A simulated sample size of the log-rank test, as the page asks for it
// with a channel of the window's form.
std::string simulated_compute(const std::string& channel) {
    return R"({"request":{"method_id":"survival-logrank-exponential","modifiers":[],)"
           R"("target":"sample_size","values":{"values":{"route":{"kind":"choice","value":"simulation"}},)"
           R"("units":{},"variants":{}},"seed":7,"simulation":{"replications":2000,"target_mc_se":null}},)"
           R"("jobId":"relayed","onProgress":)" +
           channel + "}";
}

TEST(PreviewTestMode, ChannelsKeepTheirMessagesUntilATestTakesThem) {
    PreviewFixture server(PreviewFixture::Mode::test);
    ASSERT_EQ(post(server, "compute", simulated_compute(R"({"channel":7})")).status, 200);
    const auto take = [&] {
        return exchanged(
            server.client().Get("/__test/channels", {{"X-Ulvarn-Token", server.token()}}));
    };
    const Exchange taken = take();
    ASSERT_EQ(taken.status, 200) << taken;
    const auto messages = json::parse(taken.body);
    ASSERT_TRUE(messages && messages->is_array()) << taken;
    ASSERT_FALSE(messages->as_array().empty());
    std::set<std::string> phases;
    for (const json::Value& message : messages->as_array()) {
        const json::Object& fields = message.as_object();
        ASSERT_EQ(json::compact(fields[0].value), "7");
        const auto record = json::parse(fields[1].value.as_string());
        ASSERT_TRUE(record && record->is_object());
        phases.insert(record->as_object()[0].value.as_string());
    }
    EXPECT_EQ(phases, (std::set<std::string>{"search", "confirm", "power"}));
    // Taken once; a channel of another form is refused before any work.
    EXPECT_EQ(take().body, "[]");
    EXPECT_EQ(post(server, "compute", simulated_compute(R"({"channel":"seven"})")),
              (Exchange{422,
                        "invalid args `onProgress` for command `compute`: invalid type for "
                        "\"channel\": expected an integer, got a string"}));
    // Outside the test mode the path does not exist and channels deliver nothing.
    PreviewFixture plain;
    EXPECT_EQ(post(plain, "compute", simulated_compute(R"({"channel":7})")).status, 200);
    EXPECT_EQ(exchanged(plain.client().Get("/__test/channels", {{"X-Ulvarn-Token", plain.token()}}))
                  .status,
              404);
}

}  // namespace
}  // namespace sorvelt::preview::testing
