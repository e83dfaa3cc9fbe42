/*
 * Keeps one language per thread, which Scope sets and puts back and current reads.
 */
#include "core/i18n/lang.hpp"

namespace sorvelt::i18n {
namespace {

thread_local Lang current_language = Lang::En;

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<Lang> Lang::from_tag(std::string_view tag) {
    // Without a separator the whole tag is taken; "fr-CA" gives "fr", "-fr" an empty text.
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    if (primary.size() != 2) return std::nullopt;
    const char a = ascii_lower(primary[0]);
    const char b = ascii_lower(primary[1]);
    if (a == 'e' && b == 'n') return Lang::En;
    if (a == 'f' && b == 'r') return Lang::Fr;
    return std::nullopt;
}

// The old language is saved before the body overwrites it.
Scope::Scope(Lang lang) : previous_(current_language) {
    current_language = lang;
}

Scope::~Scope() {
    current_language = previous_;
}

Lang current() {
    return current_language;
}

}  // namespace sorvelt::i18n
