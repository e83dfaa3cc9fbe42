// The report commands over HTTP in the test mode: the save dialog's default
// name and filter by format and language, a request refused before any
// work, the Markdown report's figure beside it, the PDF read back with
// poppler, the validation section on request, the seal as the shell checks
// it, and the preview's pages.

#include <gtest/gtest.h>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/report_request_sample.hpp"
#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/base/white_space.hpp"
#include "core/json/parse.hpp"
#include "core/json/read.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"
#include "project/tests/raw_bundle.hpp"
#include "report/tests/tools.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;
using project::testing::read_file;
using sorvelt::testing::names_in;

// Wraps a sample report request in the object the commands take, {"request":{...}}. The members
// text is raw JSON that goes in just before the request's closing brace, so it must start with a
// comma, as in ,"format":"docx". The without text names one key to leave out. With neither, the
// request states no format and no language.
std::string request_args(std::string_view members = "", std::string_view without = "") {
    return R"({"request":)" + report_request_json(members, without) + "}";
}

// The dialogs are read back after exports that all end in a cancel, so a single server serves
// every case and its folder must still be empty at the end.
TEST(PreviewReports, TheSaveDialogIsNamedByTheFormatInTheRequestsLanguage) {
    PreviewFixture server(PreviewFixture::Mode::test);
    // The text is compared character for character with what the server reports, so the key order
    // and the lack of spaces here are part of the expectation.
    const auto dialog = [](std::string name, std::string filter, std::string extension) {
        return R"({"kind":"save","default_name":")" + name + R"(","filters":[{"name":")" + filter +
               R"(","extensions":[")" + extension + R"("]}]})";
    };
    // A request without a format gets the PDF name and filter. Language tags are matched by their
    // language part whatever the case or region: "FR-ca" gives the French name and the filter
    // "Document Word", and "en-GB" the English ones.
    const struct {
        std::string members;
        std::string dialog;
    } cases[] = {
        {"", dialog("sample-size-justification.pdf", "PDF", "pdf")},
        {R"(,"format":"docx")", dialog("sample-size-justification.docx", "Word document", "docx")},
        {R"(,"format":"markdown","language":"en-GB")",
         dialog("sample-size-justification.md", "Markdown", "md")},
        {R"(,"format":"markdown","language":"fr")",
         dialog("justification-taille-echantillon.md", "Markdown", "md")},
        {R"(,"format":"docx","language":"FR-ca")",
         dialog("justification-taille-echantillon.docx", "Document Word", "docx")},
    };
    // Grows into the JSON array of all the dialogs expected, in the order they are put up. The
    // closing bracket is added only after the last export below.
    std::string shown = "[";
    for (const auto& c : cases) {
        // The scripted null stands for a user who closes the save dialog without choosing a file,
        // which the command answers with 422 and "export cancelled".
        server.script("[null]");
        const Exchange answer = post(server, "export_report", request_args(c.members));
        EXPECT_EQ(answer.status, 422) << c.members;
        EXPECT_EQ(answer.body, "export cancelled") << c.members;
        // A size of 1 means that only the opening bracket is there, so the first dialog gets no
        // comma before it and the later ones do.
        shown += (shown.size() > 1 ? "," : "") + c.dialog;
    }
    // Without a language of its own the request follows the interface's.
    ASSERT_EQ(post(server, "set_language", R"({"language":"fr"})").status, 200);
    // The request does name a language here, "de", but reports are not offered in it, so it counts
    // as having none. The interface was just set to French, and the French default name is
    // expected.
    server.script("[null]");
    EXPECT_EQ(post(server, "export_report", request_args(R"(,"language":"de")")).body,
              "export cancelled");
    shown += "," + dialog("justification-taille-echantillon.pdf", "PDF", "pdf") + "]";
    // Comparing the whole list at once also proves that each export put up exactly one dialog and
    // that the set_language call put up none.
    EXPECT_EQ(server.shown(), shown);
    EXPECT_EQ(names_in(server.folder()), std::vector<std::string>{})
        << "a cancelled export writes nothing";
}

