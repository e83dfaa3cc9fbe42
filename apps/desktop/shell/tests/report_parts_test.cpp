// What the shell adds to a report: the justification chosen between the
// user's narrative and the engine's sentence, the reproducibility rows of a
// computed and a simulated result in both languages, the navigator rows, the
// scenario line, the seal as the shell checks it, and the name of a
// Markdown report's figure.

#include <gtest/gtest.h>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/shell/reports/report_parts.hpp"
#include "apps/desktop/shell/reports/report_writing.hpp"
#include "core/i18n/lang.hpp"
#include "core/navigator/routing_table.hpp"

namespace sorvelt::shell {
namespace {

using Rows = std::vector<DisplayRow>;

// Computes a real result from a difference of 0.5, leaving the method's other inputs unset. The
// outcome of the compute is dereferenced unchecked, so the method id must be one the catalogue can
// compute. Narrative, notice, scenario, seal and project stay unset for each test to fill in. The
// tests build a new request per case because `report_parts` is given it by move.
ReportRequest pooled_request() {
    ComputeRequest compute;
    compute.method_id = "means-two-sample-pooled";
    compute.values.set("difference", 0.5);
    ReportRequest request;
    request.title = "Trial A";
    request.result = *catalogue().compute(compute);
    request.method_title = "Two-sample mean, pooled variance (Means & continuous)";
    return request;
}

// Filled in by hand, so no simulation runs and the figures are fixed: a budget of 10000
// replications, 4200 of them done when stopped early and all 10000 otherwise, a standard error of
// 0.00312, and the seed.
ComputeResult simulated(bool early) {
    ComputeResult result;
    result.method_id = "survival-logrank-exponential";
    result.engine_version = "2.0.1";
    result.target = InferenceTarget::power;
    result.fingerprint = "f00d";
    result.simulation =
        SimulationDiagnostics{10000, early ? 4200u : 10000u, 0.00312, early, 20250304};
    return result;
}

TEST(ReportParts, TheNarrativeCountsAsEditedOnlyWhenItSaysSomethingElse) {
    // Computed once here and again inside each case, so the comparisons also need the engine to
    // give the same sentence for the same request.
    const std::string sentence = pooled_request().result.justification;
    // With an empty sentence, the cases that fall back to it could not be told from a narrative
    // that was simply dropped.
    ASSERT_FALSE(sentence.empty());
    const struct {
        std::optional<std::string> narrative;
        std::string shown;
        // A trailing line break doesn't make the engine's sentence an edit. The third narrative
        // holds only spaces, a no-break space and a line break, and counts as blank, so the
        // sentence takes its place. The last differs in its words: it is shown trimmed and marked
        // as edited.
        bool edited;
    } cases[] = {
        {std::nullopt, sentence, false},
        {sentence + "\n", sentence, false},
        {"  \u00A0\n", sentence, false},
        {"  Sixty-four per arm.  ", "Sixty-four per arm.", true},
    };
    for (const auto& c : cases) {
        ReportRequest request = pooled_request();
        request.narrative = c.narrative;
        const ReportParts parts =
            report_parts(catalogue(), std::move(request), std::nullopt, std::nullopt);
        EXPECT_EQ(parts.input.narrative, c.shown) << c.narrative.value_or("none");
        EXPECT_EQ(parts.options.narrative_edited, c.edited) << c.narrative.value_or("none");
    }
}

TEST(ReportParts, AComputedResultHasFourReproducibilityRowsAndASimulatedOneSeven) {
    const ComputeResult computed = pooled_request().result;
    // The whole list is compared, so an extra row, or the same rows in another order, fails too.
    // The request set no target; the row shows that the result carries sample size.
    EXPECT_EQ(reproducibility_rows(computed), (Rows{{"Method", "means-two-sample-pooled"},
                                                    {"Engine", "2.0.1"},
                                                    {"Target", "Sample size"},
                                                    {"Fingerprint", computed.fingerprint}}));
    // The three rows that only a simulated result has. The standard error is cut to four decimals,
    // 0.00312 becoming 0.0031, and the English counts are written without grouping.
    const Rows simulation_rows = {
        {"Random seed", "20250304"},
        {"Monte Carlo replications",
         "4200 (stopped early on the target standard error; budget 10000)"},
        {"Monte Carlo standard error of the power", "0.0031"}};
    const Rows rows = reproducibility_rows(simulated(true));
    // Stops the test on a wrong count, since the lines below step to the fifth row and index the
    // later ones.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Rows(rows.begin() + 4, rows.end()), simulation_rows);
    // When the whole budget was used the row is the bare count, with no remark about stopping
    // early.
    EXPECT_EQ(reproducibility_rows(simulated(false))[5].value, "10000");

    // French holds from here to the end of the test, so the English expectations have to come
    // before this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const Rows in_french = reproducibility_rows(simulated(true));
    EXPECT_EQ(in_french[0].label, "Méthode");
    EXPECT_EQ(in_french[4].value, "20250304") << "a seed is never grouped";
    // The counts are grouped with a narrow no-break space, which also stands before the semicolon
    // as French typography wants.
    EXPECT_EQ(in_french[5].value,
              "4\u202F200 (arrêt anticipé sur l’erreur type visée\u202F; budget de 10\u202F000)");
    EXPECT_EQ(in_french[6].value, "0,0031");
}

TEST(ReportParts, TheNavigatorRowsNameTheRecommendedMethodAndTheOneUsed) {
    const Answers answers{"measurement", "two_parallel", std::nullopt, std::nullopt, {}};
    // The leading rows are taken from the routing table itself, so this test doesn't pin their
    // wording, only that they come first and unaltered. The lambda is called on the spot, which
    // lets the list be const.
    const Rows described = [&] {
        Rows rows;
        for (const DescriptionRow& row : RoutingTable::shipped().describe(answers))
            rows.push_back({row.label, row.value});
        return rows;
    }();
    const NavigatorPath path{answers, 1, "means-two-sample-pooled"};
    // When the method used is the recommended one, its title stands alone. Another method adds a
    // clause naming both. An id the catalogue doesn't know is shown as the id itself instead of
    // failing the report.
    const struct {
        std::string used;
        std::string recommended;
    } cases[] = {
        {"means-two-sample-pooled", "Two-sample mean, pooled variance"},
        {"means-two-sample-welch",
         "Two-sample mean, pooled variance; this scenario uses Two-sample mean, "
         "Welch–Satterthwaite instead"},
        {"means-nowhere",
         "Two-sample mean, pooled variance; this scenario uses means-nowhere instead"},
    };
    for (const auto& c : cases) {
        Rows expected = described;
        expected.push_back({"Recommended", c.recommended});
        expected.push_back({"Routing table", "version 1"});
        EXPECT_EQ(navigator_rows(catalogue(), path, c.used), expected) << c.used;
    }
}

TEST(ReportParts, TheScenarioLineNeedsBothItsNameAndItsFlag) {
    const struct {
        std::optional<std::string> name;
        std::optional<bool> primary;
        // The flag is optional, and false is not the same as absent: "Sensitivity" with false gets
        // its line, while a name with no flag at all gets none.
        bool shown;
    } cases[] = {
        {"Primary analysis", true, true},
        {"Sensitivity", false, true},
        {"Primary analysis", std::nullopt, false},
        {std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        ReportRequest request = pooled_request();
        request.scenario_name = c.name;
        request.is_primary = c.primary;
        const auto line = report_parts(catalogue(), std::move(request), std::nullopt, std::nullopt)
                              .input.scenario;
        EXPECT_EQ(line.has_value(), c.shown) << c.name.value_or("none");
        // The second condition keeps the optionals below from being read when a line appears that
        // was not expected; that mismatch is already reported above.
        if (line && c.shown) {
            EXPECT_EQ(line->name, *c.name);
            EXPECT_EQ(line->is_primary, *c.primary);
        }
    }
}

// A result the page shows as stored, written in English, reported in
// French: its method line names its maturity in French, and what the page
// says of it comes first among the notes, before its own warnings.
TEST(ReportParts, AResultShownAsStoredIsReportedWithTheBadgeInTheReportsLanguageAndThePagesNotice) {
    // Labels are matched across both languages, whichever one they were stored in: "Expérimental"
    // becomes "Experimental" in an English report, and "Validée" stays as it is in a French one.
    // "Endorsed" is no known maturity, so it passes through unchanged.
    const struct {
        i18n::Lang report;
        std::string stored;
        std::string badge;
    } cases[] = {
        {i18n::Lang::Fr, "Validated", "Validée"}, {i18n::Lang::Fr, "Beta", "Bêta"},
        {i18n::Lang::En, "Expérimental", "Experimental"}, {i18n::Lang::En, "Validated", "Validated"},
        {i18n::Lang::Fr, "Validée", "Validée"}, {i18n::Lang::Fr, "Endorsed", "Endorsed"},
    };
    for (const auto& c : cases) {
        ReportRequest request = pooled_request();
        request.result.maturity_label = c.stored;
        // Replaces whatever warnings the compute gave, so that the full list of notes can be
        // compared.
        request.result.warnings = {Warning{"typical_range", "alpha", "the level is unusual"}};
        request.notice = "Shown as stored.";
        // Set after the request is computed and released at the end of each turn, so every request
        // is computed in the language the test started in and only the report parts are made in
        // `c.report`.
        const auto language = i18n::scope(c.report);
        const ReportParts parts = report_parts(catalogue(), std::move(request), std::nullopt, std::nullopt);
        EXPECT_EQ(parts.input.maturity_label, c.badge) << c.stored;
        EXPECT_EQ(parts.input.notes, (std::vector<std::string>{"Shown as stored.", "the level is unusual"}));
    }
}

TEST(ReportParts, TheSealIsTheShellsOwnCheckOfTheProjectNeverTheClientsWord) {
    using testing::an_instant;
    ProjectPayload project = testing::payload_of({testing::pooled_scenario("a", true)});
    // The seal is made from the project before it has any seals and is added to it afterwards. The
    // outcome is dereferenced unchecked, so sealing this sample must succeed. The altered projects
    // below are copied once the seal is in place, so each of them carries it.
    const project::Seal seal = *seal_project(catalogue(), project, an_instant(), testing::nothing_read);
    project.seals = {seal};
    ProjectPayload edited = project;
    edited.notes = "changed after sealing";
    // A digest that is not the document's: the plan matches, the seal does not hold.
    ProjectPayload tampered = project;
    tampered.seals[0].digest = std::string(64, '0');
    // The time kept beside the document edited, as in a manifest edited by
    // hand: the seal does not hold, and the time printed is the document's.
    ProjectPayload retimed = project;
    retimed.seals[0].sealed_at = "2001-01-01T00:00:00Z";
    // What the client claims: unchanged and intact, whatever the truth.
    const SealStatus claimed{seal.digest, seal.sealed_at, "seals/1.json", true, true, 1};
    // The request's result is not the one the project holds, so the seal
    // never vouches for it here.
    const report::SealRows sealed{seal.digest, seal.sealed_at, "seals/1.json", true, false, true, false};
    // Each expected row set starts from the plain sealed one and changes just what its case is
    // about. A plan edited after sealing loses `unchanged` but stays `intact`, because the seal
    // still agrees with its own document.
    report::SealRows changed = sealed;
    changed.unchanged = false;
    report::SealRows broken = sealed;
    // The digest printed is the one in the project's seal, not the one the client claims, which is
    // still the original.
    broken.digest = std::string(64, '0');
    broken.intact = false;
    report::SealRows retimed_rows = sealed;
    retimed_rows.intact = false;
    report::SealRows kept = sealed;
    kept.saved = true;
    // A `saved` that is absent gives the same rows as false; only true marks the seal as saved. In
    // the last three cases the claim, the project or its seals are lacking, and then there are no
    // rows at all, even with `saved` true.
    const struct {
        const char* what;
        std::optional<SealStatus> seal;
        std::optional<ProjectPayload> project;
        std::optional<bool> saved;
        std::optional<report::SealRows> rows;
    } cases[] = {
        {"the plan as sealed", claimed, project, std::nullopt, sealed},
        {"the plan as sealed, saved since", claimed, project, true, kept},
        {"the plan as sealed, not saved since", claimed, project, false, sealed},
        {"the plan changed since", claimed, edited, std::nullopt, changed},
        {"a seal whose digest does not hold", claimed, tampered, std::nullopt, broken},
        {"a seal whose time was edited beside it", claimed, retimed, std::nullopt, retimed_rows},
        {"no project to check against", claimed, std::nullopt, true, std::nullopt},
        {"a project without seals", claimed, testing::payload_of({}), true, std::nullopt},
        {"no seal asked for", std::nullopt, project, true, std::nullopt},
    };
    for (const auto& c : cases) {
        ReportRequest request = pooled_request();
        request.seal = c.seal;
        request.project = c.project;
        request.seal_saved = c.saved;
        const auto rows = seal_rows(catalogue(), request);
        // Ends the test when one side has rows and the other none, so the expected rows can be
        // dereferenced below once `rows` is set.
        ASSERT_EQ(rows.has_value(), c.rows.has_value()) << c.what;
        if (rows) {
            EXPECT_EQ(rows->digest, c.rows->digest) << c.what;
            EXPECT_EQ(rows->sealed_at, c.rows->sealed_at) << c.what;
            EXPECT_EQ(rows->file, c.rows->file) << c.what;
            EXPECT_EQ(rows->unchanged, c.rows->unchanged) << c.what;
            EXPECT_EQ(rows->result_computed, c.rows->result_computed) << c.what;
            EXPECT_EQ(rows->intact, c.rows->intact) << c.what;
            EXPECT_EQ(rows->saved, c.rows->saved) << c.what;
        }
    }
}

TEST(ReportWriting, AMarkdownReportsFigureIsNamedAfterTheFile) {
    using report::ReportFormat;
    // Only the last extension is dropped, so "plan.v2.md" gives "plan.v2-figure.svg". A path that
    // ends in a slash has no file name, and "report" stands in. The byte \xe9 is not valid UTF-8
    // on its own and becomes the replacement character, so the name remains valid text. The other
    // two formats have no separate figure file.
    const struct {
        ReportFormat format;
        const char* path;
        std::optional<std::string> figure;
    } cases[] = {
        {ReportFormat::markdown, "/home/u/notes.md", "notes-figure.svg"},
        {ReportFormat::markdown, "/home/u/plan.v2.md", "plan.v2-figure.svg"},
        {ReportFormat::markdown, "/home/u/", "report-figure.svg"},
        {ReportFormat::markdown, "/home/u/caf\xe9.md", "caf\uFFFD-figure.svg"},
        {ReportFormat::pdf, "/home/u/notes.pdf", std::nullopt},
        {ReportFormat::docx, "/home/u/notes.docx", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figure_file_name(c.format, c.path), c.figure) << c.path;
}

TEST(ReportWriting, TheFileTakesTheExtensionOfItsFormat) {
    using report::ReportFormat;
    // An extension belonging to another report format is replaced, in whatever case it is written:
    // "trial-full.DOCX" becomes "trial-full.pdf". Any other ending is taken as part of the name,
    // so "plan.v2" gains ".pdf" and doesn't lose its ".v2". A path that already has the right
    // extension is left exactly as chosen, capitals included.
    const struct {
        ReportFormat format;
        const char* chosen;
        const char* written;
    } cases[] = {
        {ReportFormat::docx, "/home/u/trial-full.pdf", "/home/u/trial-full.docx"},
        {ReportFormat::pdf, "/home/u/trial-full.DOCX", "/home/u/trial-full.pdf"},
        {ReportFormat::markdown, "/home/u/notes.pdf", "/home/u/notes.md"},
        {ReportFormat::pdf, "/home/u/notes", "/home/u/notes.pdf"},
        {ReportFormat::pdf, "/home/u/plan.v2", "/home/u/plan.v2.pdf"},
        {ReportFormat::pdf, "/home/u/Plan.PDF", "/home/u/Plan.PDF"},
        {ReportFormat::markdown, "/home/u/notes.md", "/home/u/notes.md"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report_path(c.format, c.chosen), std::filesystem::path(c.written)) << c.chosen;
}

}  // namespace
}  // namespace sorvelt::shell
