#include "core/engine/search_bounds.hpp"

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

}  // namespace

std::optional<std::string> search_bound_named(std::string_view text) {
    const std::string plain = ungrouped(text);
    static const std::vector<std::string> wholes = whole_bounds();
    for (const std::string& bound : wholes) {
        for (std::size_t at = plain.find(bound); at != std::string::npos;
             at = plain.find(bound, at + 1)) {
            if (stands_alone(plain, at, bound.size())) return bound;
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

}  // namespace sorvelt::engine
