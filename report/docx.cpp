/*
 * Writes a report as a Word file held in a string: a zip archive of XML parts and, if the report
 * has a figure, one PNG. Rendering starts with the body, which appends the markup of each block to
 * one string and hands back the figure's SVG on the way. The SVG is then rasterised, the parts are
 * put together around the body, and the archive is written in memory with libzip. The parts refer
 * to each other by style ids, relationship ids and paths spelled out in separate strings, so a
 * change to one of these has to be made at both ends.
 */
#include "report/docx.hpp"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/i18n/render.hpp"
#include "report/figure_png.hpp"
#include "report/report_language.hpp"
#include "report/xml_text.hpp"

namespace sorvelt::report::docx {
namespace {

constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// In twentieths of a point, the unit Word calls dxa, as are the other column and cell widths here.
constexpr std::uint32_t text_width = 9638;
// The width given to an automatic column when it stands beside share columns; a table of automatic
// columns alone divides text_width evenly instead.
constexpr std::uint32_t automatic_width = 2400;

// Tells Word the type of each part. A path named in an Override must match an entry name in
// render, with a leading slash. The png default stays in place when the report has no figure,
// which does no harm because it only maps an extension.
constexpr std::string_view content_types =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
    "</Types>";

// The entry points of the package: a reader finds the main document and the properties through
// these targets, which are relative to the archive's root and so have no leading slash.
constexpr std::string_view package_relationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
    "</Relationships>";

// The styles part, its default runs in the report's language.
constexpr std::string_view styles_before_language =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:lang w:val=\"";
// Font sizes are in half-points, so the default 21 is 10.5 pt and the title's 32 is 16 pt; spacing
// is in twentieths of a point, so 120 is 6 pt. The style ids Title, Subtitle, Heading1, TableText
// and ListItem are the ones the functions below write into pStyle, and must be renamed together
// with them. TableText drops the space after a paragraph, which would otherwise pad the foot of
// table cells.
constexpr std::string_view styles_after_language =
    "\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\" w:line=\"264\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
    "<w:pPr><w:spacing w:after=\"40\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Subtitle\"><w:name w:val=\"Subtitle\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
    "<w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"6\" w:color=\"A0A0A0\"/></w:pBdr><w:spacing w:after=\"240\"/></w:pPr>"
    "<w:rPr><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
    "<w:pPr><w:keepNext/><w:spacing w:before=\"280\" w:after=\"120\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
    "<w:rPr><w:b/><w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"TableText\"><w:name w:val=\"Table Text\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"ListItem\"><w:name w:val=\"List Item\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"360\"/></w:tabs><w:spacing w:after=\"60\"/><w:ind w:left=\"360\" w:hanging=\"360\"/></w:pPr></w:style>"
    "</w:styles>";

// Every page's foot: "page / pages", centred, in small print.
constexpr std::string_view footer =
    "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
    "<w:fldSimple w:instr=\"PAGE\"><w:r><w:rPr><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr><w:t>1</w:t></w:r></w:fldSimple>"
    "<w:r><w:rPr><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr><w:t xml:space=\"preserve\"> / </w:t></w:r>"
    "<w:fldSimple w:instr=\"NUMPAGES\"><w:r><w:rPr><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr><w:t>1</w:t></w:r></w:fldSimple>"
    "</w:p></w:ftr>";

// A4 in twentieths of a point. It has to be the last element of the body, where it applies to the
// whole document. The footer id must equal the one in the relationships that render writes, and
// the r prefix is declared on the document's root element.
constexpr std::string_view section_properties =
    "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1361\" w:right=\"1247\" "
    "w:bottom=\"1361\" w:left=\"1247\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>";

// Appends one run of text. The size is in half-points and counts only when sized is true;
// otherwise the run takes the size of its paragraph's style. Empty text adds nothing, so callers
// may pass it freely.
void run(std::string& out, const Inline& inline_run, bool sized, std::uint8_t size) {
    if (inline_run.text.empty()) return;
    out += "<w:r><w:rPr>";
    switch (inline_run.kind) {
        case Inline::Kind::code:
            out += "<w:rFonts w:ascii=\"Consolas\" w:hAnsi=\"Consolas\" w:cs=\"Consolas\"/>";
            break;
        case Inline::Kind::strong:
            out += "<w:b/>";
            break;
        case Inline::Kind::emph:
            out += "<w:i/>";
            break;
        case Inline::Kind::text:
            break;
    }
    // Size comes after font, bold and italic because the schema fixes the order of the elements
    // inside rPr.
    if (sized) {
        const std::string s = std::to_string(size);
        out += "<w:sz w:val=\"" + s + "\"/><w:szCs w:val=\"" + s + "\"/>";
    }
    // Without xml:space="preserve" Word would trim the spaces at the ends of a run, and
    // neighbouring runs such as the method label and the method's title would touch.
    out += "</w:rPr><w:t xml:space=\"preserve\">" + xml(inline_run.text) + "</w:t></w:r>";
}

// Appends a paragraph of a single run. The style is a styleId from the styles part; without a
// style or centring no pPr is written. Inside pPr the style has to come before the alignment.
// Empty text still leaves an empty paragraph.
void paragraph(std::string& out, std::optional<std::string_view> style, bool centred,
               const Inline& inline_run) {
    out += "<w:p>";
    if (style || centred) {
        out += "<w:pPr>";
        if (style) out += "<w:pStyle w:val=\"" + std::string(*style) + "\"/>";
        if (centred) out += "<w:jc w:val=\"center\"/>";
        out += "</w:pPr>";
    }
    run(out, inline_run, false, 0);
    out += "</w:p>";
}

// The marker is ordinary text followed by a tab, not Word's own numbering, so the package needs no
// numbering part. The ListItem style sets a tab stop and a hanging indent, both at 360, so that
// the item's text and its wrapped lines start at the same place.
void list_item(std::string& out, const std::string& marker, const Inlines& item) {
    out += "<w:p><w:pPr><w:pStyle w:val=\"ListItem\"/></w:pPr>";
    run(out, Inline::plain(marker + "\t"), false, 0);
    for (const Inline& i : item)
        run(out, i, false, 0);
    out += "</w:p>";
}

// Appends a table whose grid comes from column_widths, so it has at least one column even when the
// table lists no widths. The header, when there is one, is written as the first row.
void table(std::string& out, const block::Table& t) {
    const std::vector<std::uint32_t> widths = column_widths(t.widths);
    const bool any_share = std::any_of(t.widths.begin(), t.widths.end(),
                                       [](const Width& w) { return w.kind == Width::Kind::fr; });
    // From points to twentieths of a point: an inset of 5 gives a margin of 100 on all four sides
    // of a cell.
    const std::string margin = std::to_string(static_cast<unsigned>(t.inset) * 20);
    out += "<w:tbl><w:tblPr>";
    // The percentage is counted in fiftieths, so 5000 is the full width. A table with a share
    // column fills the line, while one of automatic columns alone is left for Word to fit to its
    // content.
    out += any_share ? "<w:tblW w:w=\"5000\" w:type=\"pct\"/>" : "<w:tblW w:w=\"0\" w:type=\"auto\"/>";
    out += "<w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        out += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:color=\"A0A0A0\"/>";
    out += "</w:tblBorders><w:tblCellMar>";
    for (const char* side : {"top", "left", "bottom", "right"})
        out += std::string("<w:") + side + " w:w=\"" + margin + "\" w:type=\"dxa\"/>";
    out += "</w:tblCellMar></w:tblPr><w:tblGrid>";
    for (std::uint32_t w : widths)
        out += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
    out += "</w:tblGrid>";
    // Half-points again: 21 is the default of the styles part, 17 is 8.5 pt and 16 is 8 pt.
    const std::uint8_t size = t.size == TableSize::normal ? 21 : t.size == TableSize::small ? 17 : 16;
    // No row breaks across pages, and a page never starts with a table's
    // last row or ends with its header or first row: those rows keep with
    // the next one (a table of three rows or fewer stays whole).
    const std::size_t rows = t.rows.size();
    // Row numbers start at 0 and leave out the header. With three rows, rows 0 and 1 keep with the
    // next; with six, rows 0 and 4 do, so the table may break after row 1, 2 or 3. The last row is
    // never kept, as that would tie the table to whatever follows it.
    const auto kept_with_next = [rows](std::size_t row) {
        return rows <= 3 ? row + 1 < rows : row == 0 || row + 2 == rows;
    };
    const auto row = [&](const Row& cells, bool header, bool keep_with_next) {
        out += "<w:tr><w:trPr><w:cantSplit/>";
        // Makes Word repeat this row at the top of each page the table runs on to.
        if (header) out += "<w:tblHeader/>";
        out += "</w:trPr>";
        // Runs over the grid's columns, not the row's cells: surplus cells are dropped and missing
        // ones come out empty. An empty cell still gets its paragraph, since a cell without one is
        // invalid.
        for (std::size_t c = 0; c < widths.size(); ++c) {
            out += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(widths[c]) +
                   "\" w:type=\"dxa\"/></w:tcPr><w:p><w:pPr><w:pStyle w:val=\"TableText\"/>";
            // Word has no such setting for a row, so it is put on the paragraph of each of the
            // row's cells.
            if (keep_with_next) out += "<w:keepNext/>";
            out += "</w:pPr>";
            if (c < cells.size()) {
                for (const Inline& i : cells[c])
                    run(out, i, true, size);
            }
            out += "</w:p></w:tc>";
        }
        out += "</w:tr>";
    };
    // The header keeps with the next row only if there is one.
    if (t.header) row(*t.header, true, rows > 0);
    for (std::size_t r = 0; r < rows; ++r)
        row(t.rows[r], false, kept_with_next(r));
    // The empty paragraph keeps this table apart from one that may follow directly; Word would
    // join the two into one.
    out += "</w:tbl><w:p/>";
}

// Appends the picture in a centred paragraph of its own. The extent is in EMU, 914400 to the inch:
// 6 by 3.75 inches, the same 1.6 to 1 as the curve's 640 by 400 drawing. It stands twice, in the
// inline and in the picture's own shape, and both must change together. The caption goes in as the
// alternative text. The image is reached through rIdFigure, which render adds only if body has
// handed back an SVG.
void figure(std::string& out, const block::Figure& f) {
    const std::string caption = xml(f.caption);
    out += "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"
           "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
           "<wp:extent cx=\"5486400\" cy=\"3429000\"/>"
           "<wp:docPr id=\"1\" name=\"Figure 1\" descr=\"" + caption + "\"/>"
           "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
           "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"1\" name=\"figure.png\" descr=\"" + caption + "\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"rIdFigure\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"5486400\" cy=\"3429000\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// A figure under its heading: the two in the one cell of a borderless table
// whose row cannot break across pages, so that they stand on one page. A
// heading that only keeps with the figure's paragraph is left at the foot of
// the page before it by LibreOffice when a table follows the figure further
// on (a sensitivity table after the design curve).
void headed_figure(std::string& out, const block::Heading& h, const block::Figure& f) {
    // The one width serves the table, its single grid column and the cell, so that the three
    // agree.
    const std::string width = std::to_string(text_width);
    out += "<w:tbl><w:tblPr><w:tblW w:w=\"" + width + "\" w:type=\"dxa\"/><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        out += std::string("<w:") + side + " w:val=\"nil\"/>";
    out += "</w:tblBorders><w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/>"
           "<w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w=\"" +
           width + "\"/></w:tblGrid><w:tr><w:trPr><w:cantSplit/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"" +
           width + "\" w:type=\"dxa\"/></w:tcPr>";
    paragraph(out, "Heading1", false, Inline::plain(h.text));
    // The figure's paragraph also closes the cell, which must not end without a paragraph.
    figure(out, f);
    out += "</w:tc></w:tr></w:tbl>";
}

// The body and the SVG of the last figure met.
std::string body(const std::vector<Block>& blocks, std::optional<std::string>& figure_svg) {
    std::string out;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const Block& b = blocks[k];
        const auto* next_figure =
            k + 1 < blocks.size() ? std::get_if<block::Figure>(&blocks[k + 1]) : nullptr;
        // A heading directly before a figure takes both blocks in one step: the extra increment
        // passes over the figure, which would otherwise be drawn a second time. The SVG has to be
        // handed back here too, or the picture's relationship would be missing.
        if (const auto* h = std::get_if<block::Heading>(&b); h && next_figure) {
            headed_figure(out, *h, *next_figure);
            figure_svg = next_figure->svg;
            ++k;
            continue;
        }
        // One branch for each kind of block. A kind without a branch would vanish from the Word
        // file with no compiler message, because a chain of get_if is not checked for
        // completeness.
        if (const auto* t = std::get_if<block::Title>(&b)) {
            paragraph(out, "Title", true, Inline::plain(t->title));
            paragraph(out, "Subtitle", true, Inline::plain(t->subtitle));
        } else if (const auto* l = std::get_if<block::MethodLine>(&b)) {
            out += "<w:p>";
            run(out, Inline::bold(i18n::render("report.method-label", "Method:") + " "), false, 0);
            run(out, Inline::plain(l->method + " \u00b7 "), false, 0);
            run(out, Inline::italic(l->badge), false, 0);
            out += "</w:p>";
        } else if (const auto* h = std::get_if<block::Heading>(&b)) {
            paragraph(out, "Heading1", false, Inline::plain(h->text));
        } else if (const auto* p = std::get_if<block::Paragraph>(&b)) {
            out += "<w:p>";
            for (const Inline& i : p->inlines)
                run(out, i, false, 0);
            out += "</w:p>";
        } else if (const auto* list = std::get_if<block::Bullets>(&b)) {
            for (const Inlines& item : list->items)
                list_item(out, "\u2022", item);
        } else if (const auto* list = std::get_if<block::Numbered>(&b)) {
            // Numbers are written as text, from index 0 to "1.", and start again with each list.
            for (std::size_t i = 0; i < list->items.size(); ++i)
                list_item(out, std::to_string(i + 1) + ".", list->items[i]);
        } else if (const auto* t = std::get_if<block::Table>(&b)) {
            table(out, *t);
        } else if (const auto* f = std::get_if<block::Figure>(&b)) {
            figure(out, *f);
            figure_svg = f->svg;
        } else if (const auto* s = std::get_if<block::Small>(&b)) {
            out += "<w:p>";
            // Small print is set at 16 half-points, 8 pt, run by run.
            for (const Inline& i : s->inlines)
                run(out, i, true, 16);
            out += "</w:p>";
        }
    }
    return out;
}

// Wraps libzip's message in a translated sentence for the caller.
ReportError zip_failure(std::string_view e) {
    return ReportError{i18n::render("report.docx.error", "the Word file could not be written: {e}",
                                    {{"e", i18n::Arg::from(e)}})};
}

// The archive of the entries, in the order given, written in memory.
std::expected<std::string, ReportError> archive(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    // Creates an empty buffer that libzip grows as it writes. On success the opened archive owns
    // this source; if opening fails it is still ours to free.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (memory == nullptr) return std::unexpected(zip_failure(zip_error_strerror(&error)));
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (zip == nullptr) {
        const std::string what = zip_error_strerror(&error);
        zip_source_free(memory);
        return std::unexpected(zip_failure(what));
    }
    // Closing or discarding the archive drops its reference to the buffer. This second reference
    // keeps the finished bytes alive for reading back, and has to be released on each path out
    // from here on.
    zip_source_keep(memory);
    // Takes its message by value: the text from zip_strerror belongs to the archive and would be
    // gone after zip_discard.
    const auto fail = [&](std::string what) {
        zip_discard(zip);
        zip_source_free(memory);
        return std::unexpected(zip_failure(what));
    };
    // 1980-01-01 00:00:00 in MS-DOS form.
    constexpr zip_uint16_t dos_time = 0;
    // The year since 1980 sits from bit 9, the month from bit 5 and the day below it, which gives
    // 33. Month and day count from 1, so a plain zero would be no valid date.
    constexpr zip_uint16_t dos_date = (0 << 9) | (1 << 5) | 1;
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes with the caller. libzip does not copy them and reads them
        // only in zip_close, so the entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (source == nullptr) return fail(zip_strerror(zip));
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when adding succeeds. A name that is already
            // present fails here as well, since no overwrite flag is given.
            zip_source_free(source);
            return fail(zip_strerror(zip));
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // Deflate at level 6. The fixed timestamp stops the entries from carrying the time of
        // writing.
        if (zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 6) != 0 ||
            zip_file_set_dostime(zip, i, dos_time, dos_date, 0) != 0)
            return fail(zip_strerror(zip));
    }
    // The compression and writing happen here, so most errors show up only now. A failed close
    // leaves the archive open and it must be discarded; a successful one has already freed it, and
    // from then on only the buffer may be touched.
    if (zip_close(zip) != 0) {
        const std::string what = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(memory);
        return std::unexpected(zip_failure(what));
    }
    std::string out;
    zip_stat_t stat;
    // The buffer now holds the complete archive; its size is needed before the string can be
    // filled.
    if (zip_source_stat(memory, &stat) != 0 || zip_source_open(memory) != 0) {
        const std::string what = zip_error_strerror(zip_source_error(memory));
        zip_source_free(memory);
        return std::unexpected(zip_failure(what));
    }
    out.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(memory, out.data(), stat.size);
    zip_source_close(memory);
    zip_source_free(memory);
    // A negative count is a read error and a smaller one a truncated archive; neither is passed on
    // as a file.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return std::unexpected(zip_failure("the archive could not be read back"));
    return out;
}

}  // namespace

