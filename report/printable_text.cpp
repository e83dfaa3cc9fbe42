/*
 * Copies a text character by character, leaving out control characters and replacing malformed
 * bytes, then closes open bidirectional controls.
 */
#include "report/printable_text.hpp"

#include "core/base/bidi_controls.hpp"
#include "core/base/utf8.hpp"

namespace sorvelt::report {
namespace {

bool dropped(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string printable_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = decode_utf8(text, i);
        if (!ch) {
            out += "\uFFFD";
            // Moves on by a single byte, so two stray 0xFF bytes give two U+FFFD and the valid
            // text after them is kept.
            ++i;
            continue;
        }
        if (!dropped(ch->code)) out.append(text.substr(i, ch->length));
        i += ch->length;
    }
    return with_bidi_closed(out);
}

}  // namespace sorvelt::report
