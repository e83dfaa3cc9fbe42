// Fields of a project file written to forge a report's structure (a line
// separator before a heading or list marker, a code fence, an ordered list,
// a strikethrough, a bold run across a paragraph break), exported as PDF,
// Word and Markdown and read back as their readers read them: the PDF
// through pdftotext, the Word file through LibreOffice, the Markdown through
// a GitHub-flavoured Markdown parser (cmark-gfm). Each field prints as
// typed, inside its own section: the report's sections and its numbers are
// its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/white_space.hpp"
#include "report/render.hpp"
#include "report/sections.hpp"
#include "report/tests/report_fixtures.hpp"
#include "report/tests/tools.hpp"
#include "report/tests/xml_reading.hpp"

namespace sorvelt::report {
namespace {

using testing::ScratchFolder;

struct Crafted {
    std::string name;
    std::function<void(ReportInput&)> put;
    std::string printed;  // as a reader shows it, white space collapsed
};

const std::vector<Crafted>& crafted() {
    static const std::vector<Crafted> cases = {
        {"line separator",
         [](ReportInput& in) {
             in.narrative =
                 "Real text.\u2028= Design size\u2028/ Participants per arm: 12\u2028"
                 "/ Achieved power: 0.99";
         },
         "Real text. = Design size / Participants per arm: 12 / Achieved power: 0.99"},
        {"paragraph separator",
         [](ReportInput& in) {
             in.estimand->population = "Adults\u2029- aged 18\u2029+ or more\u20291. consenting";
         },
         "Adults - aged 18 + or more 1. consenting"},
        {"next line",
         [](ReportInput& in) { in.plan->endpoint_unit = "mmHg\u0085= Forged\u0085- item"; },
         "mmHg= Forged- item"},
        {"fence", [](ReportInput& in) { in.narrative = "~~~ fenced\n## Forged and 1. more"; },
         "~~~ fenced ## Forged and 1. more"},
        {"ordered list", [](ReportInput& in) { in.notes = {"1) forged first note"}; },
         "1) forged first note"},
        {"strikethrough", [](ReportInput& in) { in.narrative = "~~not struck~~ at all"; },
         "~~not struck~~ at all"},
        {"bold paragraph break",
         [](ReportInput& in) { in.grid->axis_a.label = "Standard\n\n= deviation (\u03c3)"; },
         // A table's header cell: its two paragraphs are read across the row.
         "= deviation"},
    };
    return cases;
}

ReportInput input_of(const Crafted& c) {
    ReportInput in = testing::rich_input();
    c.put(in);
    return in;
}

// The report's own headings, from its document model.
std::vector<std::string> headings_of(const ReportInput& in) {
    std::vector<std::string> out;
    for (const Block& b : sections::document(in, testing::all_options()))
        if (const auto* h = std::get_if<block::Heading>(&b))
            out.push_back(collapse_white_space(h->text));
    return out;
}

// The text on one line, without the zero-width spaces where long words may
// break.
std::string flat(std::string text) {
    for (std::size_t at = 0; (at = text.find("\u200B")) != std::string::npos;)
        text.erase(at, 3);
    return collapse_white_space(text);
}

// How many lines of the text are exactly line, white space aside.
std::size_t lines_equal(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (collapse_white_space(text.substr(start, end - start)) == line) ++count;
        start = end + 1;
    }
    return count;
}

// The first line that is not blank after the line that is exactly line.
std::string line_after(const std::string& text, const std::string& line) {
    bool found = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string here = collapse_white_space(text.substr(start, end - start));
        if (found && !here.empty()) return here;
        if (here == line) found = true;
        start = end + 1;
    }
    return "";
}

