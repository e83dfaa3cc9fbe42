#include "report/typst_source.hpp"

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"
#include "report/typst_escape.hpp"

namespace sorvelt::report::typst_source {
namespace {

constexpr std::string_view preamble =
    "#set page(paper: \"a4\", margin: (x: 2.2cm, y: 2.4cm))\n"
    "#set text(font: (\"Libertinus Serif\", \"New Computer Modern\"), size: 10.5pt)\n"
    "#show heading: set text(weight: \"bold\")\n";

std::string column_list(const std::vector<Width>& widths) {
    std::string out = "(";
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) out += ", ";
        out += widths[i].kind == Width::Kind::automatic ? std::string("auto")
                                                         : std::to_string(widths[i].shares) + "fr";
    }
    if (widths.size() == 1) out += ',';
    return out + ")";
}

void table(std::string& out, const block::Table& t) {
    const bool wrapped = t.size != TableSize::normal;
    if (t.size == TableSize::small) out += "#text(size: 8.5pt)[";
    if (t.size == TableSize::smaller) out += "#text(size: 8pt)[";
    out += "#table(\n  columns: " + column_list(t.widths) + ",\n  stroke: 0.4pt + gray,\n  inset: " +
           std::to_string(t.inset) + "pt,\n";
    const auto row = [&out](const Row& cells) {
        out += "  ";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += ", ";
            out += "[" + inline_markup(cells[i]) + "]";
        }
        out += ",\n";
    };
    if (t.header) row(*t.header);
    for (const Row& r : t.rows)
        row(r);
    out += ")";
    if (wrapped) out += "]";
    out += "\n";
}

// A text that must stay on one line (the title, a heading, the method
// line), escaped: a line break would end a heading and start a paragraph.
std::string line(std::string_view text) {
    return typst_escape(collapse_white_space(text));
}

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
    for (const Block& b : blocks) {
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
            out += "#align(center)[#image(\"curve.svg\", width: 88%)]\n";
            m.figure = f->svg;
        } else if (const auto* s = std::get_if<block::Small>(&b)) {
            out += "\n#text(size: 8pt)[" + inline_markup(s->inlines) + "]\n";
        }
    }
    return m;
}

}  // namespace sorvelt::report::typst_source
