#pragma once
// Unicode's composed form (NFC) of UTF-8 text, as ICU gives it. libarchive
// composes names it reads (an "e" followed by a combining acute accent
// becomes the one letter "é"), where unzip and Python's zipfile keep the
// bytes stored: a name in another form may unpack under another name
// there, and two names that differ only in their form as one file. It
// leaves a name in the composed form as it is.

#include <string>
#include <string_view>

namespace sorvelt::project {

// Whether the text is in the composed form. Bytes that are not UTF-8 text
// have no form and are taken as they are.
bool is_composed(std::string_view text);

// The text in the composed form; bytes that are not UTF-8 text as they are.
std::string composed(std::string_view text);

}  // namespace sorvelt::project
