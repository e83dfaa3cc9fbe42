// The check that a text names none of the bounds of the engine's searches.

#include <gtest/gtest.h>

#include "core/engine/search_bounds.hpp"

namespace sorvelt::engine {
namespace {

TEST(SearchBounds, NamedInEitherLanguageAndNothingElse) {
    struct Case {
        const char* text;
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(search_bound_named(c.text), c.named) << c.text;
}

}  // namespace
}  // namespace sorvelt::engine
