#pragma once
// The capital at the start of a sentence that begins with a phrase written
// for the middle of one ("probability of success" -> "Probability of
// success"). The first character takes its full Unicode upper-case mapping,
// which may be longer than the character ("ß" -> "SS"), whatever the
// process's C locale; the rest of the text is left as it is.

#include <string>
#include <string_view>

namespace sorvelt::i18n {

// The text with its first character mapped to upper case (Unicode 14, the
// unconditional mappings; no Turkish or Lithuanian rules). An empty text, a
// first character without an upper case, and a text that does not start with
// a well-formed UTF-8 character come back unchanged.
std::string upper_first(std::string_view text);

}  // namespace sorvelt::i18n
