/*
 * Writes a validation run as one string of Typst markup and has it compiled to a PDF.
 * template_markup takes the digest, the module groups and the totals from the run once, then calls
 * the section writers, which append to the same string, so the order of the calls is the order of
 * the pages. The module groups point into the run's methods, so the run must stay in place until
 * the markup is done. Wording follows the calling thread's language, and text from the run is
 * escaped before Typst reads it.
 */
#include "report/validation_report.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "core/base/white_space.hpp"
#include "core/i18n/number_as_shown.hpp"
#include "core/i18n/render.hpp"
#include "core/values/inference_target.hpp"
#include "report/report_language.hpp"
#include "report/typesetting.hpp"
#include "report/typst_escape.hpp"
#include "report/typst_kept_rows.hpp"

namespace sorvelt::report::validation {
namespace {

using i18n::Arg;

// A paragraph that introduces what follows it (a table, a digest) and so
// never ends a page without it.
std::string lead_in(const std::string& paragraph) {
    return "#block(sticky: true)[" + paragraph + "]\n\n";
}

// The label goes between the stars as given, as markup: nothing is escaped here.
std::string header_cell(std::string label) {
    return "[*" + label + "*]";
}

// Hands the number over as text that count has already grouped, so figures inside sentences look
// the same as those the tables take from count directly.
Arg count_arg(std::uint64_t n) {
    return Arg::from(count(n));
}

// 400 characters hold the longest case: a sign, the 309 integer digits of the largest double, the
// point and the 8 decimals engine_text asks for at most. to_chars writes no terminating zero, so
// the string is built from the end pointer.
std::string fixed(double x, int decimals) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer, end);
}

// Expects digits as to_string or to_chars write them, with a point for the decimals and no
// grouping.
std::string localised_number(std::string_view english) {
    return i18n::number_as_shown(english, i18n::current());
}

// Must be appended first: Typst set and show rules act only on what comes after them, and the
// later sections call the mono function defined here.
void preamble(std::string& out, const ValidationReportInput& in, const std::string& title,
              const std::string& digest) {
    const std::string version = typst_escape(in.version);
    const std::string digest_label = i18n::render("validation-report.results-digest", "Results digest");
    const std::string generated = i18n::render("validation-report.footer.generated", "Generated {when}",
                                               {{"when", Arg::from(typst_escape(in.finished))}});
    const std::string page = i18n::render("validation-report.footer.page", "Page");
    // Typst reads this as a numbering pattern: the first 1 becomes the current page and the second
    // the total, so page 3 of 12 shows "3 of 12". A translation has to keep both, and to avoid
    // letters Typst also counts with, such as a lone a or i.
    const std::string pattern = i18n::render("validation-report.footer.page-pattern", "1 of 1");
    // The title sits inside a quoted Typst string, so it takes the raw version through
    // typst_string; the version escaped for running text would carry its backslashes into the
    // PDF's title.
    out += "#set document(title: \"" + typst_string("Sorvelt Ulvarn " + in.version + ": " + title) + "\")\n";
    // The header is evaluated on each page and stays empty on page 1, where the title stands. It
    // shows the first 16 characters of the digest, enough to match a loose page to its report; the
    // full digest is in sections 1 and 6.
    out += "#set page(\n  paper: \"a4\",\n  margin: (x: 2cm, top: 2.3cm, bottom: 2.2cm),\n"
           "  header: context {\n    if counter(page).get().first() > 1 [\n"
           "      #set text(size: 8pt, fill: luma(90))\n"
           "      Sorvelt Ulvarn " + version + " · " + title + " #h(1fr) " + digest_label +
           " #text(font: \"DejaVu Sans Mono\")[" + digest.substr(0, 16) + "]\n    ]\n  },\n"
           "  footer: context [\n    #set text(size: 8pt, fill: luma(90))\n    " + generated +
           " #h(1fr) " + page + " #counter(page).display(\"" + typst_string(pattern) +
           "\", both: true)\n  ],\n)\n";
    // The fonts are tried in order, the second for glyphs the first lacks. Sticky headings move to
    // the next page with the content they introduce, and unbreakable cells keep a table row from
    // being split between two pages.
    out += "#set text(font: (\"Libertinus Serif\", \"New Computer Modern\"), size: 10pt, " +
           typst_text_language(i18n::current()) + ")\n" + typst_raw_language(i18n::current()) +
           "#set heading(numbering: \"1.\")\n"
           "#show heading: set block(sticky: true)\n"
           "#set table.cell(breakable: false)\n"
           "#show heading.where(level: 1): set text(size: 13pt)\n"
           "#show heading.where(level: 1): set block(above: 1.4em, below: 0.8em)\n"
           "#let mono(body) = text(font: \"DejaVu Sans Mono\", size: 0.85em, body)\n"
           "\n#align(center)[\n  #text(size: 20pt, weight: \"bold\")[" + title +
           "]\n  #v(2pt)\n  #text(size: 12pt)[Sorvelt Ulvarn " + version + "]\n]\n#v(10pt)\n";
}

