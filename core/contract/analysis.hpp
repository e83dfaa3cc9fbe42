#pragma once
// The analysis settings under which a method computes power: the frame of
// the hypothesis with its margin, the significance level and the direction in
// which a larger effect is better. The engine builds one per request, the
// frame and multiplicity modifiers adjust it, and every power context carries
// it by value.

#include <cstdint>
#include <expected>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt {

// Whether a larger value of the effect is the better outcome. Under
// lower_better the engine's frame power functions use the negated effect.
enum class Direction : std::uint8_t { higher_better, lower_better };

// "higher_better" or "lower_better", compared exactly; any other text is
// refused as an invalid "direction" that quotes it.
std::expected<Direction, ComputeError> direction_from_choice(std::string_view option);

enum class FrameKind : std::uint8_t {
    // Two-sided test of no difference; the only frame without a margin.
    equality,
    superiority_margin,
    non_inferiority,
    equivalence,
};

struct Frame {
    FrameKind kind = FrameKind::equality;
    // Not negative; 0 and unused under equality.
    double margin = 0.0;

    static constexpr Frame equality() { return Frame{}; }
    static constexpr Frame superiority(double margin) {
        return {FrameKind::superiority_margin, margin};
    }
    static constexpr Frame non_inferiority(double margin) {
        return {FrameKind::non_inferiority, margin};
    }
    static constexpr Frame equivalence(double margin) { return {FrameKind::equivalence, margin}; }

    constexpr bool has_margin() const { return kind != FrameKind::equality; }

    bool operator==(const Frame&) const = default;
};

enum class Sidedness : std::uint8_t { one_sided, two_sided };

struct Analysis {
    Frame frame;
    // The significance level; a multiplicity modifier replaces it with the
    // level of each single test.
    double alpha = 0.05;
    Direction direction = Direction::higher_better;

    // Every margin frame is one-sided. Under equality the test is one-sided
    // exactly when the choice "tails" is "one_sided", two-sided otherwise.
    Sidedness sidedness(const IdMap<std::string>& choices) const;

    bool operator==(const Analysis&) const = default;
};

}  // namespace sorvelt