TEST(PreviewReports, ARequestWithoutARequiredKeyIsRefusedBeforeAnyWork) {
    PreviewFixture server(PreviewFixture::Mode::test);
    // Answers are ready for a dialog that must not appear. Were a request to get past its check,
    // an export could go on to write never.md, and the two checks at the end of the test would
    // show it.
    server.script(R"(["never.md","never.md"])");
    for (const std::string command : {"export_report", "preview_report"}) {
        // These are the keys a report cannot do without. The sample's sixth key, curve, is not in
        // the list because a request may omit it; the Markdown test below exports a report that
        // does.
        for (const std::string key :
             {"title", "result", "method_title", "references", "headline"}) {
            const Exchange answer = post(server, command, request_args("", key));
            EXPECT_EQ(answer.status, 422) << command << " " << key;
            // The message gives the full path of the missing member, for example request.title,
            // and the name of the command that was called, so both commands must report their own
            // name.
            EXPECT_EQ(answer.body, "invalid args `request` for command `" + command +
                                       "`: the member `request." + key + "` is missing");
        }
    }
    EXPECT_EQ(server.shown(), "[]");
    EXPECT_EQ(names_in(server.folder()), std::vector<std::string>{});
}

TEST(PreviewReports, AMarkdownReportIsWrittenWithItsFigureBesideIt) {
    PreviewFixture server(PreviewFixture::Mode::test);
    // The command answers with the path it wrote, and that path is compared as text below.
    // Resolving symbolic links first keeps a temporary folder reached through a link from making
    // equal paths look different.
    const fs::path root = fs::canonical(server.folder());
    // The number of published examples is taken from the catalogue instead of being written here,
    // so that adding an example to the method does not break the sentence expected in the report.
    const auto validated = shell::catalogue().method_validation("means-two-sample-pooled");
    ASSERT_TRUE(validated.has_value());
    const std::string examples = std::to_string(validated->size());

    server.script(R"(["notes.md"])");
    const Exchange written = post(server, "export_report", request_args(R"(,"format":"markdown")"));
    ASSERT_EQ(written.status, 200) << written.body;
    // The answer is a JSON string, quotes included, so the expected path goes through the same
    // JSON writer instead of being compared bare.
    EXPECT_EQ(written.body, json::compact(json::Value((root / "notes.md").string())));
    // Beside the report, the program's recovery folder, where it noted the
    // writes while they were in hand.
    EXPECT_EQ(names_in(root), (std::vector<std::string>{"notes-figure.svg", "notes.md", "recovery"}));
    // The recovery folder stays after an export, but its notes of writes in hand must be gone once
    // those writes are complete.
    EXPECT_TRUE(names_in(root / "recovery" / "unfinished-writes").empty());
    const std::string markdown = read_file(root / "notes.md");
    // The link holds the bare file name, not a path, so the report still finds its figure when the
    // two files are moved together.
    EXPECT_NE(markdown.find("](notes-figure.svg)"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("# Trial A"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("Validation of the method"), std::string::npos);
    EXPECT_NE(markdown.find("all " + examples + " reproduced on this computer"), std::string::npos)
        << markdown;
    EXPECT_TRUE(read_file(root / "notes-figure.svg").starts_with("<svg"))
        << read_file(root / "notes-figure.svg");

    // Without its curve, or with the curve and validation switched off, a
    // report has no figure file and no validation section.
    server.script(R"(["bare.md","off.md"])");
    // Here the curve key is left out of the request altogether. The second export keeps the
    // curve's data and switches its section off instead; both ways must lead to a report without a
    // figure file.
    const std::string without_curve = report_request_json(R"(,"format":"markdown")", "curve");
    EXPECT_EQ(post(server, "export_report", R"({"request":)" + without_curve + "}").status, 200);
    EXPECT_EQ(
        post(server, "export_report",
             request_args(R"(,"format":"markdown","sections":{"curve":false,"validation":false})"))
            .status,
        200);
    // The full listing is what shows that neither bare-figure.svg nor off-figure.svg was made; the
    // one figure present is from the first export. The names are in byte order, where "-" comes
    // before ".", hence notes-figure.svg ahead of notes.md.
    EXPECT_EQ(names_in(root),
              (std::vector<std::string>{"bare.md", "notes-figure.svg", "notes.md", "off.md", "recovery"}));
    EXPECT_EQ(read_file(root / "off.md").find("Validation of the method"), std::string::npos);

    // A name chosen without an extension takes the format's.
    server.script(R"(["plain"])");
    EXPECT_EQ(post(server, "export_report", request_args(R"(,"format":"markdown")")).status, 200);
    EXPECT_FALSE(fs::exists(root / "plain"));
    // The figure's name is built from the report's completed name: "plain" becomes plain.md, and
    // its figure plain-figure.svg.
    EXPECT_TRUE(fs::is_regular_file(root / "plain.md"));
    EXPECT_TRUE(fs::is_regular_file(root / "plain-figure.svg"));
}

// The save dialog asks about the file chosen only: a Markdown report's figure
// beside it, a second file, is asked about before it replaces one, and so is
// the report itself when its format's extension names another file.
TEST(PreviewReports, AFigureOrReportTheDialogDidNotNameIsReplacedOnlyWhenTheUserSaysSo) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    // Puts a user's own file in the folder. Its text contains its name, as in "mine both.md", so a
    // later read tells an untouched file from one a report has replaced.
    const auto plant = [&root](const std::string& name) {
        ASSERT_TRUE(shell::write_atomically(root / name, "mine " + name).has_value());
    };
    // The titles of the questions asked so far, oldest first; save dialogs are passed over because
    // they hold another type. The list covers the server's whole life, so a caller interested in
    // one export must skip those asked before it.
    const auto questions = [&server] {
        std::vector<std::string> titles;
        for (const ShownDialog& shown : server.dialogs()->shown())
            if (const auto* q = std::get_if<shell::Question>(&shown.dialog))
                titles.push_back(q->title);
        return titles;
    };
    const std::string markdown = request_args(R"(,"format":"markdown")");
    const std::string without_curve =
        R"({"request":)" + report_request_json(R"(,"format":"markdown")", "curve") + "}";
    const std::string figure_text =
        "The figure of a Markdown report is written beside it as ow-figure.svg, and a file of that "
        "name already exists in this folder. Replacing it overwrites it.";
    // There is no ow.md at first, only a figure that a report of that name would replace. For the
    // name "both", the report and its figure are both there already.
    plant("ow-figure.svg");
    plant("both.md");
    plant("both-figure.svg");
    // The cases share one folder, so their order matters: those that refuse or have no figure come
    // before the one that replaces the same files. The first answer is the file chosen in the save
    // dialog and the booleans answer the questions in turn. Choosing both.pdf for a Markdown
    // report leads to both.md, a file the dialog was not asked about, and so to a question for it
    // and then one for both-figure.svg.
    const struct {
        std::string name;
        std::string args;
        std::string answers;
        std::vector<std::string> asked;
        bool written;
        std::vector<std::string> kept;  // the planted files left as they were
    } cases[] = {
        {"refused",
         markdown,
         R"(["ow.md",false])",
         {"Replace ow-figure.svg?"},
         false,
         {"ow-figure.svg"}},
        {"no figure", without_curve, R"(["ow.md"])", {}, true, {"ow-figure.svg"}},
        {"confirmed", markdown, R"(["ow.md",true])", {"Replace ow-figure.svg?"}, true, {}},
        {"report kept",
         markdown,
         R"(["both.pdf",false])",
         {"Replace both.md?"},
         false,
         {"both.md", "both-figure.svg"}},
        {"figure kept",
         markdown,
         R"(["both.pdf",true,false])",
         {"Replace both.md?", "Replace both-figure.svg?"},
         false,
         {"both.md", "both-figure.svg"}},
        {"both replaced",
         markdown,
         R"(["both.pdf",true,true])",
         {"Replace both.md?", "Replace both-figure.svg?"},
         true,
         {}},
    };
    for (const auto& c : cases) {
        // Marks where this case's questions will start in the growing list, so that only the later
        // ones are compared with those expected.
        const std::size_t before = questions().size();
        server.script(c.answers);
        const Exchange answer = post(server, "export_report", c.args);
        EXPECT_EQ(answer.status, c.written ? 200 : 422) << c.name << " " << answer.body;
        if (!c.written) {
            // Refusing a replacement gives the same answer as closing the save dialog, so a caller
            // need not tell the two apart.
            EXPECT_EQ(answer.body, "export cancelled") << c.name;
        }
        const std::vector<std::string> asked = questions();
        // The order counts as well as the titles: the report is asked about before its figure, and
        // a refusal of the first ends the export before the second question. In "confirmed", ow.md
        // exists from the case before, yet only the figure is asked about, because ow.md is the
        // very name chosen in the dialog.
        EXPECT_EQ(std::vector<std::string>(asked.begin() + static_cast<std::ptrdiff_t>(before),
                                           asked.end()),
                  c.asked)
            << c.name;
        // In "figure kept" the user agrees to replace both.md and then refuses the figure. That
        // both.md still has its own text shows that all questions are settled before the first
        // file is written.
        for (const std::string& name : c.kept)
            EXPECT_EQ(read_file(root / name), "mine " + name) << c.name;
    }
    EXPECT_TRUE(read_file(root / "ow-figure.svg").starts_with("<svg"));
    EXPECT_TRUE(read_file(root / "both-figure.svg").starts_with("<svg"));
    EXPECT_NE(read_file(root / "both.md").find("](both-figure.svg)"), std::string::npos);
    // No both.pdf appears: the extension chosen in the dialog gave way to the format's own.
    EXPECT_EQ(names_in(root),
              (std::vector<std::string>{"both-figure.svg", "both.md", "ow-figure.svg", "ow.md", "recovery"}));
    // The question names the figure and why it is a second file.
    for (const ShownDialog& shown : server.dialogs()->shown()) {
        if (const auto* q = std::get_if<shell::Question>(&shown.dialog);
            q && q->title == "Replace ow-figure.svg?") {
            EXPECT_EQ(q->text, figure_text);
            EXPECT_EQ(q->confirm, "Replace");
            EXPECT_EQ(q->refuse, "Cancel");
        }
    }

    // In French, as the request asks.
    server.script(R"(["ow.md",false])");
    EXPECT_EQ(
        post(server, "export_report", request_args(R"(,"format":"markdown","language":"fr")")).body,
        "export cancelled");
    // The refused question is the last dialog of that export, so it is at the back of the list.
    // Had a save dialog been last instead, std::get would throw and the test would fail here.
    const shell::Question last = std::get<shell::Question>(server.dialogs()->shown().back().dialog);
    // French typography sets a narrow no-break space, U+202F, before the question mark, and the
    // text below uses the curved apostrophe U+2019. Both are written as escapes because they are
    // hard to tell from their plain forms in an editor.
    EXPECT_EQ(last.title, "Remplacer ow-figure.svg\u202F?");
    EXPECT_NE(last.text.find("La figure d\u2019un rapport Markdown"), std::string::npos)
        << last.text;
}

TEST(PreviewReports, APdfIsTypesetInTheRequestsLanguageAndReadsBack) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    // One script serves the three exports that follow, which take its names in order, so the
    // exports must stay in the order of the names.
    server.script(R"(["plan.pdf","plan-fr.pdf","plan.docx"])");
    ASSERT_EQ(post(server, "export_report", request_args()).status, 200);
    ASSERT_EQ(post(server, "export_report", request_args(R"(,"language":"fr")")).status, 200);
    ASSERT_EQ(post(server, "export_report", request_args(R"(,"format":"docx")")).status, 200);
    const std::string english = report::testing::pdf_text(root / "plan.pdf");
    EXPECT_NE(english.find("Trial A"), std::string::npos) << english;
    // Without format, sections, style or modifiers: a PDF with every section.
    for (const char* heading :
         {"Assumptions", "Validation of the method", "References", "Reproducibility"})
        EXPECT_NE(english.find(heading), std::string::npos) << heading << "\n" << english;
    const std::string french = report::testing::pdf_text(root / "plan-fr.pdf");
    EXPECT_NE(french.find("Hypothèses"), std::string::npos) << french;
    // A Word file is a zip package, and "PK" is how a zip file begins.
    EXPECT_TRUE(read_file(root / "plan.docx").starts_with("PK"));
    // Neither the PDFs nor the Word file have a figure file beside them; that is for Markdown
    // reports alone.
    EXPECT_EQ(names_in(root), (std::vector<std::string>{"plan-fr.pdf", "plan.docx", "plan.pdf", "recovery"}));
}

