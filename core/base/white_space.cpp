/*
 * Finds white space at the ends of UTF-8 text by comparing whole encodings, without decoding. One
 * helper measures the space at the front and one at the back; trimming repeats them until they
 * return 0, and the blank test and the collapsing build on the trimming.
 */
#include "core/base/white_space.hpp"

#include <array>

namespace sorvelt {
namespace {

// The UTF-8 encodings of the White_Space characters beyond ASCII:
// U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
constexpr std::array<std::string_view, 19> wide_spaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

// U+0009..U+000D and U+0020.
bool is_ascii_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The byte length of the White_Space character that ends text, or 0.
std::size_t trailing_space(std::string_view text) {
    if (text.empty()) return 0;
    if (is_ascii_space(text.back())) return 1;
    for (std::string_view space : wide_spaces) {
        // Each encoding starts with a lead byte, so in valid text a match at the end is a whole
        // character and not the tail of another one.
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

}  // namespace

std::size_t leading_white_space(std::string_view text) {
    if (text.empty()) return 0;
    if (is_ascii_space(text.front())) return 1;
    for (std::string_view space : wide_spaces) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

std::string_view trim_white_space(std::string_view text) {
    // Each pass removes one character, so mixed kinds in a row all go. Text of spaces alone is
    // empty after this loop, and the next one ends at once. The result is a view into the caller's
    // text, which must outlive it.
    while (std::size_t n = leading_white_space(text))
        text.remove_prefix(n);
    while (std::size_t n = trailing_space(text))
        text.remove_suffix(n);
    return text;
}

bool is_blank(std::string_view text) {
    return trim_white_space(text).empty();
}

std::string collapse_white_space(std::string_view text) {
    // With both ends trimmed first, a space is written only between two words.
    text = trim_white_space(text);
    std::string out;
    out.reserve(text.size());
    bool in_space = false;
    while (!text.empty()) {
        if (const std::size_t n = leading_white_space(text)) {
            // The run is only noted here and written as one space before the next word: "a",
            // U+00A0, U+202F, "b" becomes "a b".
            in_space = true;
            text.remove_prefix(n);
            continue;
        }
        if (in_space) out += ' ';
        in_space = false;
        // Copying single bytes keeps longer characters whole, because no space encoding starts
        // with a continuation byte.
        out += text.front();
        text.remove_prefix(1);
    }
    return out;
}

}  // namespace sorvelt
