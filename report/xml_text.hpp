#pragma once
// Text made safe for XML (SVG figures, WordprocessingML parts): whatever a
// user typed, the document stays well-formed.

#include <string>
#include <string_view>

namespace sorvelt::report {

// The text as XML 1.0 may hold it: the printable text (printable_text.hpp:
// controls dropped, bytes that are not UTF-8 as U+FFFD, open bidirectional
// controls closed) without U+FFFE and U+FFFF. Markup characters are not
// escaped here.
std::string xml_characters(std::string_view text);

}  // namespace sorvelt::report
