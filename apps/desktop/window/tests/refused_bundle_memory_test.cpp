// A bundle refused again and again through the open dialog leaves the
// window where one refusal left it: the memory each ended open took goes
// back to the system, so the window settles within a quarter of what one
// open took above its start, and no open peaks much above the first, but
// for the freed memory the pool keeps until it has more than its slack
// (ReturnedMemory::slack, 16 MiB). Each open used to keep 256 to 384 MB more
// (177, 565, 949, then 1,333 MB after three); without the pool's return of
// memory each keeps 14 to 37 MB more (204, 241, 256, 284, 301, 317 MB from
// 188), and without large blocks mapped on their own 16 MB more (188, 204,
// 220, 235, 251, 267 MB from 189). The figures are compared with the first
// open's, never with fixed amounts, and the memory is given the time it
// takes to settle.
//
// A refusal leaves 16 to 35 MB freed in the arenas when its work ends, and
// each return of memory leaves a megabyte or two, as each showing of the
// dialog may keep a few more: the leftover of one refusal stands at about
// the slack, given back when just above it and kept when just below. On a
// loaded machine (eight cores, each running three or four busy loops beside
// the test) the window settled 15 to 20 MB above its start after some
// opens, and the open after such a one peaked as much above the first,
// past a quarter of an open's 80 MB: the slack is allowed for in both.

#include <gtk/gtk.h>
#include <unistd.h>

#include <iostream>

#include "apps/desktop/shell/returned_memory.hpp"
#include "apps/desktop/tests/refused_bundle.hpp"
#include "apps/desktop/tests/resident_memory.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

using shell::testing::resident_memory;
using shell::testing::megabytes;
using shell::testing::ResidentMemory;

constexpr int opens = 6;

TEST_F(WindowTest, ABundleRefusedAgainAndAgainLeavesTheWindowWhereOneRefusalLeftIt) {
    shell::testing::write_refused_bundle(*scratch / "near-limit.sorvelt");
    const std::string folder = scratch->path().string();
    const auto put_up_dialog = [&] {
        in_shell_world(
            "window.__opened = shell.postMessage({command: 'open_project'}).then("
            "(answer) => 'answer ' + answer, (error) => 'failure ' + error.message); return 0");
        if (!spin_until([] { return dialog() != nullptr; })) return static_cast<GtkWindow*>(nullptr);
        GtkWindow* chooser = dialog();
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
        return chooser;
    };
    // The dialog's first showing loads what GTK keeps for every later one
    // (some 45 MB: its icons, the folder's listing): put up once and
    // cancelled before the start is taken, so that only the bundle's memory
    // is counted.
    GtkWindow* first_chooser = put_up_dialog();
    ASSERT_NE(first_chooser, nullptr) << "no open dialog";
    press(first_chooser, "Escape");
    const std::string cancelled = in_shell_world("return await window.__opened");
    ASSERT_EQ(cancelled.find("project_not_opened"), std::string::npos) << cancelled;
    ASSERT_TRUE(spin_until([] { return dialog() == nullptr; })) << "the dialog stayed up";

    const std::uint64_t start = resident_memory(::getpid()).now;
    ASSERT_GT(start, 0u) << "no account of the window's memory";
    std::uint64_t first_peak = 0;
    for (int open = 1; open <= opens; ++open) {
        GtkWindow* chooser = put_up_dialog();
        ASSERT_NE(chooser, nullptr) << "no open dialog";
        open_location(chooser);
        type(chooser, "near-limit.sorvelt");
        press(chooser, "Return");
        const std::string refused = in_shell_world("return await window.__opened");
        ASSERT_NE(refused.find(R"(failure {\"kind\":\"project_not_opened\")"), std::string::npos)
            << refused;

        ResidentMemory memory = resident_memory(::getpid());
        if (open == 1) first_peak = memory.peak;
        // What the first open took over the start, and what may be left of
        // it: a quarter, and what the pool keeps until it has more.
        const std::uint64_t taken = first_peak - start;
        const std::uint64_t left = taken / 4 + shell::ReturnedMemory::slack;
        // The memory goes back once the work's thread has ended it, on a
        // loaded machine after the answer: a ceiling, never a pace.
        spin_until(
            [&] {
                memory = resident_memory(::getpid());
                return memory.now <= start + left;
            },
            15s);
        std::cout << "open " << open << ": " << megabytes(memory.now) << " MB resident, peak "
                  << megabytes(memory.peak) << " MB (" << megabytes(start) << " MB at start)\n";
        EXPECT_LE(memory.now, start + left) << "open " << open << " kept its memory";
        EXPECT_LE(memory.peak, first_peak + left) << "open " << open << " took more than the first";
    }
}

}  // namespace
}  // namespace sorvelt::window::testing
