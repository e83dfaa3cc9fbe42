// Project files whose texts are longer than this release lets a user type or
// a save write anew, opened in the real window as a user opens them. The
// projects earlier releases wrote with such names, a wording and notes (kept
// in project/tests/data/long_texts) open with their seal holding, show each
// name shortened on its line and tile, and Ctrl+S without an edit writes
// every scenario and seal entry back byte for byte, and the notes as they
// were. An edit of a long name is kept whole as far as a file takes it, and
// beyond, the page says so before Return keeps its first characters.
// Scenarios whose names take all
// but a little of what an entry may unpack to, as many as the total holds,
// open in moments, shown shortened, and the window goes on answering, where
// such a file opened whole (seven names of 32 MiB, within the earlier
// limits) took the page into an answer of 235 MB it stopped responding
// under.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"
#include "core/json/parse.hpp"
#include "project/load.hpp"
#include "project/tests/long_names_bundle.hpp"

namespace sorvelt::window::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using shell::testing::plan_entries;

// A text of the page, as the page's script reads it.
std::string text_of(const std::string& json_text) {
    const auto value = json::parse(json_text);
    return value && value->is_string() ? value->as_string() : json_text;
}

// The page's texts of the elements that match selector, one line each.
constexpr const char* texts_script =
    "return [...document.querySelectorAll(selector)].map((e) => e.innerText).join('\\n')";

class LongTexts : public WindowTest {
protected:
    std::string texts(const std::string& selector) {
        return text_of(page("const selector = " + json::compact(json::Value(selector)) + "; " + texts_script));
    }
    // The names on the sidebar's lines and the Scenarios view's tiles, which
    // the view shows once its key is pressed.
    std::string sidebar_names() { return texts("[data-testid=sidebar-scenario-name]"); }
    std::string tile_names() {
        press(program->window(), "ctrl+3");
        EXPECT_TRUE(page_shows("[data-testid=scenario-tile]"));
        return texts("[data-testid=scenario-name]");
    }
};

// A UTF-8 text as a line of the page shows it: whole up to count characters
// as a reader counts them (a combining accent on its letter), else its first
// count - 1 and "…".
std::string cut(const std::string& text, std::size_t count) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // U+0300 to U+036F, the combining diacritical marks, join the letter before.
        const bool combining = length == 2 && (lead == 0xCC || (lead == 0xCD && static_cast<unsigned char>(text[at + 1]) < 0xB0));
        if (!combining || starts.empty()) starts.push_back(at);
        at += length;
    }
    return starts.size() <= count ? text : text.substr(0, starts[count - 1]) + "…";
}

// The characters of a UTF-8 text, as a project file counts them: code points.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// A count as the English page writes it, grouped by threes: "1,098".
std::string grouped(std::size_t n) {
    std::string digits = std::to_string(n);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// The name of the scenario stored as entry in the bundle at path.
std::string stored_name(const fs::path& path, const std::string& entry) {
    const auto scenario = json::parse(plan_entries(path)[entry]);
    if (!scenario || !scenario->is_object()) return "unreadable";
    for (const json::Member& member : scenario->as_object())
        if (member.key == "name" && member.value.is_string()) return std::string(member.value.as_string());
    return "no name";
}

// Lines, in sorted order.
std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(LongTexts, AFileOfNamesSizedToTheEntryLimitOpensInMomentsShortenedAndTheWindowAnswers) {
    const std::string file = "Long names.sorvelt";
    std::ofstream(scratch->path() / file, std::ios::binary) << project::testing::names_sized_to_the_entry_limit();
    const long before = resident_mebibytes();

    ASSERT_TRUE(type_in_open_dialog(file));
    const auto start = Clock::now();
    press(dialog(), "Return");
    ASSERT_TRUE(spin_until([&] { return sidebar_names().find("nnnn") != std::string::npos; }))
        << "the project's scenarios never showed";
    const auto took = Clock::now() - start;
    EXPECT_LT(took, 10s) << "shown after " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                         << " ms";
    const std::string shown = std::string(119, 'n') + "…";
    EXPECT_EQ(sidebar_names(), shown + "\n" + shown);
    EXPECT_EQ(tile_names(), shown + "\n" + shown);
    screenshot("names-sized-to-the-entry-limit");

    for (int i = 0; i < 3; ++i) {
        const auto asked = Clock::now();
        EXPECT_EQ(page("return 1 + 1"), "2");
        EXPECT_LT(Clock::now() - asked, 1s) << "the page is slow to answer";
        spin_for(300ms);
    }
    const long after = resident_mebibytes();
    std::cout << "shown in " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms; "
              << before << " MiB resident before, " << after << " MiB after\n";
    EXPECT_LT(after - before, 512) << before << " MiB before the file was opened";
}

class PreviousReleaseLongTexts : public LongTexts, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        LongTexts::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) fs::copy_file(fixture, scratch->path() / file);
    }

    const fs::path fixture = shell::testing::long_texts_folder / GetParam();
    const std::string file = fixture.filename().string();
};

