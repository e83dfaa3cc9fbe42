/*
 * Joins the command name and message by appending views, so neither needs a terminating null.
 */
#include "apps/desktop/shell/stopped_work.hpp"

namespace sorvelt::shell {

std::string stopped_text(std::string_view command, std::string_view message) {
    std::string text = "command `";
    text.append(command).append("` stopped: ").append(message);
    return text;
}

}  // namespace sorvelt::shell
