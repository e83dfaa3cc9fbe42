#include "apps/desktop/commands/terminal_text.hpp"

#include <cstdio>

#include "core/base/utf8.hpp"

namespace sorvelt::shell {

std::string terminal_text(std::string_view text) { return with_controls_named(to_valid_utf8(text)); }

void write_line(std::ostream& to, std::string_view who, std::string_view text) {
    to << who << ": " << terminal_text(text) << '\n';
}

std::string terminal_json(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    const auto escape = [&out](unsigned code) {
        char written[8];
        std::snprintf(written, sizeof written, "\\u%04x", code);
        out += written;
    };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        if (byte == 0x7F) {
            escape(byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            escape(next);
            ++i;
        } else {
            out += json[i];
        }
    }
    return out;
}

}  // namespace sorvelt::shell
