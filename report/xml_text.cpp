/*
 * Cleans the text first, then walks it one code point at a time, copying the original bytes of
 * those XML 1.0 admits.
 */
#include "report/xml_text.hpp"

#include "core/base/utf8.hpp"
#include "report/printable_text.hpp"

namespace sorvelt::report {

std::string xml_characters(std::string_view typed) {
    const std::string text = printable_text(typed);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Dereferenced without a check: this relies on printable_text having already replaced
        // bytes that are not UTF-8, so decode text, not typed.
        const auto ch = decode_utf8(text, i);
        if (ch->code != 0xFFFE && ch->code != 0xFFFF) out.append(text.substr(i, ch->length));
        i += ch->length;
    }
    return out;
}

}  // namespace sorvelt::report
