/*
 * Turns the report's blocks into Markdown text, one after another, each closed by a blank line so
 * that it cannot run into the next. Typed text goes through esc, except in code spans, and is then
 * brought onto one line by line or inline_line. Paragraphs and list items pass through guarded
 * last, because it looks at the very first characters of the finished line.
 */
#include "report/markdown.hpp"

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"
#include "report/printable_text.hpp"

namespace sorvelt::report::markdown {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A paragraph's or list item's text guarded against being read as (another)
// list item: the full stop or parenthesis of a leading "digits." or
// "digits)" escaped, or a backslash before a leading "-" or "+".
std::string guarded(std::string line) {
    // "12. May" has two leading digits, so the backslash goes in at index 2 and gives "12\. May".
    // Text such as "12 patients" has neither mark after its digits and stays as it is. A leading
    // "*" or "#" needs no case here, since esc has escaped it.
    std::size_t digits = 0;
    while (digits < line.size() && is_digit(line[digits]))
        ++digits;
    if (digits > 0 && digits < line.size() && (line[digits] == '.' || line[digits] == ')')) {
        line.insert(digits, "\\");
    } else if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
        line.insert(0, "\\");
    }
    return line;
}

}  // namespace

std::string esc(std::string_view typed) {
    const std::string text = printable_text(typed);
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (std::string_view("#*<>[\\]_`|&~").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

namespace {

// A text that must stay on one line (the title, a heading), escaped: a line
// break in it would end the heading and start a paragraph or a list.
std::string line(std::string_view text) {
    return collapse_white_space(esc(text));
}

}  // namespace

std::string inline_line(const Inlines& inlines) {
    std::string out;
    for (const Inline& run : inlines) {
        switch (run.kind) {
            case Inline::Kind::text:
                out += esc(run.text);
                break;
            case Inline::Kind::strong:
                // An empty run is skipped, because its bare asterisks would not read as emphasis
                // but show as text or even form a rule.
                if (!run.text.empty()) out += "**" + esc(run.text) + "**";
                break;
            case Inline::Kind::emph:
                if (!run.text.empty()) out += "*" + esc(run.text) + "*";
                break;
            case Inline::Kind::code: {
                // Backslashes do not escape inside a code span, so esc would print its own there.
                // A backtick would end the span early and becomes an apostrophe.
                std::string code = printable_text(run.text);
                for (char& c : code)
                    if (c == '`') c = '\'';
                out += "`" + code + "`";
                break;
            }
        }
    }
    return collapse_white_space(out);
}

std::string table_row(std::size_t columns, const Row& cells) {
    std::string out = "|";
    for (std::size_t i = 0; i < columns; ++i) {
        // A copy, so that the caller's cells keep their pipes unescaped. Two cells for three
        // columns give "| a | b |  |".
        Inlines cell = i < cells.size() ? cells[i] : Inlines{};
        // A table splits its rows into cells before it reads code spans, so
        // a pipe in code is escaped too; the table gives it back unescaped.
        for (Inline& run : cell) {
            if (run.kind != Inline::Kind::code) continue;
            std::string code;
            for (char c : run.text)
                code += c == '|' ? std::string("\\|") : std::string(1, c);
            run.text = std::move(code);
        }
        out += " " + inline_line(cell) + " |";
    }
    return out;
}

std::string link_target(std::string_view file) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (char c : file) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up, which would fail
        // the comparison and give a wrong index into hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~';
        if (kept) {
            out += c;
        } else {
            // "fig #1.svg" becomes "fig%20%231.svg": the space is 0x20 and the number sign 0x23,
            // high digit first.
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

std::string document(const std::vector<Block>& blocks,
                     const std::optional<std::string>& figure_file) {
    std::string out;
    for (const Block& b : blocks) {
        if (const auto* t = std::get_if<block::Title>(&b)) {
            out += "# " + line(t->title) + "\n\n*" + line(t->subtitle) + "*\n\n";
        } else if (const auto* l = std::get_if<block::MethodLine>(&b)) {
            out += "**" + line(i18n::render("report.method-label", "Method:")) + "** " +
                   line(l->method) + " \u00b7 *" + line(l->badge) + "*\n\n";
        } else if (const auto* h = std::get_if<block::Heading>(&b)) {
            out += "## " + line(h->text) + "\n\n";
        } else if (const auto* p = std::get_if<block::Paragraph>(&b)) {
            out += guarded(inline_line(p->inlines)) + "\n\n";
        } else if (const auto* s = std::get_if<block::Small>(&b)) {
            out += guarded(inline_line(s->inlines)) + "\n\n";
        } else if (const auto* t = std::get_if<block::Table>(&b)) {
            // The column count comes from the widths, not the cells, so header, separator and rows
            // agree on it; a table without widths gets one column.
            const std::size_t columns = t->widths.empty() ? 1 : t->widths.size();
            if (t->header) {
                out += table_row(columns, *t->header);
            } else {
                // A pipe table must have a header row, so one without a header gets empty cells:
                // "| | |" for two columns.
                out += "|";
                for (std::size_t i = 0; i < columns; ++i)
                    out += " |";
            }
            out += "\n|";
            for (std::size_t i = 0; i < columns; ++i)
                out += " --- |";
            out += "\n";
            for (const Row& r : t->rows)
                out += table_row(columns, r) + "\n";
            // Ends the table; text on the line right after it would be read as another row.
            out += "\n";
        } else if (const auto* list = std::get_if<block::Bullets>(&b)) {
            for (const Inlines& item : list->items)
                out += "- " + guarded(inline_line(item)) + "\n";
            out += "\n";
        } else if (const auto* list = std::get_if<block::Numbered>(&b)) {
            for (std::size_t i = 0; i < list->items.size(); ++i)
                out += std::to_string(i + 1) + ". " + guarded(inline_line(list->items[i])) + "\n";
            out += "\n";
        } else if (const auto* f = std::get_if<block::Figure>(&b)) {
            // Without a file to link to, the caption is left out along with the image.
            if (figure_file)
                out += "![" + line(f->caption) + "](" + link_target(*figure_file) + ")\n\n";
        }
    }
    return out;
}

}  // namespace sorvelt::report::markdown
