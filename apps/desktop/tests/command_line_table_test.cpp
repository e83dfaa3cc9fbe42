// The command line as a user meets it: the program run with each
// invocation, its input on standard input, and its status and the first
// line it writes on each stream, in English and in French.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::shell::testing {
namespace {

// Without a line feed, find gives npos and substr returns the whole text, so a lone unfinished
// line counts as the first line and "" stays "". The line feed itself is dropped: "a\nb\n" gives
// "a".
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// An object left open after a comma: what is appended must begin with a member and close the
// brace. Appending `"values":{}}` completes a request, while appending a second `method_id` first
// makes the one that is refused as given twice.
const std::string pooled = R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size",)";
// A bare member without braces, to be placed inside `"values":{"values":{` and `}}}`. It has the
// object form with `kind` and `value` that a parameter needs; the plain `"sd":10` is what the
// tables expect to be refused as an integer.
const std::string real_sd = R"("sd":{"kind":"real","value":10})";

// The rows of the tables fill these members by position, so a member added or moved here changes
// the meaning of every row.
struct Case {
    std::vector<std::string> args;
    // The whole text of standard input. It is "" in the rows whose outcome the arguments alone
    // settle, such as help, the version and a refused option.
    std::string input;
    // In these tables 0 is an answer, even one that comes with warnings; 1 is a request that was
    // read but names an unknown method; 2 is arguments or input that cannot be read.
    int status;
    // How the first line of standard output begins (a result is one long
    // line), "" when nothing is written there.
    std::string out;
    // Compared whole, where `out` is only a beginning, and without its line feed. Lines after the
    // first, such as further warnings, are not compared.
    std::string err;  // the first line of standard error, "" for none
};

// Each row is a run of its own, and its checks are EXPECT ones, so a row that fails does not keep
// the later rows from running.
void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The label that tells one row from another in a failure, since all rows share the same
        // lines of code. Arguments are joined by single spaces without quoting: {"serve",
        // "--port", "-1"} reads `ulvarn serve --port -1`.
        std::string invocation = "ulvarn";
        for (const std::string& arg : c.args) invocation += " " + arg;
        const ChildOutcome o = run_ulvarn(c.args, c.input);
        // Both streams are printed with a wrong status, because the reason for it is usually in
        // what the program wrote.
        EXPECT_EQ(o.status, c.status) << invocation << "\n" << o.out << o.err;
        // An empty expectation needs its own branch: every string starts with "", so the prefix
        // check below would accept any output. Here the whole stream must be empty, not just its
        // first line.
        if (c.out.empty()) EXPECT_EQ(o.out, "") << invocation;
        else EXPECT_TRUE(first_line(o.out).starts_with(c.out)) << invocation << "\n" << o.out;
        EXPECT_EQ(first_line(o.err), c.err) << invocation;
    }
}

