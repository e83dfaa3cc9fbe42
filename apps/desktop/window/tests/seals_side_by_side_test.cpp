// Seals asked side by side in the real window, through the page's way to
// the shell: twenty seals of a project at the file's budget of JSON values,
// each sent the whole project (11.8 MB) and refused after most of a second
// of checking on the pool, while the page goes on asking the version of the
// engine and the seal status of a project of one scenario. The window's
// main thread, which runs GTK, WebKit's side of the page's messages and the
// shell's quick commands, takes each seal's text in parts, as the page's
// relay sends it, and hands it on unread.

#include <glib.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/calculated_project.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"
#include "apps/desktop/window/top_frame_relay.hpp"
#include "core/base/processor_time.hpp"
#include "core/json/parse.hpp"
#include "core/json/write.hpp"

namespace sorvelt::window::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::string args_literal(const shell::ProjectPayload& payload) {
    return json::compact(
        json::Value(R"({"payload":)" + shell::testing::payload_json(payload) + "}"));
}

// The most processor time the main thread spent between two runs of a 5 ms
// timer of its own, while it was installed: how long it was held at a
// stretch, which a busy machine, making it wait for a processor, does not
// stretch; and the longest it went between them, which it does.
class Ticks {
public:
    Ticks()
        : last_(Clock::now()), last_cpu_(thread_processor_seconds()),
          source_(g_timeout_add(5, &Ticks::tick, this)) {}
    ~Ticks() { g_source_remove(source_); }
    double longest_hold_ms() const { return 1e3 * hold_; }
    double longest_gap_ms() const { return gap_; }

private:
    static gboolean tick(gpointer data) {
        auto& self = *static_cast<Ticks*>(data);
        const auto now = Clock::now();
        const double cpu = thread_processor_seconds();
        self.gap_ = std::max(self.gap_, std::chrono::duration<double, std::milli>(now - self.last_).count());
        self.hold_ = std::max(self.hold_, cpu - self.last_cpu_);
        self.last_ = now;
        self.last_cpu_ = cpu;
        return G_SOURCE_CONTINUE;
    }

    Clock::time_point last_;
    double last_cpu_;
    double gap_ = 0;
    double hold_ = 0;
    guint source_;
};

// What is bounded is the processor time the main thread spends at a
// stretch while the seals run, which a busy machine does not stretch. A
// part of a text costs it a millisecond or two and a quick command less;
// WebKit's own pauses among them (its collection of the texts given) come
// to 20 to 30 ms. Each seal's text given whole took it 55 to 70 ms to
// convert, several at a stretch as WebKit hands over the messages that
// have come, and reading the project there 70 ms more: 1.3 to 1.6 s went
// by without its timer, and the page's quick commands waited 2.6 to 2.8 s.
// Allowed: 100 ms, three times the most seen, below what one seal's text
// took.
TEST_F(WindowTest, TwentySealsSideBySideHoldTheMainThreadOnlyMomentsAtATime) {
    const shell::ProjectPayload full = shell::testing::sealed_as_often_as_it_holds(
        shell::testing::copies_of_one_calculation(200), shell::testing::an_instant());
    shell::ProjectPayload one = shell::testing::copies_of_one_calculation(1);
    one.seals.push_back(*shell::seal_project(shell::catalogue(), one, shell::testing::an_instant(),
                                             shell::testing::nothing_read));
    ASSERT_EQ(in_shell_world("window.__seal_args = " + args_literal(full) +
                             "; window.__one_args = " + args_literal(one) + "; return 0"),
              "0");

    const double before = thread_processor_seconds();
    double longest_gap = 0;
    double longest_hold = 0;
    {
        const Ticks ticks;
        // The probe stops once the seals have settled, as a promise of
        // theirs tells it, read afresh each round. With a flag that the
        // seals' function set once they had, the probe's loop, nested in
        // that function, went on in some runs on a busy machine for minutes
        // after all twenty seals had answered within 17 s, reading the
        // flag's first value: WebKitGTK's JavaScriptCore, having compiled
        // the suspended function anew, no longer saw the nested loop's
        // variable change.
        in_shell_world("const in_parts = " + in_parts_script() + R"(;
            window.__run = (async () => {
                const waits = [];
                const progress = window.__progress = {answered: 0};
                const seals = Promise.all(Array.from({length: 20}, () =>
                    in_parts(shell, {command: 'seal_project', args: window.__seal_args})
                        .then((message) => shell.postMessage(message))
                        .then((answer) => 'given ' + answer, (error) => error.message)
                        .finally(() => { progress.answered += 1; })));
                const settled = seals.then(() => true);
                const pause = () => new Promise((resolve) => setTimeout(() => resolve(false), 20));
                for (;;) {
                    const start = performance.now();
                    await shell.postMessage({command: 'engine_version'});
                    await shell.postMessage({command: 'seal_status', args: window.__one_args});
                    waits.push(performance.now() - start);
                    if (await Promise.race([settled, pause()])) break;
                }
                return {seals: await seals, waits};
            })();
            window.__ran = null;
            window.__run.then((ran) => { window.__ran = ran; }, (e) => { window.__ran = {error: String(e)}; });
            return 0)");
        // Within the test's own 120 s, so that a run that does not end says
        // how far it came.
        ASSERT_TRUE(spin_until(
            [&] { return in_shell_world("return window.__ran !== null") == "true"; }, 90s))
            << in_shell_world("return window.__progress.answered") << " of the 20 seals answered";
        longest_gap = ticks.longest_gap_ms();
        longest_hold = ticks.longest_hold_ms();
    }
    const double held = thread_processor_seconds() - before;
    const auto ran = json::parse(in_shell_world("return window.__ran"));
    ASSERT_TRUE(ran.has_value());
    const json::Object& out = ran->as_object();
    const json::Value* seals = nullptr;
    const json::Value* waits = nullptr;
    for (const json::Member& m : out)
        (m.key == "seals" ? seals : waits) = &m.value;
    ASSERT_TRUE(seals && waits);
    ASSERT_EQ(seals->as_array().size(), 20u);
    for (const json::Value& seal : seals->as_array()) {
        EXPECT_NE(seal.as_string().find(R"("kind":"plan_not_sealed")"), std::string::npos)
            << seal.as_string();
    }
    double worst = 0;
    for (const json::Value& wait : waits->as_array())
        worst = std::max(worst, wait.as_double());
    std::cout << "20 seals of " << full.seals.size() << ": the main thread ran " << 1e3 * held
              << " ms, held at most " << longest_hold << " ms at a stretch, went at most " << longest_gap
              << " ms without its timer; " << waits->as_array().size() << " rounds of the page's quick commands, the slowest "
              << worst << " ms\n";
    EXPECT_LT(longest_hold, 100);
}

}  // namespace
}  // namespace sorvelt::window::testing
