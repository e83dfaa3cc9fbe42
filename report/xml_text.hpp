#pragma once
// Text made safe for XML (SVG figures, WordprocessingML parts): whatever a
// user typed, the document stays well-formed.

#include <string>
#include <string_view>

namespace sorvelt::report {

// The text as XML 1.0 may hold it: every byte that is not part of a
// well-formed UTF-8 character becomes U+FFFD, and the characters XML 1.0
// forbids are dropped (the C0 controls other than tab, line feed and carriage
// return, and U+FFFE and U+FFFF). Markup characters are not escaped here.
std::string xml_characters(std::string_view text);

}  // namespace sorvelt::report
