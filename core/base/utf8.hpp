#pragma once
// Reading and appending the code points of UTF-8 text, and checking that
// bytes are UTF-8 text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorvelt {

// Appends the UTF-8 encoding of a code point (at most U+10FFFF).
inline void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// True when bytes are well-formed UTF-8 (RFC 3629): no overlong form, no
// surrogate, nothing above U+10FFFF, no sequence cut short.
bool is_valid_utf8(std::string_view bytes);

// The bytes with each byte that does not begin a well-formed UTF-8 character
// replaced by U+FFFD (a file name from the system may hold any bytes).
std::string to_valid_utf8(std::string_view bytes);

// True when the text holds a control character: C0, DEL, or C1 in its UTF-8
// form.
bool has_control_character(std::string_view text);

// The text with each control character (C0, DEL and C1, the last in their
// UTF-8 form) replaced by what written gives for its code point.
std::string with_controls_replaced(std::string_view text, std::string (*written)(unsigned code));

// The text with each control character written as its name, U+XXXX, so
// that what is written back to a user or a terminal is text and nothing a
// terminal would act on.
std::string with_controls_named(std::string_view text);

// One decoded character and the number of bytes it took.
struct Utf8Char {
    char32_t code;
    std::size_t length;
};

// The character that starts at byte pos of text, or nothing when the bytes
// there are not a well-formed UTF-8 character (a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate, a code point above
// U+10FFFF) or pos is at the end.
inline std::optional<Utf8Char> decode_utf8(std::string_view text, std::size_t pos = 0) {
    if (pos >= text.size()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Utf8Char{lead, 1};
    std::size_t length;
    char32_t code;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return std::nullopt;
    return Utf8Char{code, length};
}

}  // namespace sorvelt
