#pragma once
// The answer of every size search (size_search.hpp and the discrete and
// Monte Carlo routes it hands over to), and the largest size any of them
// tries.

#include <cstdint>
#include <optional>

namespace sorvelt::engine {

// What a simulated search established about the sizes below the one it
// answers, which the sentence states: its search cannot visit every smaller
// size, and a simulated power need not rise with the size.
struct SearchedBelow {
    // Every smaller size of the axis was either simulated on the full budget
    // and fell short of the target or could not be evaluated at all.
    bool all_short = false;
    // The largest smaller size simulated on the full budget, which fell
    // short; none when the answer is the smallest size simulated.
    std::optional<std::int64_t> short_at;
    // The size from which the search simulates.
    std::int64_t start = 1;

    bool operator==(const SearchedBelow&) const = default;
};

// The run keeps `exact` on a duration axis and `whole` otherwise.
struct SolvedSize {
    std::int64_t whole = 0;
    double exact = 0.0;
    // Set by the Monte Carlo search only.
    std::optional<SearchedBelow> below = std::nullopt;

    bool operator==(const SolvedSize&) const = default;
};

// The largest size a search tries.
inline constexpr double size_ceiling = 1e9;

}  // namespace sorvelt::engine
