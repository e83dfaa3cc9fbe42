// The Word writer: its package read back with libzip, its parts by libxml2,
// the figure as PNG, and the whole file converted by LibreOffice.

#include <gtest/gtest.h>

#include <cairo.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/i18n/lang.hpp"
#include "report/docx.hpp"
#include "report/figure_png.hpp"
#include "report/render.hpp"
#include "report/sections.hpp"
#include "report/tests/report_fixtures.hpp"
#include "report/tests/tools.hpp"
#include "report/tests/xml_reading.hpp"

namespace sorvelt::report {
namespace {

// Renders reports to Word packages and inspects the resulting bytes from outside the writer.
// entries() unpacks a package into memory and find() picks a part by name; the tests then search
// that part as raw text where the exact markup matters, or go through the XML reader where
// elements and their text are enough. The figure test bypasses the package: it takes the SVG from
// the report's blocks and decodes the PNG through read_bytes(). The last test has LibreOffice turn
// a report into a PDF and searches its text.
struct Entry {
    std::string name;
    std::string bytes;
    std::uint16_t method;
    std::time_t mtime;
};

// Copies each entry out of the archive in stored order, so callers can check the order of the
// parts as well as their content. The result owns its data and stays usable after the archive is
// closed.
std::vector<Entry> entries(const std::string& package) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads it in place, so the package must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // An ASSERT would not compile here, because it returns void from a function that returns a
    // vector; hence the EXPECT followed by an explicit return of an empty list.
    EXPECT_NE(zip, nullptr);
    std::vector<Entry> out;
    if (zip == nullptr) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(st.size, '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        // st.name points into memory held by the archive, so the name has to be copied into the
        // Entry before zip_close().
        out.push_back({st.name, bytes, st.comp_method, st.mtime});
    }
    zip_close(zip);
    return out;
}

// The pointer refers into the list and is valid only while that vector lives unchanged; a missing
// name gives null.
const Entry* find(const std::vector<Entry>& list, std::string_view name) {
    for (const Entry& e : list)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(Docx, ColumnWidthsAndEscaping) {
    // The full width is 9638 and shares are rounded down: 9638 / 3 gives 3212 for each column.
    EXPECT_EQ(docx::column_widths({Width::automatic(), Width::automatic(), Width::automatic()}),
              (std::vector<std::uint32_t>{3212, 3212, 3212}));
    // Beside fractional columns an automatic one takes 2400. The remaining 7238 is split in four
    // shares of 1809.5, so fr(1) gets 1809 and fr(3) gets 5428.
    EXPECT_EQ(docx::column_widths({Width::automatic(), Width::fr(1), Width::fr(3)}),
              (std::vector<std::uint32_t>{2400, 1809, 5428}));
    EXPECT_EQ(docx::column_widths({}), (std::vector<std::uint32_t>{9638}));
    // XML 1.0 has no way to hold the form feed or the 0x01 byte, so both are dropped, while tab
    // and line feed stay.
    EXPECT_EQ(docx::xml("Tom & Jerry <x> \"q\" 'a'\f\x01\t\n"),
              "Tom &amp; Jerry &lt;x&gt; &quot;q&quot; &apos;a&apos;\t\n");
    // A byte that is not valid UTF-8 becomes the replacement character; left in place it would
    // make the whole part unreadable to an XML parser.
    EXPECT_EQ(docx::xml("bad \xff byte"), "bad \uFFFD byte");
}

TEST(Docx, APackageOfTheDocumentedPartsEachWellFormed) {
    auto rendered = render(testing::rich_input(), testing::all_options(), ReportFormat::docx);
    ASSERT_TRUE(rendered.has_value()) << rendered.error().detail;
    // The picture travels inside the package as word/media/figure.png, so no separate figure comes
    // back.
    EXPECT_FALSE(rendered->figure.has_value());
    const std::vector<Entry> parts = entries(rendered->bytes);
    std::vector<std::string> names;
    for (const Entry& e : parts) {
        names.push_back(e.name);
        EXPECT_EQ(e.method, ZIP_CM_DEFLATE) << e.name;
        // A zip entry stores local time without a zone, and libzip converts it to time_t as such.
        // localtime_r undoes that, so the check holds in any time zone. tm_year counts from 1900
        // and tm_mon from 0, which makes the expected date 1 January 1980.
        std::tm local{};
        localtime_r(&e.mtime, &local);
        EXPECT_EQ(local.tm_year, 80) << e.name;
        EXPECT_EQ(local.tm_mon, 0) << e.name;
        EXPECT_EQ(local.tm_mday, 1) << e.name;
        if (e.name.ends_with(".png")) continue;
        EXPECT_TRUE(e.bytes.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"));
        std::string error;
        // Only the success of the parse counts here; the elements asked for are not looked at.
        EXPECT_TRUE(testing::xml_elements(e.bytes, "x", &error).has_value()) << e.name << ": " << error;
    }
    // Comparing whole vectors fixes the order of the entries too, and fails on an extra or
    // repeated part.
    EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                                               "word/document.xml", "word/styles.xml",
                                               "word/footer1.xml", "word/_rels/document.xml.rels",
                                               "word/media/figure.png"}));
    // Every page's foot numbers it among all the pages.
    const std::string& foot = find(parts, "word/footer1.xml")->bytes;
    EXPECT_NE(foot.find("<w:fldSimple w:instr=\"PAGE\">"), std::string::npos);
    EXPECT_NE(foot.find("<w:fldSimple w:instr=\"NUMPAGES\">"), std::string::npos);
    EXPECT_NE(find(parts, "[Content_Types].xml")->bytes.find("PartName=\"/word/footer1.xml\""),
              std::string::npos);
    EXPECT_NE(find(parts, "word/_rels/document.xml.rels")->bytes.find("Id=\"rIdFooter\""),
              std::string::npos);
    // Elements are asked for by their local name, without the namespace prefix.
    const auto titles = testing::xml_elements(find(parts, "docProps/core.xml")->bytes, "title");
    ASSERT_TRUE(titles && titles->size() == 1);
    EXPECT_EQ(titles->front().text, "PRESSURE trial");
    // The document holds the headings as Heading1 paragraphs, in order.
    const std::string& document = find(parts, "word/document.xml")->bytes;
    EXPECT_NE(document.find("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:rPr></w:rPr>"
                            "<w:t xml:space=\"preserve\">Design size</w:t></w:r></w:p>"),
              std::string::npos);
    EXPECT_NE(document.find("<a:blip r:embed=\"rIdFigure\"/>"), std::string::npos);
    EXPECT_NE(find(parts, "word/_rels/document.xml.rels")->bytes.find("Target=\"media/figure.png\""),
              std::string::npos);
    // The figure and its heading share one row that cannot break across pages.
    const auto cells = testing::xml_elements(document, "tc");
    ASSERT_TRUE(cells.has_value());
    const auto figure_cell = std::ranges::find_if(*cells, [](const auto& cell) {
        return cell.text.starts_with("Power by ");
    });
    ASSERT_NE(figure_cell, cells->end());
    // Searching backwards from the picture finds the nearest unsplittable row that opens before
    // it.
    const std::size_t row = document.rfind("<w:tr><w:trPr><w:cantSplit/></w:trPr>",
                                           document.find("<a:blip r:embed=\"rIdFigure\"/>"));
    ASSERT_NE(row, std::string::npos);
    // The first row end after that point must also be the end of a table. The second search stops
    // at "</w:tc>", which is 7 characters long, so adding 7 lands on the "</w:tr>" that the first
    // search finds. A further row in the table would make the two positions differ.
    EXPECT_EQ(document.find("</w:tr>", row), document.find("</w:tc></w:tr></w:tbl>", row) + 7);
    // The heading has to come after the row's start and before the picture. If it were missing,
    // find() would return npos, the largest value, and the comparison would fail.
    EXPECT_LT(document.find("Heading1", row), document.find("<a:blip", row));
    // Equal reports give equal files.
    EXPECT_EQ(render(testing::rich_input(), testing::all_options(), ReportFormat::docx)->bytes,
              rendered->bytes);
}

