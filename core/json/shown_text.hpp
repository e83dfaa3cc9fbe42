#pragma once
// A piece of a JSON text (a token, a member's key) as an error shows it to
// a user: at most 40 characters, then "…", each control character as U+XXXX.

#include <string>
#include <string_view>

namespace sorvelt::json {

std::string shown_text(std::string_view text);

}  // namespace sorvelt::json