// Escapes text for both element content and quoted attributes. One pass over the cleaned text
// means that the ampersand of an entity just written is not escaped again. Working byte by byte is
// fine for UTF-8, whose multi-byte characters contain none of these five.
std::string xml(std::string_view text) {
    const std::string clean = xml_characters(text);
    std::string out;
    out.reserve(clean.size() + 8);
    for (char c : clean) {
        switch (c) {
            case '"': out += "&quot;"; break;
            case '&': out += "&amp;"; break;
            case '\'': out += "&apos;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Widths in twentieths of a point, one per column. For an automatic column with shares of 1 and 2,
// 2400 is taken and 7238 is left, giving 2400, 2412 and 4825; the division rounds down, so the sum
// may fall slightly short of text_width.
std::vector<std::uint32_t> column_widths(const std::vector<Width>& widths) {
    const std::size_t columns = widths.empty() ? 1 : widths.size();
    std::uint32_t automatic = 0, shares = 0;
    for (const Width& w : widths) {
        if (w.kind == Width::Kind::automatic) ++automatic;
        else shares += w.shares;
    }
    // Three automatic columns get 3212 each. An empty list also lands here, as 0 equals 0, and
    // yields one column of the full 9638.
    if (automatic == widths.size())
        return std::vector<std::uint32_t>(columns, text_width / static_cast<std::uint32_t>(columns));
    const std::uint32_t taken = automatic * automatic_width;
    // The values are unsigned, so the test comes before the subtraction: five automatic columns
    // would take 12000 and wrap round. The share columns then get 0.
    const std::uint32_t remainder = taken > text_width ? 0 : text_width - taken;
    // Avoids dividing by zero when the share columns all hold 0 shares.
    const std::uint32_t total = shares == 0 ? 1 : shares;
    std::vector<std::uint32_t> out;
    for (const Width& w : widths)
        out.push_back(w.kind == Width::Kind::automatic ? automatic_width : w.shares * remainder / total);
    return out;
}

// The body comes first because only walking the blocks shows whether there is a figure. If the
// picture cannot be rasterised, its error is returned and no archive is begun.
std::expected<std::string, ReportError> render(const std::vector<Block>& blocks,
                                               std::string_view title) {
    std::optional<std::string> figure_svg;
    const std::string content = body(blocks, figure_svg);
    std::optional<std::string> figure_png;
    if (figure_svg) {
        auto png = figure::png(*figure_svg);
        if (!png) return std::unexpected(png.error());
        figure_png = std::move(*png);
    }
    const LanguageTag language = language_tag(i18n::current());
    // The fragments use the prefixes w, r, wp, a and pic without declaring them, so the root
    // element has to declare all five.
    std::string document = std::string(declaration) +
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>" +
        content + std::string(section_properties) + "</w:body></w:document>";
    std::string relationships = std::string(declaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rIdFooter\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>";
    // The relationship and the image entry further down hang on the same condition: one without
    // the other would leave a dangling reference or an unused image.
    if (figure_png) {
        relationships +=
            "<Relationship Id=\"rIdFigure\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/figure.png\"/>";
    }
    relationships += "</Relationships>";
    // Holds no creation or modification date, so this part depends only on the title and the
    // language.
    const std::string core = std::string(declaration) +
        "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" + xml(title) +
        "</dc:title><dc:creator>Sorvelt Ulvarn</dc:creator><dc:language>" +
        std::string(language.bcp47) + "</dc:language></cp:coreProperties>";

    std::vector<std::pair<std::string, std::string>> entries = {
        {"[Content_Types].xml", std::string(declaration) + std::string(content_types)},
        {"_rels/.rels", std::string(declaration) + std::string(package_relationships)},
        {"docProps/core.xml", core},
        {"word/document.xml", std::move(document)},
        {"word/styles.xml", std::string(declaration) + std::string(styles_before_language) +
                                std::string(language.bcp47) + std::string(styles_after_language)},
        {"word/footer1.xml", std::string(declaration) + std::string(footer)},
        {"word/_rels/document.xml.rels", std::move(relationships)},
    };
    // Appended last, at the path the rIdFigure target gives relative to the word folder.
    if (figure_png) entries.emplace_back("word/media/figure.png", std::move(*figure_png));
    return archive(entries);
}

}  // namespace sorvelt::report::docx