TEST_P(PreviousReleaseLongTexts, OpensSealedShowsItsNamesShortenedAndIsSavedAsItWas) {
    ASSERT_TRUE(open_project_file(file));
    // Each name is longer than a line, and shown as the line's first 119
    // characters and "…" (119 letters written with a combining accent).
    std::vector<std::string> names;
    for (const auto& [entry, text] : plan_entries(fixture)) {
        if (!entry.starts_with("scenarios/")) continue;
        const auto scenario = json::parse(text);
        ASSERT_TRUE(scenario && scenario->is_object()) << entry;
        for (const json::Member& member : scenario->as_object()) {
            if (member.key != "name") continue;
            EXPECT_GT(characters(std::string(member.value.as_string())), 120u) << entry;
            names.push_back(cut(member.value.as_string(), 120));
        }
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(sorted_lines(sidebar_names()), names);
    EXPECT_EQ(sorted_lines(tile_names()), names);
    EXPECT_TRUE(spin_until([&] { return texts("[data-testid=seal-state]").starts_with("Sealed "); }))
        << "the seal does not hold: " << texts("[data-testid=seal-state]");
    screenshot("previous-release-long-texts-" + fixture.stem().string());

    press(program->window(), "ctrl+s");
    ASSERT_TRUE(spin_until([&] { return texts("[data-testid=status-line]").starts_with("Saved to "); }))
        << texts("[data-testid=status-line]");
    EXPECT_EQ(plan_entries(scratch->path() / file), plan_entries(fixture));
    EXPECT_EQ(project::load(scratch->path() / file)->manifest.notes, project::load(fixture)->manifest.notes);
    EXPECT_TRUE(texts("[data-testid=seal-state]").starts_with("Sealed ")) << texts("[data-testid=seal-state]");
}

// The primary scenario's long name, one character shorter: kept whole when a
// file takes it (911 and 1,001 characters), else said to be longer than a
// file takes, and Return keeps its first 1,000 characters (1,099).
TEST_P(PreviousReleaseLongTexts, AnEditOfItsLongNameIsKeptWholeAsFarAsAFileTakesIt) {
    ASSERT_TRUE(open_project_file(file));
    const std::string name = stored_name(fixture, "scenarios/primary.json");
    ASSERT_GT(characters(name), 900u);
    const std::string edited = name.substr(0, name.size() - 1);
    EXPECT_NE(tile_names(), "");
    ASSERT_TRUE(click_in_page("[data-testid=scenario-tile][data-scenario=primary] [data-testid=scenario-name]"));
    // The field takes the focus, its text selected, after the next paint.
    ASSERT_TRUE(spin_until([&] {
        return page("return document.activeElement?.dataset.testid === 'scenario-name-field'") == "true";
    })) << "the name is not being edited";
    press(program->window(), "End");
    press(program->window(), "BackSpace");
    const std::string notice = "[data-testid=scenario-name-over-bound]";
    std::string kept = edited;
    if (characters(edited) > 1000) {
        ASSERT_TRUE(spin_until([&] { return !texts(notice).empty(); })) << "the page says nothing of the bound";
        EXPECT_TRUE(texts(notice).starts_with("This name has " + grouped(characters(edited)) +
                                              " characters; a project file keeps 1,000 of an edited name."))
            << texts(notice);
        screenshot("long-name-edited-" + fixture.stem().string());
        kept = edited.substr(0, 1000);
    } else {
        spin_for(300ms);
        EXPECT_EQ(texts(notice), "");
    }
    // The field keeps no space at the name's end.
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    press(program->window(), "Return");
    ASSERT_TRUE(spin_until([&] { return page("return !document.querySelector('[data-testid=scenario-name-field]')") == "true"; }))
        << "the name is still being edited";

    press(program->window(), "ctrl+s");
    ASSERT_TRUE(spin_until([&] { return texts("[data-testid=status-line]").starts_with("Saved to "); }))
        << texts("[data-testid=status-line]");
    EXPECT_EQ(stored_name(scratch->path() / file, "scenarios/primary.json"), kept);
    EXPECT_EQ(project::load(scratch->path() / file)->manifest.notes, project::load(fixture)->manifest.notes);
}

INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseLongTexts,
                         ::testing::Values("typed-in-the-page.sorvelt", "written-by-its-commands.sorvelt",
                                           "long-notes-and-names.sorvelt"));

}  // namespace
}  // namespace sorvelt::window::testing
