#pragma once
// The language a report declares it is written in: the language of the
// thread that writes it, as a PDF's document language and a Word file's
// proofing language name it, so a reader's software checks and speaks its
// words in that language.

#include <string>
#include <string_view>

#include "core/i18n/lang.hpp"

namespace sorvelt::report {

struct LanguageTag {
    std::string_view language;  // ISO 639-1: "en", "fr"
    std::string_view region;    // ISO 3166-1: "GB", "FR"
    std::string_view bcp47;     // "en-GB", "fr-FR"
};

constexpr LanguageTag language_tag(i18n::Lang lang) {
    return lang == i18n::Lang::Fr ? LanguageTag{"fr", "FR", "fr-FR"} : LanguageTag{"en", "GB", "en-GB"};
}

// The Typst setting that declares it: `lang: "fr", region: "FR"`.
inline std::string typst_text_language(i18n::Lang lang) {
    const LanguageTag tag = language_tag(lang);
    return "lang: \"" + std::string(tag.language) + "\", region: \"" + std::string(tag.region) + "\"";
}

// The rule that keeps raw text (a fingerprint, a call) in the report's
// language too: Typst otherwise tags it as English, so that a French PDF
// would declare its code cells "en-FR".
inline std::string typst_raw_language(i18n::Lang lang) {
    return "#show raw: set text(" + typst_text_language(lang) + ")\n";
}

}  // namespace sorvelt::report
