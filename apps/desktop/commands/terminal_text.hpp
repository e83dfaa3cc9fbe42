#pragma once
// What the command line writes back to the terminal of what it was given: an
// argument, an id of the request or of the answers, and every sentence that
// quotes them (a refusal, a reader's error, a warning). One rule shows them
// all, so that nothing the program prints acts on the terminal.

#include <ostream>
#include <string>
#include <string_view>

namespace sorvelt::shell {

// The text with bytes that are not UTF-8 as U+FFFD and each control
// character by its name, U+XXXX.
std::string terminal_text(std::string_view text);

// One line of a program's words on its error stream: "<who>: <text>" and a
// line feed, the text as terminal_text shows it.
void write_line(std::ostream& to, std::string_view who, std::string_view text);

}  // namespace sorvelt::shell