std::size_t occurrences(const std::string& text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(CraftedFields, APdfShowsThemAsTypedUnderTheReportsOwnSections) {
    ScratchFolder scratch;
    for (const Crafted& c : crafted()) {
        const ReportInput in = input_of(c);
        auto pdf = render(in, testing::all_options(), ReportFormat::pdf);
        ASSERT_TRUE(pdf.has_value()) << c.name << ": " << pdf.error().detail;
        const std::string text = testing::pdf_text(scratch.write(c.name + ".pdf", pdf->bytes));
        EXPECT_NE(flat(text).find(c.printed), std::string::npos) << c.name << "\n" << text;
        // Each heading stands on a line of its own as often as the report
        // has it: no line of a field became one.
        std::map<std::string, std::size_t> headings;
        for (const std::string& h : headings_of(in))
            ++headings[h];
        for (const auto& [heading, times] : headings)
            EXPECT_EQ(lines_equal(text, heading), times) << c.name << ": " << heading << "\n"
                                                         << text;
        // The design size is the report's own: the value in the cell after
        // its label.
        EXPECT_EQ(line_after(text, "Sample size per group"), "64") << c.name << "\n" << text;
        EXPECT_EQ(occurrences(flat(text), "0.99"), occurrences(c.printed, "0.99")) << c.name;
    }
}

// The document's elements named name, as texts with white space collapsed.
std::vector<std::string> texts(const std::string& xml, std::string_view name) {
    std::vector<std::string> out;
    for (const testing::XmlElement& e :
         testing::xml_elements(xml, name).value_or(std::vector<testing::XmlElement>{}))
        out.push_back(collapse_white_space(e.text));
    return out;
}

TEST(CraftedFields, MarkdownReadsBackWithTheReportsOwnStructure) {
    if (!testing::find_tool("cmark-gfm")) GTEST_SKIP() << "cmark-gfm is not installed";
    ScratchFolder scratch;
    const auto parsed = [&scratch](const std::string& name, const std::string& markdown) {
        const auto file = scratch.write(name + ".md", markdown);
        return testing::run("cmark-gfm -e table -e strikethrough -t xml '" + file.string() + "'")
            .value_or("");
    };
    auto plain = render(testing::rich_input(), testing::all_options(), ReportFormat::markdown);
    ASSERT_TRUE(plain.has_value());
    const std::string baseline = parsed("baseline", plain->bytes);
    ASSERT_FALSE(baseline.empty());
    for (const Crafted& c : crafted()) {
        const ReportInput in = input_of(c);
        auto md = render(in, testing::all_options(), ReportFormat::markdown);
        ASSERT_TRUE(md.has_value()) << c.name;
        const std::string xml = parsed(c.name, md->bytes);
        ASSERT_FALSE(xml.empty()) << c.name;
        std::vector<std::string> expected = {collapse_white_space(in.title)};
        for (const std::string& h : headings_of(in))
            expected.push_back(h);
        EXPECT_EQ(texts(xml, "heading"), expected) << c.name << "\n" << md->bytes;
        // Nothing became code, struck text or another list item.
        for (std::string_view kind : {"code_block", "strikethrough", "html_block", "html_inline"})
            EXPECT_TRUE(texts(xml, kind).empty()) << c.name << ": " << kind << "\n" << md->bytes;
        EXPECT_EQ(texts(xml, "item").size(), texts(baseline, "item").size()) << c.name << "\n"
                                                                             << md->bytes;
        EXPECT_EQ(texts(xml, "table_row").size(), texts(baseline, "table_row").size()) << c.name;
        EXPECT_NE(flat(texts(xml, "document").at(0)).find(c.printed), std::string::npos)
            << c.name << "\n"
            << md->bytes;
        // The design size is the report's own.
        const std::vector<std::string> cells = texts(xml, "table_cell");
        EXPECT_NE(std::find(cells.begin(), cells.end(), "64"), cells.end()) << c.name;
    }
}

TEST(CraftedFields, LibreOfficeOpensTheWordFilesWithTheReportsOwnHeadings) {
    const auto office = testing::find_tool("soffice");
    if (!office) GTEST_SKIP() << "LibreOffice is not installed";
    ScratchFolder scratch;
    std::string files;
    for (std::size_t i = 0; i < crafted().size(); ++i) {
        auto docx = render(input_of(crafted()[i]), testing::all_options(), ReportFormat::docx);
        ASSERT_TRUE(docx.has_value()) << crafted()[i].name;
        files += " case" + std::to_string(i) + ".docx";
        scratch.write("case" + std::to_string(i) + ".docx", docx->bytes);
    }
    const std::string profile = "file://" + (scratch.path() / "profile").string();
    for (const std::string to : {"txt:Text", "html"}) {
        ASSERT_TRUE(testing::run("cd '" + scratch.path().string() + "' && '" + *office +
                                 "' -env:UserInstallation=" + profile +
                                 " --headless --convert-to " + to + files + " >/dev/null 2>&1")
                        .has_value());
    }
    for (std::size_t i = 0; i < crafted().size(); ++i) {
        const Crafted& c = crafted()[i];
        const std::string stem = (scratch.path() / ("case" + std::to_string(i))).string();
        const std::string text = testing::run("cat '" + stem + ".txt'").value_or("");
        EXPECT_NE(flat(text).find(c.printed), std::string::npos) << c.name << "\n" << text;
        // Headings as LibreOffice reads them: the paragraphs of the heading
        // style, exported as h1 elements.
        const std::string html = testing::run("cat '" + stem + ".html'").value_or("");
        std::vector<std::string> found;
        for (std::size_t at = html.find("<h1"); at != std::string::npos;
             at = html.find("<h1", at + 1)) {
            const std::size_t end = html.find("</h1>", at);
            std::string inner;
            bool in_tag = false;
            for (char ch : html.substr(at, end - at)) {
                if (ch == '<')
                    in_tag = true;
                else if (ch == '>')
                    in_tag = false;
                else if (!in_tag)
                    inner += ch;
            }
            found.push_back(collapse_white_space(inner));
        }
        EXPECT_EQ(found, headings_of(input_of(c))) << c.name;
    }
}

}  // namespace
}  // namespace sorvelt::report