// One failed example is enough to switch the box from green to red and to replace the line on
// scope with the pointer to section 5.
void headline(std::string& out, std::size_t total, std::size_t failed, std::size_t methods,
              std::size_t module_count) {
    std::string fill, first, second;
    if (failed > 0) {
        fill = "rgb(\"#fbe9e7\")";
        first = i18n::render("validation-report.headline.some-failed",
                             "{failed} of {total} published examples did not reproduce.",
                             {{"failed", count_arg(failed)}, {"total", count_arg(total)}});
        second = i18n::render("validation-report.headline.see-deviations",
                              "Section 5 lists them. The others reproduced within their tolerances.");
    } else {
        fill = "rgb(\"#e8f4ec\")";
        first = i18n::render("validation-report.headline.all-reproduced",
                             "All {total} published examples reproduced within their tolerances.",
                             {{"total", count_arg(total)}});
        second = i18n::render("validation-report.headline.scope",
                              "{methods} methods in {modules} modules, run on this computer by the "
                              "installed engine.",
                              {{"methods", count_arg(methods)},
                               {"modules", Arg::integer(static_cast<std::int64_t>(module_count))}});
    }
    // Both sentences are escaped here as a whole, so their arguments go in unescaped above;
    // escaping at both places would print stray backslashes.
    out += "#block(fill: " + fill + ", inset: 12pt, radius: 4pt, width: 100%)[\n"
           "  #text(size: 12pt, weight: \"bold\")[" + typst_escape(first) + "] \\\n  " +
           typst_escape(second) + "\n]\n";
}

void identification(std::string& out, const ValidationReportInput& in, const std::string& digest) {
    out += "\n= " + i18n::render("validation-report.identification", "Identification") +
           "\n\n#table(\n  columns: (auto, 1fr),\n  stroke: 0.4pt + luma(170),\n  inset: 6pt,\n";
    // Only the label is escaped. The value is taken as markup so that the digest row can pass a
    // mono call, which means a caller with plain text must escape it first, as the version, engine
    // and computer rows do.
    const auto row = [&out](const std::string& label, const std::string& value) {
        out += "  [*" + typst_escape(label) + "*], [" + value + "],\n";
    };
    row(i18n::render("validation-report.identification.software", "Software"), "Sorvelt Ulvarn");
    row(i18n::render("validation-report.identification.version", "Version"), typst_escape(in.version));
    row(i18n::render("validation-report.identification.engine", "Engine"),
        typst_escape(in.run.engine_version));
    // A build that was not recorded gets a row saying so, so the table has the same rows in every
    // report.
    row(i18n::render("validation-report.identification.build", "Build"),
        in.build ? typst_escape(*in.build)
                 : i18n::render("validation-report.identification.build.unrecorded",
                                "not recorded in this build"));
    row(i18n::render("validation-report.identification.computer", "Computer"), typst_escape(in.computer));
    row(i18n::render("validation-report.identification.finished", "Run finished"), typst_escape(in.finished));
    row(i18n::render("validation-report.identification.run-time", "Run time"),
        i18n::render("validation-report.identification.seconds", "{seconds} s",
                     {{"seconds", Arg::fixed(in.seconds, 1)}}));
    row(i18n::render("validation-report.results-digest", "Results digest"), "#mono[" + digest + "]");
    out += ")\n";
}

