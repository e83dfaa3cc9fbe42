/*
 * Turns "a" into "an" in place once a number follows it: agree_article checks the characters
 * before the number and lets reads_with_vowel_sound judge its whole part.
 */
#include "core/i18n/english_article.hpp"

namespace sorvelt::i18n {
namespace {

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

}  // namespace

bool reads_with_vowel_sound(std::string_view number) {
    std::string whole;
    // Grouping commas are passed over, so "18,500" gives 18500: five digits, and 5 % 3 is 2.
    for (char c : number) {
        if (c >= '0' && c <= '9') whole += c;
        else if (c != ',' || whole.empty()) break;
    }
    if (whole.empty()) return false;
    if (whole.front() == '8') return true;  // eight, eighty, eight hundred, eight thousand
    // eleven or eighteen, alone or before thousand, million, …: 11, 18,
    // 11,000, 18,500, but not 110 or 1,100.
    return whole.size() % 3 == 2 && (whole.starts_with("11") || whole.starts_with("18"));
}

void agree_article(std::string& out, std::size_t at) {
    if (at < 2 || at >= out.size() || out[at - 1] != ' ') return;
    const char article = out[at - 2];
    if (article != 'a' && article != 'A') return;
    // A letter, or a byte of a multi-byte UTF-8 character, here means the "a" ends a longer word,
    // as in "beta 8".
    if (at >= 3 && is_letter(out[at - 3])) return;
    if (!reads_with_vowel_sound(std::string_view(out).substr(at))) return;
    out.insert(at - 1, 1, 'n');
}

}  // namespace sorvelt::i18n