// Rows that give no language expect English. Some neighbouring rows differ by one detail: `--port
// -1` is taken as a value and refused for its range, while `--port -x` leaves the option without a
// value. Paths into the answers count from zero: in
// `["binary","two_parallel",null,null,["dropout","drop"]]`, `[4]` is the inner list and `[4][1]`
// its second entry, `drop`; `dropout` at `[4][0]` is a valid option and passes.
TEST(CommandLineTable, InEnglish) {
    // Where a size is expected, the beginning runs on to the comma after the number, so
    // `"value":64,` does not match 640. The last two rows show which values were used: members
    // placed one level too high leave the defaults and give 64, while an `sd` of 10 that is
    // accepted, with the default difference of 0.05, gives 627910.
    expect_cases({
        {{"--help"}, "", 0, "Usage:", ""},
        {{"-h"}, "", 0, "Usage:", ""},
        {{"help"}, "", 0, "Usage:", ""},
        {{"compute", "--help"}, "", 0, "Usage:", ""},
        {{"--version"}, "", 0, "ulvarn 2.0.1 (engine 2.0.1)", ""},
        {{"compute", "--lang"}, "", 2, "", "ulvarn: the option `--lang` needs a value"},
        {{"serve", "--port"}, "", 2, "", "ulvarn: the option `--port` needs a value"},
        {{"compute", "req.json"}, "", 2, "",
         "ulvarn: `ulvarn compute` reads its request from standard input: `ulvarn compute < req.json`"},
        {{"navigator_resolve", "answers.json"}, "", 2, "",
         "ulvarn: `ulvarn navigator_resolve` reads its answers from standard input: "
         "`ulvarn navigator_resolve < answers.json`"},
        {{"navigator_questions", "extra"}, "", 2, "", "ulvarn: unexpected argument `extra`"},
        {{"--lang", "en", "compute"}, "", 2, "", "ulvarn: options follow the command: `ulvarn compute --lang en`"},
        {{"--port", "8080", "serve", "--sandbox", "t"}, "", 2, "",
         "ulvarn: options follow the command: `ulvarn serve --port 8080 --sandbox t`"},
        // Only a language is the window in that language; it is read first.
        {{"--lang", "de"}, "", 2, "", "ulvarn: unknown language `de`: use en or fr"},
        {{"--lang"}, "", 2, "", "ulvarn: the option `--lang` needs a value"},
        {{"--lang", "en", "--port", "80"}, "", 2, "", "ulvarn: no command given"},
        {{"solve"}, "", 2, "", "ulvarn: unknown command `solve`"},
        {{"validate", "--fast"}, "", 2, "", "ulvarn: unknown option `--fast`"},
        {{"validate", "--lang", "de"}, "", 2, "", "ulvarn: unknown language `de`: use en or fr"},
        {{"compute"}, R"({"target":"power","values":{}})", 2, "",
         "ulvarn compute: the request cannot be read: the member `method_id` is missing"},
        {{"compute"}, pooled + R"("method_id":"again","values":{}})", 2, "",
         "ulvarn compute: the request cannot be read: the member `method_id` is given twice"},
        {{"compute"}, pooled + R"("values":{"values":{"sd":10}}})", 2, "",
         "ulvarn compute: the request cannot be read: `values.values.sd` should be an object, not an integer"},
        {{"navigator_resolve"}, R"({"outcome":"binary"})", 2, "",
         "ulvarn navigator_resolve: the answers cannot be read: the member `comparison` is missing"},
        // An answer that is no option is answers that cannot be read: its
        // member named, in either form, and its question's options.
        {{"navigator_resolve"}, R"({"outcome":"binaryy","comparison":"two_parallel"})", 2, "",
         "ulvarn navigator_resolve: the answers cannot be read: `outcome` is `binaryy`, which is none of "
         "`measurement`, `binary`, `time_to_event`, `count_rate`, `ordinal`, `categorical`, `accuracy`, "
         "`correlation`, `agreement`, `variability`"},
        {{"navigator_resolve"}, R"(["binary","two_parallel",null,null,["dropout","drop"]])", 2, "",
         "ulvarn navigator_resolve: the answers cannot be read: `[4][1]` is `drop`, which is none of "
         "`unequal_allocation`, `dropout`, `nonadherence`, `interim_look`, `multiple_tests`, `many_features`, "
         "`baseline_covariate`, `repeated_measures`, `rare_event`, `delayed_effect`, `replicate_crossover`, "
         "`highly_variable`, `narrow_therapeutic_index`, `replicate_ecgs`"},
        {{"help", "nosuch"}, "", 2, "", "ulvarn: unknown help topic `nosuch`: give the name of a command"},
        {{"help", "serve", "extra"}, "", 2, "", "ulvarn: unexpected argument `extra`"},
        {{"help", "serve"}, "", 0, "Usage:", ""},
        {{"nosuch", "--help"}, "", 2, "", "ulvarn: unknown command `nosuch`"},
        {{"--version", "x"}, "", 2, "", "ulvarn: unexpected argument `x`"},
        {{"--version", "--fast"}, "", 2, "", "ulvarn: unknown option `--fast`"},
        {{"--lang", "en", "--version"}, "", 0, "ulvarn 2.0.1 (engine 2.0.1)", ""},
        {{"validate", "--version"}, "", 2, "", "ulvarn: unknown option `--version`"},
        {{"serve", "--port", "-1"}, "", 2, "",
         "ulvarn: the port `-1` is out of range: use a number from 0 to 65535"},
        {{"serve", "--port=70000"}, "", 2, "",
         "ulvarn: the port `70000` is out of range: use a number from 0 to 65535"},
        {{"serve", "--port", "-x"}, "", 2, "", "ulvarn: the option `--port` needs a value"},
        {{"compute"}, R"({"method_id":"proportions-two-sample","modifiers":[],"target":"power","values":{}})", 1,
         R"({"kind":"unknown_method","method_id":"proportions-two-sample"})",
         "ulvarn compute: unknown method `proportions-two-sample`; did you mean `proportions-two-sample-z`?"},
        // The values one level too high: each is named, and the answer is
        // the defaults', each of which is named too.
        {{"compute"}, pooled + R"("values":{"difference":5,"sd":10,"power_target":0.9}})", 0,
         R"({"method_id":"means-two-sample-pooled","engine_version":"2.0.1","target":"sample_size","size":{"components":[{"axis_id":"participants_per_arm","stage":"analysed","value":64,)",
         "ulvarn compute: warning: the member `values.difference` is not one a request has, and is ignored"},
        {{"compute"}, pooled + R"("values":{"values":{)" + real_sd + "}}}", 0,
         R"({"method_id":"means-two-sample-pooled","engine_version":"2.0.1","target":"sample_size","size":{"components":[{"axis_id":"participants_per_arm","stage":"analysed","value":627910,)",
         "ulvarn compute: warning: `difference` (Difference to detect) was not entered: the schema's default, 0.05, "
         "was used"},
    });
}

