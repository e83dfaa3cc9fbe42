#include "apps/desktop/commands/terminal_text.hpp"

#include <cstdio>

#include "core/base/utf8.hpp"

namespace sorvelt::shell {

std::string terminal_text(std::string_view text) { return with_controls_named(to_valid_utf8(text)); }

void write_line(std::ostream& to, std::string_view who, std::string_view text) {
    to << who << ": " << terminal_text(text) << '\n';
}

std::string terminal_json(std::string_view json) {
    return with_controls_replaced(json, [](unsigned code) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", code);
        return std::string(escape);
    });
}

}  // namespace sorvelt::shell
