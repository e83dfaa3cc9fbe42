#include "report/typst_source.hpp"

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"
#include "report/printable_text.hpp"
#include "report/report_language.hpp"
#include "report/typst_escape.hpp"
#include "report/typst_kept_rows.hpp"

namespace sorvelt::report::typst_source {
namespace {

// Pages carry "page / pages" at their foot; a heading never ends a page
// without what follows it, and a table row never breaks across pages. The
// text declares the report's language, which the PDF carries as its own.
std::string preamble() {
    return "#set page(paper: \"a4\", margin: (x: 2.2cm, y: 2.4cm), numbering: \"1 / 1\")\n"
           "#set text(font: (\"Libertinus Serif\", \"New Computer Modern\"), size: 10.5pt, " +
           typst_text_language(i18n::current()) + ")\n" + typst_raw_language(i18n::current()) +
           "#show heading: set text(weight: \"bold\")\n"
           "#show heading: set block(sticky: true)\n"
           "#set table.cell(breakable: false)\n";
}

std::string column_list(const std::vector<Width>& widths, bool kept_rows) {
    std::string out = "(";
    if (kept_rows) out += widths.empty() ? "0pt" : "0pt, ";
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) out += ", ";
        out += widths[i].kind == Width::Kind::automatic ? std::string("auto")
                                                         : std::to_string(widths[i].shares) + "fr";
    }
    if (widths.size() + (kept_rows ? 1 : 0) == 1) out += ',';
    return out + ")";
}

void table(std::string& out, const block::Table& t) {
    const bool wrapped = t.size != TableSize::normal;
    // A page never starts with a table's last row or ends with its first.
    const bool kept_rows = typst_rows::keeps_rows(t.rows.size());
    if (t.size == TableSize::small) out += "#text(size: 8.5pt)[";
    if (t.size == TableSize::smaller) out += "#text(size: 8pt)[";
    out += "#table(\n  columns: " + column_list(t.widths, kept_rows) +
           ",\n  stroke: 0.4pt + gray,\n  inset: " + std::to_string(t.inset) + "pt,\n";
    const auto cells = [&out](const Row& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ", ";
            out += "[" + inline_markup(row[i]) + "]";
        }
    };
    // The header repeats at the top of every page the table reaches, and
    // never ends a page without a row under it.
    if (t.header) {
        out += "  table.header(";
        if (kept_rows) out += "[], ";
        cells(*t.header);
        out += "),\n";
    }
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        out += "  ";
        if (kept_rows) out += typst_rows::lead_cell(i, t.rows.size());
        cells(t.rows[i]);
        out += ",\n";
    }
    out += ")";
    if (wrapped) out += "]";
    out += "\n";
}

// A text that must stay on one line (the title, a heading, the method
// line), escaped: a line break would end a heading and start a paragraph.
std::string line(std::string_view text) {
    return typst_escape(collapse_white_space(text));
}

// Raw text breaks only at spaces, so a fingerprint would run past its
// cell: a stretch of more than 16 characters without a space is written as
// raw pieces of 16 with a zero-width space between them, where a line may
// break and which copies out of the PDF as nothing.
constexpr std::size_t longest_unbroken_code = 16;

std::string code_markup(std::string_view code) {
    const std::string text = printable_text(code);
    std::string out;
    const auto piece = [&out, &text](std::size_t from, std::size_t to) {
        out += "#raw(\"" + typst_string(std::string_view(text).substr(from, to - from)) + "\")";
    };
    std::size_t start = 0;
    std::size_t word = 0;  // characters since the last space
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            word = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            if (word > 0 && word % longest_unbroken_code == 0) {
                piece(start, i);
                out += "#sym.zws";
                start = i;
            }
            ++word;
        }
    }
    piece(start, text.size());
    return out;
}

std::string small_markup(const block::Small& s) {
    return "\n#text(size: 8pt)[" + inline_markup(s.inlines) + "]\n";
}

constexpr std::string_view figure_markup = "#align(center)[#image(\"curve.svg\", width: 88%)]\n";

}  // namespace

std::string inline_markup(const Inlines& inlines) {
    std::string out;
    for (const Inline& run : inlines) {
        switch (run.kind) {
            case Inline::Kind::text:
                out += typst_escape(run.text);
                break;
            // The functions rather than the "*" and "_" delimiters: a delimiter
            // next to a letter of the runs around it is taken literally or
            // left unclosed, and one cannot span a paragraph break. The
            // semicolon ends the call, so that a "(" or "." after it stays text.
            case Inline::Kind::strong:
                out += "#strong[" + typst_escape(run.text) + "];";
                break;
            case Inline::Kind::emph:
                out += "#emph[" + typst_escape(run.text) + "];";
                break;
            case Inline::Kind::code:
                out += code_markup(run.text);
                break;
        }
    }
    return out;
}

Markup source(const std::vector<Block>& blocks) {
    Markup m;
    std::string& out = m.text;
    out = preamble();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const auto* next_figure =
            i + 1 < blocks.size() ? std::get_if<block::Figure>(&blocks[i + 1]) : nullptr;
        if (const auto* t = std::get_if<block::Title>(&b)) {
            out += "\n#align(center)[\n  #text(size: 16pt, weight: \"bold\")[" +
                   line(t->title) + "]\n  #v(2pt)\n  #text(size: 11pt)[" + line(t->subtitle) +
                   "]\n]\n#v(6pt)\n#line(length: 100%, stroke: 0.5pt + gray)\n#v(4pt)\n";
        } else if (const auto* l = std::get_if<block::MethodLine>(&b)) {
            out += "\n*" + line(i18n::render("report.method-label", "Method:")) + "* " +
                   line(l->method) +
                   " #h(6pt) #box(fill: rgb(\"#eef2ff\"), inset: (x: 5pt, y: 2pt), radius: 3pt)"
                   "[#text(size: 9pt)[" +
                   line(l->badge) + "]]\n";
        } else if (const auto* h = std::get_if<block::Heading>(&b); h && next_figure) {
            // A figure stays in its section, in one piece with its heading
            // and the note under it: the whole moves to the next page when
            // it does not fit on this one.
            out += "\n#block(breakable: false, width: 100%)[\n= " + line(h->text) + "\n\n" +
                   std::string(figure_markup);
            m.figure = next_figure->svg;
            ++i;
            if (i + 1 < blocks.size()) {
                if (const auto* note = std::get_if<block::Small>(&blocks[i + 1])) {
                    out += small_markup(*note);
                    ++i;
                }
            }
            out += "]\n";
        } else if (const auto* h = std::get_if<block::Heading>(&b)) {
            out += "\n= " + line(h->text) + "\n\n";
        } else if (const auto* p = std::get_if<block::Paragraph>(&b)) {
            out += inline_markup(p->inlines) + "\n\n";
        } else if (const auto* t = std::get_if<block::Table>(&b)) {
            table(out, *t);
        } else if (const auto* list = std::get_if<block::Bullets>(&b)) {
            for (const Inlines& item : list->items)
                out += "- " + inline_markup(item) + "\n";
        } else if (const auto* list = std::get_if<block::Numbered>(&b)) {
            for (const Inlines& item : list->items)
                out += "+ " + inline_markup(item) + "\n";
        } else if (const auto* f = std::get_if<block::Figure>(&b)) {
            out += figure_markup;
            m.figure = f->svg;
        } else if (const auto* s = std::get_if<block::Small>(&b)) {
            out += small_markup(*s);
        }
    }
    return m;
}

}  // namespace sorvelt::report::typst_source
