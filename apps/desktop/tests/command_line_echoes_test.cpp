// What the command line writes back of what it was given reaches the
// terminal as text: the program is run with terminal escapes in every place
// of a request or of the answers that an answer quotes, and neither stream
// holds a control character other than its line ends (C0, DEL, or a C1
// control in UTF-8, the one-character CSI among them); the first line of
// standard error names each by U+XXXX.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::shell::testing {
namespace {

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// The first control character of text other than a line feed, as
// "U+XXXX at <offset>", or "" when there is none.
std::string raw_control(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        unsigned code = 0x100;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) code = byte;
        else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) code = next;
        if (code != 0x100) return "U+" + std::to_string(code) + " at " + std::to_string(i);
    }
    return "";
}

// The escapes a hostile request carries: a terminal title set and closed,
// red text, DEL and the one-character CSI.
const std::string title = R"(\u001b]0;pwned\u0007\u001b[31m)";
const std::string title_named = "U+001B]0;pwnedU+0007U+001B[31m";

std::string request(const std::string& members, const std::string& modifiers = "[]") {
    return R"({"method_id":"means-two-sample-pooled","modifiers":)" + modifiers + R"(,"target":"sample_size",)" +
           members + "}";
}

TEST(CommandLineEchoes, NoControlCharacterOfTheInputReachesEitherStream) {
    const std::string sd = R"("sd":{"kind":"real","value":10},"difference":{"kind":"real","value":5})";
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string err;  // the first line of standard error
    } cases[] = {
        {{"compute"}, R"({"method_id":"means)" + title + R"(","modifiers":[],"target":"power","values":{}})", 1,
         "ulvarn compute: unknown method `means" + title_named + "`"},
        {{"compute"}, R"({"method_id":"means\u007f\u009b2J","modifiers":[],"target":"power","values":{}})", 1,
         "ulvarn compute: unknown method `meansU+007FU+009B2J`"},
        {{"compute"}, request(R"("values":{})", R"([{"id":"drop)" + title + R"("}])"), 1,
         "ulvarn compute: unknown modifier `drop" + title_named + "`"},
        {{"compute"}, request(R"("values":{"variants":{"effect":"x)" + title + R"("}})"), 1,
         "ulvarn compute: unknown variant `x" + title_named + "` of parameterisation `effect`"},
        {{"compute"},
         R"({"method_id":"proportions-two-sample-z","modifiers":[],"target":"sample_size","values":{"values":)"
         R"({"variance":{"kind":"choice","value":"pool)" + title + R"("}}}})",
         1, "ulvarn compute: parameter `variance` is invalid: `pool" + title_named + "` is not one of the options"},
        {{"compute"},
         R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"size)" + title + R"(","values":{}})", 2,
         "ulvarn compute: the request cannot be read: `target` is `size" + title_named +
             "`, which is none of `sample_size`, `power`, `detectable_effect`, `precision`, `assurance`, `duration`"},
        {{"compute"}, request(R"("values":{"values":{)" + sd + R"(},"x)" + title + R"(":1})"), 0,
         "ulvarn compute: warning: the member `values.x" + title_named +
             "` is not one a request has, and is ignored"},
        {{"compute"}, request(R"("values":{"values":{)" + sd + R"(,"sd)" + title + R"(":{"kind":"real","value":1}}})"), 0,
         "ulvarn compute: warning: the value entered as `sd" + title_named +
             "` names no parameter of this design and is not used"},
        {{"navigator_resolve"}, R"(["weight)" + title + R"(","paired"])", 2,
         "ulvarn navigator_resolve: the answers cannot be read: `[0]` is `weight" + title_named +
             "`, which is none of `measurement`, `binary`, `time_to_event`, `count_rate`, `ordinal`, "
             "`categorical`, `accuracy`, `correlation`, `agreement`, `variability`"},
        {{"navigator_resolve"}, R"({"outcome":"binary","comparison":"paired","m)" + title + R"(":1})", 0,
         "ulvarn navigator_resolve: warning: the member `m" + title_named +
             "` is not one the answers have, and is ignored"},
        {{"compute", "--lang", "fr\x1b[31m"}, "", 2, "ulvarn: unknown language `frU+001B[31m`: use en or fr"},
    };
    for (const auto& c : cases) {
        const ChildOutcome o = run_ulvarn(c.args, c.input);
        EXPECT_EQ(o.status, c.status) << c.input << "\n" << o.err;
        EXPECT_EQ(first_line(o.err), c.err) << c.input;
        EXPECT_EQ(raw_control(o.out), "") << c.input << "\n" << o.out;
        EXPECT_EQ(raw_control(o.err), "") << c.input << "\n" << o.err;
    }
}

// A test folder whose name would act on the terminal is named by the
// refusal of a server that cannot use it.
TEST(CommandLineEchoes, AServersRefusalNamesItsFolderAsText) {
    const auto file = std::filesystem::temp_directory_path() / "ulvarn-echo-\x1b[31m";
    std::ofstream(file) << "x";
    const ChildOutcome o = run_ulvarn({"serve", "--sandbox", file.string()}, "");
    std::filesystem::remove(file);
    EXPECT_EQ(o.status, 101);
    EXPECT_TRUE(o.err.starts_with("ulvarn serve: the test folder " + file.parent_path().string() +
                                  "/ulvarn-echo-U+001B[31m cannot be used: "))
        << o.err;
    EXPECT_EQ(raw_control(o.err), "") << o.err;
}

}  // namespace
}  // namespace sorvelt::shell::testing