// The scenario whose result the sample report request prints.
project::Scenario reported_scenario() {
    project::Scenario s;
    s.id = "a";
    s.name = "Scenario a";
    s.is_primary = true;
    s.request.method_id = "means-two-sample-pooled";
    // The method and values must remain those of pooled_result_json. The seal tests depend on the
    // scenario's result being the same as the one the sample request prints.
    s.request.values = pooled_values();
    s.result = *shell::catalogue().compute(s.request);
    return s;
}

TEST(PreviewReports, TheSealPrintedIsTheShellsOwnCheckOfTheProject) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const std::string scenarios =
        json::compact(json::list_value(std::vector<project::Scenario>{reported_scenario()}));
    // The object is left open on purpose, without its last brace, so that notes and seals can be
    // added to the same text further down. In the seal_project call, "}}" closes first the payload
    // and then the arguments.
    const std::string payload = R"({"name":"Trial A","scenarios":)" + scenarios;
    const Exchange sealed = post(server, "seal_project", R"({"payload":)" + payload + "}}");
    ASSERT_EQ(sealed.status, 200) << sealed.body;
    const auto seal = json::from_text<project::Seal>(sealed.body);
    ASSERT_TRUE(seal.has_value());
    // The client says the plan is unchanged, whatever the project says.
    const std::string claim =
        R"(,"seal":{"digest":")" + seal->digest + R"(","sealed_at":")" + seal->sealed_at +
        R"(","file":"seals/1.json","unchanged":true,"intact":true,"count":1})";
    // The seal goes in exactly as the server returned it, and the project's other members are the
    // very text that was sealed, so nothing but the seals list is new.
    const std::string sealed_project = payload + R"(,"seals":[)" + sealed.body + "]}";
    // The notes are added after sealing while the seal stays the same, so the project no longer
    // matches its seal although the claim still says "unchanged":true.
    const std::string edited_project =
        payload + R"(,"notes":"edited","seals":[)" + sealed.body + "]}";
    // The claim is the same in all the cases; only the project sent with it differs. Without a
    // project there is nothing to check the claim against, and the report leaves the seal section
    // out. In the last case the count of 3 makes the report name seals/3.json, although the
    // project sent holds one seal and the claim says seals/1.json.
    const struct {
        std::string file;
        std::string members;
        std::string state;  // empty: no seal section
    } cases[] = {
        {"sealed.md", claim + R"(,"project":)" + sealed_project, "the plan has not changed"},
        {"edited.md", claim + R"(,"project":)" + edited_project, "the plan has changed"},
        {"unchecked.md", claim, ""},
        // The newest seal alone, as the page sends it, with the count of all.
        {"counted.md", claim + R"(,"project":)" + sealed_project + R"(,"seal_count":3)", "seals/3.json"},
    };
    for (const auto& c : cases) {
        server.script(R"([")" + c.file + R"("])");
        ASSERT_EQ(post(server, "export_report", request_args(R"(,"format":"markdown")" + c.members))
                      .status,
                  200);
        const std::string markdown = read_file(root / c.file);
        if (c.state.empty()) {
            EXPECT_EQ(markdown.find("Seal of the plan"), std::string::npos) << c.file;
        } else {
            EXPECT_NE(markdown.find(seal->digest), std::string::npos) << c.file;
            EXPECT_NE(markdown.find(c.state), std::string::npos) << c.file << "\n" << markdown;
        }
    }
    EXPECT_EQ(read_file(root / "edited.md").find("the plan has not changed"), std::string::npos);
    // A count beyond the seals a project file holds, which would name an
    // entry that no file holds, is refused before any work.
    for (const char* command : {"preview_report", "export_report"}) {
        // The count is 2^64 - 1, the largest that an unsigned 64-bit integer holds, so a sum that
        // wrapped around could turn it into a small, acceptable number. No dialog answer is
        // scripted, since the refusal has to come before any dialog.
        const Exchange beyond = post(server, command,
                                     request_args(claim + R"(,"project":)" + sealed_project +
                                                  R"(,"seal_count":18446744073709551615)"));
        EXPECT_EQ(beyond.status, 422) << command;
        EXPECT_EQ(beyond.body, "invalid args `request` for command `" + std::string(command) +
                                   "`: `seal_count` counts more seals than the 999 a project file holds");
    }
    // The project's plan unchanged, but the report prints a result it does
    // not hold.
    server.script(R"(["elsewhere.md"])");
    // A genuine result of the same method, but for a difference of 0.7 where the sealed scenario
    // has 0.5. It is sound in itself and simply not the project's.
    const std::string other_result = [] {
        ComputeRequest request = reported_scenario().request;
        request.values.set("difference", 0.7);
        return json::to_compact(*shell::catalogue().compute(request));
    }();
    std::string request = request_args(R"(,"format":"markdown")" + claim + R"(,"project":)" + sealed_project);
    const std::string printed = pooled_result_json();
    // The same result text occurs twice in the request, as the result to print and inside the
    // project's scenario. The printed one comes first, because the sample puts its own keys before
    // the added members, so find reaches it and the project keeps its copy. If the text were not
    // there at all, replace would throw.
    request.replace(request.find(printed), printed.size(), other_result);
    ASSERT_EQ(post(server, "export_report", request).status, 200);
    const std::string elsewhere = read_file(root / "elsewhere.md");
    EXPECT_EQ(elsewhere.find("the plan has not changed"), std::string::npos) << elsewhere;
    EXPECT_NE(elsewhere.find("the result printed here is not what its inputs compute"), std::string::npos);
}

