#include "core/i18n/shown_numbers.hpp"

#include <array>

namespace sorvelt::i18n {
namespace {

constexpr std::string_view narrow_space = "\u202F";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_word_char(char c) {
    return is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first byte of a letter of the Latin supplements or Greek ("é", "ß",
// "α"), which continues a word as an ASCII letter does; punctuation and
// spaces beyond ASCII (U+202F, U+2212) start with other bytes.
bool starts_letter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xC3 && byte <= 0xCF;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool word_at(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i]) return false;
    return true;
}

// The length of the digits at text[at], 0 when there are none.
std::size_t digits_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end]))
        ++end;
    return end - at;
}

// The word spelling a number that is not finite that starts at text[at],
// when one does and stands alone there.
std::optional<std::string_view> word_starting(std::string_view text, std::size_t at) {
    static constexpr std::array<std::string_view, 2> words = {"inf", "nan"};
    if (at > 0 && is_word_char(text[at - 1])) return std::nullopt;
    for (const std::string_view word : words) {
        if (!word_at(text, at, word)) continue;
        const std::size_t end = at + word.size();
        if (end < text.size() && (is_word_char(text[end]) || starts_letter(text[end])))
            continue;
        const bool signed_word = at > 0 && (text[at - 1] == '-' || text[at - 1] == '+');
        const std::size_t start = signed_word ? at - 1 : at;
        return text.substr(start, end - start);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> non_finite_word(std::string_view text) {
    // Each word has an "n" second ("inf") or first ("nan"): the
    // scan visits the letters n alone, found by the library's fast search,
    // since the texts of every result pass through here.
    std::optional<std::string_view> first;
    for (const char n : {'n', 'N'}) {
        for (std::size_t at = text.find(n); at != std::string_view::npos; at = text.find(n, at + 1)) {
            const auto next_is = [&](std::size_t i, char c) {
                return at + i < text.size() && lower(text[at + i]) == c;
            };
            std::optional<std::string_view> word;
            if (at > 0 && lower(text[at - 1]) == 'i' && next_is(1, 'f'))
                word = word_starting(text, at - 1);
            else if (next_is(1, 'a') && next_is(2, 'n'))
                word = word_starting(text, at);
            if (!word) continue;
            if (!first || word->data() < first->data()) first = word;
            break;
        }
    }
    return first;
}

std::optional<std::string_view> overlong_number(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!is_digit(text[at]) || (at > 0 && is_digit(text[at - 1]))) {
            ++at;
            continue;
        }
        // One number: groups of digits joined by U+202F, then at most one
        // decimal point or comma followed by digits.
        const std::size_t start = at;
        int significant = 0;
        int leading_zeros = 0;
        bool seen_nonzero = false;
        bool after_point = false;
        const auto count = [&](std::size_t from, std::size_t length) {
            for (std::size_t i = from; i < from + length; ++i) {
                if (text[i] != '0') seen_nonzero = true;
                if (seen_nonzero) {
                    ++significant;
                } else if (after_point) {
                    ++leading_zeros;
                }
            }
        };
        std::size_t length = digits_at(text, at);
        count(at, length);
        at += length;
        while (text.substr(at).starts_with(narrow_space) &&
               (length = digits_at(text, at + narrow_space.size())) > 0) {
            count(at + narrow_space.size(), length);
            at += narrow_space.size() + length;
        }
        if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') &&
            (length = digits_at(text, at + 1)) > 0) {
            after_point = true;
            count(at + 1, length);
            at += 1 + length;
        }
        if (significant > max_shown_digits || leading_zeros > max_leading_zeros)
            return text.substr(start, at - start);
    }
    return std::nullopt;
}

}  // namespace sorvelt::i18n