// Writes sections 2 and 3. Their texts are markup themselves, with stars for bold and underscores
// for italics, so they are not escaped as a whole; only the version put into them is.
void purpose_and_method(std::string& out, const ValidationReportInput& in, std::size_t total,
                        std::size_t methods) {
    out += "\n= " + i18n::render("validation-report.purpose", "Purpose and scope") + "\n\n";
    // A single line break inside the text is just a space to Typst. The blank line appended after
    // it is what ends the paragraph.
    out += i18n::render(
               "validation-report.purpose.run",
               "This report records one run, on the computer named above, of every published worked\n"
               "example that Sorvelt Ulvarn {version} carries: {total} examples for {methods}\n"
               "methods. Each example is a result printed in a textbook or a paper, with the inputs\n"
               "that produce it. The run shows whether this installation reproduces them.",
               {{"version", Arg::from(typst_escape(in.version))},
                {"total", count_arg(total)},
                {"methods", count_arg(methods)}}) +
           "\n\n";
    out += i18n::render(
               "validation-report.purpose.scope",
               "It is evidence for the installation and operational qualification of this copy of the\n"
               "software, as a computerised-system-validation file asks for. It does not establish that\n"
               "a method suits a particular study, which remains the user's judgement. Ulvarn\n"
               "informs the design of studies. It is not a medical device, and it does not inform the\n"
               "care of an identified patient.") +
           "\n\n";
    out += "= " + i18n::render("validation-report.method", "Method") + "\n\n";
    // Each item's further lines are indented by two spaces because Typst ends a list item at a
    // line that is not indented past its dash. Translations of these items need the same indent.
    out += "- " + i18n::render("validation-report.method.example",
                               "*An example* (a \"fixture\") holds the inputs of a published worked example, the value\n"
                               "  the source prints, and a tolerance in the units of that value. The tolerance reflects\n"
                               "  the precision the source prints, for instance one participant for a sample size, or\n"
                               "  0.001 for a power the source rounds to three decimals.") + "\n";
    out += "- " + i18n::render("validation-report.method.run",
                               "*The run* computes every example with the engine that computes the user's own\n"
                               "  results, as a user would enter it, through the same calculation. Nothing is read\n"
                               "  from a stored result.") + "\n";
    out += "- " + i18n::render("validation-report.method.pass",
                               "*An example passes* when the engine's value differs from the published value by no\n"
                               "  more than the tolerance. An example the engine refuses to compute fails.") + "\n";
    out += "- " + i18n::render("validation-report.method.maturity",
                               "*The maturity label* of a method is _Validated_ when at least two independent\n"
                               "  sources reproduce and every example passes, and _Beta_ when one source does. During\n"
                               "  development each method was also cross-checked against independent implementations\n"
                               "  in R and Python. That harness is not part of the product and is not re-run here.") + "\n";
    out += "- " + i18n::render("validation-report.method.digest",
                               "*The results digest* is a SHA-256 over every example's identifier, published value,\n"
                               "  tolerance, engine value and verdict, each number as its exact binary value. Dates,\n"
                               "  text and the computer are left out. Section 6 says how to use it.") + "\n";
}

