#include "core/i18n/upper_first.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/base/utf8.hpp"

namespace sorvelt::i18n {
namespace {

// first..last, every stride-th code point mapping to itself plus delta.
struct UpperRun {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::uint8_t stride;
};

// A code point mapping to two or three; unused slots are 0.
struct UpperMulti {
    char32_t from;
    std::array<char32_t, 3> to;
};

#include "core/i18n/upper_case_table.inc"

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The first character of a UTF-8 text, refusing overlong forms, surrogates
// and code points above U+10FFFF.
std::optional<Decoded> decode_first(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length;
    char32_t code;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return std::nullopt;
    return Decoded{code, length};
}

// Appends the upper-case mapping of c.
void append_upper(std::string& out, char32_t c) {
    const auto multi = std::lower_bound(std::begin(upper_multi), std::end(upper_multi), c,
                                        [](const UpperMulti& m, char32_t x) { return m.from < x; });
    if (multi != std::end(upper_multi) && multi->from == c) {
        for (char32_t u : multi->to)
            if (u != 0) append_utf8(out, u);
        return;
    }
    // The last run starting at or before c.
    const auto after = std::upper_bound(std::begin(upper_runs), std::end(upper_runs), c,
                                        [](char32_t x, const UpperRun& r) { return x < r.first; });
    if (after != std::begin(upper_runs)) {
        const UpperRun& run = *(after - 1);
        if (c <= run.last && (c - run.first) % run.stride == 0) {
            append_utf8(out, static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta));
            return;
        }
    }
    append_utf8(out, c);
}

}  // namespace

std::string upper_first(std::string_view text) {
    const auto first = decode_first(text);
    if (!first) return std::string(text);
    std::string out;
    out.reserve(text.size() + 4);
    append_upper(out, first->code);
    out.append(text.substr(first->length));
    return out;
}

}  // namespace sorvelt::i18n
