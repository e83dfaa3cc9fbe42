// The page's calls through the script message handler, as the front end's
// transport makes them: answers as JSON text, failures as the error's
// message, the bridge's own refusals, the window's theme, and a simulated
// computation's progress arriving on its channel before its answer.

#include <gtk/gtk.h>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"
#include "core/json/codec.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::window::testing {
namespace {

// Posts each message and answers [kind, text] for each, kind "answer" or
// "failure".
constexpr const char* post_each = R"(
const post = (message) => window.__ulvarn_shell.postMessage(message).then(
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
    const std::string got = page(std::string(post_each) + "return Promise.all([" +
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

// Only the page's top-level frame reaches the shell. A frame inside the
// page finds no handler and no way to the shell of its own, and the relay
// ignores a connection a child frame posts to the page's window: its calls,
// which would mark the work unsaved and write a file, are never made. The
// page's own frame is still answered.
TEST_F(WindowTest, AMessageFromAFrameInsideThePageIsRefused) {
    const std::string planted = (scratch->path() / "planted.sorvelt").string();
    const std::string save = js_string(R"({"payload":{"name":"P","scenarios":[]},"path":)" + js_string(planted) + "}");
    const std::string got = page(R"(
        const frame = document.createElement('iframe');
        document.body.append(frame);
        await new Promise((resolve) => setTimeout(resolve, 100));
        const child = frame.contentWindow;
        const calls = [{command: 'set_unsaved', args: '{"unsaved":true}'},
                       {command: 'save_project_to', args: )" + save + R"(}];
        const outcome = {};
        // The handler itself, reached from the child frame's own window.
        const handler = child.webkit?.messageHandlers?.ulvarn;
        outcome.handler = handler === undefined ? 'none' :
            await Promise.all(calls.map((c) => handler.postMessage(c).then(() => 'answered', () => 'refused')));
        outcome.shell = typeof child.__ulvarn_shell;
        // A connection the child frame posts to the page's window, as the
        // page's own way to the shell connects: a function of the child's
        // makes the child the message's source, as the page's window sees.
        const sources = [];
        window.addEventListener('message', (e) => sources.push(e.source === child ? 'child' : 'other'));
        const channel = new child.MessageChannel();
        const answers = [];
        channel.port1.onmessage = ({data}) => answers.push(data);
        child.Function.prototype.bind.call(window.postMessage, window, 'ulvarn-shell-connect', '*',
                                           [channel.port2])();
        await new Promise((resolve) => setTimeout(resolve, 100));
        outcome.source = sources.join();
        calls.forEach((message, id) => channel.port1.postMessage({id, message}));
        await new Promise((resolve) => setTimeout(resolve, 1000));
        outcome.relayed = answers.length;
        outcome.own = await window.__ulvarn_shell.postMessage({command: 'engine_version'});
        frame.remove();
        return outcome;
    )");
    EXPECT_EQ(got, R"({"handler":"none","shell":"undefined","source":"child","relayed":0,"own":"\"2.0.1\""})");
    EXPECT_FALSE(program->state().unsaved.load());
    EXPECT_FALSE(std::filesystem::exists(planted));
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
        page(std::string(post_each) + "return post({theme: 'dark'})");
    EXPECT_EQ(dark, R"(["answer",null])");
    EXPECT_TRUE(prefers_dark());
    screenshot("theme-dark");
    EXPECT_EQ(page(std::string(post_each) + "return post({theme: 'light'})"),
              R"(["answer",null])");
    EXPECT_FALSE(prefers_dark());
    EXPECT_EQ(page(std::string(post_each) + "return post({theme: null})"), R"(["answer",null])");
    EXPECT_EQ(prefers_dark(), system);
    EXPECT_EQ(page(std::string(post_each) + "return post({theme: 'sepia'})"),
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
    const std::string got = page(R"(
        const progress = [];
        const earlier = window.__ulvarn_deliver;
        window.__ulvarn_deliver = (id, text) =>
            id === 1001 ? progress.push(JSON.parse(text)) : earlier?.(id, text);
        const answer = await window.__ulvarn_shell.postMessage(
            {command: 'compute', args: )" + args + R"(});
        return {before_answer: progress.map((p) => [p.done, p.total]), answer};
    )");
    const auto outcome = json::parse(got);
    ASSERT_TRUE(outcome && outcome->is_object()) << got;
    const json::Value& before = outcome->as_object().at(0).value;
    EXPECT_EQ(json::compact(before), "[[1000,5000],[2000,5000],[3000,5000],[4000,5000],[5000,5000]]");
    EXPECT_EQ(outcome->as_object().at(1).value.as_string(), expected);
}

}  // namespace
}  // namespace sorvelt::window::testing
