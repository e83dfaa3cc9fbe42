#pragma once
// Bidirectional formatting characters that a text leaves open. An embedding
// or override (LRE, RLE, LRO, RLO) runs until a PDF, an isolate (LRI, RLI,
// FSI) until a PDI; left open, they turn whatever is written after the text:
// a user's right-to-left override reverses the program's own words after it.

#include <string>
#include <string_view>

namespace sorvelt {

// The text with every embedding, override and isolate it leaves open closed
// at its end, innermost first, and with the closing characters that close
// nothing it opened left out. A text without them is returned unchanged.
std::string with_bidi_closed(std::string_view text);

// Whether text may hold one of those controls: each is encoded from the byte
// E2, so a text without it comes out of with_bidi_closed unchanged.
inline bool may_hold_bidi_controls(std::string_view text) {
    return text.find('\xE2') != std::string_view::npos;
}

}  // namespace sorvelt
