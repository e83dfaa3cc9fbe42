// The Validation Report: its number forms and counts, its markup for a run
// with one failure and for a clean run, the typeset PDF read back, the
// report of the registered catalogue, its export, and the computer line.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/json/write.hpp"
#include "methods/registration.hpp"
#include "report/computer.hpp"
#include "report/tests/tools.hpp"
#include "report/validation_export.hpp"
#include "report/validation_report.hpp"

namespace sorvelt::report::validation {
namespace {

FixtureReport report(std::string id, double expected, double tolerance, std::optional<double> actual) {
    FixtureReport r;
    r.fixture_id = std::move(id);
    // The line break, the runs of spaces and the tab below are deliberate: the markup tests expect
    // them back as single spaces, "Ruda (2017), Example 3.2".
    r.source = "Ruda (2017),\n  Example   3.2";
    r.description = "Two arms, equal\tsizes";
    r.expect_key = "n";
    r.expected = expected;
    r.tolerance = tolerance;
    r.actual = actual;
    // Decided by the report's own rule instead of being passed in, so the verdict cannot disagree
    // with the numbers. An example without an actual value counts as not reproduced.
    r.passed = FixtureReport::reproduces(actual, expected, tolerance);
    if (!actual) r.error = "no size reaches\nthe power";
    return r;
}

// Builds a method whose examples pass, each being 1e-10 away from 64 with a tolerance of 1. With
// one_refused the last example is replaced, not added, so the count stays the same: 4 reports
// become 3 passes and 1 failure. It needs at least one report in that case, because back() on an
// empty vector is undefined.
MethodEvidence method(std::string id, std::string module, std::string maturity, std::size_t reports,
                      bool one_refused) {
    MethodEvidence m;
    m.summary.id = id;
    m.summary.module = module;
    m.summary.module_title = module == "M1" ? "Means" : "Proportions";
    m.summary.title = "Method " + id;
    m.summary.maturity_label = maturity;
    m.references = {{"ruda2017", "Ruda S-C. A book.\n  §3.2."}};
    for (std::size_t i = 0; i < reports; ++i)
        m.reports.push_back(report(id + "-ex" + std::to_string(i + 1), 64, 1, 64.0000000001));
    if (one_refused) {
        m.reports.back() = report(id + "-refused", 0.8, 0.001, std::nullopt);
        // Shows up in the method's table as "with dropout" under the quantity solved for.
        m.reports.back().modifiers = {"dropout"};
    }
    return m;
}

// Everything but the run is fixed, so the expected markup can be written out literally. The build
// is left unset, which the report has to say in words.
ValidationReportInput input_with(ValidationRun run) {
    ValidationReportInput in;
    in.version = "2.0.1";
    in.computer = "Debian GNU/Linux 12 (bookworm), x86_64";
    in.finished = "2026-10-01 14:05 UTC";
    in.run = std::move(run);
    in.seconds = 12.34;
    return in;
}

// Twelve examples in three methods of two modules, one refused.
ValidationRun one_failure_in_twelve() {
    ValidationRun run;
    run.engine_version = "2.0.1";
    // The refused example sits in means-b, so M1 counts 8 examples with 7 reproduced, and M2
    // counts 4 with 4. The totals are 12, 11 and 1.
    run.methods = {method("means-a", "M1", "Validated", 4, false), method("means-b", "M1", "Beta", 4, true),
                   method("prop-c", "M2", "Validated", 4, false)};
    return run;
}

TEST(ValidationReport, NumberFormsAndCounts) {
    EXPECT_EQ(published_text(64), "64");
    EXPECT_EQ(published_text(0.8), "0.8");
    EXPECT_EQ(published_text(0.0125), "0.0125");
    EXPECT_EQ(tolerance_text(0), "exact");
    EXPECT_EQ(tolerance_text(1), "\u00b1 1");
    EXPECT_EQ(tolerance_text(0.001), "\u00b1 0.001");
    // The decimals follow the tolerance, with one more than it has: 0.001 gives 0.8012 and 0.05
    // gives 0.801. There are at least two, so 0.5 gives 0.80, and at most eight, so 1e-13 prints
    // the same as 1e-7. A tolerance of 0 gives six. A value that rounds to a whole number loses
    // its decimals, as 63.9999999999 does. A missing value reads "refused", which keeps it apart
    // from NaN and infinity.
    const struct {
        std::optional<double> actual;
        double tolerance;
        std::string_view text;
    } engine[] = {
        {63.9999999999, 1, "64"},      {0.80123, 0.001, "0.8012"}, {0.80123, 0, "0.801230"},
        {0.80123, 0.05, "0.801"},      {0.80123, 0.5, "0.80"},     {0.123456789, 1e-7, "0.12345679"},
        {0.123456789, 1e-13, "0.12345679"}, {1234.5, 1, "1234.50"},  {std::nullopt, 1, "refused"},
        {std::numeric_limits<double>::quiet_NaN(), 1, "NaN"},
        {-std::numeric_limits<double>::infinity(), 1, "-inf"},
    };
    for (const auto& e : engine)
        EXPECT_EQ(engine_text(e.actual, e.tolerance), e.text) << e.text;
    EXPECT_EQ(count(999), "999");
    EXPECT_EQ(count(1234), "1,234");
    EXPECT_EQ(count(1234567), "1,234,567");
    // The ends are trimmed, inner white space shrinks to single spaces, and the brackets are
    // escaped because the result goes into Typst content.
    EXPECT_EQ(one_line("  a\n  b\t[c] "), "a b \\[c\\]");
    // Declared this late on purpose: the checks above expect English forms, those below French
    // ones. French groups thousands with a narrow no-break space, even in engine_text, where
    // English has no separator.
    const auto fr = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(count(1234), "1\u202f234");
    EXPECT_EQ(engine_text(1234.5, 1), "1\u202f234,50");
    EXPECT_EQ(published_text(0.0125), "0,0125");
}

TEST(ValidationReport, ModulesGroupConsecutiveMethods) {
    const ValidationRun run = one_failure_in_twelve();
    const std::vector<ModuleGroup> groups = modules(run.methods);
    // An assertion that stops the test, since the lines below index both groups.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].id, "M1");
    EXPECT_EQ(groups[0].methods.size(), 2u);
    EXPECT_EQ(groups[1].title, "Proportions");
}

TEST(ValidationReport, ARunWithOneFailureOutOfTwelve) {
    const std::string markup = template_markup(input_with(one_failure_in_twelve()));
    // The document's title has to be the very first thing in the markup.
    EXPECT_TRUE(markup.starts_with("#set document(title: \"Sorvelt Ulvarn 2.0.1: Validation Report\")\n"));
    // The verdict block has another fill here than in a clean run, which the French test checks.
    EXPECT_NE(markup.find("#block(fill: rgb(\"#fbe9e7\"), inset: 12pt, radius: 4pt, width: 100%)[\n"
                          "  #text(size: 12pt, weight: \"bold\")[1 of 12 published examples did not reproduce.] \\\n"
                          "  Section 5 lists them. The others reproduced within their tolerances.\n]\n"),
              std::string::npos);
    // 12.34 seconds are shown with one decimal.
    EXPECT_NE(markup.find("  [*Run time*], [12.3 s],\n"), std::string::npos);
    // The columns after the module are methods, examples, reproduced and not reproduced, and the
    // last row adds up the modules: 2 + 1, 8 + 4, 7 + 4 and 1 + 0.
    EXPECT_NE(markup.find("  [M1 Means], [2], [8], [7], [1],\n  [M2 Proportions], [1], [4], [4], [0],\n"
                          "  [*All modules*], [*3*], [*12*], [*11*], [*1*],\n)\n\nBy maturity label: 2 Validated, 1 Beta.\n"),
              std::string::npos);
    // The list of failures gives the reason for the refusal under the source, its line break
    // turned into a space.
    EXPECT_NE(markup.find("  [#mono[means-b]], [#mono[means-b-refused] \\ #text(size: 8pt)[Ruda (2017), Example 3.2]"
                          " \\ #text(size: 8pt)[no size reaches the power]], [0.8], [\u00b1 0.001], [refused],\n"),
              std::string::npos);
    // The same example in its method's own table: the key n is put into words, and the modifier
    // follows it.
    EXPECT_NE(markup.find("[Sample size \\ #mono[n] \\ with dropout], [0.8], [\u00b1 0.001], [refused], [*Fail*],"),
              std::string::npos);
    EXPECT_NE(markup.find("#text(size: 8.5pt)[#enum(tight: true,\n  [Ruda S-C. A book. §3.2.],\n)]\n"),
              std::string::npos);
    // Reads as "the text must be there": the comparison with npos has to be false.
    EXPECT_EQ(markup.find("Build*], [not recorded in this build]") == std::string::npos, false);

    // Typeset: the digest prefix heads every page but the first.
    testing::ScratchFolder scratch;
    auto pdf = render_validation_pdf(input_with(one_failure_in_twelve()));
    ASSERT_TRUE(pdf.has_value()) << pdf.error().detail;
    const auto file = scratch.write("validation.pdf", *pdf);
    // The run is built anew for each call, which works because the digest of equal runs is equal.
    // Only its first 16 characters are looked for in the page header.
    const std::string prefix = one_failure_in_twelve().digest().substr(0, 16);
    // Stops the test here, as page 2 is read below.
    ASSERT_GE(testing::pdf_pages(file), 2);
    // Page 1 shows the whole digest in its table, but no running header.
    const std::string header = "Sorvelt Ulvarn 2.0.1 \u00b7 Validation Report";
    const std::string first = testing::pdf_text(file, 1, 1);
    const std::string second = testing::pdf_text(file, 2, 2);
    EXPECT_EQ(first.find(header), std::string::npos) << first;
    EXPECT_NE(second.find(header), std::string::npos) << second;
    EXPECT_NE(second.find(prefix), std::string::npos) << second;
    const std::string all = testing::pdf_text(file);
    // Looked for in the text of all pages together, so the test does not depend on where the pages
    // break.
    for (std::string_view expected : {"1 of 12 published examples did not reproduce.", "refused", "Fail",
                                      "Page 1 of", "Generated 2026-10-01 14:05 UTC"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
}

TEST(ValidationReport, ACleanRunInFrench) {
    ValidationRun run;
    run.engine_version = "2.0.1";
    // The maturity labels are given in French already, because the label is data of the run and is
    // printed as it stands.
    run.methods = {method("means-a", "M1", "Validée", 2, false)};
    // No examples and no references, to reach the branches for empty lists. It adds nothing to the
    // total, which stays at 2.
    MethodEvidence bare = method("means-z", "M1", "Bêta", 0, false);
    bare.references.clear();
    run.methods.push_back(bare);
    // Must outlive both the markup and the typesetting below, which read the thread's language
    // when they are called.
    const auto fr = i18n::scope(i18n::Lang::Fr);
    ValidationReportInput in = input_with(run);
    in.build = "commit abc1234 (tag v2.0.1)";
    const std::string markup = template_markup(in);
    EXPECT_NE(markup.find("#block(fill: rgb(\"#e8f4ec\")"), std::string::npos);
    EXPECT_NE(markup.find("Les 2 exemples publiés ont tous été reproduits dans leurs tolérances."), std::string::npos);
    EXPECT_NE(markup.find("Aucun. Chaque exemple a été reproduit dans sa tolérance."), std::string::npos);
    // With nothing to list, the sentence above stands in place of the five-column table of
    // failures, whose column widths must not appear.
    EXPECT_EQ(markup.find("columns: (auto, 1fr, auto, auto, auto)"), std::string::npos);
    EXPECT_NE(markup.find("[commit abc1234 (tag v2.0.1)]"), std::string::npos);
    EXPECT_NE(markup.find("#counter(page).display(\"1 sur 1\", both: true)"), std::string::npos);
    // A method without reports or references: its line, kept with what
    // follows it, and a header-only table.
    EXPECT_NE(markup.find("#block(sticky: true)[#mono[means-z] · Bêta · 0 exemples, 0 reproduits]\n\n"
                          "#text(size: 8pt)[#table("),
              std::string::npos);
    testing::ScratchFolder scratch;
    auto pdf = render_validation_pdf(in);
    ASSERT_TRUE(pdf.has_value()) << pdf.error().detail;
    const std::string text = testing::pdf_text(scratch.write("fr.pdf", *pdf));
    EXPECT_NE(text.find("Rapport de validation"), std::string::npos);
    EXPECT_NE(text.find("Page 1 sur"), std::string::npos);
    // The column of what each example solves for, in French words.
    EXPECT_NE(text.find("Quantité calculée"), std::string::npos);
    // The line break limits the search to the word at the end of a line, as a column head would
    // be, so that a sentence containing it does not count.
    EXPECT_EQ(text.find("Calcule\n"), std::string::npos);
}

TEST(ValidationReport, TheRegisteredCatalogueIsExportedWhole) {
    const Ulvarn catalogue = methods::ulvarn({});
    testing::ScratchFolder scratch;
    const auto target = scratch.path() / "validation report.pdf";
    // A file already at the target shows whether a stopped export leaves it alone. The temporary
    // stream closes at the end of the statement, so the text is on disk before the export starts.
    std::ofstream(target) << "the previous report";
    const auto started = std::chrono::steady_clock::now();
    const ValidationRun run = catalogue.validation_run();
    const double run_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const ValidationReportInput input = report_input(run, std::time(nullptr), run_seconds, "2.0.1", std::nullopt);

    // Stopped while its pages are laid out: nothing is written, and the
    // typesetter answers the next report.
    int asked = 0;
    // The callback answers false three times and true from the fourth call on, so the export is
    // cancelled after it has begun. Were it asked fewer than four times, the export would succeed
    // and the next assertion would fail.
    const auto stopped = write_validation_report(input, target, [&] { return ++asked > 3; });
    ASSERT_FALSE(stopped.has_value());
    EXPECT_EQ(stopped.error(), "report rendering failed: the typesetting was cancelled");
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the previous report");

    // A second clock, started after the cancelled attempt, so that the time printed for the pages
    // covers only the export that succeeds. Both times are for reading and have no limit set on
    // them.
    const auto laid_out = std::chrono::steady_clock::now();
    const auto written = write_validation_report(input, target);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - laid_out).count();
    ASSERT_TRUE(written.has_value()) << written.error();
    std::cout << "validation report of the registered catalogue: examples " << run_seconds << " s, pages "
              << seconds << " s\n";
    // The digest returned, the one in the PDF and the one of the run itself must agree, so that a
    // reader can match a report to its run.
    EXPECT_EQ(written->digest, run.digest());
    EXPECT_EQ(written->path, target.string());
    const std::string text = testing::pdf_text(target);
    EXPECT_NE(text.find("Validation Report"), std::string::npos);
    EXPECT_NE(text.find(written->digest), std::string::npos);
    EXPECT_NE(text.find("means-two-sample-pooled"), std::string::npos);
    // The path goes through the JSON writer for the expected text too, so characters that need
    // escaping in it do not break the comparison. The order of the two keys is fixed.
    EXPECT_EQ(json::to_compact(*written), "{\"path\":" + json::compact(json::Value(target.string())) +
                                              ",\"digest\":\"" + written->digest + "\"}");
    // A file that cannot be written leaves the error and no file.
    const auto failed = write_validation_report(input, scratch.path() / "none" / "r.pdf");
    ASSERT_FALSE(failed.has_value());
    // Only the path and the colon are compared, as the reason after them is not fixed here. The
    // folder "none" was not created, which is what makes the write fail.
    EXPECT_TRUE(failed.error().starts_with((scratch.path() / "none" / "r.pdf").string() + ": ")) << failed.error();
}

TEST(ComputerDescription, FromTheSystemsFiles) {
    system::ComputerFacts facts;
    // PRETTY_NAME is preferred when present, although NAME and VERSION would do as well.
    facts.os_release = "NAME=\"Debian GNU/Linux\"\nVERSION=\"12 (bookworm)\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n";
    facts.cpuinfo = "processor\t: 0\nmodel name\t: Intel(R) Xeon(R)   Gold 6338 CPU\nflags\t: fpu\n";
    facts.kernel = "6.1.0-18-amd64";
    facts.processors = 16;
    // The repeated spaces in the processor's name are reduced to one.
    EXPECT_EQ(system::describe(facts),
              "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64, x86_64, Intel(R) Xeon(R) Gold 6338 "
              "CPU, 16 logical processors");
    // Without PRETTY_NAME the name and version are joined, and values without quotes are accepted.
    // The cleared processor text drops out with its comma, and a count of 1 takes the singular.
    facts.os_release = "NAME=Alpine\nVERSION=3.19\n";
    facts.cpuinfo.clear();
    facts.processors = 1;
    EXPECT_EQ(system::describe(facts), "Alpine 3.19, Linux 6.1.0-18-amd64, x86_64, 1 logical processor");
    // With no facts at all, the kernel version, processor name and count are left out, not shown
    // as blanks or zero.
    EXPECT_EQ(system::describe({}), "Linux, x86_64");
    const auto fr = i18n::scope(i18n::Lang::Fr);
    facts.processors = 2;
    EXPECT_NE(system::describe(facts).find("2 processeurs logiques"), std::string::npos);
    // This one reads the machine the test runs on, so only the architecture can be expected.
    EXPECT_TRUE(system::this_computer().find(", x86_64") != std::string::npos);
}

}  // namespace
}  // namespace sorvelt::report::validation
