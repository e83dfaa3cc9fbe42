// The window's close requests, the chosen menu items and the questions
// asked before unsaved changes are given up, with dialogs that stay up until
// the test answers them: what happens before the answer, after "Keep
// editing", and after the discarding answer, to the unsaved flag, the
// recovery files, the window, the program and the front end's menu channel.

#include <gtest/gtest.h>

#include <fstream>

#include "apps/desktop/preview/sandbox.hpp"
#include "apps/desktop/project/unsaved.hpp"
#include "apps/desktop/shell/tests/fake_dialogs.hpp"
#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "apps/desktop/shell/window_events.hpp"
#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::shell::testing {
namespace {

namespace fs = std::filesystem;

// Exits and window closings are only recorded, so the test process goes on after a quit and can
// check what was asked of the desktop and how often.
class FakeDesktop final : public DesktopControl {
public:
    void exit(int status) override { exits.push_back(status); }
    void destroy_window() override { ++destroyed; }

    std::vector<int> exits;
    int destroyed = 0;
};

// Questions are compared whole, so a change to the title, the text or either button label fails
// the tests that expect them.
const Question leave{"Unsaved changes",
                     "This project has changes that have not been saved. Leave without saving "
                     "them?",
                     "Leave without saving", "Keep editing"};
const Question quit_question{
    "Unsaved changes",
    "This project has changes that have not been saved. Quit without saving them?",
    "Quit without saving", "Keep editing"};
const Question new_question{"Unsaved changes",
                            "This project has changes that have not been saved. Start a new "
                            "project without saving them?",
                            "New project without saving", "Keep editing"};

// Members are built in the order they are declared, whatever the order of the initialisers. The
// scratch directory must stand before the files built on its path, and the pool, dialogs and files
// before the services that hold their addresses.
class WindowEventsTest : public ::testing::Test {
protected:
    // The handler and the window events are given the same state and services, so a flag or
    // language set by a command is what the next close request or menu item finds.
    WindowEventsTest()
        : files_(scratch_.path()),
          services_{test_catalogue, &pool_, nullptr, &dialogs, &files_},
          handler(state, services_),
          events({state, services_}, desktop) {
        // This flag is not a member of the fixture, so its value would carry over from one test to
        // the next. It is cleared here and again in the destructor.
        unsaved::DIRTY.store(false);
        state.menu.register_channel(channel);
        // Each test starts with both files in place, so that their removal, or their survival
        // after "Keep editing", can be seen.
        plant_recovery_files();
    }
    ~WindowEventsTest() override { unsaved::DIRTY.store(false); }

    // It can be called again in the middle of a test: an existing directory is accepted and the
    // files are written anew. Each stream is a temporary that closes at the end of its statement,
    // so the files are complete on return.
    void plant_recovery_files() {
        fs::create_directories(recovery());
        std::ofstream(recovery() / "unsaved.sorvelt") << "copy";
        std::ofstream(recovery() / "unsaved.json") << "{}";
    }
    // "both", "none", or the one that is left.
    std::string recovery_files() const {
        const bool copy = fs::exists(recovery() / "unsaved.sorvelt");
        const bool record = fs::exists(recovery() / "unsaved.json");
        return copy && record ? "both" : copy ? "copy" : record ? "record" : "none";
    }
    fs::path recovery() const { return scratch_.path() / "recovery"; }

    // This suits commands that answer without a dialog. One that asks a question would hold up the
    // very thread that has to answer it, until the wait of 30 s fails. The arguments must be valid
    // JSON, as the parsed value is used unchecked.
    std::string call(const std::string& command, std::string_view args = "{}") {
        std::promise<Answer> answered;
        auto answer = answered.get_future();
        handler.handle(Call{command, *json::parse(args), {},
                            [&answered](Answer a) { answered.set_value(std::move(a)); }});
        return described(ShellHarness::wait(std::move(answer)));
    }

