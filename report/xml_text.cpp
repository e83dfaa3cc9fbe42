#include "report/xml_text.hpp"

#include "core/base/utf8.hpp"

namespace sorvelt::report {

std::string xml_characters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = decode_utf8(text, i);
        if (!ch) {
            out += "\uFFFD";
            ++i;
            continue;
        }
        const char32_t c = ch->code;
        const bool allowed =
            (c >= 0x20 && c != 0xFFFE && c != 0xFFFF) || c == '\t' || c == '\n' || c == '\r';
        if (allowed) out.append(text.substr(i, ch->length));
        i += ch->length;
    }
    return out;
}

}  // namespace sorvelt::report
