#pragma once
// Appending one code point to a UTF-8 string, and checking that bytes are
// UTF-8 text.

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

}  // namespace sorvelt
