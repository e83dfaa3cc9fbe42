/*
 * Chooses the shown form by language, French through french_number_form, English by its sign
 * alone.
 */
#include "core/i18n/number_as_shown.hpp"

#include "core/i18n/french_number.hpp"

namespace sorvelt::i18n {

void write_minus_sign(std::string& out, std::size_t from) {
    // The digit test leaves "-inf" and a lone "-" unchanged.
    if (from + 1 < out.size() && out[from] == '-' && out[from + 1] >= '0' && out[from + 1] <= '9')
        out.replace(from, 1, minus_sign);
}

std::string number_as_shown(std::string_view english, Lang lang) {
    if (lang == Lang::Fr) return french_number_form(english);
    std::string out(english);
    write_minus_sign(out, 0);
    return out;
}

}  // namespace sorvelt::i18n