// Writes section 4: one row per module, a row of totals, and a sentence that counts the methods by
// maturity label.
void results(std::string& out, const ValidationRun& run, const std::vector<ModuleGroup>& groups,
             std::size_t total, std::size_t passed) {
    out += "\n= " + i18n::render("validation-report.results", "Results") + "\n\n";
    out += lead_in(typst_escape(i18n::render("validation-report.results.summary",
                                             "{passed} of {total} examples reproduced, in {methods} methods.",
                                             {{"passed", count_arg(passed)},
                                              {"total", count_arg(total)},
                                              {"methods", count_arg(run.methods.size())}})));
    out += "#table(\n  columns: (1fr, auto, auto, auto, auto),\n  stroke: 0.4pt + luma(170),\n"
           "  inset: 5pt,\n  align: (left, right, right, right, right),\n  table.header(" +
           header_cell(i18n::render("validation-report.column.module", "Module")) + ", " +
           header_cell(i18n::render("validation-report.column.methods", "Methods")) + ", " +
           header_cell(i18n::render("validation-report.column.examples", "Examples")) + ", " +
           header_cell(i18n::render("validation-report.column.reproduced", "Reproduced")) + ", " +
           header_cell(i18n::render("validation-report.column.not-reproduced", "Not reproduced")) + "),\n";
    // The fixture reports are counted per method and summed for the module. The last column is the
    // difference, so a module with 40 examples and 38 reproduced shows 2.
    for (const ModuleGroup& g : groups) {
        std::size_t examples = 0, reproduced = 0;
        for (const MethodEvidence* m : g.methods) {
            examples += m->reports.size();
            reproduced += m->passed();
        }
        out += "  [" + typst_escape(g.id) + " " + typst_escape(g.title) + "], [" +
               count(g.methods.size()) + "], [" + count(examples) + "], [" + count(reproduced) +
               "], [" + count(examples - reproduced) + "],\n";
    }
    // The totals come from the run's own counts passed in by template_markup, not from adding up
    // the rows above, and are the same numbers the headline and the summary sentence use.
    out += "  [*" + i18n::render("validation-report.results.all-modules", "All modules") + "*], [*" +
           count(run.methods.size()) + "*], [*" + count(total) + "*], [*" + count(passed) + "*], [*" +
           count(total - passed) + "*],\n)\n";
    // Without methods there are no labels, and the sentence below would have an empty list.
    if (run.methods.empty()) return;
    // A vector of pairs keeps the labels in the order they first appear, which a map would sort.
    // Methods labelled Validated, Beta, Validated give Validated 2, then Beta 1. The linear search
    // is cheap for a handful of labels.
    std::vector<std::pair<std::string, std::size_t>> tally;
    for (const MethodEvidence& m : run.methods) {
        auto at = std::find_if(tally.begin(), tally.end(),
                               [&](const auto& t) { return t.first == m.summary.maturity_label; });
        if (at == tally.end()) tally.emplace_back(m.summary.maturity_label, 1);
        else ++at->second;
    }
    std::string labels;
    for (const auto& [label, n] : tally) {
        if (!labels.empty()) labels += ", ";
        labels += i18n::render("validation-report.results.by-maturity.item", "{n} {label}",
                               {{"n", count_arg(n)}, {"label", Arg::from(label)}});
    }
    // The joined list is escaped once here, which is why the items above take their labels raw.
    out += "\n" + i18n::render("validation-report.results.by-maturity", "By maturity label: {labels}.",
                               {{"labels", Arg::from(typst_escape(labels))}}) +
           "\n";
}

// Writes section 5, the one the headline points to. The heading is written even when nothing
// failed, so that the sections after it keep their numbers.
void deviations(std::string& out, const ValidationRun& run) {
    out += "\n= " + i18n::render("validation-report.deviations", "Deviations") + "\n\n";
    const std::vector<ValidationRun::Failure> failures = run.failures();
    if (failures.empty()) {
        out += i18n::render("validation-report.deviations.none",
                            "None. Every example reproduced within its tolerance.") + "\n";
        return;
    }
    out += lead_in(i18n::render("validation-report.deviations.some",
                                "Each example below did not reproduce. It must be investigated before "
                                "the methods it belongs to are relied on.")) +
           "#table(\n  columns: (auto, 1fr, auto, auto, auto),\n  stroke: 0.4pt + luma(170),\n"
           "  inset: 5pt,\n  table.header(" +
           header_cell(i18n::render("validation-report.column.method", "Method")) + ", " +
           header_cell(i18n::render("validation-report.column.example", "Example")) + ", " +
           header_cell(i18n::render("validation-report.column.published", "Published")) + ", " +
           header_cell(i18n::render("validation-report.column.tolerance", "Tolerance")) + ", " +
           header_cell(i18n::render("validation-report.column.engine", "Engine")) + "),\n";
    for (const ValidationRun::Failure& f : failures) {
        const FixtureReport& r = *f.report;
        // The error text, when there is one, goes on a line of its own under the source. A
        // backslash followed by a space is Typst's forced line break, and one_line keeps breaks
        // within the message itself from starting new paragraphs in the cell.
        const std::string refusal = r.error ? " \\ #text(size: 8pt)[" + one_line(*r.error) + "]" : "";
        // The engine's value is formatted with the example's tolerance, so it shows decimals fine
        // enough to compare with the published value beside it.
        out += "  [#mono[" + typst_escape(f.method->summary.id) + "]], [#mono[" +
               typst_escape(r.fixture_id) + "] \\ #text(size: 8pt)[" + one_line(r.source) + "]" +
               refusal + "], [" + published_text(r.expected) + "], [" + tolerance_text(r.tolerance) +
               "], [" + engine_text(r.actual, r.tolerance) + "],\n";
    }
    out += ")\n";
}

