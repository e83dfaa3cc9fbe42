/*
 * Walks the text one UTF-8 character at a time with a stack of the closers still owed, then writes
 * that stack out from the top. An opener pushes its closer; a closer is copied only if it matches
 * something on the stack, and is dropped otherwise. All other bytes are copied as they are.
 */
#include "core/base/bidi_controls.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/base/utf8.hpp"

namespace sorvelt {
namespace {

constexpr char32_t pop_directional_formatting = 0x202C;
constexpr char32_t pop_directional_isolate = 0x2069;

bool opens_embedding(char32_t c) {
    return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E;
}

bool opens_isolate(char32_t c) {
    return c >= 0x2066 && c <= 0x2068;
}

}  // namespace

std::string with_bidi_closed(std::string_view text) {
    if (!may_hold_bidi_controls(text)) return std::string(text);
    std::string out;
    // Room for two closers of three bytes each; deeper nesting only makes the string grow.
    out.reserve(text.size() + 6);
    // The closing character of each one open, innermost last.
    std::vector<char32_t> open;
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = decode_utf8(text, i);
        // A byte that does not decode is copied alone, so the loop still advances.
        const std::size_t length = ch ? ch->length : 1;
        const std::string_view bytes = text.substr(i, length);
        i += length;
        if (ch) {
            const char32_t c = ch->code;
            if (opens_embedding(c)) {
                open.push_back(pop_directional_formatting);
            } else if (opens_isolate(c)) {
                open.push_back(pop_directional_isolate);
            } else if (c == pop_directional_formatting) {
                // Closes an embedding inside the innermost isolate only.
                if (open.empty() || open.back() != pop_directional_formatting) continue;
                open.pop_back();
            } else if (c == pop_directional_isolate) {
                // Closes the innermost isolate and all opened inside it.
                const auto isolate = std::find(open.rbegin(), open.rend(), pop_directional_isolate);
                if (isolate == open.rend()) continue;
                // The base() of the next reverse iterator points at the isolate itself: with PDF,
                // PDI, PDF on the stack, a PDI erases from index 1 and leaves the first PDF.
                open.erase(std::next(isolate).base(), open.end());
            }
        }
        out.append(bytes);
    }
    for (auto closing = open.rbegin(); closing != open.rend(); ++closing)
        append_utf8(out, *closing);
    return out;
}

}  // namespace sorvelt
