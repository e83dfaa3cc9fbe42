/*
 * Decodes one character and appends its mapping, then the untouched remaining bytes.
 */
#include "core/i18n/upper_first.hpp"

#include "core/base/utf8.hpp"
#include "core/i18n/case_mapping.hpp"

namespace sorvelt::i18n {

std::string upper_first(std::string_view text) {
    const auto first = decode_utf8(text);
    if (!first) return std::string(text);
    std::string out;
    // Room for growth: U+0390 takes two bytes, its mapping six.
    out.reserve(text.size() + 4);
    append_upper(out, first->code);
    out.append(text.substr(first->length));
    return out;
}

}  // namespace sorvelt::i18n
