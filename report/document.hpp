#pragma once
// The document model of a report: a flat list of blocks in reading order,
// each holding plain text, inline runs, a table or a figure, and knowing
// nothing of its output format. The section builder (sections.hpp) makes the
// list; the Typst, Word and Markdown writers each render every block kind, so
// a new kind is added to all of them.
//
// A document holds at most one figure: every writer refers to it by one fixed
// name, so a second figure would show the same picture.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorvelt::report {

// One run of text inside a paragraph, list item, small print or table cell.
struct Inline {
    enum class Kind : std::uint8_t {
        text,    // plain
        strong,  // bold
        emph,    // italic
        code,    // monospaced, taken literally
    };
    Kind kind = Kind::text;
    std::string text;

    static Inline plain(std::string text) { return {Kind::text, std::move(text)}; }
    static Inline bold(std::string text) { return {Kind::strong, std::move(text)}; }
    static Inline italic(std::string text) { return {Kind::emph, std::move(text)}; }
    static Inline mono(std::string text) { return {Kind::code, std::move(text)}; }

    bool operator==(const Inline&) const = default;
};

using Inlines = std::vector<Inline>;
// A table row: one list of inlines per cell.
using Row = std::vector<Inlines>;

// The width of a table column: as wide as its content, or n shares of the
// width the automatic columns leave over.
struct Width {
    enum class Kind : std::uint8_t { automatic, fr };
    Kind kind = Kind::automatic;
    std::uint8_t shares = 0;

    static constexpr Width automatic() { return {Kind::automatic, 0}; }
    static constexpr Width fr(std::uint8_t n) { return {Kind::fr, n}; }

    bool operator==(const Width&) const = default;
};

// The type size of a table.
enum class TableSize : std::uint8_t {
    normal = 0,   // the body size
    small = 1,    // 8.5 pt
    smaller = 2,  // 8 pt
};

namespace block {

// The report's title block.
struct Title {
    std::string title;
    std::string subtitle;
    bool operator==(const Title&) const = default;
};

// "Method:", the method's title, and a short label shown apart from it.
struct MethodLine {
    std::string method;
    std::string badge;
    bool operator==(const MethodLine&) const = default;
};

// A section heading (one level only).
struct Heading {
    std::string text;
    bool operator==(const Heading&) const = default;
};

struct Paragraph {
    Inlines inlines;
    bool operator==(const Paragraph&) const = default;
};

// The column count is the number of widths. A row may hold fewer or more
// cells: the Word and Markdown writers complete or cut it, the Typst writer
// writes the cells it holds. The header is the first row shown.
struct Table {
    std::vector<Width> widths;
    std::optional<Row> header;
    std::vector<Row> rows;
    TableSize size = TableSize::normal;
    std::uint8_t inset = 0;  // points
    bool operator==(const Table&) const = default;
};

struct Bullets {
    std::vector<Inlines> items;
    bool operator==(const Bullets&) const = default;
};

// Numbered from 1.
struct Numbered {
    std::vector<Inlines> items;
    bool operator==(const Numbered&) const = default;
};

// A complete SVG document and its caption.
struct Figure {
    std::string svg;
    std::string caption;
    bool operator==(const Figure&) const = default;
};

// A paragraph in small print: notes under tables and the like.
struct Small {
    Inlines inlines;
    bool operator==(const Small&) const = default;
};

}  // namespace block

using Block = std::variant<block::Title, block::MethodLine, block::Heading, block::Paragraph,
                           block::Table, block::Bullets, block::Numbered, block::Figure,
                           block::Small>;

namespace doc {

// The inlines of a plain text: one Inline::Kind::text holding a copy of it.
Inlines text(std::string_view s);

}  // namespace doc

}  // namespace sorvelt::report
