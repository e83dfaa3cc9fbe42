// `ulvarn serve` in the language it is told, as a browser meets it: with
// --lang fr the page is French and names French as the language it is read
// in, and the catalogue and every text the server writes (its refusals, a
// request line past its limit among them, an unknown command, an argument
// that does not read) are French; started without it, the same texts
// follow the interface language once set_language changes it.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::shell::testing {
namespace {

// A running server and a client that talks to it as its page does.
class Served {
public:
    // Blocks until the server has reported its address or 60 s have gone by, so a test can send
    // requests as soon as the object exists.
    explicit Served(const std::vector<std::string>& args)
        : program_(args, {}), at_(program_.served_at(std::chrono::seconds(60))) {}

    // The status and body of a GET of path (the token added to the page's).
    std::pair<int, std::string> get(const std::string& path) {
        // No token header is sent here, unlike in command(): a caller that wants the page puts the
        // token in the path itself, and get("/") without it is how the 403 is provoked.
        const auto answer = client().Get(path.c_str());
        // A request with no answer yields status -1, which equals no HTTP status a row expects, so
        // it fails as an ordinary mismatch instead of dereferencing an empty result.
        return answer ? std::pair{answer->status, answer->body} : std::pair{-1, std::string()};
    }
    // The body goes out exactly as given, which lets the tests send missing or mistyped arguments.
    std::pair<int, std::string> command(const std::string& name, const std::string& body) {
        const auto answer =
            client().Post(("/__preview/" + name).c_str(), {{"X-Ulvarn-Token", at_.token}}, body, "application/json");
        return answer ? std::pair{answer->status, answer->body} : std::pair{-1, std::string()};
    }
    const std::string& token() const { return at_.token; }

private:
    // Each request gets a new client, so none depends on the state an earlier one left on its
    // connection, such as the one refused with 414.
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", at_.port);
        c.set_read_timeout(60, 0);
        return c;
    }

    // Must stay declared before at_: members are initialised in declaration order, and at_ is read
    // from the running program.
    RunningUlvarn program_;
    ServedAt at_;
};

// The answer is already in hand when a row is built, so `what` serves only to name the row in a
// failure.
struct Exchange {
    const char* what;
    std::pair<int, std::string> answer;
    int status;
    std::string body;
};

// Bodies are compared whole, not searched for a fragment, and EXPECT lets the remaining rows be
// checked after one fails.
void expect_exchanges(const std::vector<Exchange>& exchanges) {
    for (const Exchange& e : exchanges) {
        EXPECT_EQ(e.answer.first, e.status) << e.what;
        EXPECT_EQ(e.answer.second, e.body) << e.what;
    }
}

std::string first_module_title(const std::string& catalogue) {
    // The key ends with the value's opening quote, so `at` lands on the title's first character
    // and the next quote closes it: in `"module_title":"Abc"` the length taken is 3.
    const std::string key = R"("module_title":")";
    const std::size_t at = catalogue.find(key) + key.size();
    return catalogue.substr(at, catalogue.find('"', at) - at);
}

TEST(ServedLanguage, AServerToldFrenchServesTheFrenchPageAndWritesEveryTextInFrench) {
    Served fr({"serve", "--lang", "fr"});
    const auto page = fr.get("/?token=" + fr.token());
    ASSERT_EQ(page.first, 200);
    EXPECT_NE(page.second.find(R"(<html lang="fr">)"), std::string::npos);
    EXPECT_NE(page.second.find(R"(<meta name="ulvarn-language" content="fr">)"), std::string::npos);
    // The empty arguments name no language, so the title shows the one the server was started
    // with.
    EXPECT_EQ(first_module_title(fr.command("catalogue", "{}").second), "Moyennes et critères continus");
    expect_exchanges({
        {"the page without the token", fr.get("/"), 403,
         "ouvrez l’adresse affichée par `ulvarn serve`\u202F: la page n’est servie qu’avec le jeton de cette "
         "exécution"},
        {"a path that serves nothing", fr.get("/nothing"), 404, "rien n’est servi à l’adresse /nothing"},
        {"a request line past its limit", fr.get("/?" + std::string(8200, 'a')), 414,
         "la ligne de requête dépasse les 8\u202F190 octets acceptés"},
        {"a command that does not exist", fr.command("nope", "{}"), 404, "la commande nope est introuvable"},
        {"a language that is not one", fr.command("set_language", R"({"language":"de"})"), 422,
         "`de` n’est pas une langue de cette version"},
        {"an argument missing", fr.command("cancel_compute", "{}"), 422,
         "argument `jobId` invalide pour la commande `cancel_compute`\u202F: il manque à la commande cancel_compute "
         "l’argument obligatoire jobId"},
        {"an argument of the wrong type", fr.command("set_unsaved", R"({"unsaved":"yes"})"), 422,
         "argument `unsaved` invalide pour la commande `set_unsaved`\u202F: `unsaved` devrait être un booléen, et "
         "non une chaîne de caractères"},
        {"a request member of the wrong type",
         fr.command("compute", R"({"request":{"method_id":"m","target":"power","values":{"values":{"sd":1}}},"jobId":"j"})"),
         422,
         "argument `request` invalide pour la commande `compute`\u202F: `request.values.values.sd` devrait être un "
         "objet, et non un entier"},
    });
}

TEST(ServedLanguage, TheServersTextsFollowTheInterfaceLanguage) {
    Served server({"serve"});
    const auto page = server.get("/?token=" + server.token());
    EXPECT_NE(page.second.find(R"(<html lang="en">)"), std::string::npos);
    EXPECT_EQ(page.second.find("ulvarn-language"), std::string::npos) << "the browser's languages stand";
    // Row order matters: a braced list is evaluated left to right, so the requests are sent in the
    // order written, before any is compared. `nope` is answered in English in the first row and in
    // French after the set_language row. The refused `de` leaves French in force, as the row after
    // it shows.
    expect_exchanges({
        {"a command that does not exist", server.command("nope", "{}"), 404, "Command nope not found"},
        {"an argument of the wrong type", server.command("set_unsaved", R"({"unsaved":"yes"})"), 422,
         "invalid args `unsaved` for command `set_unsaved`: `unsaved` should be a boolean, not a string"},
        {"set_language fr", server.command("set_language", R"({"language":"fr"})"), 200, "null"},
        {"a command that does not exist, in French", server.command("nope", "{}"), 404,
         "la commande nope est introuvable"},
        {"a path that serves nothing, in French", server.get("/nothing"), 404, "rien n’est servi à l’adresse /nothing"},
        {"a language that is not one, in French", server.command("set_language", R"({"language":"de"})"), 422,
         "`de` n’est pas une langue de cette version"},
        {"an argument of the wrong type, in French", server.command("set_unsaved", R"({"unsaved":"yes"})"), 422,
         "argument `unsaved` invalide pour la commande `set_unsaved`\u202F: `unsaved` devrait être un booléen, et "
         "non une chaîne de caractères"},
    });
    EXPECT_EQ(first_module_title(server.command("catalogue", "{}").second), "Moyennes et critères continus");
    // The page is fetched again after the switch to French, so this checks a fresh response, not
    // the one read at the start.
    EXPECT_NE(server.get("/?token=" + server.token()).second.find(R"(<html lang="en">)"), std::string::npos)
        << "a page the browser's languages choose for keeps its own";
}

}  // namespace
}  // namespace sorvelt::shell::testing
