// Calls through the script message handler, as the relay hands it the
// front end's: answers as JSON text, failures as the error's message, the
// bridge's own refusals, the window's theme, and a simulated computation's
// progress arriving on its channel before its answer; and no frame inside
// the page reaching the shell.

#include <gtk/gtk.h>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"
#include "apps/desktop/window/top_frame_relay.hpp"
#include "core/json/codec.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::window::testing {
namespace {

// Posts each message and answers [kind, text] for each, kind "answer" or
// "failure".
constexpr const char* post_each = R"(
const post = (message) => shell.postMessage(message).then(
    (answer) => ['answer', answer],
    (error) => ['failure', error instanceof Error ? error.message : 'not an Error: ' + error]);
)";

std::string pooled_request(std::string_view method_id) {
    return R"({"method_id":")" + std::string(method_id) +
           R"(","modifiers":[],"target":"sample_size","values":{"values":{"difference":{"kind":"real","value":0.5}}}})";
}

// The facade's own answer, as the command writes it.
std::string direct(const std::string& request_json) {
    const auto result = shell::catalogue().compute(*json::from_text<ComputeRequest>(request_json));
    return result ? json::to_compact(*result) : json::to_compact(result.error());
}

std::string js_string(const std::string& text) {
    return json::compact(json::Value(text));
}

TEST_F(WindowTest, CommandsAnswerThroughTheScriptHandlerAsTheFrontEndExpects) {
    const std::string found = pooled_request("means-two-sample-pooled");
    const std::string unknown = pooled_request("no-such-method");
    const std::string args_of = [](const std::string& request) {
        return js_string(R"({"request":)" + request + R"(,"jobId":"w1"})");
    }(found);
    const std::string got = in_shell_world(std::string(post_each) + "return Promise.all([" +
                                 "post({command: 'compute', args: " + args_of + "})," +
                                 "post({command: 'compute', args: " +
                                 js_string(R"({"request":)" + unknown + R"(,"jobId":"w2"})") +
                                 "})," +
                                 "post({command: 'engine_version'})," +
                                 "post({command: 'no_such_command', args: '{}'})," +
                                 "post({command: 'set_unsaved', args: '{\"unsaved\":\"yes\"}'})," +
                                 "post({command: 'engine_version', args: '[1]'})," +
                                 "post({command: 'engine_version', args: '{'})," +
                                 "post({command: 'engine_version', args: {}})," +
                                 "post({args: '{}'})," +
                                 "post('engine_version')," + "])");
    const auto answers = json::parse(got);
    ASSERT_TRUE(answers && answers->is_array()) << got;
    const auto text = [&](std::size_t i) {
        const auto& pair = answers->as_array().at(i).as_array();
        return pair.at(0).as_string() + " " + pair.at(1).as_string();
    };
    EXPECT_EQ(text(0), "answer " + direct(found));
    EXPECT_EQ(text(1), "failure " + direct(unknown));
    EXPECT_EQ(text(2), "answer \"2.0.1\"");
    EXPECT_EQ(text(3), "failure Command no_such_command not found");
    EXPECT_TRUE(text(4).starts_with("failure invalid args `unsaved` for command `set_unsaved`: "))
        << text(4);
    EXPECT_EQ(text(5), "failure the arguments must be one JSON object");
    EXPECT_TRUE(text(6).starts_with("failure the arguments cannot be read as JSON: ")) << text(6);
    const std::string malformed =
        "failure a message to the shell names a command and gives its arguments as the JSON "
        "text of one object, or names a theme";
    EXPECT_EQ(text(7), malformed);
    EXPECT_EQ(text(8), malformed);
    EXPECT_EQ(text(9), malformed);
}

