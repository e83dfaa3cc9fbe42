#pragma once
// Escaping of plain text for Typst markup and for Typst string literals.

#include <string>
#include <string_view>

namespace sorvelt::report {

// The text made inert in Typst markup: it typesets exactly as written.
// A backslash goes before
//   - each of " # $ ' * < > @ [ \ ] _ ` ~ (markup, math, code, labels,
//     references, smart quotes, raw text, the non-breaking space);
//   - a slash that follows a slash, so "//" starts no comment ("/*" cannot,
//     its star being escaped already);
//   - a hyphen before a hyphen, a question mark or a digit, and a full stop
//     before two more, so "--", "---", "-?", "-1" and "..." stay as typed
//     instead of becoming dashes, a soft hyphen, a minus sign or an ellipsis;
//   - at the start of the text and of every line (after any spaces or tabs),
//     "=", "-", "+" and "/", and the full stop of "digits." before any white
//     space or the end, so that no line becomes a heading or a list item. A
//     line starts after every character Typst ends a line at: a line feed, a
//     carriage return, U+2028 and U+2029 (VT, FF and NEL are dropped).
// The text is first made printable (printable_text.hpp), and a word longer
// than 30 characters gets a zero-width space after every 30, where a line
// may break. Everything else passes unchanged: "a/b", "a-b", "1 + 1 = 2",
// line breaks, non-ASCII characters.
std::string typst_escape(std::string_view text);

// The printable text for the inside of a Typst string literal ("…"): every
// backslash doubled and every double quote preceded by a backslash.
std::string typst_string(std::string_view text);

}  // namespace sorvelt::report
