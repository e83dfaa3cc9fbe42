#pragma once
// The places in a text where one parenthesis closes and another opens after
// it, spaces between: "(alpha) (0,3)", "(z) (Ruda …)". A French text with
// more of them than its English reads badly; the tests of the catalogue's
// messages and of the methods' labels count them.

#include <cstddef>
#include <string_view>

namespace sorvelt::i18n::testing {

inline std::size_t parentheses_side_by_side(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = text.find(')'); i != std::string_view::npos; i = text.find(')', i + 1)) {
        const std::size_t next = text.find_first_not_of(' ', i + 1);
        if (next != std::string_view::npos && text[next] == '(') ++count;
    }
    return count;
}

}  // namespace sorvelt::i18n::testing
