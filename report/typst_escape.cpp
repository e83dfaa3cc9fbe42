#include "report/typst_escape.hpp"

#include <algorithm>

#include "core/base/white_space.hpp"
#include "report/printable_text.hpp"

namespace sorvelt::report {
namespace {

// A word longer than this many characters gets a break opportunity (a zero
// width space) after every such stretch: the typesetter breaks lines only
// between words, and a longer word would run off the page.
constexpr std::size_t longest_unbroken = 30;

constexpr std::string_view always_escaped = "\"#$'*<>@[\\]_`~";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The byte after i, or NUL at the end.
char after(std::string_view text, std::size_t i) {
    return i + 1 < text.size() ? text[i + 1] : '\0';
}

// The byte length of the line break at the start of text, or 0: Typst ends a
// line at a line feed, a carriage return, U+2028 and U+2029 (and at VT, FF
// and NEL, which the printable text no longer holds).
std::size_t line_break(std::string_view text) {
    if (!text.empty() && (text.front() == '\n' || text.front() == '\r')) return 1;
    if (text.starts_with("\u2028") || text.starts_with("\u2029")) return 3;
    return 0;
}

}  // namespace

std::string typst_escape(std::string_view typed) {
    const std::string text = printable_text(typed);
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 4);
    // Only ASCII bytes are ever escaped, and no byte of a multi-byte UTF-8
    // character is ASCII, so the text can be walked byte by byte.
    bool line_start = true;
    std::size_t word = 0;  // characters since the last white space
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (const std::size_t n = line_break(std::string_view(text).substr(i))) {
            out.append(text, i, n);
            i += n - 1;
            line_start = true;
            word = 0;
            continue;
        }
        if (c == ' ' || c == '\t') {
            word = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            if (word > 0 && word % longest_unbroken == 0) out += "\u200B";
            ++word;
        }
        if (line_start) {
            if (c == ' ' || c == '\t') {
                out += c;
                continue;
            }
            line_start = false;
            if (c == '=' || c == '-' || c == '+' || c == '/') {
                out += '\\';
                out += c;
                continue;
            }
            if (is_digit(c)) {
                std::size_t end = i;
                while (end < text.size() && is_digit(text[end]))
                    ++end;
                // Any white space after "digits." makes a numbered item, a
                // no-break or an em space as well as a line break.
                const std::string_view rest =
                    std::string_view(text).substr(std::min(end + 1, text.size()));
                if (end < text.size() && text[end] == '.' &&
                    (rest.empty() || leading_white_space(rest) > 0)) {
                    out.append(text.substr(i, end - i));
                    out += "\\.";
                    i = end;
                    continue;
                }
            }
        }
        const bool shorthand = (c == '/' && i > 0 && text[i - 1] == '/') ||
                               (c == '-' && (after(text, i) == '-' || after(text, i) == '?' ||
                                             is_digit(after(text, i)))) ||
                               (c == '.' && after(text, i) == '.' &&
                                i + 2 < text.size() && text[i + 2] == '.');
        if (shorthand || always_escaped.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string typst_string(std::string_view typed) {
    const std::string text = printable_text(typed);
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace sorvelt::report
