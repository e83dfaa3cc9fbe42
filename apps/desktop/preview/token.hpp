#pragma once
// The preview server's per-run token: a random secret made when the server
// starts, given only to the page it serves (through the address it prints)
// and required on every command, so that another program on this computer
// or a page of another origin cannot drive the commands.

#include <string>
#include <string_view>

namespace sorvelt::preview {

// 32 random bytes from the operating system's generator, as 64 lower-case
// hexadecimal digits. Throws ProgrammingError when no random bytes can be
// had.
std::string random_token();

// Whether two texts are equal, in a time that does not depend on where they
// first differ.
bool same_token(std::string_view given, std::string_view token);

}  // namespace sorvelt::preview
