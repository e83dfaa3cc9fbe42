#include "core/engine/search_bounds.hpp"

#include <algorithm>
#include <vector>

#include "core/engine/solved_size.hpp"

namespace sorvelt::engine {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The text with the narrow no-break spaces that group French digits taken out.
std::string ungrouped(std::string_view text) {
    constexpr std::string_view narrow_space = "\u202F";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, narrow_space.size()) == narrow_space && i > 0 && is_digit(text[i - 1]) &&
            i + narrow_space.size() < text.size() && is_digit(text[i + narrow_space.size()])) {
            i += narrow_space.size();
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

// The whole numbers a search stops at, written in full.
std::vector<std::string> whole_bounds() {
    std::vector<std::string> out = {"1000000000000000", "1000000000000001"};
    const auto ceiling = static_cast<long long>(size_ceiling);
    out.push_back(std::to_string(ceiling));
    // The tops a diagnosis doubles a floor of up to 64 to: lo·2^k in
    // (ceiling/2, ceiling].
    for (long long lo = 1; lo <= 64; ++lo) {
        long long top = lo;
        while (2 * top <= ceiling)
            top *= 2;
        out.push_back(std::to_string(top));
    }
    return out;
}

// Whether text holds word at i with no digit on either side.
bool stands_alone(const std::string& text, std::size_t i, std::size_t length) {
    const bool before =
        i > 0 && (is_digit(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == ',');
    const bool after = i + length < text.size() && is_digit(text[i + length]);
    return !before && !after;
}

// The words after which a refusal gives the largest size or length searched:
// in parentheses, or after a comma.
constexpr std::string_view searched_lead_ins[] = {"searched (", "essayé (", "essayée (",
                                                  "essayée, "};

// Whether the number at i is given as the largest size or length searched.
bool named_as_searched(const std::string& text, std::size_t i) {
    const std::string_view before = std::string_view(text).substr(0, i);
    return std::ranges::any_of(searched_lead_ins,
                               [&](std::string_view lead_in) { return before.ends_with(lead_in); });
}

}  // namespace

std::optional<std::string> search_bound_named(std::string_view text) {
    const std::string plain = ungrouped(text);
    static const std::vector<std::string> wholes = whole_bounds();
    for (const std::string& bound : wholes) {
        for (std::size_t at = plain.find(bound); at != std::string::npos;
             at = plain.find(bound, at + 1)) {
            if (stands_alone(plain, at, bound.size()) && !named_as_searched(plain, at))
                return bound;
        }
    }
    // ln of the largest double, 709.782712…, in either decimal form.
    for (const std::string_view edge : {"709.78", "709,78"}) {
        const std::size_t at = plain.find(edge);
        if (at != std::string::npos && (at == 0 || !is_digit(plain[at - 1])))
            return std::string(edge);
    }
    for (const std::string_view power : {"1e15", "1e+15"}) {
        const std::size_t at = plain.find(power);
        if (at != std::string::npos && (at == 0 || !is_digit(plain[at - 1])) &&
            (at + power.size() == plain.size() || !is_digit(plain[at + power.size()])))
            return std::string(power);
    }
    return std::nullopt;
}

bool searched_size_unstated(std::string_view text) {
    if (text.find("searched") == std::string_view::npos &&
        text.find("essayé") == std::string_view::npos)
        return false;
    for (const std::string_view lead_in : searched_lead_ins) {
        for (std::size_t at = text.find(lead_in); at != std::string_view::npos;
             at = text.find(lead_in, at + 1)) {
            const std::size_t after = at + lead_in.size();
            if (after < text.size() && is_digit(text[after])) return false;
        }
    }
    return true;
}

bool searched_length_without_unit(std::string_view text) {
    const std::string plain = ungrouped(text);
    const std::string_view view = plain;
    for (const std::string_view lead_in : searched_lead_ins) {
        for (std::size_t at = view.find(lead_in); at != std::string_view::npos;
             at = view.find(lead_in, at + 1)) {
            std::size_t end = at + lead_in.size();
            if (end >= view.size() || !is_digit(view[end])) continue;
            while (end < view.size() &&
                   (is_digit(view[end]) || view[end] == '.' || view[end] == ','))
                ++end;
            const std::string_view rest = view.substr(end);
            if (!rest.starts_with(" time unit") && !rest.starts_with(" unité")) return true;
        }
    }
    return false;
}

}  // namespace sorvelt::engine
