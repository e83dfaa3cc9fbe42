#pragma once
// A text as the report's writers print it, whatever a user typed into it.

#include <string>
#include <string_view>

namespace sorvelt::report {

// The text without what no format can show and that would act on the text
// around it: the control characters (C0 other than tab, line feed and
// carriage return, DEL and the C1 range) are dropped, a byte that is not
// part of well-formed UTF-8 becomes U+FFFD, and every bidirectional
// embedding, override or isolate left open is closed at the end, so that it
// cannot turn the words printed after it.
std::string printable_text(std::string_view text);

}  // namespace sorvelt::report
