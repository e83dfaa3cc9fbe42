#include "report/typst_source.hpp"

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"
#include "report/typst_escape.hpp"

namespace sorvelt::report::typst_source {
namespace {

// Pages carry "page / pages" at their foot; a heading never ends a page
// without what follows it, and a table row never breaks across pages.
constexpr std::string_view preamble =
    "#set page(paper: \"a4\", margin: (x: 2.2cm, y: 2.4cm), numbering: \"1 / 1\")\n"
    "#set text(font: (\"Libertinus Serif\", \"New Computer Modern\"), size: 10.5pt)\n"
    "#show heading: set text(weight: \"bold\")\n"
    "#show heading: set block(sticky: true)\n"
    "#set table.cell(breakable: false)\n";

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

// The cell of the empty lead column that keeps rows together: a page never
// starts with a table's last row or ends with its first, so the first two
// rows and the last two each share one unbreakable cell spanning them (all
// the rows of a table of two or three). The column is 0 pt wide and holds
// nothing, so the table looks as it would without it.
std::string lead_cell(std::size_t row, std::size_t rows) {
    if (rows <= 3) return row == 0 ? "table.cell(rowspan: " + std::to_string(rows) + ")[], " : "";
    if (row == 0 || row == rows - 2) return "table.cell(rowspan: 2)[], ";
    if (row == 1 || row == rows - 1) return "";
    return "[], ";
}

void table(std::string& out, const block::Table& t) {
    const bool wrapped = t.size != TableSize::normal;
    const bool kept_rows = t.rows.size() >= 2;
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
        if (kept_rows) out += lead_cell(i, t.rows.size());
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

constexpr std::string_view figure_markup = "#align(center)[#image(\"curve.svg\", width: 88%)]\n";

}  // namespace

std::string inline_markup(const Inlines& inlines) {
    std::string out;
    for (const Inline& run : inlines) {
        switch (run.kind) {
            case Inline::Kind::text:
                out += typst_escape(run.text);
                break;
            case Inline::Kind::strong:
                out += "*" + typst_escape(run.text) + "*";
                break;
            case Inline::Kind::emph:
                out += "_" + typst_escape(run.text) + "_";
                break;
            case Inline::Kind::code:
                out += "#raw(\"" + typst_string(run.text) + "\")";
                break;
        }
    }
    return out;
}

Markup source(const std::vector<Block>& blocks) {
    Markup m;
    std::string& out = m.text;
    out = preamble;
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
            // A figure with its heading floats to the top or the foot of a
            // page where it fits whole, the text going on around it, rather
            // than leaving the rest of a page empty.
            out += "\n#place(auto, float: true, clearance: 1.5em, block(width: 100%)[\n"
                   "#set align(start)\n= " +
                   line(h->text) + "\n\n" + std::string(figure_markup) + "])\n";
            m.figure = next_figure->svg;
            ++i;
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
            out += "\n#text(size: 8pt)[" + inline_markup(s->inlines) + "]\n";
        }
    }
    return m;
}

}  // namespace sorvelt::report::typst_source
