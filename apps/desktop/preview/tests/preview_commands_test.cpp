// The command layer over HTTP, table by table against the real loopback
// server and catalogue: argument refusals, the language rule, command names,
// the scenarios of a project, record readers, and what the server refuses.

#include <gtest/gtest.h>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "core/navigator/requests.hpp"

namespace sorvelt::preview::testing {
namespace {

// The method most tests here compute with, also passed straight to the catalogue where a test
// builds the expected text itself.
constexpr std::string_view pooled = "means-two-sample-pooled";

// Splices the method id in unescaped, so it must hold no quote or backslash. `std::to_string`
// writes six decimals: a difference of 0.5 is sent as 0.500000, which is why its kind is given as
// real.
std::string request_json(std::string_view method_id, double difference) {
    return R"({"method_id":")" + std::string(method_id) +
           R"(","modifiers":[],"target":"sample_size","values":{"values":{"difference":{"kind":"real","value":)" +
           std::to_string(difference) + "}}}}";
}

// The facade's own answer to a request, in a language.
std::string direct(const std::string& request, i18n::Lang lang = i18n::Lang::En) {
    // The guard has to live until the return value is built, since the texts of the result or of
    // the error are written under it. The string is complete before the guard is destroyed.
    const auto guard = i18n::scope(lang);
    // The parsed request is dereferenced unchecked, so callers must pass one that reads as a
    // ComputeRequest. An unknown method still reads and comes back as an error.
    const auto result = shell::catalogue().compute(*json::from_text<ComputeRequest>(request));
    // A refusal is turned into JSON as well, so a caller that needs a computed result has to make
    // sure it asked for one.
    return result ? json::to_compact(*result) : json::to_compact(result.error());
}

// One command posted with the token and the status and body it must answer.
struct CommandCase {
    // Both the status and the whole body are compared, so a change of wording in a refusal shows
    // up here.
    std::string command;
    std::string body;
    int status;
    std::string answer;
};

// Posts the rows one after another to the same server. What an accepted row sets is still set for
// the rows after it and for the checks a test makes once the table is done, so the order of rows
// matters. A failed row does not stop the others.
void expect_answers(const PreviewFixture& server, const std::vector<CommandCase>& cases) {
    for (const CommandCase& c : cases) {
        const Exchange got = exchanged(server.command(c.command, c.body));
        EXPECT_EQ(got.status, c.status) << c.command << " " << c.body << "\n" << got.body;
        EXPECT_EQ(got.body, c.answer) << c.command << " " << c.body;
    }
}

TEST(PreviewCommands, ArgumentsAreReadInTableOrderAndRefusedWithTheirTexts) {
    PreviewFixture server;
    // A complete request, so that the refusals of the rows using it come from the argument that is
    // missing or wrong beside it. With `request` given, `compute` goes on to name `jobId`; with
    // both given, `design_grid` goes on to name `axisA`.
    const std::string valid = request_json(pooled, 0.5);
    expect_answers(
        server,
        {
            {"cancel_compute", "{}", 422,
             "invalid args `jobId` for command `cancel_compute`: command cancel_compute missing "
             "required key jobId"},
            {"cancel_compute", R"({"jobId":"a","jobId":"b"})", 422,
             "invalid args `jobId` for command `cancel_compute`: the argument `jobId` is given twice"},
            {"cancel_compute", R"({"jobId":"never-started"})", 200, "null"},
            {"set_unsaved", R"({"unsaved":"yes"})", 422,
             "invalid args `unsaved` for command `set_unsaved`: `unsaved` should be a boolean, not a string"},
            {"set_unsaved", R"({"unsaved":true})", 200, "null"},
            // The first argument in table order is the one named; no job is
            // entered for a refused computation.
            {"compute", "{}", 422,
             "invalid args `request` for command `compute`: command compute missing required key "
             "request"},
            {"compute", R"({"request":)" + valid + "}", 422,
             "invalid args `jobId` for command `compute`: command compute missing required key "
             "jobId"},
            {"design_grid", R"({"request":)" + valid + R"(,"jobId":"g"})", 422,
             "invalid args `axisA` for command `design_grid`: command design_grid missing required "
             "key axisA"},
            {"design_curve", R"({"methodId":"x","modifiers":[],"target":"size"})", 422,
             "invalid args `target` for command `design_curve`: `target` is `size`, which is none of "
             "`sample_size`, `power`, `detectable_effect`, `precision`, `assurance`, `duration`"},
            {"reproducible_call", R"({"request":)" + valid + R"(,"language":"R"})", 422,
             "invalid args `language` for command `reproducible_call`: `language` is `R`, which is none of "
             "`python`, `r`"},
            {"effective_schema", R"({"methodId":"means-nothing","modifiers":[]})", 422,
             R"({"kind":"unknown_method","method_id":"means-nothing"})"},
            {"derived_values",
             R"({"methodId":"means-nothing","modifiers":[{"id":"dropout"}],"values":{}})", 422,
             R"({"kind":"unknown_method","method_id":"means-nothing"})"},
            {"derived_values",
             R"({"methodId":"means-two-sample-pooled","modifiers":[],"values":{},"target":"size"})", 422,
             "invalid args `target` for command `derived_values`: `target` is `size`, which is none of "
             "`sample_size`, `power`, `detectable_effect`, `precision`, `assurance`, `duration`"},
            // Keys the command does not name are ignored.
            {"engine_version", R"({"language":"fr","jobId":3})", 200, R"("2.0.1")"},
            {"set_language", R"({"language":"de"})", 422, "`de` is not a language of this build"},
            {"set_language", R"({"language":""})", 422, "`` is not a language of this build"},
            {"set_language", R"({"language":null})", 422,
             "invalid args `language` for command `set_language`: `language` should be a string, not null"},
            {"run_scenarios", R"({"scenarios":[]})", 200, "[]"},
            {"run_scenarios", R"({"scenarios":[["a"]]})", 422,
             "invalid args `scenarios` for command `run_scenarios`: `scenarios[0]` holds 1 element "
             "instead of 2"},
            {"navigator_resolve", "{}", 422,
             "invalid args `answers` for command `navigator_resolve`: command navigator_resolve "
             "missing required key answers"},
            {"navigator_resolve", R"({"answers":{"outcome":"binary"}})", 422,
             "invalid args `answers` for command `navigator_resolve`: the member `answers.comparison` "
             "is missing"},
            {"navigator_resolve", R"({"answers":["weight","paired"]})", 422,
             "`weight` is not an option of the `outcome` question"},
            {"open_project", "{}", 422, "open cancelled"},
            // Names are matched exactly, letter case included.
            {"Compute", "{}", 404, "Command Compute not found"},
            {"compute ", "{}", 404, "Command compute  not found"},
        });
    // The table cancels a job that was never started and sends computations that are refused;
    // neither may leave an entry behind.
    EXPECT_TRUE(server.state().jobs.empty());
    // Set by the row that sends true. The row before it, with the string "yes", was refused, and
    // no later row touches the mark.
    EXPECT_TRUE(server.state().unsaved.load());
}

TEST(PreviewCommands, TheRecordReadersRefuseRepeatedAndMissingKeysAndIgnoreOthers) {
    PreviewFixture server;
    // The first row is accepted although it carries the unknown key `extra`; the others are
    // refused, so the state checked after the table is the one the first row sent.
    expect_answers(
        server,
        {
            {"menu_state",
             R"({"state":{"enabled":[],"appearance":"dark","inspector_shown":false,"extra":1}})",
             200, "null"},
            {"menu_state",
             R"({"state":{"enabled":[],"enabled":["go-home"],"appearance":"dark","inspector_shown":false}})",
             422,
             "invalid args `state` for command `menu_state`: the member `state.enabled` is given twice"},
            {"menu_state", R"({"state":{"enabled":[],"appearance":"dark"}})", 422,
             "invalid args `state` for command `menu_state`: the member `state.inspector_shown` is "
             "missing"},
            {"menu_state", R"({"state":null})", 422,
             "invalid args `state` for command `menu_state`: `state` should be an object, not null"},
            {"compute",
             R"({"request":{"method_id":"a","method_id":"b","modifiers":[],"target":"power","values":{}},"jobId":"j"})",
             422,
             "invalid args `request` for command `compute`: the member `request.method_id` is given "
             "twice"},
        });
    // The state that was read is kept as received.
    EXPECT_EQ(server.state().menu.state().appearance, "dark");
}

TEST(PreviewCommands, ALanguageArgumentNamesFrenchOnlyByItsPrimarySubtag) {
    PreviewFixture server;
    const std::string request = request_json(pooled, 0.5);
    const std::string english = direct(request, i18n::Lang::En);
    const std::string french = direct(request, i18n::Lang::Fr);
    // If the two languages gave the same text, the comparisons below would hold whatever language
    // the server chose.
    ASSERT_NE(english, french);
    struct Case {
        std::string language;  // the JSON of the argument, empty for none
        bool in_french;
    };
    // Letter case and the separator after the subtag do not matter: "FR" and "fr_FR" both give
    // French. A tag of another language, an empty one, null and an absent key give English here,
    // with no refusal, whereas `set_language` refuses "de" and the empty tag.
    const std::vector<Case> cases = {
        {R"("fr-CA")", true}, {R"("FR")", true}, {R"("fr_FR")", true}, {R"("en")", false},
        {R"("de")", false},   {R"("")", false},  {"null", false},      {"", false},
    };
    for (const Case& c : cases) {
        // Starts with a comma so that it can follow the other arguments of `compute`. When the row
        // has no language it is empty, and the key is left out altogether.
        const std::string language = c.language.empty() ? "" : R"(,"language":)" + c.language;
        // The job id is the same in each round; a round waits for its answer before the next one
        // is sent.
        const Exchange computed = exchanged(server.command(
            "compute", R"({"request":)" + request + R"(,"jobId":"j")" + language + "}"));
        EXPECT_EQ(computed.status, 200) << computed.body;
        EXPECT_EQ(computed.body, c.in_french ? french : english) << c.language;
        // `modules` has no argument before the language, so the leading comma is cut off:
        // `,"language":"FR"` becomes `{"language":"FR"}`. An empty text is taken from position 0
        // and gives `{}`.
        const Exchange modules = exchanged(
            server.command("modules", "{" + language.substr(language.empty() ? 0 : 1) + "}"));
        // Made after both answers have come, so it bears on the expected text alone and cannot
        // have helped the server to its language.
        const auto guard = i18n::scope(c.in_french ? i18n::Lang::Fr : i18n::Lang::En);
        EXPECT_EQ(modules.body, json::compact(json::records_value(shell::catalogue().modules())))
            << c.language;
    }
    // A key the command does not name changes nothing.
    EXPECT_EQ(exchanged(server.command("catalogue", R"({"foo":1})")).body,
              exchanged(server.command("catalogue", "{}")).body);
}

TEST(PreviewCommands, TheInterfaceLanguageRulesTheCommandsWithoutALanguageArgument) {
    PreviewFixture server;
    const std::string request = request_json(pooled, 0.5);
    EXPECT_EQ(exchanged(server.command("set_language", R"({"language":"fr"})")).body, "null");
    // A refused tag leaves the language as it was.
    EXPECT_EQ(exchanged(server.command("set_language", R"({"language":"de"})")).status, 422);
    // The guard returned here must be kept in a named variable: as a temporary it would end with
    // its statement, before the expected texts are written.
    const auto french = [] { return i18n::scope(i18n::Lang::Fr); };
    {
        // Held for this block, where the expected texts are taken straight from the catalogue. The
        // checks after it go through `direct`, which sets its own language for each call.
        const auto guard = french();
        EXPECT_EQ(exchanged(server.command("modules", "{}")).body,
                  json::compact(json::records_value(shell::catalogue().modules())));
        // Called with no modifiers and no values, the same as the empty `modifiers` and `values`
        // posted below, so that both sides describe the same input.
        const auto rows = shell::catalogue().derived_values(pooled, {}, RawValues{});
        EXPECT_EQ(
            exchanged(server.command(
                          "derived_values",
                          R"({"methodId":"means-two-sample-pooled","modifiers":[],"values":{}})"))
                .body,
            json::compact(json::records_value(*rows)));
    }
    // An explicit language still wins.
    EXPECT_EQ(exchanged(server.command("compute", R"({"request":)" + request +
                                                      R"(,"jobId":"j","language":"en"})"))
                  .body,
              direct(request, i18n::Lang::En));

    // The scenarios of a project, in order and in the interface language: a
    // failing middle one keeps its error in its own outcome.
    const std::string first = request_json(pooled, 0.5);
    // No method has this id, so the scenario fails between two that succeed. Its error is expected
    // as a string that itself holds JSON, hence the escaped quotes, while `result` is null.
    const std::string second = request_json("means-none", 0.5);
    const std::string third = request_json(pooled, 0.8);
    // Each scenario is a pair of an id and a request. French is expected although no language is
    // sent here: the refused "de" did not change the interface language, and the "en" given to
    // `compute` counted for that one call.
    const Exchange scenarios =
        exchanged(server.command("run_scenarios", R"({"scenarios":[["a",)" + first + R"(],["b",)" +
                                                      second + R"(],["c",)" + third + "]]}"));
    EXPECT_EQ(scenarios.status, 200);
    // The whole body is compared, so the order a, b, c is checked too, and the third scenario must
    // have been computed in spite of the failure before it.
    EXPECT_EQ(
        scenarios.body,
        R"([{"id":"a","result":)" + direct(first, i18n::Lang::Fr) +
            R"(,"error":null},{"id":"b","result":null,"error":"{\"kind\":\"unknown_method\",\"method_id\":\"means-none\"}"},{"id":"c","result":)" +
            direct(third, i18n::Lang::Fr) + R"(,"error":null}])");
}

// Two pages of one server may show two languages, and the interface
// language is the one the page that switched last set: every command that
// writes texts takes the language its page names over it, in both ways.
TEST(PreviewCommands, EveryCommandThatWritesTextsTakesThePagesLanguageOverTheInterfaceLanguage) {
    // The test mode gives the server the folder that the refusal of `save_project_to` names in the
    // last row.
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::string request = request_json(pooled, 0.5);
    // A project that can be read, so that the save gets as far as its path and is refused for
    // that, in a text that depends on the language.
    const std::string empty_project = R"({"name":"x","scenarios":[],"created":null,"notes":null,"seals":[]})";
    // One command with the body expected in each language. Statuses are not compared, which lets
    // rows that succeed and rows that are refused share the table.
    struct Case {
        std::string command;
        std::string args;  // without the language
        std::string english;
        std::string french;
    };
    // Runs the given function under a guard for the language and returns its text, which is
    // finished before the guard ends. The expected texts are thus fixed before the first command
    // is posted.
    const auto in_lang = [](i18n::Lang lang, const auto& answer) {
        const auto guard = i18n::scope(lang);
        return answer();
    };
    const auto derived = [] {
        return json::compact(json::records_value(*shell::catalogue().derived_values(pooled, {}, RawValues{})));
    };
    const auto questions = [] { return json::compact(json::records_value(navigator::questions())); };
    const std::vector<Case> cases = {
        {"derived_values", R"("methodId":"means-two-sample-pooled","modifiers":[],"values":{})",
         in_lang(i18n::Lang::En, derived), in_lang(i18n::Lang::Fr, derived)},
        {"run_scenarios", R"("scenarios":[["a",)" + request + "]]",
         R"([{"id":"a","result":)" + direct(request, i18n::Lang::En) + R"(,"error":null}])",
         R"([{"id":"a","result":)" + direct(request, i18n::Lang::Fr) + R"(,"error":null}])"},
        {"navigator_questions", "", in_lang(i18n::Lang::En, questions), in_lang(i18n::Lang::Fr, questions)},
        {"navigator_resolve", R"("answers":{"outcome":"binary","comparison":"two_parallel","claim":"superiority"})",
         "`superiority` is not an option of the `claim` question",
         "`superiority` n’est pas une option de la question `claim`"},
        {"save_project_to", R"("payload":)" + empty_project + R"(,"path":"../x.sorvelt")",
         "`../x.sorvelt` is outside the test folder " + server.folder().string(),
         "`../x.sorvelt` est hors du dossier de test " + server.folder().string()},
    };
    // The interface and the page always differ: French with a page in English, then the reverse. A
    // command that ignored the language it was sent would answer in the wrong one in both rounds.
    for (const auto& [interface, page] : {std::pair{"fr", "en"}, std::pair{"en", "fr"}}) {
        EXPECT_EQ(exchanged(server.command("set_language", std::string(R"({"language":")") + interface + "\"}")).body,
                  "null");
        for (const Case& c : cases) {
            // A row without arguments must not put a comma before the language:
            // `navigator_questions` is sent `{"language":"en"}` in the first round.
            const std::string args = "{" + c.args + (c.args.empty() ? "" : ",") + R"("language":")" + page + "\"}";
            // `page` is a pointer to characters; made a std::string, it is compared by its text
            // and not by its address.
            EXPECT_EQ(exchanged(server.command(c.command, args)).body,
                      std::string(page) == "en" ? c.english : c.french)
                << c.command << " in a page of " << page;
        }
    }
}

TEST(PreviewCommands, TheServerRefusesOtherHostsOriginsAndCallersWithoutTheToken) {
    // Not started in the test mode, which the last row needs: there the dialogs' path must be
    // answered as one that does not exist.
    PreviewFixture server;
    const std::string own = "127.0.0.1:" + std::to_string(server.port());
    // `headers` are sent with the request as given, so a row without the token's header sends
    // none, and a row that names a Host sends that one in place of the client's own.
    struct Case {
        std::string what;
        std::string method;
        std::string path;
        httplib::Headers headers;
        int status;
        std::string answer;  // the body, or its start for a page
    };
    const std::string token = server.token();
    // The wrong token keeps the first 63 characters and changes the last: one ending in 0 gets a
    // 1, and one with another ending gets a 0. It therefore differs from the right token in one
    // place at the very end, where a comparison of the start alone would not notice. The rows for
    // another origin or host do carry the right token, so their refusal comes from the header that
    // was changed.
    const std::vector<Case> cases = {
        {"the token",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}},
         200,
         R"("2.0.1")"},
        {"no token",
         "POST",
         "/__preview/engine_version",
         {},
         403,
         "the request does not carry this run's token"},
        {"a wrong token",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token.substr(0, 63) + (token.back() == '0' ? "1" : "0")}},
         403,
         "the request does not carry this run's token"},
        {"the page's own origin",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}, {"Origin", "http://" + own}},
         200,
         R"("2.0.1")"},
        {"another origin",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}, {"Origin", "http://evil.example"}},
         403,
         "requests from http://evil.example are refused"},
        {"another port's origin",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}, {"Origin", "http://127.0.0.1:1"}},
         403,
         "requests from http://127.0.0.1:1 are refused"},
        {"an opaque origin",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}, {"Origin", "null"}},
         403,
         "requests from null are refused"},
        {"another host",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}, {"Host", "evil.example:" + std::to_string(server.port())}},
         403,
         "this preview answers only at 127.0.0.1:" + std::to_string(server.port())},
        {"another host, even for a file",
         "GET",
         "/assets/app.js",
         {{"Host", "evil.example"}},
         403,
         "this preview answers only at 127.0.0.1:" + std::to_string(server.port())},
        {"localhost",
         "POST",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}, {"Host", "localhost:" + std::to_string(server.port())}},
         200,
         R"("2.0.1")"},
        {"the page without the token",
         "GET",
         "/",
         {},
         403,
         "open the address that `ulvarn serve` printed: the page is served only with this run's "
         "token"},
        {"the page with another token",
         "GET",
         "/index.html?token=abc",
         {},
         403,
         "open the address that `ulvarn serve` printed: the page is served only with this run's "
         "token"},
        {"the page with the token",
         "GET",
         "/?token=" + token,
         {},
         200,
         "<head><meta name=\"ulvarn-preview-token\" content=\"" + token + "\">"},
        {"a file the build does not hold",
         "GET",
         "/assets/none.js",
         {},
         404,
         "nothing is served at /assets/none.js"},
        {"another method",
         "PUT",
         "/__preview/engine_version",
         {{"X-Ulvarn-Token", token}},
         405,
         "only GET, HEAD and POST requests are served"},
        {"the test mode's dialogs outside it",
         "GET",
         "/__test/dialogs",
         {{"X-Ulvarn-Token", token}},
         404,
         "nothing is served at /__test/dialogs"},
    };
    // A new client for each row, so that no connection or header carries over from the row before.
    for (const Case& c : cases) {
        httplib::Client client = server.client();
        // A method other than GET and POST is sent as PUT, whatever its name, so a row for yet
        // another method needs a branch of its own here.
        const httplib::Result result =
            c.method == "GET"    ? client.Get(c.path.c_str(), c.headers)
            : c.method == "POST" ? client.Post(c.path.c_str(), c.headers, "{}", "application/json")
                                 : client.Put(c.path.c_str(), c.headers, "{}", "application/json");
        const Exchange got = exchanged(result);
        EXPECT_EQ(got.status, c.status) << c.what << ": " << got.body;
        // An expected answer that begins with `<head>` marks the row of the served page. It is
        // looked for inside the body, since the rest of the page belongs to the front-end build
        // and is not repeated here.
        if (c.answer.starts_with("<head>")) {
            // The front end's own page, the token's meta element first in its head.
            EXPECT_TRUE(got.body.starts_with("<!doctype html>")) << c.what << ": " << got.body;
            EXPECT_NE(got.body.find(c.answer), std::string::npos) << c.what << ": " << got.body;
            // The policy is compared as a whole, so any directive added, dropped or moved has to
            // be changed here as well.
            EXPECT_EQ(result->get_header_value("Content-Security-Policy"),
                      "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
                      "frame-src 'none'; child-src 'none'; object-src 'none'; base-uri 'none'; "
                      "form-action 'none'");
        } else {
            EXPECT_EQ(got.body, c.answer) << c.what;
        }
    }
}

