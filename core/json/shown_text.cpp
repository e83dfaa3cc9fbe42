#include "core/json/shown_text.hpp"

#include <cstdio>

namespace sorvelt::json {
namespace {

constexpr std::size_t longest_shown = 40;

}  // namespace

std::string shown_text(std::string_view text) {
    std::string out;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80 && ++characters > longest_shown) {
            out += "…";
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            char mark[8];
            std::snprintf(mark, sizeof mark, "U+%04X", byte);
            out += mark;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace sorvelt::json
