/*
 * Maps code points to upper or lower case by binary search, trying the one-to-several mappings
 * first, then the runs that share a delta; a code point found in neither maps to itself. The
 * searches rely on tables in ascending order whose runs and ranges do not overlap. Results are
 * appended as UTF-8, so a caller can build a string one code point at a time.
 */
#include "core/i18n/case_mapping.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "core/base/utf8.hpp"

namespace sorvelt::i18n {
namespace {

// first..last, every stride-th code point mapping to itself plus delta.
struct CaseRun {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::uint8_t stride;
};

// A code point mapping to two or three; unused slots are 0.
struct CaseMulti {
    char32_t from;
    std::array<char32_t, 3> to;
};

struct CaseRange {
    char32_t first;
    char32_t last;
};

#include "core/i18n/lower_case_table.inc"
#include "core/i18n/upper_case_table.inc"

void append_mapped(std::string& out, char32_t c, std::span<const CaseRun> runs,
                   std::span<const CaseMulti> multi) {
    const auto m = std::lower_bound(multi.begin(), multi.end(), c,
                                    [](const CaseMulti& e, char32_t x) { return e.from < x; });
    if (m != multi.end() && m->from == c) {
        for (char32_t u : m->to)
            if (u != 0) append_utf8(out, u);
        return;
    }
    // The last run starting at or before c.
    const auto after = std::upper_bound(runs.begin(), runs.end(), c,
                                        [](char32_t x, const CaseRun& r) { return x < r.first; });
    if (after != runs.begin()) {
        const CaseRun& run = *(after - 1);
        // The offset from first must be a multiple of stride, which therefore cannot be 0. A run
        // from 0x100 with stride 2 and delta 1 takes 0x100 to 0x101, and leaves 0x101 as it is.
        if (c <= run.last && (c - run.first) % run.stride == 0) {
            append_utf8(out, static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta));
            return;
        }
    }
    append_utf8(out, c);
}

}  // namespace

void append_upper(std::string& out, char32_t c) {
    append_mapped(out, c, upper_runs, upper_multi);
}

void append_lower(std::string& out, char32_t c) {
    append_mapped(out, c, lower_runs, lower_multi);
}

bool is_upper_case(char32_t c) {
    const auto after =
        std::upper_bound(std::begin(upper_property), std::end(upper_property), c,
                         [](char32_t x, const CaseRange& r) { return x < r.first; });
    return after != std::begin(upper_property) && c <= (after - 1)->last;
}

std::string lower_case(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const auto ch = decode_utf8(text, i)) {
            append_lower(out, ch->code);
            i += ch->length;
        } else {
            // A byte that does not decode is copied unchanged and passed over alone, so malformed
            // input keeps its bytes and the loop still advances.
            out += text[i++];
        }
    }
    return out;
}

}  // namespace sorvelt::i18n
