// The commands of `ulvarn` run without the window's libraries: the dynamic
// loader, asked to report every file it maps for the whole life of the
// process (LD_DEBUG=files, which names libraries loaded at start and later
// alike), names none of GTK, GDK, WebKitGTK or its JavaScript engine for
// `compute` and `validate`, while `ulvarn` without a command, which becomes
// the window's program, maps them (and fails for want of a display here).
// ldd, which lists what the program needs before it runs, names none of them
// for `ulvarn` and all of them for the window's program beside it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::shell {
namespace {

// The libraries of the window: GTK 3 and GDK, WebKitGTK and JavaScriptCore.
const std::regex window_library("lib(gtk-3|gdk-3|webkit2gtk-[0-9.]+|javascriptcoregtk-[0-9.]+)\\.so");

struct Outcome {
    int status;
    std::string out;
    std::string err;
    // The file names the loader reported, as it names them.
    std::set<std::string> loaded;
};

std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the program with the arguments (words without spaces or quotes) and
// the input on its standard input, without a display.
Outcome run(const std::string& arguments, const std::string& input) {
    const ::sorvelt::testing::ScratchDir scratch;
    std::ofstream(scratch / "input") << input;
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files LD_DEBUG_OUTPUT=" +
        (scratch / "loads").string() + " " + ULVARN_PROGRAM + " " + arguments + " < " +
        (scratch / "input").string() + " > " + (scratch / "out").string() + " 2> " +
        (scratch / "err").string();
    const int status = std::system(command.c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text_of(scratch / "out"),
                text_of(scratch / "err"), {}};
    // One report per process, named after its id.
    const std::regex file_line("file=([^ \\[]+)");
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        if (!entry.path().filename().string().starts_with("loads")) continue;
        const std::string report = text_of(entry.path());
        for (auto it = std::sregex_iterator(report.begin(), report.end(), file_line);
             it != std::sregex_iterator(); ++it)
            outcome.loaded.insert((*it)[1].str());
    }
    return outcome;
}

std::vector<std::string> window_libraries_in(const std::set<std::string>& loaded) {
    std::vector<std::string> out;
    for (const std::string& file : loaded)
        if (std::regex_search(file, window_library)) out.push_back(file);
    return out;
}

bool has_library(const std::set<std::string>& loaded, const std::string& stem) {
    for (const std::string& file : loaded)
        if (file.find(stem) != std::string::npos) return true;
    return false;
}

TEST(ProgramLibraries, ComputeAndValidateMapNoLibraryOfTheWindow) {
    struct Case {
        std::string arguments;
        std::string input;
        std::string out_begins;
    };
    const std::vector<Case> cases = {
        {"compute",
         R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size",)"
         R"("values":{}})",
         R"({"method_id":"means-two-sample-pooled",)"},
        {"validate", "", "M1 "},
        {"validate --lang fr", "", "M1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = run(c.arguments, c.input);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(outcome.out.starts_with(c.out_begins)) << outcome.out.substr(0, 200);
        // The report is read: the C++ library and the worker pool's are in it.
        EXPECT_TRUE(has_library(outcome.loaded, "libstdc++.so")) << outcome.loaded.size();
        EXPECT_TRUE(has_library(outcome.loaded, "libtbb.so"));
        EXPECT_EQ(window_libraries_in(outcome.loaded), std::vector<std::string>{});
    }
}

// The libraries ldd lists for a program, as it names them.
std::set<std::string> needed_by(const std::filesystem::path& program) {
    const ::sorvelt::testing::ScratchDir scratch;
    const std::string command =
        "ldd " + program.string() + " > " + (scratch / "ldd").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << text_of(scratch / "ldd");
    std::set<std::string> out;
    const std::string listing = text_of(scratch / "ldd");
    const std::regex library("(\\S+\\.so[^ ]*)");
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), library);
         it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

TEST(ProgramLibraries, LddListsTheWindowsLibrariesForTheWindowsProgramOnly) {
    const std::filesystem::path program = ULVARN_PROGRAM;
    const std::set<std::string> ulvarn = needed_by(program);
    EXPECT_TRUE(has_library(ulvarn, "libtbb.so")) << ulvarn.size();
    EXPECT_EQ(window_libraries_in(ulvarn), std::vector<std::string>{});
    const std::set<std::string> window = needed_by(program.parent_path() / "ulvarn-window");
    for (const std::string stem : {"libgtk-3.so", "libgdk-3.so", "libwebkit2gtk-4.1.so",
                                   "libjavascriptcoregtk-4.1.so"})
        EXPECT_TRUE(has_library(window, stem)) << stem;
}

TEST(ProgramLibraries, WithoutACommandTheProgramBecomesTheWindowWithItsLibraries) {
    const Outcome outcome = run("", "");
    EXPECT_EQ(outcome.status, 101);
    EXPECT_EQ(outcome.err,
              "ulvarn: error while running Ulvarn: GTK cannot open a display: neither DISPLAY nor "
              "WAYLAND_DISPLAY is set\n");
    for (const std::string stem : {"libgtk-3.so", "libwebkit2gtk-4.1.so"})
        EXPECT_TRUE(has_library(outcome.loaded, stem)) << stem;
}

}  // namespace
}  // namespace sorvelt::shell