TEST(Docx, DeclaresTheLanguageTheReportIsWrittenIn) {
    for (const auto& [lang, tag] : {std::pair{i18n::Lang::En, "en-GB"}, std::pair{i18n::Lang::Fr, "fr-FR"}}) {
        // Being named, the result lives to the end of the loop body, so render() runs while it
        // exists; an unnamed temporary would be gone at the semicolon.
        const auto in = i18n::scope(lang);
        auto rendered = render(testing::rich_input(), testing::all_options(), ReportFormat::docx);
        ASSERT_TRUE(rendered.has_value()) << rendered.error().detail;
        const std::vector<Entry> parts = entries(rendered->bytes);
        // The runs' default language, which a word processor checks them in,
        // and the package's own.
        const auto languages = testing::xml_elements(find(parts, "word/styles.xml")->bytes, "lang");
        ASSERT_TRUE(languages && languages->size() == 1);
        EXPECT_EQ(languages->front().attribute("val"), tag);
        const auto declared = testing::xml_elements(find(parts, "docProps/core.xml")->bytes, "language");
        ASSERT_TRUE(declared && declared->size() == 1);
        EXPECT_EQ(declared->front().text, tag);
    }
}

TEST(Docx, TablesRowsAndAFigurelessDocument) {
    block::Table t;
    t.widths = {Width::automatic(), Width::fr(1)};
    // One header cell and three data cells against two widths: the widths decide the number of
    // columns, and both kinds of row must be fitted to it.
    t.header = Row{{Inline::bold("Look")}};
    t.rows = {{doc::text("1"), doc::text("2"), doc::text("dropped")}};
    t.size = TableSize::smaller;
    t.inset = 4;
    auto package = docx::render({block::Title{"T", ""}, t, block::Paragraph{{Inline::plain("")}}}, "T");
    ASSERT_TRUE(package.has_value());
    const std::vector<Entry> parts = entries(*package);
    EXPECT_EQ(find(parts, "word/media/figure.png"), nullptr);
    EXPECT_EQ(find(parts, "word/_rels/document.xml.rels")->bytes.find("rIdFigure"), std::string::npos);
    // The png type is declared even when the package holds no picture.
    EXPECT_NE(find(parts, "[Content_Types].xml")->bytes.find("Extension=\"png\""), std::string::npos);
    const std::string& document = find(parts, "word/document.xml")->bytes;
    // An empty subtitle keeps its paragraph; an empty run writes nothing.
    EXPECT_NE(document.find("<w:p><w:pPr><w:pStyle w:val=\"Subtitle\"/><w:jc w:val=\"center\"/></w:pPr></w:p>"),
              std::string::npos);
    // Cell margins are in twentieths of a point, so the inset of 4 becomes 4 * 20 = 80 on each
    // side.
    EXPECT_NE(document.find("<w:tblCellMar><w:top w:w=\"80\" w:type=\"dxa\"/><w:left w:w=\"80\" "
                            "w:type=\"dxa\"/><w:bottom w:w=\"80\" w:type=\"dxa\"/><w:right w:w=\"80\" "
                            "w:type=\"dxa\"/></w:tblCellMar>"),
              std::string::npos);
    // No row breaks across pages; the header repeats and keeps with the row
    // under it.
    EXPECT_NE(document.find("<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"), std::string::npos);
    EXPECT_NE(document.find("<w:pStyle w:val=\"TableText\"/><w:keepNext/>"), std::string::npos);
    // Font sizes are in half points: 16 is 8 pt, the result of TableSize::smaller.
    EXPECT_NE(document.find("<w:sz w:val=\"16\"/>"), std::string::npos);
    // The header row is completed with an empty cell, the data row cut to two.
    const auto cells = testing::xml_elements(document, "tc");
    ASSERT_TRUE(cells.has_value());
    // Two rows of two cells, counted row by row: index 1 is the cell added to the header and index
    // 3 the last one kept from the data row. The size is asserted first because the indexing below
    // depends on it.
    ASSERT_EQ(cells->size(), 4u);
    EXPECT_EQ((*cells)[1].text, "");
    EXPECT_EQ((*cells)[3].text, "2");
    // An empty paragraph follows the table, then comes the one whose only run is empty. The
    // section properties must be the last child of the body. The page is A4 in twentieths of a
    // point, 11906 by 16838.
    EXPECT_TRUE(document.ends_with("<w:p/><w:p></w:p><w:sectPr><w:footerReference w:type=\"default\" "
                                   "r:id=\"rIdFooter\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                                   "<w:pgMar w:top=\"1361\" w:right=\"1247\" w:bottom=\"1361\" "
                                   "w:left=\"1247\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
                                   "</w:sectPr></w:body></w:document>"));
}