// Writes sections 6 and 7 and then opens the appendix, whose module and method headings
// template_markup appends afterwards.
void digest_and_approval(std::string& out, const std::string& digest) {
    // In the approval table the tall inset leaves room for handwriting, and the 6em space in the
    // first row holds open the date column, which would otherwise shrink to its heading. Numbering
    // is switched off only after the page break, so sections 1 to 7 keep their numbers and the
    // appendix has none. The outline lists level 2 headings: the modules, not the methods, which
    // are level 3.
    out += "\n= " + i18n::render("validation-report.digest", "The results digest") + "\n\n" +
           lead_in(i18n::render("validation-report.digest.this-run", "This run's digest is:")) +
           "#align(center)[#mono[" + digest + "]]\n\n" +
           i18n::render("validation-report.digest.explained",
                        "The engine gives the same numbers, bit for bit, on every supported computer. So every\n"
                        "installation of the same version that reproduces the same examples prints the same\n"
                        "digest, and the digest Sorvelt publishes for this version can be compared with this\n"
                        "one character by character. A different digest means that some number differs; the\n"
                        "appendix shows which examples, and section 5 which of them failed. A later version\n"
                        "that changed no number keeps the same digest.") +
           "\n\n= " + i18n::render("validation-report.approval", "Approval") +
           "\n\n#table(\n  columns: (auto, 1fr, 1fr, auto),\n  stroke: 0.4pt + luma(170),\n"
           "  inset: (x: 6pt, y: 12pt),\n  table.header(" +
           header_cell(i18n::render("validation-report.approval.role", "Role")) + ", " +
           header_cell(i18n::render("validation-report.approval.name", "Name")) + ", " +
           header_cell(i18n::render("validation-report.approval.signature", "Signature")) + ", " +
           header_cell(i18n::render("validation-report.approval.date", "Date")) + "),\n  [" +
           i18n::render("validation-report.approval.executed", "Executed by") + "], [], [], [#h(6em)],\n  [" +
           i18n::render("validation-report.approval.reviewed", "Reviewed by") + "], [], [], [],\n  [" +
           i18n::render("validation-report.approval.approved", "Approved by") + "], [], [], [],\n)\n" +
           "\n#pagebreak()\n#set heading(numbering: none)\n= " +
           i18n::render("validation-report.appendix", "Appendix: every example") + "\n\n" +
           i18n::render("validation-report.appendix.explained",
                        "Methods in catalogue order, within their modules. For each example: its identifier,\n"
                        "its source and what it demonstrates; the quantity solved for; the published value, as\n"
                        "the fixture holds it, and its tolerance; the engine's value on this computer, to one\n"
                        "decimal more than the tolerance; and the verdict.") +
           "\n\n#outline(title: none, target: heading.where(level: 2))\n";
}

// The rows a method's examples table keeps on the report's last page: more
// than the two every table keeps together, so the report does not end on a
// page of two rows when the rows before them can move over.
constexpr std::size_t rows_kept_at_the_end = 5;

