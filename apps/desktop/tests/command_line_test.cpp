/*
 * Runs the command line inside the test process, with string streams in place of the terminal, and
 * checks the status and the text of both streams. Each test passes its arguments and input to one
 * helper, which calls `run_command_line` and returns what came out. The compute test also takes an
 * example from the catalogue and compares the printed result with a direct call. The server test
 * sets up real obstacles, a port in use and unusable folders, and depends on its order: each
 * obstacle must stand until the run that meets it has ended.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/command_line.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The arguments are views, so the strings behind them must live until this returns. Literals do,
// and so does a temporary string written inside the call itself.
Outcome run(std::vector<std::string_view> args, std::string input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    // `serve` in this process, as the preview server's program runs it.
    const auto serve_here = [](std::span<const std::string_view>, const ServeOptions& options,
                               const Streams& streams) {
        // The options arrive already parsed, so the raw arguments are ignored. The status that
        // `serve` returns is passed on.
        return serve(options, streams.out, streams.err);
    };
    const int status = run_command_line(args, {in, out, err, nullptr}, serve_here);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, RefusesWhatItCannotReadWithStatusTwoAndTheUsage) {
    struct Case {
        std::vector<std::string_view> args;
        std::string first_line;
    };
    // The inputs sit at the edges of the rules: 65536 is one above the highest port, and `8O80`
    // has a letter O, so it is invalid rather than out of range. In "\xc3(" the first byte opens a
    // two-byte UTF-8 character that the parenthesis cannot complete, so that byte alone becomes
    // U+FFFD and the parenthesis is kept.
    const std::vector<Case> cases = {
        {{}, "ulvarn: no command given\n"},
        {{"solve"}, "ulvarn: unknown command `solve`\n"},
        {{"validate", "--fast"}, "ulvarn: unknown option `--fast`\n"},
        {{"validate", "--lang", "de"}, "ulvarn: unknown language `de`: use en or fr\n"},
        {{"compute", "--lang"}, "ulvarn: the option `--lang` needs a value\n"},
        {{"serve", "--port", "65536"},
         "ulvarn: the port `65536` is out of range: use a number from 0 to 65535\n"},
        {{"serve", "--port=8O80"}, "ulvarn: invalid port `8O80`: use a number from 0 to 65535\n"},
        {{"compute", "--port", "8080"}, "ulvarn: unknown option `--port`\n"},
        // What is not text, or would act on the terminal, is not written back.
        {{"s\xffolve\x1b[2J"}, "ulvarn: unknown command `s\uFFFDolveU+001B[2J`\n"},
        {{"validate", "--lang", "\xc3("}, "ulvarn: unknown language `\uFFFD(`: use en or fr\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 2) << c.first_line;
        EXPECT_TRUE(o.out.empty());
        // The usage must follow the refusal directly, with no line between them.
        EXPECT_TRUE(o.err.starts_with(c.first_line + "Usage:\n  ulvarn validate")) << o.err;
    }
    // A refusal after a language option is in that language.
    EXPECT_TRUE(run({"compute", "--lang=fr", "--fast"})
                    .err.starts_with("ulvarn: option `--fast` inconnue\nUtilisation\u202F:\n"));
}

TEST(CommandLine, ComputeAnswersAResultARefusalOrAReaderError) {
    const Outcome unreadable = run({"compute"}, "{\"method_id\":");
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_TRUE(unreadable.out.empty());
    EXPECT_TRUE(unreadable.err.starts_with("ulvarn compute: the request cannot be read: "))
        << unreadable.err;
    // `[]` is well-formed JSON but no request, and is reported as unreadable just like the text
    // cut short above.
    const Outcome french = run({"compute", "--lang", "fr"}, "[]");
    EXPECT_EQ(french.status, 2);
    EXPECT_TRUE(french.err.starts_with("ulvarn compute: la requête est illisible\u202F: "))
        << french.err;

    // Bytes of the request that are not UTF-8 are not echoed: the error
    // says where they start.
    const Outcome not_text = run({"compute"}, "{\"method_id\": tru\xe9}");
    EXPECT_EQ(not_text.status, 2);
    // Columns count from 1: the brace is 1, `"method_id"` is 2 to 12, the colon 13, the space 14,
    // `tru` 15 to 17, and the bad byte 18.
    EXPECT_EQ(not_text.err,
              "ulvarn compute: the request cannot be read: the text is not valid UTF-8 at line 1, "
              "column 18\n");

    const std::string unknown =
        R"({"method_id":"no-such-method","modifiers":[],"target":"power","values":{}})";
    const Outcome refused = run({"compute"}, unknown);
    // The request could be read, so this is status 1, not 2, and the refusal goes out twice: as
    // JSON for programs and as a sentence for people. No known name is suggested for this one.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "{\"kind\":\"unknown_method\",\"method_id\":\"no-such-method\"}\n");
    EXPECT_EQ(refused.err, "ulvarn compute: unknown method `no-such-method`\n");
}

TEST(CommandLine, ComputeSolvesAPublishedExampleOfTheCatalogue) {
    const Method* method = nullptr;
    std::vector<Fixture> examples;
    // Stops at the first method that has examples, so `examples` still holds that method's list
    // after the loop.
    for (const auto& registered : catalogue().methods()) {
        examples = registered->fixtures();
        if (!examples.empty()) {
            method = registered.get();
            break;
        }
    }
    // Must come before the lines below: without a method, both `method->id()` and
    // `examples.front()` would be undefined behaviour.
    if (method == nullptr) GTEST_SKIP() << "no registered method has a published example";
    ComputeRequest request;
    request.method_id = method->id();
    for (const std::string& id : examples.front().modifiers)
        request.modifiers.push_back(ModifierSpec{id});
    request.target = examples.front().target;
    request.values = examples.front().values;

    const Outcome o = run({"compute"}, json::to_compact(request));
    EXPECT_EQ(o.status, 0) << o.out;
    ASSERT_TRUE(o.out.ends_with("\n"));
    const auto result = json::from_text<ComputeResult>(o.out.substr(0, o.out.size() - 1));
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(result.has_value()) << o.out;
    EXPECT_EQ(result->method_id, method->id());
    // Writing the result again must give the same bytes, so reading it back lost nothing.
    EXPECT_EQ(json::to_compact(*result) + "\n", o.out);
    EXPECT_EQ(*result, catalogue().compute(request));
}

TEST(CommandLine, ValidateExitsZeroOnlyWhenEveryRegisteredExampleReproduces) {
    const Outcome o = run({"validate"});
    const std::size_t digest_line = o.out.rfind("Validation digest: ");
    // Without this stop, npos + 19 would wrap round to 18 and the digest would be cut from an
    // unrelated place.
    ASSERT_NE(digest_line, std::string::npos) << o.out;
    // 19 is the length of "Validation digest: ", its last space included.
    const std::string digest = o.out.substr(digest_line + 19);
    // 64 hexadecimal digits and the line feed, so nothing may follow the digest. The next check
    // puts the first other character at index 64, which also rules out capital letters.
    EXPECT_EQ(digest.size(), 65u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), 64u);
    // Ties the status to the report first, so that the two cannot disagree; the next line then
    // asks for success.
    EXPECT_EQ(o.status, o.out.find("Failures (") == std::string::npos ? 0 : 1);
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_TRUE(o.err.empty());
}

TEST(CommandLine, NavigatorQuestionsWritesTheQuestionsInTheLanguageAsked) {
    const Outcome english = run({"navigator_questions"});
    EXPECT_EQ(english.status, 0);
    EXPECT_TRUE(english.out.starts_with(
        R"([{"id":"outcome","prompt":"What does your primary outcome look like?",)"))
        << english.out;
    EXPECT_TRUE(english.out.ends_with("]\n"));
    const Outcome french = run({"navigator_questions", "--lang", "fr"});
    EXPECT_EQ(french.status, 0);
    EXPECT_TRUE(french.out.starts_with(
        R"([{"id":"outcome","prompt":"À quoi ressemble votre critère de jugement principal ?",)"))
        << french.out;
    EXPECT_TRUE(english.err.empty() && french.err.empty());
}

TEST(CommandLine, NavigatorResolveAnswersAResolutionTheNavigatorsErrorOrAReaderError) {
    const Outcome unreadable = run({"navigator_resolve"}, R"({"outcome":"binary"})");
    EXPECT_EQ(unreadable.status, 2);
    // The whole stream: a missing member does not bring the explanation of the answers' shape that
    // the empty list gets below.
    EXPECT_EQ(unreadable.err,
              "ulvarn navigator_resolve: the answers cannot be read: the member `comparison` is missing\n");
    const Outcome not_an_option = run({"navigator_resolve", "--lang", "fr"}, R"(["weight","paired"])");
    EXPECT_EQ(not_an_option.status, 2);
    EXPECT_TRUE(not_an_option.out.empty());
    // An answer that is no option cannot be read: its member is named, with
    // its question's options.
    EXPECT_EQ(not_an_option.err,
              "ulvarn navigator_resolve: les réponses sont illisibles\u202F: `[0]` vaut `weight`, qui n’est aucune "
              "des valeurs admises\u202F: `measurement`, `binary`, `time_to_event`, `count_rate`, `ordinal`, "
              "`categorical`, `accuracy`, `correlation`, `agreement`, `variability`\n");
    // Answers of no shape the navigator reads are told the shape.
    const Outcome empty = run({"navigator_resolve"}, "[]");
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.err.starts_with("ulvarn navigator_resolve: the answers cannot be read: the list holds 0 "
                                      "elements instead of 2 to 5\n"
                                      "ulvarn navigator_resolve: the answers are the option ids of the navigator's "
                                      "questions (`ulvarn navigator_questions`): an object with the members "))
        << empty.err;
    EXPECT_TRUE(run({"navigator_resolve", "--lang", "fr"}, "[]")
                    .err.starts_with("ulvarn navigator_resolve: les réponses sont illisibles\u202F: la liste contient 0 "
                                     "élément au lieu de 2 à 5\nulvarn navigator_resolve: les réponses sont "));
    // A pair that no route answers is refused with a sentence of its own.
    const Outcome refused = run({"navigator_resolve"}, R"(["categorical","dose_escalation"])");
    // Unlike a refusal by `compute`, which exits with 1, this one counts as an answer: status 0
    // and nothing on standard error.
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(refused.out.starts_with(R"({"kind":"refusal","because":")")) << refused.out;
    EXPECT_TRUE(refused.err.empty());
}

TEST(CommandLine, AServerThatCannotStartExitsWithStatus101AndSaysWhy) {
    // A port another socket already listens on.
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind; getsockname then tells
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    // The port is stored in network byte order: on a little-endian machine 8080 would read as
    // 36895 without ntohs.
    const std::string port = std::to_string(ntohs(address.sin_port));
    // The socket is closed only after this run; closed earlier, it would free the port and the
    // server could start.
    const Outcome busy = run({"serve", "--port", port});
    ::close(taken);
    EXPECT_EQ(busy.status, 101);
    EXPECT_TRUE(busy.out.empty());
    EXPECT_EQ(busy.err, "ulvarn serve: error while running Ulvarn: cannot listen on 127.0.0.1:" +
                            port + ": Address already in use\n");

    // A test folder that is a file.
    const auto file = std::filesystem::temp_directory_path() / "ulvarn-serve-not-a-folder";
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the server meets it.
    std::ofstream(file) << "x";
    const Outcome unusable = run({"serve", "--sandbox", file.string(), "--lang", "fr"});
    // Also prepares the next case, which needs this path to be absent.
    std::filesystem::remove(file);
    EXPECT_EQ(unusable.status, 101);
    EXPECT_TRUE(unusable.err.starts_with("ulvarn serve: le dossier de test " + file.string() +
                                         " est inutilisable\u202F: "))
        << unusable.err;

    // A test folder that does not exist is refused, and nothing is made.
    const auto missing = file / "missing" / "folder";
    const Outcome absent = run({"serve", "--sandbox", missing.string()});
    EXPECT_EQ(absent.status, 101);
    EXPECT_EQ(absent.err, "ulvarn serve: the test folder " + missing.string() +
                              " cannot be used: No such file or directory\n");
    // Making the missing folder would have needed this path as its topmost new parent, so its
    // absence shows that nothing was made.
    EXPECT_FALSE(std::filesystem::exists(file)) << "the folder's parent was made";
}

}  // namespace
}  // namespace sorvelt::shell