TEST(CommandLineTable, InFrench) {
    // The language holds wherever it stands: `--fast` comes before `--lang fr` and is still
    // refused in French. With `--lang fr --lang de` the second is refused, in the language the
    // first one set.
    expect_cases({
        {{"--help", "--lang", "fr"}, "", 0, "Utilisation\u202F:", ""},
        {{"help", "--lang=fr"}, "", 0, "Utilisation\u202F:", ""},
        {{"compute", "--lang", "fr", "-h"}, "", 0, "Utilisation\u202F:", ""},
        {{"--version", "--lang", "fr"}, "", 0, "ulvarn 2.0.1 (moteur de calcul 2.0.1)", ""},
        {{"compute", "--lang=fr", "--lang"}, "", 2, "", "ulvarn: l’option `--lang` attend une valeur"},
        {{"compute", "req.json", "--lang", "fr"}, "", 2, "",
         "ulvarn: `ulvarn compute` lit sa requête sur l’entrée standard\u202F: `ulvarn compute < req.json`"},
        {{"--lang", "fr", "compute"}, "", 2, "",
         "ulvarn: les options suivent la commande\u202F: `ulvarn compute --lang fr`"},
        // A refusal before the language is in that language.
        {{"validate", "--fast", "--lang", "fr"}, "", 2, "", "ulvarn: option `--fast` inconnue"},
        {{"solve", "--lang", "fr"}, "", 2, "", "ulvarn: commande `solve` inconnue"},
        {{"validate", "--lang", "fr", "--lang", "de"}, "", 2, "", "ulvarn: langue `de` inconnue\u202F: utilisez en ou fr"},
        {{"compute", "--lang", "fr"}, R"({"target":"power","values":{}})", 2, "",
         "ulvarn compute: la requête est illisible\u202F: le membre `method_id` est absent"},
        {{"compute", "--lang", "fr"}, pooled + R"("method_id":"again","values":{}})", 2, "",
         "ulvarn compute: la requête est illisible\u202F: le membre `method_id` figure deux fois"},
        {{"compute", "--lang", "fr"}, pooled + R"("values":{"values":{"sd":10}}})", 2, "",
         "ulvarn compute: la requête est illisible\u202F: `values.values.sd` devrait être un objet, et non un entier"},
        {{"navigator_resolve", "--lang", "fr"}, R"({"outcome":"binary"})", 2, "",
         "ulvarn navigator_resolve: les réponses sont illisibles\u202F: le membre `comparison` est absent"},
        {{"help", "nosuch", "--lang", "fr"}, "", 2, "",
         "ulvarn: sujet d’aide `nosuch` inconnu\u202F: indiquez le nom d’une commande"},
        {{"--version", "x", "--lang", "fr"}, "", 2, "", "ulvarn: argument `x` inattendu"},
        {{"serve", "--port", "-1", "--lang", "fr"}, "", 2, "",
         "ulvarn: le port `-1` est hors de la plage permise\u202F: indiquez un nombre de 0 à 65535"},
        {{"compute", "--lang", "fr"},
         R"({"method_id":"proportions-two-sample","modifiers":[],"target":"power","values":{}})", 1,
         R"({"kind":"unknown_method","method_id":"proportions-two-sample"})",
         "ulvarn compute: méthode `proportions-two-sample` inconnue\u202F; vouliez-vous dire "
         "`proportions-two-sample-z`\u202F?"},
        {{"compute", "--lang", "fr"}, pooled + R"("values":{"difference":5}})", 0, R"({"method_id":)",
         "ulvarn compute: avertissement\u202F: le membre `values.difference` ne fait pas partie d’une requête et "
         "n’est pas pris en compte"},
        {{"compute", "--lang", "fr"}, pooled + R"("values":{"values":{)" + real_sd + "}}}", 0, R"({"method_id":)",
         "ulvarn compute: avertissement\u202F: `difference` (Différence à détecter) n’a pas été saisi\u202F: la "
         "valeur par défaut du schéma, 0,05, a été retenue"},
    });
}

// A folder given as the input is a read that fails, reported with the
// system's reason, not an empty request.
TEST(CommandLineTable, AnInputThatCannotBeReadIsReportedWithTheSystemsReason) {
    // The temporary folder serves because it exists already and needs no clean-up. On Linux a
    // folder can be opened for reading, but reading from it fails, which is the failure wanted
    // here.
    const std::string folder = std::filesystem::temp_directory_path().string();
    const ChildOutcome english = run_ulvarn_reading({"compute"}, folder);
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.out, "");
    // The whole stream is compared, not its first line: nothing, neither the usage nor a complaint
    // about an empty request, may follow the sentence.
    EXPECT_EQ(english.err, "ulvarn compute: standard input cannot be read: Is a directory\n");
    const ChildOutcome french = run_ulvarn_reading({"navigator_resolve", "--lang", "fr"}, folder);
    EXPECT_EQ(french.status, 2);
    // A second command shows that the report is not particular to `compute`. The sentence is
    // French but the system's reason inside it stays as the system words it.
    EXPECT_EQ(french.err, "ulvarn navigator_resolve: l’entrée standard est illisible\u202F: Is a directory\n");
}

}  // namespace
}  // namespace sorvelt::shell::testing