    ::sorvelt::testing::ScratchDir scratch_;
    preview::Sandbox files_;
    BlockingPool pool_{2};
    FakeDialogs dialogs;
    Services services_;
    ShellState state;
    const CommandHandler handler;
    FakeDesktop desktop;
    std::shared_ptr<FakeChannel> channel = std::make_shared<FakeChannel>();
    WindowEvents events;
};

TEST_F(WindowEventsTest, WithNothingUnsavedNoActionAsksAnything) {
    // True lets the window close, and false holds it open while the question is up.
    EXPECT_TRUE(events.close_requested());
    EXPECT_EQ(recovery_files(), "none") << "a close removes the recovery files";

    // The close has just removed the files, so they are put back to show that quitting removes
    // them by itself.
    plant_recovery_files();
    events.menu_chosen("quit-asking-first");
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_EQ(recovery_files(), "none");

    events.menu_chosen("project-new");
    events.menu_chosen("project-open");
    // Each item reaches the channel as a JSON string, quotes included, in the order chosen.
    EXPECT_EQ(channel->messages(), (std::vector<std::string>{R"("project-new")",
                                                              R"("project-open")"}));
    EXPECT_TRUE(dialogs.questions().empty());
    EXPECT_EQ(desktop.destroyed, 0) << "the window closes by itself once allowed";
}

TEST_F(WindowEventsTest, ACloseWithUnsavedChangesWaitsForTheAnswerAndAsksAgainAfterKeep) {
    state.unsaved.store(true);
    EXPECT_FALSE(events.close_requested());
    EXPECT_EQ(dialogs.questions(), std::vector<Question>{leave});
    EXPECT_EQ(desktop.destroyed, 0) << "nothing happens before the answer";

    // False stands for "Keep editing" and true for the answer that gives up the changes.
    dialogs.answer_question(false);
    EXPECT_TRUE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "both");
    EXPECT_EQ(desktop.destroyed, 0);

    // The next request asks again; giving up the changes destroys the window.
    EXPECT_FALSE(events.close_requested());
    // The list keeps the questions already answered, so the second request brings the count from
    // one to two.
    EXPECT_EQ(dialogs.questions().size(), 2u);
    dialogs.answer_question(true);
    EXPECT_FALSE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "none");
    // The close request was turned down when the question went up, so the window does not close by
    // itself and has to be destroyed once the answer comes.
    EXPECT_EQ(desktop.destroyed, 1);
    EXPECT_TRUE(desktop.exits.empty());
    EXPECT_TRUE(channel->messages().empty());
}

TEST_F(WindowEventsTest, QuitWithUnsavedChangesEndsWithStatusZeroOnlyOnceTheyAreGivenUp) {
    state.unsaved.store(true);
    events.menu_chosen("quit-asking-first");
    EXPECT_EQ(dialogs.questions(), std::vector<Question>{quit_question});
    EXPECT_TRUE(desktop.exits.empty());
    dialogs.answer_question(false);
    EXPECT_TRUE(desktop.exits.empty());
    EXPECT_TRUE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "both");

    // Quitting directly takes the same path as the menu item: it asks again, since the flag is
    // still set after the first answer.
    events.quit();
    dialogs.answer_question(true);
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_FALSE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "none");
    EXPECT_EQ(desktop.destroyed, 0);
}

TEST_F(WindowEventsTest, ANewProjectWithUnsavedChangesIsPassedOnOnlyAfterTheDiscardingAnswer) {
    state.unsaved.store(true);
    events.menu_chosen("project-new");
    EXPECT_EQ(dialogs.questions(), std::vector<Question>{new_question});
    EXPECT_TRUE(channel->messages().empty());
    dialogs.answer_question(false);
    EXPECT_TRUE(channel->messages().empty()) << "Keep editing sends nothing";
    EXPECT_TRUE(state.unsaved.load());

    events.menu_chosen("project-new");
    // The other items pass while the question is up.
    events.menu_chosen("go-catalogue");
    // The new project was chosen first but is held until its question is answered, so the
    // catalogue item overtakes it. The final list keeps that order.
    EXPECT_EQ(channel->messages(), std::vector<std::string>{R"("go-catalogue")"});
    dialogs.answer_question(true);
    EXPECT_FALSE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "none");
    EXPECT_EQ(channel->messages(),
              (std::vector<std::string>{R"("go-catalogue")", R"("project-new")"}));
}

TEST_F(WindowEventsTest, ItemsTheShellDoesNotKnowAreIgnoredAndOpenAsksInsideItsCommand) {
    state.unsaved.store(true);
    // Identifiers are matched exactly: another case, a trailing space or the shorter "quit" is not
    // enough. With unsaved changes set, an item taken for quit or a new project would have raised
    // a question, so the empty list of questions below proves that none was.
    for (const std::string_view id : {"about", "", "Project-New", "quit", "project-new "})
        events.menu_chosen(id);
    // Open goes to the front end at once: its command asks.
    events.menu_chosen("project-open");
    EXPECT_EQ(channel->messages(), std::vector<std::string>{R"("project-open")"});
    EXPECT_TRUE(dialogs.questions().empty());
    EXPECT_TRUE(desktop.exits.empty());
}