// A sealed bundle whose result was edited in the file, before sealing, to
// 3 per arm with a sentence of its own: opened and reported as the page
// would report it, the seal holds and the plan is as sealed, but the report
// does not say that the plan has not changed. The untouched bundle's does.
TEST(PreviewReports, ASealedBundleWithADoctoredResultIsNotCalledUnchanged) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    project::Scenario doctored = reported_scenario();
    // Both the rounded and the exact size are set to 3, in every component, so the edited result
    // agrees with itself and a comparison of the two would show nothing. Only computing the inputs
    // again reveals the change.
    for (SizeComponent& component : doctored.result->size.components) {
        component.value = 3;
        component.exact = 3.0;
    }
    doctored.result->justification =
        "A two-sample comparison of means requires 3 participants per arm, as everyone knows.";
    const struct {
        std::string file;
        project::Scenario scenario;
        std::string state;
    } cases[] = {
        {"untouched", reported_scenario(), "the plan has not changed"},
        {"doctored", doctored, "the result printed here is not what its inputs compute"},
    };
    for (const auto& c : cases) {
        // Stored and sealed as the program stores and seals a project.
        project::Project bundle = shell::project_of(shell::catalogue(), shell::testing::payload_of({c.scenario}),
                                                    shell::testing::an_instant());
        // The seal is taken from the bundle as it stands, with the edited result already in it. It
        // therefore covers the edit, and no later comparison with the seal can bring it to light.
        bundle.seals = {*project::seal(bundle, "2025-03-04T09:15:02Z", "2.0.1", "2.0.1")};
        ASSERT_TRUE(project::save(root / (c.file + ".sorvelt"), bundle).has_value());

        server.script(R"([")" + c.file + R"(.sorvelt"])");
        const Exchange opened = post(server, "open_project");
        ASSERT_EQ(opened.status, 200) << opened.body;
        const auto project = json::parse(opened.body);
        ASSERT_TRUE(project.has_value());
        const json::Value& scenario = json::Fields::open(*project, "")->find("scenarios")->as_array().at(0);
        // The result to print is taken from the server's answer to open_project and not from the
        // scenario built above, so the report is given what a page would have after opening the
        // file.
        const std::string result = json::compact(*json::Fields::open(scenario, "")->find("result"));
        const Exchange status = post(server, "seal_status", R"({"payload":)" + opened.body + "}");
        ASSERT_EQ(status.status, 200) << status.body;
        // This holds for the doctored bundle too, and is the point of the test: the status of the
        // seal alone cannot tell the two bundles apart, so the report has to check the result as
        // well.
        EXPECT_NE(status.body.find(R"("unchanged":true,"intact":true)"), std::string::npos) << status.body;

        for (const char* format : {"markdown", "pdf"}) {
            const std::string file = c.file + (std::string_view(format) == "pdf" ? ".pdf" : ".md");
            server.script(R"([")" + file + R"("])");
            // The headline says 3 per arm in both cases. The untouched report still passes with
            // it, so the verdict rests on the result and not on the headline's text.
            const std::string request =
                R"({"request":{"title":"Trial A","result":)" + result +
                R"(,"method_title":"Two-sample mean","references":[],"headline":[["Per arm","3"]],"format":")" +
                format + R"(","seal":)" + status.body + R"(,"project":)" + opened.body + "}}";
            ASSERT_EQ(post(server, "export_report", request).status, 200) << c.file;
            const std::string text = std::string_view(format) == "pdf"
                                         ? report::testing::pdf_text(root / file)
                                         : read_file(root / file);
            // Text read back from a PDF is broken into lines where the page breaks them, which may
            // be in the middle of the sentence looked for. With each run of white space made one,
            // the same search works for both formats.
            const std::string flat = collapse_white_space(text);
            EXPECT_NE(flat.find(c.state), std::string::npos) << file << "\n" << flat;
            if (c.file == "doctored") {
                EXPECT_EQ(flat.find("the plan has not changed"), std::string::npos) << file;
            }
        }
    }
}

