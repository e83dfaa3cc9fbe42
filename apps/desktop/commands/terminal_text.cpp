/*
 * Bytes are made valid UTF-8 before control characters are named; write_line treats text this way,
 * but not who.
 */
#include "apps/desktop/commands/terminal_text.hpp"

#include "core/base/utf8.hpp"

namespace sorvelt::shell {

std::string terminal_text(std::string_view text) { return with_controls_named(to_valid_utf8(text)); }

void write_line(std::ostream& to, std::string_view who, std::string_view text) {
    to << who << ": " << terminal_text(text) << '\n';
}

}  // namespace sorvelt::shell
