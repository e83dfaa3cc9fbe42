/*
 * Cuts text by counting UTF-8 lead bytes, so in valid text no character is split.
 */
#include "core/json/shown_text.hpp"

#include "core/base/utf8.hpp"

namespace sorvelt::json {
namespace {

constexpr std::size_t longest_shown = 40;

}  // namespace

std::string shown_text(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Continuation bytes (10xxxxxx) are not counted; the 41st lead byte marks the cut.
        if ((byte & 0xC0) != 0x80 && ++characters > longest_shown) {
            return with_controls_named(text.substr(0, at)) + "…";
        }
    }
    return with_controls_named(text);
}

}  // namespace sorvelt::json
