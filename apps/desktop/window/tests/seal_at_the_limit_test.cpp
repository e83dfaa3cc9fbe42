// A project sealed as often as its file can hold, opened in the real window
// as a user opens it: twenty scenarios calculated across the catalogue, each
// justified in the user's own wording at length, sealed at one amendment
// after another until one more seal would take the file past what it may
// unpack to. "Seal again" is refused in a dialog, as a file that does not
// open is, saying which limit binds and about how many scenarios would have
// to go (as many as do make room), where it used to give a seal, "not saved
// yet", whose save was then refused, leaving the user a digest that no file
// held, and then said so only on the status line, in lower case. No seal is
// added: the chip still shows the newest seal, saved, the file is as it
// was, and Ctrl+S saves it again with every seal.

#include <filesystem>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/calculated_project.hpp"
#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, ASealNoProjectFileCouldHoldIsRefusedAndTheFileKeepsItsSeals) {
    const std::string file = "Sealed to the limit.sorvelt";
    const std::filesystem::path path = scratch->path() / file;
    shell::ProjectPayload project = shell::testing::calculated_project(20);
    std::string wording;
    while (wording.size() < 60000) wording += "The size rests on the assumptions the protocol sets out. ";
    for (project::Scenario& s : project.scenarios)
        s.narrative = project::Narrative{wording, s.result->justification, "en"};
    const shell::ProjectPayload sealed =
        shell::testing::sealed_as_often_as_it_holds(std::move(project), shell::testing::an_instant());
    ASSERT_TRUE(shell::write_project(shell::catalogue(), path, sealed, shell::testing::an_instant(),
                                     shell::testing::nothing_read));
    const std::string written = project::testing::read_file(path);
    const auto status = [&] {
        return page("return document.querySelector('[data-testid=status-line]')?.textContent ?? ''");
    };
    const auto chip = [&] {
        return page("return document.querySelector('[data-testid=seal-state]')?.textContent ?? ''");
    };

    ASSERT_TRUE(open_project_file(file));
    ASSERT_TRUE(spin_until([&] { return status().starts_with("\"Opened "); })) << status();
    press(program->window(), "ctrl+3");
    ASSERT_TRUE(spin_until([&] { return chip().starts_with("\"Sealed "); })) << chip();
    const std::string newest = chip();
    ASSERT_TRUE(click_in_page("button[title^='Write the plan as it stands']"));
    // The seal is checked against the file's limits, which takes a busy
    // machine a while: the dialog is the answer.
    ASSERT_TRUE(page_shows("[data-testid=unsealed-plan]")) << "no answer to the seal";
    spin_for(500ms);
    screenshot("seal-refused-at-the-limit");
    EXPECT_EQ(page("return document.querySelector('#unsealed-title').textContent"), "\"The plan was not sealed\"");
    const std::string reason = page("return document.querySelector('[data-testid=unsealed-reason]').textContent");
    const std::string said =
        "\"With one more seal, the project takes more than 16 MiB in all, the most a project file holds; each seal "
        "keeps a copy of every scenario and of the notes, and the seals made stay in the file, so to seal again "
        "remove about ";
    ASSERT_TRUE(reason.starts_with(said)) << reason;
    EXPECT_TRUE(reason.ends_with(" of its 20 scenarios.\"")) << reason;
    const std::size_t count = std::stoul(reason.substr(said.size()));
    EXPECT_EQ(status().find("not sealed"), std::string::npos) << "the status line said the refusal too";
    press(program->window(), "Escape");
    ASSERT_TRUE(spin_until(
        [&] { return page("return !document.querySelector('[data-testid=unsealed-plan]')") == "true"; }));
    // As many scenarios as the refusal says make room for the seal, one
    // fewer does not.
    const auto seals_without = [&](std::size_t k) {
        shell::ProjectPayload fewer = sealed;
        fewer.scenarios.resize(fewer.scenarios.size() - k);
        return shell::seal_project(shell::catalogue(), fewer, shell::testing::an_instant(),
                                   shell::testing::nothing_read)
            .has_value();
    };
    EXPECT_TRUE(seals_without(count));
    EXPECT_FALSE(seals_without(count - 1));
    spin_for(500ms);
    EXPECT_EQ(chip(), newest) << "a seal was added";
    EXPECT_EQ(project::testing::read_file(path), written);

    const auto before = shell::testing::plan_entries(path);
    press(program->window(), "ctrl+s");
    ASSERT_TRUE(spin_until([&] { return status().starts_with("\"Saved to "); })) << status();
    EXPECT_EQ(shell::testing::plan_entries(path), before);
    project::LongTextsRead texts_read;
    const auto opened = shell::read_project(path, texts_read);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->seals, sealed.seals);
}

}  // namespace
}  // namespace sorvelt::window::testing
