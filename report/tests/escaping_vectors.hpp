#pragma once
// Texts that a user may type into a title, a label or a note, with their
// Typst-escaped form: the documented ones and hostile ones that would
// otherwise become a comment, a heading, a list, code, math, a label, a
// reference, a dash or an ellipsis. The compiled report must show each
// exactly as typed.

#include <array>
#include <string_view>

namespace sorvelt::report::testing {

struct EscapeCase {
    std::string_view text;
    std::string_view typst;
};

inline constexpr std::array<EscapeCase, 27> typst_vectors = {{
    {"a_b*c", R"(a\_b\*c)"},
    {"50% #1", R"(50% \#1)"},
    {"it's", R"(it\'s)"},
    {R"(say "hi")", R"(say \"hi\")"},
    {R"(a\b)", R"(a\\b)"},
    {"a/b", "a/b"},
    {"1 + 1 = 2, x - y", "1 + 1 = 2, x - y"},
    {"\u00e9t\u00e9 \u2211 \u00b1 \u2014", "\u00e9t\u00e9 \u2211 \u00b1 \u2014"},
    {"", ""},
    // A comment would swallow the rest of the line, or of the text.
    {"Arm A // B", R"(Arm A /\/ B)"},
    {"a /* b */ c", R"(a /\* b \*/ c)"},
    {"http://x.org/a", R"(http:/\/x.org/a)"},
    // Line markers: heading, list, numbered list, term list.
    {"- note", R"(\- note)"},
    {"= heading", R"(\= heading)"},
    {"+ item", R"(\+ item)"},
    {"/ term: x", R"(\/ term: x)"},
    {"2026. x", R"(2026\. x)"},
    {"12 items", "12 items"},
    {"2.8 or 3.", "2.8 or 3."},
    {"first\n- second\n  = third\r\n3. fourth", "first\n\\- second\n  \\= third\r\n3\\. fourth"},
    // Typst ends lines at U+2028 and U+2029 too; any white space, a no-break
    // space among them, makes "digits." a numbered item.
    {"a\u2028= b\u2029- c\u2028+ d\u2029/ e: f\u2028 1. g",
     "a\u2028\\= b\u2029\\- c\u2028\\+ d\u2029\\/ e: f\u2028 1\\. g"},
    {"1.\u00a0x and 2.\u2003y", "1\\.\u00a0x and 2.\u2003y"},
    // Shorthands: dashes, a minus sign, a soft hyphen, an ellipsis.
    {"a -- b --- c", R"(a \-- b \-\-- c)"},
    {"-1.96 and 10-2", R"(\-1.96 and 10\-2)"},
    {"wait... -?", R"(wait\... \-?)"},
    // Code, math, labels, references, raw text, a non-breaking space.
    {"<l> @ref $x$ #let ~ `raw` [b]", R"(\<l\> \@ref \$x\$ \#let \~ \`raw\` \[b\])"},
    {"***", R"(\*\*\*)"},
}};

}  // namespace sorvelt::report::testing
