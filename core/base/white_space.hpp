#pragma once
// Trimming of free texts that users type (plan and estimand fields): the
// white space removed is the whole Unicode White_Space property, so a
// no-break or ideographic space pasted from a word processor counts as blank
// just as an ASCII space does.

#include <string>
#include <string_view>

namespace sorvelt {

// The text without White_Space characters at either end. The text is UTF-8;
// only complete encodings of White_Space characters are removed, so bytes of
// an invalid sequence stay as they are.
std::string_view trim_white_space(std::string_view text);

// The byte length of the White_Space character that starts the text, or 0.
std::size_t leading_white_space(std::string_view text);

// True when nothing but White_Space is left after trimming.
bool is_blank(std::string_view text);

// The words of the text (split at every run of White_Space, none at either
// end) joined by single spaces: a text on one line, as a report prints it.
std::string collapse_white_space(std::string_view text);

}  // namespace sorvelt
