#pragma once
// The answer of every size search (size_search.hpp and the discrete and
// Monte Carlo routes it hands over to), and the largest size any of them
// tries.

#include <cstdint>

namespace sorvelt::engine {

// The run keeps `exact` on a duration axis and `whole` otherwise.
struct SolvedSize {
    std::int64_t whole = 0;
    double exact = 0.0;

    bool operator==(const SolvedSize&) const = default;
};

// The largest size a search tries.
inline constexpr double size_ceiling = 1e9;

}  // namespace sorvelt::engine