// Writes one method: its heading, a line with identifier, label and counts, its references, and a
// table with a row per example. ends_report is true for the last method of the report alone.
void appendix_method(std::string& out, const MethodEvidence& m, bool ends_report) {
    out += "\n=== " + typst_escape(m.summary.title) + "\n\n" +
           lead_in("#mono[" + typst_escape(m.summary.id) + "] · " +
                   typst_escape(m.summary.maturity_label) + " · " +
                   i18n::render("validation-report.appendix.counts",
                                "{examples} examples, {reproduced} reproduced",
                                {{"examples", count_arg(m.reports.size())},
                                 {"reproduced", count_arg(m.passed())}}));
    // The enum numbers the citations itself. The block is sticky like the lead-in before it, so
    // heading, counts and references stay with the start of the table; a method without references
    // gets no block at all.
    if (!m.references.empty()) {
        out += "#block(sticky: true)[#text(size: 8.5pt)[#enum(tight: true,\n";
        for (const Reference& r : m.references)
            out += "  [" + one_line(r.citation) + "],\n";
        out += ")]\n]\n\n";
    }
    const std::size_t rows = m.reports.size();
    const bool kept = typst_rows::keeps_rows(rows);
    // The last method asks for five rows to stay together at the end of its table, the others for
    // two. The number matters only when kept is true, since only then is lead_cell called.
    const std::size_t last = ends_report ? rows_kept_at_the_end : 2;
    // When rows are kept together the table gets an extra leading column of no width, making eight
    // instead of seven. The column list, the alignments, the header and every row must all add it
    // on the same condition, or the cells slide by one. The header repeats on each page the table
    // runs to, and its number sign is escaped because a bare one starts code in Typst.
    out += std::string("#text(size: 8pt)[#table(\n  columns: (") + (kept ? "0pt, " : "") +
           "auto, 1fr, auto, auto, auto, auto, auto),\n"
           "  stroke: 0.3pt + luma(190),\n  inset: 3.5pt,\n"
           "  align: (" + (kept ? "left, " : "") + "right, left, left, right, right, right, left),\n"
           "  table.header(repeat: true, " + (kept ? "[], " : "") + "[*\\#*], " +
           header_cell(i18n::render("validation-report.column.example-and-source", "Example and source")) + ", " +
           header_cell(i18n::render("validation-report.column.solves-for", "Solves for")) + ", " +
           header_cell(i18n::render("validation-report.column.published", "Published")) + ", " +
           header_cell(i18n::render("validation-report.column.tolerance", "Tolerance")) + ", " +
           header_cell(i18n::render("validation-report.column.engine", "Engine")) + ", " +
           header_cell(i18n::render("validation-report.column.result", "Result")) + "),\n";
    // The number in the first visible column is the example's place within this method and starts
    // again at 1 for the next.
    for (std::size_t i = 0; i < rows; ++i) {
        const FixtureReport& r = m.reports[i];
        std::string modifiers;
        if (!r.modifiers.empty()) {
            std::string ids;
            // The identifiers are joined raw and the finished list is escaped once below. An
            // example without modifiers gets no such line.
            for (const std::string& id : r.modifiers)
                ids += (ids.empty() ? "" : ", ") + id;
            modifiers = " \\ " + i18n::render("validation-report.appendix.with-modifiers", "with {modifiers}",
                                              {{"modifiers", Arg::from(typst_escape(ids))}});
        }
        const std::string verdict = r.passed ? i18n::render("validation-report.verdict.pass", "Pass")
                                             : "*" + i18n::render("validation-report.verdict.fail", "Fail") + "*";
        // Seven cells in the header's order, after the lead cell where the table has one. Text
        // from the fixture is escaped or passed through one_line, while the three number texts and
        // the verdict go in as they are.
        out += "  " + (kept ? typst_rows::lead_cell(i, rows, last) : std::string()) + "[" +
               std::to_string(i + 1) + "], [#mono[" + typst_escape(r.fixture_id) + "] \\ " +
               one_line(r.source) + " \\ #text(fill: luma(80))[" + one_line(r.description) + "]], [" +
               typst_escape(target_label(r.target)) + " \\ #mono[" + typst_escape(r.expect_key) + "]" +
               modifiers + "], [" + published_text(r.expected) + "], [" + tolerance_text(r.tolerance) +
               "], [" + engine_text(r.actual, r.tolerance) + "], [" + verdict + "],\n";
    }
    out += ")]\n";
}

}  // namespace