// Feeds cairo's PNG decoder from memory. The closure is a string_view of the unread bytes,
// shortened from the front by each call, so successive calls continue where the last one stopped.
cairo_status_t read_bytes(void* closure, unsigned char* data, unsigned int length) {
    auto* rest = static_cast<std::string_view*>(closure);
    // Cairo expects exactly the length it asks for, so a short remainder is an error and not a
    // partial read: with 2 bytes left, a request for 8 copies nothing.
    if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, rest->data(), length);
    rest->remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

TEST(FigurePng, TwiceTheSizeOnWhite) {
    const std::vector<Block> blocks = sections::document(testing::rich_input(), testing::all_options());
    std::string svg;
    // Without a figure among the blocks the string stays empty, which the assertion below catches
    // before anything is drawn.
    for (const Block& b : blocks)
        if (const auto* f = std::get_if<block::Figure>(&b)) svg = f->svg;
    ASSERT_FALSE(svg.empty());
    auto png = figure::png(svg);
    ASSERT_TRUE(png.has_value()) << png.error().detail;
    // A view into *png, which therefore has to stay alive until decoding is done.
    std::string_view rest = *png;
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(read_bytes, &rest);
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(image), 800);
    // Each pixel is one 32-bit value with alpha in the top byte, then red, green and blue. At four
    // bytes a pixel the rows have no padding, so the image can be indexed as one run.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    // The top left corner is opaque white; an unpainted background would be transparent and read
    // as 0.
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
    // Something is drawn: the curve's blue somewhere.
    bool blue = false;
    // Only a pixel wholly covered by the curve has this exact value, since smoothed edges are
    // blended with the white behind them.
    for (int i = 0; i < 1280 * 800 && !blue; ++i)
        blue = pixels[i] == 0xFF1D4ED8u;
    EXPECT_TRUE(blue);
    cairo_surface_destroy(image);

    const auto broken = figure::png("<svg");
    ASSERT_FALSE(broken.has_value());
    EXPECT_TRUE(broken.error().detail.starts_with("the figure could not be drawn: ")) << broken.error().detail;
    // Something must follow the fixed prefix, so that the message says why drawing failed.
    EXPECT_GT(broken.error().detail.size(), std::string("the figure could not be drawn: ").size());
    // This SVG is well formed but its viewBox has width 0, so it is refused for its size and not
    // by the parser.
    const auto empty = figure::png(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 10"/>)");
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error().detail, "the figure could not be drawn: empty size");
}

TEST(Docx, LibreOfficeConvertsIt) {
    const auto office = testing::find_tool("soffice");
    if (!office) GTEST_SKIP() << "LibreOffice is not installed";
    testing::ScratchFolder scratch;
    auto rendered = render(testing::rich_input(), testing::all_options(), ReportFormat::docx);
    ASSERT_TRUE(rendered.has_value());
    const auto file = scratch.write("report.docx", rendered->bytes);
    // A profile of its own keeps the conversion apart from the user's settings and from a
    // LibreOffice already running, which would otherwise hold the lock on the shared profile.
    const std::string profile = "file://" + (scratch.path() / "profile").string();
    // LibreOffice writes the PDF to the current directory, hence the cd: report.pdf then appears
    // in the scratch folder, where the next step reads it.
    ASSERT_TRUE(testing::run("cd '" + scratch.path().string() + "' && '" + *office +
                             "' -env:UserInstallation=" + profile +
                             " --headless --convert-to pdf report.docx >/dev/null 2>&1")
                    .has_value());
    const std::string text = testing::pdf_text(scratch.path() / "report.pdf");
    for (std::string_view expected : {"PRESSURE trial", "Design size", "Seal of the plan"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace sorvelt::report