// Arguments longer than a part go to the handler in parts, as the page's
// relay sends them, and the call is answered as if they had come whole:
// here a language tag of 600,000 characters, which the refusal quotes back,
// with a character outside the BMP across the first cut. A call naming a
// text that never came is refused as a malformed message, and a text past
// 64 MiB is refused for its size.
TEST_F(WindowTest, ArgumentsSentInPartsAnswerAsIfSentWhole) {
    const std::string got = in_shell_world(std::string(post_each) + "const in_parts = " + in_parts_script() + R"(;
        const tag = 'a'.repeat((1 << 18) - 1) + '\u{1D4B3}' + 'b'.repeat(340000);
        const whole = await post({command: 'set_language', args: JSON.stringify({language: tag})});
        const sent = await in_parts(shell, {command: 'set_language', args: JSON.stringify({language: tag})});
        const parted = await post(sent);
        const unknown = await post({command: 'engine_version', args_from: 'no such text'});
        const huge = await in_parts(shell, {command: 'engine_version', args: 'x'.repeat((64 << 20) + 1)})
            .then(() => 'sent', (error) => error.message);
        return [sent.args === undefined && typeof sent.args_from === 'string', whole, parted, unknown, huge,
                tag.length];)");
    const auto answers = json::parse(got);
    ASSERT_TRUE(answers && answers->is_array()) << got.substr(0, 300);
    const json::Array& a = answers->as_array();
    EXPECT_TRUE(a.at(0).as_bool()) << "the arguments were not sent in parts";
    const auto text = [&](std::size_t i) {
        return a.at(i).as_array().at(0).as_string() + " " + a.at(i).as_array().at(1).as_string();
    };
    EXPECT_EQ(text(2), text(1));
    EXPECT_TRUE(text(2).starts_with("failure `aaa")) << text(2).substr(0, 80);
    EXPECT_NE(text(2).find("a\xF0\x9D\x92\xB3" "b"), std::string::npos)
        << "the character across the cut was not kept";
    EXPECT_EQ(text(3),
              "failure a message to the shell names a command and gives its arguments as the JSON "
              "text of one object, or names a theme");
    EXPECT_EQ(a.at(4).as_string(), "the arguments of a call are larger than the 67108864 bytes accepted");
    EXPECT_EQ(a.at(5).as_double(), (1 << 18) - 1 + 2 + 340000);
}