// A count entered as a real beyond every 64-bit count was once converted
// without a range check and ended the server; it is now a refusal of the
// computation like any other, and the server goes on answering.
TEST(PreviewCommands, ACountBeyondTheExactCountsIsARefusalAndTheServerGoesOn) {
    PreviewFixture server;
    // 1e+20 lies above the 64-bit range, and 18446744073709551616 is 2 to the power of 64, one
    // more than the largest unsigned 64-bit count. 2.5 is within the range but is not a whole
    // number.
    for (const char* count : {"1e+20", "18446744073709551616.0", "2.5"}) {
        const std::string request =
            R"({"method_id":"phase2-predictive-probability","modifiers":[],"target":"sample_size","values":{"values":{"cohort":{"kind":"real","value":)" +
            std::string(count) + "}}}}";
        // The catalogue is asked directly first, so the server's answer can be compared with the
        // refusal the computation itself gives, without writing its text out here.
        const auto expected = shell::catalogue().compute(*json::from_text<ComputeRequest>(request));
        // Stops the test when the count is accepted, because the lines below read the error, which
        // a success does not have.
        ASSERT_FALSE(expected.has_value()) << count;
        // `std::get_if` gives null when the error is of another kind, so this checks the kind
        // before the parameter's id is read.
        const auto* refused = std::get_if<ComputeError::InvalidParameter>(&expected.error().kind);
        ASSERT_NE(refused, nullptr) << count;
        EXPECT_EQ(refused->param_id, "cohort");
        const Exchange computed = exchanged(
            server.command("compute", R"({"request":)" + request + R"(,"jobId":"j"})"));
        EXPECT_EQ(computed, (Exchange{422, json::to_compact(expected.error())})) << count;
    }
    // Sent to the same server after the three refusals: the full and correct result shows that it
    // is still running and still computes.
    const std::string valid = request_json(pooled, 0.5);
    EXPECT_EQ(exchanged(server.command("compute", R"({"request":)" + valid + R"(,"jobId":"k"})")),
              (Exchange{200, direct(valid)}));
}

