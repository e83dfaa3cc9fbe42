// The typesetter's start-up as a user meets it, in a real `ulvarn serve`:
// with a piece of its world missing, a PDF export is refused with the
// typesetter's own message, which names what is missing in the report's
// language, and writes no file; a worker whose world still offers today's
// date is not used.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "apps/desktop/preview/tests/report_request_sample.hpp"
#include "apps/desktop/tests/child_program.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "report/typesetter_files.hpp"

namespace sorvelt::shell::testing {
namespace {

namespace fs = std::filesystem;

// Starts a separate server for each case with one environment variable altered, scripts the answer
// to the save dialog, posts an export in English and then in French, and compares the whole body
// of the refusal, so a changed word or path fails the test.
TEST(TypesetterStartup, EachMissingPieceRefusesTheExportNamingItInTheReportsLanguage) {
    const ::sorvelt::testing::ScratchDir scratch;
    // This path is named but not created, so it stands both for a temporary folder that does not
    // exist and for a clock library that is not installed.
    const std::string missing = (scratch / "missing").string();
    fs::create_directories(scratch / "empty");
    // Left empty, since it becomes the whole PATH of the case in which no node can be found.
    fs::create_directories(scratch / "bin");
    // The compiler's packages without the fonts of other scripts.
    const fs::path without_fonts = scratch / "without-fonts";
    fs::create_directories(without_fonts);
    // The link lends this folder the real compiler packages, so that the fonts are the one thing
    // it lacks. Without it the refusal could name the compiler instead.
    fs::create_directory_symlink(fs::path(report::world::typesetter_folder()) / "node_modules",
                                 without_fonts / "node_modules");
    // Not created: the path is built here because the expected message quotes it.
    const std::string fonts = (without_fonts / "script-fonts").string();
    const std::string junk = (scratch / "libjunk.so").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // server starts. The file exists but cannot be loaded, unlike the missing path of the case
    // before it.
    std::ofstream(junk) << "not a library";
    // The environment is one NAME=value entry. The two texts hold the detail alone; the loop below
    // puts the shared opening of the message in front of them.
    const struct {
        const char* what;
        std::string environment;
        std::string english;
        std::string french;
    } cases[] = {
        {"no folder for temporary files", "TMPDIR=" + missing,
         "the folder for temporary files, " + missing + ", does not exist; set TMPDIR to one that does",
         "le dossier des fichiers temporaires, " + missing +
             ", n’existe pas\u202F; faites pointer TMPDIR vers un dossier existant"},
        {"no Typst compiler", "SORVELT_TYPST_DIR=" + (scratch / "empty").string(),
         "the npm package @myriaddreamin/typst-ts-node-compiler, the Typst compiler, is not installed in " +
             (scratch / "empty" / "node_modules").string(),
         "le paquet npm @myriaddreamin/typst-ts-node-compiler, qui fournit le compilateur Typst, n’est pas "
         "installé dans " +
             (scratch / "empty" / "node_modules").string()},
        {"no fonts of other scripts", "SORVELT_TYPST_DIR=" + without_fonts.string(),
         fonts + ", the fonts of the scripts the typesetter's own fonts lack (copied by scripts/setup from the "
                 "Debian packages fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji), does not exist",
         fonts + ", le dossier des polices des écritures que les polices propres au compositeur ne couvrent pas "
                 "(copiées par scripts/setup depuis les paquets Debian fonts-noto-core, fonts-noto-cjk et "
                 "fonts-noto-color-emoji), n’existe pas"},
        {"no clock library", "SORVELT_FAKETIME_LIBRARY=" + missing,
         missing + ", the library that keeps today's date out of reports (the Debian package libfaketime), is "
                   "not installed",
         missing + ", la bibliothèque qui tient la date du jour hors des rapports (le paquet Debian "
                   "libfaketime), n’est pas installée"},
        {"a clock library that does not load", "SORVELT_FAKETIME_LIBRARY=" + junk,
         "its clock still gives today's date, which reports must not show, because " + junk +
             " was not loaded into it; reinstall the Debian package libfaketime",
         "son horloge donne encore la date du jour, que les rapports ne doivent pas montrer, car " + junk +
             " n’y a pas été chargée\u202F; réinstallez le paquet Debian libfaketime"},
        {"no Node.js", "PATH=" + (scratch / "bin").string(),
         "no program named node, which runs the Typst compiler, is on the PATH; install Node.js",
         "aucun programme nommé node, qui exécute le compilateur Typst, ne figure dans le PATH\u202F; "
         "installez Node.js"},
    };
    for (const auto& c : cases) {
        // A new sandbox for each case, so that the check for report.pdf cannot be confused by what
        // an earlier case left.
        const ::sorvelt::testing::ScratchDir sandbox;
        RunningUlvarn server({"serve", "--sandbox", sandbox.path().string()}, {c.environment});
        const ServedAt served = server.served_at(std::chrono::seconds(30));
        // Port 0 means that no address was served; what was read in its place goes into the
        // failure message.
        ASSERT_GT(served.port, 0) << c.what << ": " << served.address;
        httplib::Client client("127.0.0.1", served.port);
        client.set_read_timeout(60, 0);
        const httplib::Headers token = {{"X-Ulvarn-Token", served.token}};
        // Both languages are asked of the same running server, so the refusal must follow the
        // language of the request and not the one in which the failure was first met.
        for (const auto& [language, frame, detail] :
             {std::tuple{"en", "report rendering failed: the typesetter could not be started: ", c.english},
              std::tuple{"fr", "la production du rapport a échoué\u202F: le compositeur n’a pas pu être lancé\u202F: ",
                         c.french}}) {
            // The dialog's answer is scripted again before each export, so that the second one
            // also has a file name to be given.
            const auto scripted =
                client.Post("/__test/dialogs", token, R"({"answers":["report.pdf"]})", "application/json");
            ASSERT_TRUE(scripted && scripted->status == 200) << c.what;
            // The language goes in as a JSON fragment with its own leading comma, to follow the
            // fields of the sample request.
            const std::string request = preview::testing::report_request_json(
                std::string(R"(,"language":")") + language + "\"");
            const auto exported =
                client.Post("/__preview/export_report", token, R"({"request":)" + request + "}", "application/json");
            // This checks that a reply came at all; the status and body below are read through it.
            ASSERT_TRUE(exported) << c.what;
            EXPECT_EQ(exported->status, 422) << c.what;
            EXPECT_EQ(exported->body, frame + detail) << c.what << " (" << language << ")";
        }
        // Checked after both exports, so it covers the two refusals together.
        EXPECT_FALSE(fs::exists(sandbox.path() / "report.pdf")) << c.what << ": no file is written";
        // A server that has refused exports must still end with status 0 within 20 seconds of
        // SIGTERM.
        EXPECT_EQ(server.stop(SIGTERM, std::chrono::seconds(20)), 0) << c.what;
    }
}

}  // namespace
}  // namespace sorvelt::shell::testing
