// What the preview server answers of a text that holds control characters,
// a success or a JSON failure alike: each control character, DEL and the C1
// controls among them, is a \u escape of the JSON, so that the answer
// carries none raw and holds no escape of another scheme (%C2%9B), and it
// reads back as the text that was given.

#include <gtest/gtest.h>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/json/codec.hpp"
#include "core/json/parse.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::preview::testing {
namespace {

// NEL (U+0085), the one-character CSI (U+009B), DEL, ESC and BEL: a
// terminal's title set, and text that moves its cursor.
const std::string controls = "a\u0085b\u009b2J\x7f\x1b]0;x\x07";

// The first control character of text, as "U+XXXX at <offset>", or "" when
// there is none.
std::string raw_control(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        unsigned code = 0x100;
        if (byte < 0x20 || byte == 0x7F) code = byte;
        else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) code = next;
        if (code != 0x100) return "U+" + std::to_string(code) + " at " + std::to_string(i);
    }
    return "";
}

// Whether a string of the value, or of a JSON text one of its strings holds
// (a seal's document), is the text or ends with it (a path).
bool holds(const json::Value& value, const std::string& text) {
    if (value.is_string()) {
        const std::string& s = value.as_string();
        if (s.ends_with(text)) return true;
        const auto inner = json::parse(s);
        return inner && !inner->is_string() && holds(*inner, text);
    }
    if (value.is_array()) {
        for (const json::Value& element : value.as_array())
            if (holds(element, text)) return true;
    }
    if (value.is_object()) {
        for (const json::Member& member : value.as_object())
            if (holds(member.value, text)) return true;
    }
    return false;
}

std::string quoted(const std::string& text) {
    return json::compact(json::Value(text));
}

std::string payload() {
    const std::string scenarios = json::compact(
        json::list_value(std::vector<project::Scenario>{shell::testing::pooled_scenario("a", true)}));
    return R"({"name":)" + quoted("name " + controls) + R"(,"notes":)" + quoted("notes " + controls) +
           R"(,"scenarios":)" + scenarios + "}";
}

TEST(PreviewAnswerControls, EveryAnswerEscapesItsControlCharactersAsJsonDoes) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::string saved = "saved " + controls + ".sorvelt";
    const std::string damaged = "damaged " + controls + ".sorvelt";
    project::testing::write_file(server.folder() / damaged, "not a bundle");
    const struct {
        const char* what;
        std::string command;
        std::string args;
        std::string dialog_answers;  // "" for none
        int status;
        std::vector<std::string> texts;  // each held by the answer's JSON
    } cases[] = {
        {"the path a project is saved to", "save_project_to",
         R"({"payload":)" + payload() + R"(,"path":)" + quoted(saved) + "}", "", 200, {saved}},
        {"a sealed project's notes", "seal_project", R"({"payload":)" + payload() + "}", "", 200,
         {"notes " + controls}},
        {"an opened project's name and notes", "open_project", "{}", "[" + quoted(saved) + "]", 200,
         {saved, "name " + controls, "notes " + controls}},
        {"a project file that cannot be opened", "open_project", "{}", "[" + quoted(damaged) + "]", 422,
         {damaged}},
        {"a computation's refusal", "compute",
         R"({"request":{"method_id":)" + quoted("means " + controls) +
             R"(,"modifiers":[],"target":"power","values":{}},"jobId":"j"})",
         "", 422, {"means " + controls}},
    };
    for (const auto& c : cases) {
        if (!c.dialog_answers.empty()) server.script(c.dialog_answers);
        const Exchange answer = post(server, c.command, c.args);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(raw_control(answer.body), "") << c.what << ": " << answer.body;
        EXPECT_EQ(answer.body.find("%C2"), std::string::npos) << c.what << ": " << answer.body;
        const auto read = json::parse(answer.body);
        ASSERT_TRUE(read.has_value()) << c.what << ": " << answer.body;
        for (const std::string& text : c.texts)
            EXPECT_TRUE(holds(*read, text)) << c.what << ": " << quoted(text) << " in " << answer.body;
    }
}

}  // namespace
}  // namespace sorvelt::preview::testing