TEST(PreviewCommands, ABodyThatIsNoJsonObjectIsRefusedBeforeTheCommand) {
    PreviewFixture server;
    // An array is valid JSON, so this body passes the parser and is refused for its shape.
    EXPECT_EQ(exchanged(server.command("set_unsaved", "[true]")).body,
              "the arguments must be one JSON object");
    // The object breaks off after the colon. The answer is 400, where a command's refusal of a
    // well-formed object is 422. Just the start of the text is compared, as the rest is the
    // parser's own message.
    const Exchange broken = exchanged(server.command("set_unsaved", R"({"unsaved":)"));
    EXPECT_EQ(broken.status, 400);
    EXPECT_TRUE(broken.body.starts_with("the arguments cannot be read as JSON: ")) << broken.body;
    // An empty body is an arguments object without keys.
    EXPECT_EQ(exchanged(server.command("engine_version", "")).body, R"("2.0.1")");
    // Both refused bodies were posted to `set_unsaved`, and the first even held a true; the mark
    // shows that neither reached the command.
    EXPECT_FALSE(server.state().unsaved.load());
}

TEST(PreviewCommands, ServesTheEmbeddedFrontEndWithEachFilesMediaType) {
    PreviewFixture server;
    // The expected files come from the same compiled context the test is built with, so the test
    // needs no list of names and follows a new front-end build by itself.
    const auto files = shell::compiled_context().front_end;
    // The loop below passes over this file without checking it, so its presence is made sure of
    // here.
    ASSERT_NE(front_end::find_file(files, "index.html"), nullptr);
    // The page is served only with the token in its address. The other files are asked for further
    // down without one and must be answered all the same.
    const httplib::Result page = server.client().Get(("/?token=" + server.token()).c_str());
    ASSERT_TRUE(page);
    std::size_t assets = 0;
    for (const front_end::EmbeddedFile& file : files) {
        // The page goes out with the token's meta element put into its head, so its body is not
        // the embedded bytes and cannot be compared like the others.
        if (file.path == "index.html") continue;
        ++assets;
        const httplib::Result got = server.client().Get(("/" + std::string(file.path)).c_str());
        ASSERT_TRUE(got) << file.path;
        EXPECT_EQ(got->status, 200) << file.path;
        EXPECT_EQ(got->get_header_value("Content-Type"), file.media_type) << file.path;
        // Compared byte for byte, which also covers files that are not text, such as typefaces,
        // and a body cut short.
        EXPECT_EQ(got->body, file.bytes) << file.path;
        // The page names its script and style sheet, which the build holds.
        if (file.path.ends_with(".js") || file.path.ends_with(".css")) {
            // The path is looked for with its leading slash, the way it was requested above: a
            // page that named a script the build no longer uses would fail here for the new one.
            EXPECT_NE(page->body.find("/" + std::string(file.path)), std::string::npos) << file.path;
        }
    }
    // The script, the style sheet and the typefaces' files.
    EXPECT_GE(assets, 3u);
}

}  // namespace
}  // namespace sorvelt::preview::testing
