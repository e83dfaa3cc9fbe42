#pragma once
// The window for the tests of the page's own work: its scrollbars stay
// drawn, and the test reads how long the page was held, by a timer of the
// page's own, and how much processor time its main thread ran. An overlay
// scrollbar fades after each change of view, and drawn without a GPU, under
// Xvfb, its fade takes the web process's main thread up to a second,
// whatever the project: a test of the page's own work leaves it out.

#include <cstdlib>
#include <functional>
#include <string>

#include "apps/desktop/window/tests/web_process.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {

// The holds of the page since its timer started, in milliseconds: the
// longest, and all of them together (the time the page was late).
struct Holds {
    double longest = 0;
    double lost = 0;
};

class PageWork : public WindowTest {
protected:
    void SetUp() override {
        setenv("GTK_OVERLAY_SCROLLING", "0", 1);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        unsetenv("GTK_OVERLAY_SCROLLING");
    }

    // Starts, or starts again, a timer of the page's own that is due every
    // 50 ms: each time it fires late, the page was held for that long.
    void time_holds() {
        page(R"(window.__holds = {longest: 0, lost: 0};
            if (!window.__holds_timer) {
                window.__holds_timer = true;
                let due = performance.now() + 50;
                const tick = () => {
                    const now = performance.now(), late = Math.max(0, now - due);
                    window.__holds.longest = Math.max(window.__holds.longest, late);
                    window.__holds.lost += late;
                    due = now + 50;
                    setTimeout(tick, 50);
                };
                setTimeout(tick, 50);
            }
            return 0)");
    }
    Holds holds() {
        return {std::stod(page("return window.__holds.longest")), std::stod(page("return window.__holds.lost"))};
    }

    // Runs the event loop until the work asked of the page is done: its main
    // thread has stayed idle for longer than the page's own timers wait (an
    // autosave follows an edit by 2 s), and idle() has held meanwhile. A
    // page with work left runs for more than 2 % of a processor even beside
    // a hundred busy ones. False when that never comes.
    bool until_quiet(int web, const std::function<bool()>& idle = [] { return true; }) {
        double last = main_thread_seconds(web);
        int quiet = 0;
        return spin_until(
            [&] {
                spin_for(std::chrono::milliseconds(500));
                const double now = main_thread_seconds(web);
                quiet = now - last < 0.01 && idle() ? quiet + 1 : 0;
                last = now;
                return quiet == 5;
            },
            std::chrono::seconds(30));
    }
};

}  // namespace sorvelt::window::testing
