// The capital at the start of a sentence: the full Unicode upper-case mapping
// of the first character.

#include <gtest/gtest.h>

#include <string>

#include "core/i18n/upper_first.hpp"

namespace sorvelt::i18n {
namespace {

TEST(UpperFirst, MapsOnlyTheFirstCharacter) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"probability of success", "Probability of success"},
        {"probabilité de succès", "Probabilité de succès"},
        // Accented and non-Latin capitals that toupper cannot produce.
        {"\u00e9chec du traitement", "\u00c9chec du traitement"},
        {"\u03c9 ratio", "\u03a9 ratio"},
        {"\u0436\u0438\u0432", "\u0416\u0438\u0432"},
        // Mappings longer than the character.
        {"\u00dfe", "SSe"},
        {"\u0149a", "\u02bcNa"},
        {"\ufb01t", "FIt"},
        {"\u0390x", "\u0399\u0308\u0301x"},
        // A title-case digraph takes its upper case, not its title case.
        {"\u01c6ak", "\u01c4ak"},
        {"\u01c5ak", "\u01c4ak"},
        // Beyond the Basic Multilingual Plane: Deseret.
        {"\U00010428x", "\U00010400x"},
        // Georgian Mkhedruli has had capitals since Unicode 11.
        {"\u10d0b", "\u1c90b"},
        // Already upper case, or without case: unchanged.
        {"Power", "Power"},
        {"1 in 5", "1 in 5"},
        {"\u00ab quoted \u00bb", "\u00ab quoted \u00bb"},
        {"", ""},
        {"a", "A"},
        // Not well-formed UTF-8 at the start: unchanged, never a fault.
        {"\xc3", "\xc3"},
        {"\xc0\xafx", "\xc0\xafx"},
        {"\xed\xa0\x80x", "\xed\xa0\x80x"},
        {"\xff" "abc", "\xff" "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upper_first(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace sorvelt::i18n