// Only the page's top-level frame reaches the shell. The content policy
// lets the page load no frame, nor an object or an embed of its own page
// (plugin content, which would otherwise load a second copy of the
// application with its script running), and a frame without an address of
// its own (about:blank), which a script of the page's can still make, is of
// the page's origin and so reaches whatever the page's window holds: it
// finds no handler of its own, the page's way to the shell is no longer on
// the page's window (the front end took it as it started), and the relay
// ignores a connection posted to the page's window whether the child is its
// source or the page is (a function of the page's realm that the child
// runs, as new parent.Function(…) would make one). None of the calls, which
// would mark the work unsaved and write a file, is made; the page's own way
// still is.
TEST_F(WindowTest, NoFrameInsideThePageReachesTheShell) {
    const std::string planted = (scratch->path() / "planted.sorvelt").string();
    const std::string save = js_string(R"({"payload":{"name":"P","scenarios":[]},"path":)" + js_string(planted) + "}");
    const std::string got = page(R"(
        const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
        const violations = [];
        document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
        const addressed = document.createElement('iframe');
        addressed.src = 'index.html';
        const plugin_object = document.createElement('object');
        plugin_object.data = 'index.html';
        plugin_object.type = 'text/html';
        const plugin_embed = document.createElement('embed');
        plugin_embed.src = 'index.html';
        const frame = document.createElement('iframe');
        document.body.append(addressed, plugin_object, plugin_embed, frame);
        // The copies of the application that the page's children hold; a
        // copy that loads shows its application within seconds.
        const copies = () => [...Array(window.length).keys()].filter((i) => {
            try { return Boolean(window[i].document.querySelector('#app')?.hasChildNodes()); }
            catch { return false; }
        }).length;
        for (let waited = 0; waited < 3000 && violations.length < 3 && copies() === 0; waited += 50)
            await wait(50);
        await wait(300);
        const child = frame.contentWindow;
        const calls = [{command: 'set_unsaved', args: '{"unsaved":true}'},
                       {command: 'save_project_to', args: )" + save + R"(}];
        // WebKit may try a refused object or embed again as the page lays
        // out, reporting it again, so what counts is which rules refused.
        const outcome = {violations: [...new Set(violations)].sort()};
        outcome.loaded = Boolean(addressed.contentDocument?.querySelector('#app'));
        outcome.copies = copies();
        outcome.same_origin = child.parent === window && child.location.href;
        // The handler itself, from the child frame's own window.
        const handler = child.webkit?.messageHandlers?.ulvarn;
        outcome.handler = handler === undefined ? 'none' :
            await Promise.all(calls.map((c) => handler.postMessage(c).then(() => 'answered', () => 'refused')));
        // The page's way, through the child's parent.
        const way = child.parent.__ulvarn_shell;
        outcome.parents_way = way === undefined ? 'none' :
            await Promise.all(calls.map((c) => way.postMessage(c).then(() => 'answered', () => 'refused')));
        // A connection posted to the page's window, as the page's way
        // connects, with each of the two as its source.
        const sources = [];
        window.addEventListener('message', (e) => {
            if (e.data === 'source') sources.push(e.source === child ? 'child' : e.source === window ? 'page' : 'other');
        });
        const connect = (post) => {
            const channel = new child.MessageChannel();
            const answers = [];
            channel.port1.onmessage = ({data}) => answers.push(data);
            post('source', []);
            post('ulvarn-shell-connect', [channel.port2]);
            return {channel, answers};
        };
        // A function of the child's realm makes the child the source; one of
        // the page's, which the child's timer runs, the page.
        const from_child = connect((message, ports) =>
            child.Function.prototype.bind.call(window.postMessage, window, message, '*', ports)());
        const from_page = connect((message, ports) =>
            child.setTimeout(window.postMessage.bind(window, message, '*', ports)));
        await wait(300);
        outcome.sources = sources.join();
        for (const {channel} of [from_child, from_page])
            calls.forEach((message, id) => channel.port1.postMessage({id, message}));
        await wait(1000);
        outcome.relayed = [from_child, from_page].map(({answers}) => answers.length);
        outcome.page_engine = document.querySelector('[data-testid=engine-version]').textContent;
        // For the screenshot: the two frames, and what they reached.
        const shown = document.createElement('pre');
        shown.textContent = JSON.stringify(outcome, null, 1);
        const children = [addressed, plugin_object, plugin_embed, frame];
        [...children, shown].forEach((element, i) => Object.assign(element.style, {
            position: 'fixed', right: '16px', top: `${90 + i * 112}px`, width: '380px',
            height: i < children.length ? '96px' : 'auto', margin: '0',
            padding: i < children.length ? '0' : '8px', fontSize: '12px',
            border: '2px solid #dc2626', background: i < children.length ? 'white' : '#fef2f2',
            zIndex: '1000'}));
        document.body.append(shown);
        return outcome;
    )");
    EXPECT_EQ(got,
              R"({"violations":["frame-src","object-src"],"loaded":false,"copies":0,)"
              R"("same_origin":"about:blank","handler":"none","parents_way":"none",)"
              R"("sources":"child,page","relayed":[0,0],"page_engine":"engine 2.0.1"})");
    EXPECT_FALSE(program->state().unsaved.load());
    EXPECT_FALSE(std::filesystem::exists(planted));
    screenshot("frames-inside-the-page");
    page("document.querySelectorAll('iframe, object, embed, pre').forEach((e) => e.remove())");
    // The page's own way still reaches the shell.
    EXPECT_TRUE(rename_project("Trial F")) << "the page's own change did not reach the shell";
}

gboolean prefers_dark() {
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return dark;
}