TEST(PreviewReports, APreviewAnswersThePdfsPagesAsSvgWhateverTheFormat) {
    PreviewFixture server(PreviewFixture::Mode::test);
    // The first request states no format and the second asks for a Word file in French; both must
    // be answered with pages of SVG.
    for (const std::string members : {"", R"(,"format":"docx","language":"fr")"}) {
        const Exchange pages = post(server, "preview_report", request_args(members));
        // The pages can be very long, so a failure prints only the first 200 characters of the
        // answer.
        ASSERT_EQ(pages.status, 200) << pages.body.substr(0, 200);
        const auto texts = json::parse(pages.body);
        ASSERT_TRUE(texts && texts->is_array()) << pages.body.substr(0, 200);
        // An empty list would pass the loop below without a single check, so it is ruled out
        // first.
        ASSERT_FALSE(texts->as_array().empty());
        for (const json::Value& page : texts->as_array())
            EXPECT_TRUE(page.is_string() && page.as_string().find("<svg") != std::string::npos)
                << members;
    }
    EXPECT_EQ(server.shown(), "[]") << "a preview puts up no dialog";
    EXPECT_EQ(names_in(server.folder()), std::vector<std::string>{}) << "and writes no file";
}

}  // namespace
}  // namespace sorvelt::preview::testing
