// How the Validation Report falls onto its pages, read back with pdftotext
// page by page. Runs whose computer line grows a line at a time move the
// first page's end through the Results section, and runs whose last method
// grows a row at a time move the last page's start through its table: no
// page ends with a heading or with a paragraph that leads into a table
// left for the next page, no example's row is split between two pages, and
// the report does not end on a page of one or two rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/tests/tools.hpp"
#include "report/validation_report.hpp"

namespace sorvelt::report::validation {
namespace {

std::string row_id(const std::string& method, std::size_t i) {
    return method + "-row-" + std::to_string(i + 1);
}

FixtureReport example(const std::string& method, std::size_t i) {
    FixtureReport r;
    r.fixture_id = row_id(method, i);
    r.source = "Source of " + row_id(method, i);
    r.description = "What " + row_id(method, i) + " shows";
    r.expect_key = "n";
    r.expected = 64;
    r.tolerance = 1;
    r.actual = 64;
    r.passed = true;
    return r;
}

MethodEvidence method(const std::string& id, const std::string& module, std::size_t rows) {
    MethodEvidence m;
    m.summary.id = id;
    m.summary.module = module;
    m.summary.module_title = "Module " + module;
    m.summary.title = "Title of " + id;
    m.summary.maturity_label = "Validated";
    m.references = {{"ruda2017", "Reference of " + id}};
    for (std::size_t i = 0; i < rows; ++i)
        m.reports.push_back(example(id, i));
    return m;
}

ValidationReportInput input(std::size_t computer_lines, std::size_t last_rows) {
    ValidationReportInput in;
    in.version = "2.0.1";
    for (std::size_t i = 0; i < computer_lines; ++i)
        in.computer += "Debian GNU/Linux 12 (bookworm), x86_64, a long description of the processors " +
                       std::to_string(i) + " ";
    in.finished = "2026-10-01 14:05 UTC";
    in.run.engine_version = "2.0.1";
    in.run.methods = {method("alpha", "M1", 9), method("beta", "M1", 14), method("gamma", "M2", last_rows)};
    in.seconds = 1;
    return in;
}

struct Pages {
    std::vector<std::string> text;  // one per page
    // The page on which text first appears (from 1), or 0.
    int of(std::string_view what) const {
        for (std::size_t p = 0; p < text.size(); ++p)
            if (text[p].find(what) != std::string::npos) return static_cast<int>(p + 1);
        return 0;
    }
    // The number of the rows of method m shown on page p.
    int rows_of(const std::string& m, std::size_t rows, int p) const {
        int n = 0;
        for (std::size_t i = 0; i < rows; ++i)
            n += text[p - 1].find("What " + row_id(m, i) + " shows") != std::string::npos;
        return n;
    }
};

Pages typeset(const ValidationReportInput& in, const testing::ScratchFolder& scratch) {
    auto pdf = render_validation_pdf(in);
    EXPECT_TRUE(pdf.has_value()) << pdf.error().detail;
    Pages pages;
    if (!pdf) return pages;
    const auto file = scratch.write("validation.pdf", *pdf);
    for (int p = 1, n = testing::pdf_pages(file); p <= n; ++p)
        pages.text.push_back(testing::pdf_text(file, p, p));
    return pages;
}

// The faults of one report's pages, one text each.
std::vector<std::string> faults(const ValidationReportInput& in, const Pages& pages) {
    std::vector<std::string> out;
    const auto together = [&](std::string_view a, std::string_view b) {
        if (pages.of(a) != pages.of(b) || pages.of(a) == 0)
            out.push_back("\"" + std::string(a) + "\" on page " + std::to_string(pages.of(a)) +
                          ", \"" + std::string(b) + "\" on page " + std::to_string(pages.of(b)));
    };
    // A heading, the sentence that leads into its table and the table's head.
    together("4. Results", "examples reproduced, in 3 methods.");
    together("examples reproduced, in 3 methods.", "Not reproduced");
    together("6. The results digest", "digest is:");
    if (const int p = pages.of("digest is:");
        p == 0 || pages.text[p - 1].find(in.run.digest()) == std::string::npos)
        out.push_back("the digest is not on the page that announces it");
    for (const MethodEvidence& m : in.run.methods) {
        together("Title of " + m.summary.id, m.summary.id + " · Validated");
        together(m.summary.id + " · Validated", "Reference of " + m.summary.id);
        together("Reference of " + m.summary.id, "What " + row_id(m.summary.id, 0) + " shows");
        for (std::size_t i = 0; i < m.reports.size(); ++i)
            together(row_id(m.summary.id, i) + "\n", "What " + row_id(m.summary.id, i) + " shows");
    }
    const MethodEvidence& last = in.run.methods.back();
    const int last_page = static_cast<int>(pages.text.size());
    const int shown = pages.rows_of(last.summary.id, last.reports.size(), last_page);
    if (shown < static_cast<int>(std::min<std::size_t>(last.reports.size(), 5)))
        out.push_back("the last page holds " + std::to_string(shown) + " rows");
    return out;
}

TEST(ValidationReportPages, TheFirstPageNeverEndsOnAHeadingOrItsLeadIn) {
    testing::ScratchFolder scratch;
    for (std::size_t lines = 0; lines <= 24; ++lines) {
        const ValidationReportInput in = input(lines, 6);
        for (const std::string& fault : faults(in, typeset(in, scratch)))
            ADD_FAILURE() << "with " << lines << " computer lines: " << fault;
    }
}

TEST(ValidationReportPages, TheLastPageIsNotAWidowOfOneOrTwoRows) {
    testing::ScratchFolder scratch;
    for (std::size_t rows = 8; rows <= 30; ++rows) {
        const ValidationReportInput in = input(0, rows);
        for (const std::string& fault : faults(in, typeset(in, scratch)))
            ADD_FAILURE() << "with " << rows << " rows in the last method: " << fault;
    }
}

}  // namespace
}  // namespace sorvelt::report::validation