TEST_F(WindowTest, ThePageSetsTheWindowsThemeOrLeavesItToTheSystem) {
    const gboolean system = prefers_dark();
    // The appearance the user chooses in the settings view reaches the
    // window; the light one is kept for what follows, since a page that
    // follows the system's scheme answers each change of the window's theme
    // by handing it back to the system.
    const auto choose = [&](const char* appearance) {
        EXPECT_EQ(page(std::string(R"(
            const until = async (holds) => {
                for (let i = 0; i < 800 && !holds(); ++i) await new Promise((r) => setTimeout(r, 25));
                return holds();
            };
            document.querySelector('[data-testid=engine-version]').parentElement
                .querySelector('button').click();
            const option = () => document.querySelector('[data-appearance=)") +
                       appearance + R"(]');
            if (!(await until(option))) return 'no settings view';
            option().click();
            return await until(() => option().getAttribute('aria-checked') === 'true');
        )"),
                  "true")
            << appearance;
    };
    choose("dark");
    EXPECT_TRUE(spin_until([] { return prefers_dark() == TRUE; }));
    choose("light");
    EXPECT_TRUE(spin_until([] { return prefers_dark() == FALSE; }));

    const std::string dark =
        in_shell_world(std::string(post_each) + "return post({theme: 'dark'})");
    EXPECT_EQ(dark, R"(["answer",null])");
    EXPECT_TRUE(prefers_dark());
    screenshot("theme-dark");
    EXPECT_EQ(in_shell_world(std::string(post_each) + "return post({theme: 'light'})"),
              R"(["answer",null])");
    EXPECT_FALSE(prefers_dark());
    EXPECT_EQ(in_shell_world(std::string(post_each) + "return post({theme: null})"), R"(["answer",null])");
    EXPECT_EQ(prefers_dark(), system);
    EXPECT_EQ(in_shell_world(std::string(post_each) + "return post({theme: 'sepia'})"),
              R"(["failure","a message to the shell names a command and gives its arguments as )"
              R"(the JSON text of one object, or names a theme"])");
    EXPECT_EQ(prefers_dark(), system);
}

TEST_F(WindowTest, ASimulationsProgressArrivesOnItsChannelBeforeItsAnswer) {
    // The exponential log-rank test's power at 100 a group, by 5,000
    // simulated trials: one progress record for each thousand.
    const std::string request =
        R"({"method_id":"survival-logrank-exponential","modifiers":[],"target":"power",)"
        R"("values":{"values":{"accrual_duration":{"kind":"real","value":3},)"
        R"("follow_up_duration":{"kind":"real","value":2},)"
        R"("hazard_control":{"kind":"real","value":0.3},)"
        R"("hazard_treatment":{"kind":"real","value":0.2},)"
        R"("participants_per_arm":{"kind":"integer","value":100},)"
        R"("route":{"kind":"choice","value":"simulation"},)"
        R"("tails":{"kind":"choice","value":"one_sided"}},)"
        R"("variants":{"effect":"hazard"}},"seed":7,"simulation":{"replications":5000}})";
    const std::string expected = direct(request);
    ASSERT_TRUE(expected.starts_with(R"({"method_id":"survival-logrank-exponential")"))
        << expected;
    const std::string args =
        js_string(R"({"request":)" + request + R"(,"jobId":"sim","onProgress":{"channel":1001}})");
    // The page keeps the channel's records where the shell's world reads
    // them as the answer comes: in the document, which both worlds share.
    page(R"(
        const earlier = window.__ulvarn_deliver;
        window.__ulvarn_deliver = (id, text) => {
            if (id !== 1001) return earlier?.(id, text);
            const {done, total} = JSON.parse(text);
            document.body.dataset.progress = JSON.stringify(
                [...JSON.parse(document.body.dataset.progress ?? '[]'), [done, total]]);
        };
    )");
    const std::string got = in_shell_world(R"(
        const answer = await shell.postMessage({command: 'compute', args: )" + args + R"(});
        return {before_answer: JSON.parse(document.body.dataset.progress ?? '[]'), answer};
    )");
    const auto outcome = json::parse(got);
    ASSERT_TRUE(outcome && outcome->is_object()) << got;
    const json::Value& before = outcome->as_object().at(0).value;
    EXPECT_EQ(json::compact(before), "[[1000,5000],[2000,5000],[3000,5000],[4000,5000],[5000,5000]]");
    EXPECT_EQ(outcome->as_object().at(1).value.as_string(), expected);
}

}  // namespace
}  // namespace sorvelt::window::testing
