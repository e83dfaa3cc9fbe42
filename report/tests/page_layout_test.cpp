// How a report falls onto its pages, read back as a user reads it: the PDF
// through pdftotext, the Word file as LibreOffice lays it out. Reports whose
// assumptions table grows a row at a time put the page breaks everywhere in
// turn; on none of their pages does a table's last row stand alone, a
// table's first row end a page, or a heading end a page without what it
// heads, and every page says which it is of how many; and everything comes
// in the order the report promises, the figure in its own section wherever
// the page breaks fall. No word of a report runs past the right margin.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "report/render.hpp"
#include "report/sections.hpp"
#include "report/tests/report_fixtures.hpp"
#include "report/tests/tools.hpp"

namespace sorvelt::report {
namespace {

constexpr int fewest_rows = 15;
constexpr int most_rows = 47;

std::string row_label(int k) {
    return "Assumption row " + std::string(k < 10 ? "0" : "") + std::to_string(k);
}

// The rich report with n assumption rows of its own.
ReportInput with_rows(int n) {
    ReportInput in = testing::rich_input();
    in.assumptions.clear();
    for (int k = 1; k <= n; ++k)
        in.assumptions.push_back(testing::row("p" + std::to_string(k), row_label(k), "0.05"));
    return in;
}

constexpr std::string_view curve_heading = "Power by sample size per group";

// Whether the page shows the curve: its operating point's label in the
// PDF's drawing, the picture in the Word file.
bool shows_figure(const std::filesystem::path& pdf, int page,
                  const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.starts_with("n = 64")) return true;
    const std::string p = std::to_string(page);
    const std::string images =
        testing::run("pdfimages -list -f " + p + " -l " + p + " '" + pdf.string() + "'")
            .value_or("");
    return std::count(images.begin(), images.end(), '\n') > 2;
}

const std::set<std::string>& headings() {
    static const std::set<std::string> all = {"Justification",
                                              "Estimand",
                                              "Plan",
                                              "Variables the analysis expects",
                                              "How the method was chosen",
                                              "Design size",
                                              "Assumptions",
                                              "Notes",
                                              "Power by sample size per group",
                                              "Validation of the method",
                                              "References",
                                              "Reproducibility",
                                              "Seal of the plan"};
    return all;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const auto first = line.find_first_not_of(" \t\f");
        const auto last = line.find_last_not_of(" \t\f");
        if (first != std::string::npos) out.push_back(line.substr(first, last - first + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// What is wrong with the pages of one file, one text a fault.
std::vector<std::string> page_faults(const std::filesystem::path& pdf, int rows) {
    std::vector<std::string> faults;
    const int pages = testing::pdf_pages(pdf);
    if (pages < 2) faults.push_back("fewer than two pages");
    const std::regex number(R"(^(\d+) ?/ ?(\d+)$)");
    for (int p = 1; p <= pages; ++p) {
        const std::vector<std::string> lines = lines_of(testing::pdf_text(pdf, p, p));
        const std::string where = "page " + std::to_string(p) + ": ";
        // The page number, alone on a line.
        std::size_t numbered = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            if (std::regex_match(lines[i], m, number) && m[1] == std::to_string(p) &&
                m[2] == std::to_string(pages))
                numbered = i;
        }
        if (numbered == lines.size())
            faults.push_back(where + "no \"" + std::to_string(p) + " / " + std::to_string(pages) +
                             "\"");
        std::vector<int> shown;
        for (int k = 1; k <= rows; ++k) {
            for (const std::string& line : lines)
                if (line == row_label(k)) shown.push_back(k);
        }
        if (shown == std::vector<int>{rows}) faults.push_back(where + "the table's last row alone");
        if (shown == std::vector<int>{1}) faults.push_back(where + "the table's first row alone");
        std::string last;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (i != numbered) last = lines[i];
        const bool heading_last =
            headings().contains(last) && !(last == curve_heading && shows_figure(pdf, p, lines));
        if (p < pages && heading_last) faults.push_back(where + "ends with the heading " + last);
    }
    return faults;
}

// What the report promises, in its order: every heading (a line of its
// own), the figure (its answer's label, drawn as text in the PDF; the Word
// file's picture has no text), and the start of each reference (at the start
// of a line or after its number).
struct Promised {
    std::string text;
    bool whole_line;
};

std::vector<Promised> promised_order(const ReportInput& in, bool figure_as_text) {
    std::vector<Promised> out;
    for (const Block& b : sections::document(in, testing::all_options())) {
        if (const auto* h = std::get_if<block::Heading>(&b)) out.push_back({h->text, true});
        if (std::get_if<block::Figure>(&b) && figure_as_text) out.push_back({"n = 64", false});
        if (const auto* list = std::get_if<block::Numbered>(&b)) {
            for (const Inlines& item : list->items)
                out.push_back({item.front().text.substr(0, 24), false});
        }
    }
    return out;
}

// The first of the promised texts that the file does not show after those
// before it, or nothing when it shows them all in order.
std::optional<std::string> out_of_order(const std::filesystem::path& pdf,
                                        const std::vector<Promised>& promised) {
    const std::vector<std::string> lines = lines_of(testing::pdf_text(pdf));
    std::size_t at = 0;
    for (const Promised& p : promised) {
        const auto shows = [&](const std::string& line) {
            if (p.whole_line) return line == p.text;
            const std::size_t found = line.find(p.text);
            return found != std::string::npos && found <= 4;
        };
        while (at < lines.size() && !shows(lines[at]))
            ++at;
        if (at == lines.size()) return p.text;
        ++at;
    }
    return std::nullopt;
}

void expect_sound_pages(const std::filesystem::path& pdf, int rows, std::string_view format) {
    for (const std::string& fault : page_faults(pdf, rows))
        ADD_FAILURE() << format << " with " << rows << " assumptions, " << fault;
    // Everything where the report promises it: the figure in its section,
    // never inside the list of references or after the sections that follow.
    if (const auto missed = out_of_order(pdf, promised_order(with_rows(rows), format == "PDF")))
        ADD_FAILURE() << format << " with " << rows << " assumptions, \"" << *missed
                      << "\" is missing or out of order";
}

TEST(PageLayout, PdfPagesAreNumberedAndKeepRowsAndHeadingsWithTheirNeighbours) {
    testing::ScratchFolder scratch;
    for (int rows = fewest_rows; rows <= most_rows; ++rows) {
        auto pdf = render(with_rows(rows), testing::all_options(), ReportFormat::pdf);
        ASSERT_TRUE(pdf.has_value()) << pdf.error().detail;
        expect_sound_pages(scratch.write("report-" + std::to_string(rows) + ".pdf", pdf->bytes),
                           rows, "PDF");
    }
}

TEST(PageLayout, WordPagesAreNumberedAndKeepRowsAndHeadingsWithTheirNeighbours) {
    const auto office = testing::find_tool("soffice");
    if (!office) GTEST_SKIP() << "LibreOffice is not installed";
    testing::ScratchFolder scratch;
    std::string files;
    for (int rows = fewest_rows; rows <= most_rows; rows += 2) {
        auto docx = render(with_rows(rows), testing::all_options(), ReportFormat::docx);
        ASSERT_TRUE(docx.has_value()) << docx.error().detail;
        files += " report-" + std::to_string(rows) + ".docx";
        scratch.write("report-" + std::to_string(rows) + ".docx", docx->bytes);
    }
    const std::string profile = "file://" + (scratch.path() / "profile").string();
    ASSERT_TRUE(testing::run("cd '" + scratch.path().string() + "' && '" + *office +
                             "' -env:UserInstallation=" + profile + " --headless --convert-to pdf" +
                             files + " >/dev/null 2>&1")
                    .has_value());
    for (int rows = fewest_rows; rows <= most_rows; rows += 2)
        expect_sound_pages(scratch.path() / ("report-" + std::to_string(rows) + ".pdf"), rows,
                           "Word");
}

}  // namespace
}  // namespace sorvelt::report

namespace sorvelt::report {
namespace {

// A fingerprint and a seal in the code face beside labels that leave them
// less room than they need on one line, as a simulated result's rows do.
TEST(PageLayout, NoWordRunsPastTheRightMargin) {
    const std::string fingerprint = "bdd6e67e8a127da54881efe337b2aad90d0c4ac7d30b695ff2feda73bbd0990d";
    ReportInput in = testing::rich_input();
    in.reproducibility = {
        {"Method", "pharma-dose-escalation-crm"},
        {"Fingerprint", fingerprint},
        {"Monte Carlo standard error of the probability of correct selection", "0.0040"}};
    in.seal->digest = fingerprint;
    testing::ScratchFolder scratch;
    auto pdf = render(in, testing::all_options(), ReportFormat::pdf);
    ASSERT_TRUE(pdf.has_value()) << pdf.error().detail;
    const auto file = scratch.write("margins.pdf", pdf->bytes);
    // A4 is 595.28 points wide and the text keeps 2.2 cm on either side.
    constexpr double right_margin = 595.28 - 2.2 / 2.54 * 72;
    for (const testing::PdfWord& w : testing::pdf_words(file))
        EXPECT_LE(w.box.x1, right_margin + 0.5) << "\"" << w.text << "\" on page " << w.page;
    // The fingerprint may wrap, but reads whole, with nothing in it.
    std::string text = testing::pdf_text(file);
    std::erase_if(text, [](char c) { return c == '\n' || c == ' '; });
    EXPECT_NE(text.find("Fingerprint" + fingerprint), std::string::npos) << text;
}

}  // namespace
}  // namespace sorvelt::report