TEST_F(WindowEventsTest, WithoutAMenuChannelTheDiscardingAnswerStillClearsTheWork) {
    // The null channel takes the place of the one registered by the fixture, which is still
    // checked at the end to show that nothing reached it.
    state.menu.register_channel(nullptr);
    state.unsaved.store(true);
    events.menu_chosen("project-new");
    dialogs.answer_question(true);
    EXPECT_FALSE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "none");
    EXPECT_TRUE(channel->messages().empty());
}

TEST_F(WindowEventsTest, KeepEditingInTheOpenQuestionCancelsTheOpenBeforeAnyFileDialog) {
    state.unsaved.store(true);
    // The command answers only after the dialog does, and this thread answers the dialog, so the
    // handler is called directly instead of through the helper that waits. The promise is captured
    // by reference and must outlive the reply.
    std::promise<Answer> answered;
    auto answer = answered.get_future();
    handler.handle(Call{"open_project", json::Value(json::Object{}), {},
                        [&answered](Answer a) { answered.set_value(std::move(a)); }});
    // The next line reads the first question, so the test must stop here if none was asked.
    ASSERT_EQ(dialogs.questions().size(), 1u);
    EXPECT_EQ(dialogs.questions()[0].confirm, "Open another project without saving");
    EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout) << "the command waits";
    dialogs.answer_question(false);
    EXPECT_EQ(described(ShellHarness::wait(std::move(answer))), failed("open cancelled"));
    EXPECT_EQ(dialogs.open_dialogs(), 0u);
    EXPECT_TRUE(state.unsaved.load());
    EXPECT_EQ(recovery_files(), "both");

    // Given up, the open dialog comes; closing it cancels too and keeps the
    // recovery files and the flag, which change only once a project is read.
    std::promise<Answer> again;
    auto second = again.get_future();
    handler.handle(Call{"open_project", json::Value(json::Object{}), {},
                        [&again](Answer a) { again.set_value(std::move(a)); }});
    dialogs.answer_question(true);
    EXPECT_EQ(dialogs.open_dialogs(), 1u);
    // Unlike a close, a quit or a new project, agreeing to discard clears nothing yet, because the
    // open can still be cancelled in the file dialog.
    EXPECT_TRUE(state.unsaved.load());
    // No file stands for a dialog closed without a choice.
    dialogs.answer_file(std::nullopt);
    EXPECT_EQ(described(ShellHarness::wait(std::move(second))), failed("open cancelled"));
    EXPECT_EQ(recovery_files(), "both");
    EXPECT_TRUE(state.unsaved.load());
    EXPECT_EQ(dialogs.waiting(), 0u);
}

TEST_F(WindowEventsTest, TheQuestionsSpeakTheInterfaceLanguageWhenTheyAreAsked) {
    // The language and the flag are set through commands here, which shows that the window events
    // read what the handler wrote.
    ASSERT_EQ(call("set_language", R"({"language":"fr"})"), answered("null"));
    ASSERT_EQ(call("set_unsaved", R"({"unsaved":true})"), answered("null"));
    EXPECT_FALSE(events.close_requested());
    // While a question is up, a further request asks nothing of its own.
    EXPECT_FALSE(events.close_requested());
    events.quit();
    // Two close requests and a quit have been made, yet only the first raised a question.
    EXPECT_EQ(dialogs.questions().size(), 1u);
    dialogs.answer_question(false);
    // With the first question answered, the quit now asks its own. Keeping the changes leaves the
    // flag set, so the new project at the end of the test asks as well.
    events.quit();
    dialogs.answer_question(false);
    // The escape in the texts is the narrow no-break space that French sets before a question
    // mark, written out because it would look like a plain space.
    EXPECT_EQ(dialogs.questions(),
              (std::vector<Question>{
                  {"Modifications non enregistrées",
                   "Ce projet comporte des modifications qui n’ont pas été enregistrées. Fermer "
                   "sans les enregistrer\u202F?",
                   "Fermer sans enregistrer", "Continuer les modifications"},
                  {"Modifications non enregistrées",
                   "Ce projet comporte des modifications qui n’ont pas été enregistrées. Quitter "
                   "sans les enregistrer\u202F?",
                   "Quitter sans enregistrer", "Continuer les modifications"},
              }));
    // Each question takes the language of the moment it is asked.
    ASSERT_EQ(call("set_language", R"({"language":"en"})"), answered("null"));
    events.menu_chosen("project-new");
    // Only the last question is compared, since the two French ones stay in the list before it.
    EXPECT_EQ(dialogs.questions().back(), new_question);
}

}  // namespace
}  // namespace sorvelt::shell::testing