// Groups digits by threes, with a narrow no-break space in French, so that a number never wraps at
// the end of a line, and a comma in other languages.
std::string count(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    const std::string separator = i18n::current() == i18n::Lang::Fr ? "\u202f" : ",";
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The distance to the end decides where a separator goes: 1234567 gets one before index 1,
        // with six digits left, and before index 4, with three left, giving 1,234,567. Testing i >
        // 0 keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Groups neighbouring methods by module and keeps their order. The groups hold pointers into
// methods, so that vector must outlive them and must not grow or be reordered meanwhile.
std::vector<ModuleGroup> modules(const std::vector<MethodEvidence>& methods) {
    std::vector<ModuleGroup> groups;
    for (const MethodEvidence& m : methods) {
        // Only the latest group is compared, so the methods of a module must stand next to each
        // other: A, A, B gives two groups, but A, B, A gives three. The title is taken from the
        // first method of the group.
        if (groups.empty() || groups.back().id != m.summary.module)
            groups.push_back({m.summary.module, m.summary.module_title, {}});
        groups.back().methods.push_back(&m);
    }
    return groups;
}

// For text from the run that may span several lines: a blank line left in it would start a new
// paragraph inside a table cell.
std::string one_line(std::string_view text) {
    return typst_escape(collapse_white_space(text));
}

// The tolerance plays no part in how the published value is shown, unlike in engine_text.
std::string published_text(double expected) {
    return Arg::real(expected).render(i18n::current());
}

std::string tolerance_text(double tolerance) {
    // Zero means the engine must match the published value exactly, so a word says it better than
    // a margin of nothing.
    if (tolerance == 0) return i18n::render("validation-report.tolerance.exact", "exact");
    return i18n::render("validation-report.tolerance.plus-minus", "\u00b1 {t}", {{"t", Arg::real(tolerance)}});
}

// Picks the form by the kind of value: refused, not finite, whole, or with decimals that follow
// the tolerance. This affects only the printed text; the verdict comes from the fixture report.
std::string engine_text(std::optional<double> actual, double tolerance) {
    if (!actual) return i18n::render("validation-report.engine.refused", "refused");
    const double x = *actual;
    // NaN and the infinities have to leave before the tests below, as llround has no defined
    // result for them.
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // Values within 1e-9 of a whole number print without decimals, so 128.0000000002 reads 128.
    // The limit of 1e15 keeps llround well inside the range of long long; larger values go on to
    // the fixed format.
    if (std::abs(x) < 1e15 && std::abs(x - std::round(x)) < 1e-9)
        return localised_number(std::to_string(std::llround(x)));
    int decimals;
    // Written as a negation so that a NaN tolerance lands here too, along with zero. Neither gives
    // a scale to derive decimals from, so six are used.
    if (!(tolerance > 0)) {
        decimals = 6;
    } else if (tolerance >= 0.999999) {
        decimals = 2;
    } else {
        // Counts how many times the tolerance must be multiplied by ten to reach about 1. For
        // 0.001 that is three, for 0.05 two, as 0.05 becomes 0.5 and then 5. The bound is 0.999999
        // and not 1 because repeated multiplication can stop a hair short of 1 and would cost an
        // extra step.
        int k = 0;
        double t = tolerance;
        while (k < 12 && t > 0 && t < 0.999999) {
            t *= 10;
            ++k;
        }
        // One decimal beyond the tolerance shows on which side of it a value falls: 0.001 gives
        // four, so 0.80137 prints as 0.8014. The cap makes eight the most, as for a tolerance of
        // 1e-9, where k is 9.
        decimals = std::min(k, 7) + 1;
    }
    return localised_number(fixed(x, decimals));
}

// Builds the whole document without compiling it. The digest is computed once and handed on, so
// the header, section 1 and section 6 print the same one.
std::string template_markup(const ValidationReportInput& in) {
    const std::string title = i18n::render("validation-report.title", "Validation Report");
    const std::string digest = in.run.digest();
    const std::vector<ModuleGroup> groups = modules(in.run.methods);
    const std::size_t total = in.run.fixture_count();
    const std::size_t passed = in.run.passed_count();
    std::string out;
    // The fixed wording names sections by number, so this order must hold: identification is 1,
    // purpose 2, method 3, results 4, deviations 5, digest 6 and approval 7. A section inserted
    // earlier would make "Section 5" and "Section 6" in the texts point to the wrong place.
    preamble(out, in, title, digest);
    headline(out, total, in.run.failures().size(), in.run.methods.size(), groups.size());
    identification(out, in, digest);
    purpose_and_method(out, in, total, in.run.methods.size());
    results(out, in.run, groups, total, passed);
    deviations(out, in.run);
    digest_and_approval(out, digest);
    // Compared by address below, which works because modules stores pointers to these same
    // elements and not copies. With no methods it is null, and there are no groups to loop over.
    const MethodEvidence* last = in.run.methods.empty() ? nullptr : &in.run.methods.back();
    for (const ModuleGroup& g : groups) {
        out += "\n== " + typst_escape(g.id) + " " + typst_escape(g.title) + "\n";
        for (const MethodEvidence* m : g.methods)
            appendix_method(out, *m, m == last);
    }
    return out;
}

std::expected<std::string, ReportError> render_validation_pdf(const ValidationReportInput& input,
                                                               const CancelCheck& cancelled) {
    // The report has no figure, hence the nullopt. The markup is complete before compile_pdf
    // starts, so cancelled is not asked while it is being built.
    return world::compile_pdf(template_markup(input), std::nullopt, cancelled);
}

}  // namespace sorvelt::report::validation
