// The check that a text names none of the bounds of the engine's searches as
// the design's, and gives the largest size searched where it speaks of it.

#include <gtest/gtest.h>

#include "core/engine/search_bounds.hpp"

namespace sorvelt::engine {
namespace {

// Checks by table three scanners that read a finished English or French sentence and judge how it
// speaks of the limits of a size search. Each test runs its own rows through one scanner, and no
// state passes between rows or tests. The scanners complement each other: "at the longest searched
// (1000000000)" names no bound as the design's and does state its size, yet the last test flags it
// because the number lacks a time unit.
TEST(SearchBounds, NamedInEitherLanguageAndNothingElse) {
    struct Case {
        const char* text;
        // The number as the scanner hands it back: thin spaces between digit groups are dropped
        // and the text's decimal mark is kept, so 709,782713 comes back as "709,78". Empty when
        // nothing is reported.
        std::optional<std::string> named;
    };
    const Case cases[] = {
        {"from 2 to 536870912 participants per arm", "536870912"},
        {"de 3 à 805\u202F306\u202F368 (sujets)", "805306368"},
        {"no size up to 1000000000 participants", "1000000000"},
        {"aucun effectif jusqu’à 1\u202F000\u202F000\u202F000", "1000000000"},
        {"no effect up to 1000000000000000, the largest", "1000000000000000"},
        {"no effect up to 1000000000000001", "1000000000000001"},
        {"no effect up to 709.782713, the largest", "709.78"},
        {"aucun effet jusqu’à 709,782713", "709,78"},
        {"an effect of 1e15", "1e15"},
        // Sizes of designs, the exact search's own stop, and numbers that
        // only hold the digits of a bound.
        {"by 50000 pairs, where the search stops", std::nullopt},
        {"highest at a size of 7751 (participants per arm)", std::nullopt},
        {"a population of 5368709120 and a rate of 0.536870912", std::nullopt},
        {"1\u202F709,78 is no edge", std::nullopt},
        {"the largest size searched", std::nullopt},
        // The size named as the largest searched, in either language.
        {"at the largest size searched (1000000000 participants per arm)", std::nullopt},
        {"up to the largest searched (536870912 subjects)", std::nullopt},
        {"at the longest searched (1000000000)", std::nullopt},
        {"au plus grand effectif essayé (1\u202F000\u202F000\u202F000 participants)", std::nullopt},
        {"jusqu’à la plus grande essayée, 1\u202F000\u202F000\u202F000 (suivi)", std::nullopt},
        {"pour la plus grande essayée (1\u202F000\u202F000\u202F000)", std::nullopt},
        // Elsewhere in the same text it is still a bound named as the
        // design's.
        {"at the largest size searched (1000000000 pairs); no size up to 1000000000 reaches it",
         "1000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search_bound_named(c.text), c.named) << c.text;
}

// The size has to stand with the phrase, in brackets or after a comma: the 0.000131 earlier in the
// sentence does not count, nor do brackets that hold only a unit. One mention with its size is
// enough for a later bare one, and a text without the phrase passes.
TEST(SearchBounds, TheLargestSizeSearchedIsGivenWhereItIsSpokenOf) {
    struct Case {
        const char* text;
        bool unstated;
    };
    const Case cases[] = {
        {"it is still 0.000131 at the largest size searched (participants)", true},
        {"it is still 0.000131 at the largest size searched (1000000000 participants)", false},
        {"from 2 up to the largest searched (1000 pairs), so … beyond the largest size searched",
         false},
        {"to 0.5 at the longest searched, so no follow-up reaches the target", true},
        {"to 0.5 at the longest searched (1000000000), so no follow-up", false},
        {"au plus grand effectif essayé (participants)", true},
        {"au plus grand effectif essayé (1\u202F000\u202F000\u202F000 participants)", false},
        {"jusqu’à la plus grande essayée, 1\u202F000\u202F000\u202F000 (suivi)", false},
        {"no size up to 5000 participants per arm brings the half-width down", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searched_size_unstated(c.text), c.unstated) << c.text;
}

// A mention with no number at all is false here, because the previous test's scanner already
// reports it; this one judges only a number that is given. The row with 2,5 shows that a decimal
// comma does not cut the number off from its unit.
TEST(SearchBounds, TheLongestLengthSearchedIsGivenInTimeUnits) {
    struct Case {
        const char* text;
        bool without_unit;
    };
    const Case cases[] = {
        {"to 0.5 at the longest searched (1000000000), so no follow-up", true},
        {"to 0.5 at the longest searched (1000000000 time units), so no follow-up", false},
        {"pour la plus grande essayée (1\u202F000\u202F000\u202F000), si bien", true},
        {"pour la plus grande essayée (1\u202F000\u202F000\u202F000 unités de temps), si", false},
        {"jusqu’à la plus grande essayée, 1\u202F000\u202F000\u202F000 (suivi)", true},
        {"jusqu’à la plus grande essayée, 2,5 unités de temps (suivi)", false},
        {"to 0.5 at the longest searched, so no follow-up reaches the target", false},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed text tells which row
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(searched_length_without_unit(c.text), c.without_unit) << c.text;
}

}  // namespace
}  // namespace sorvelt::engine
