#pragma once
// What the operations of a method answer beside numbers and errors: how it is
// sized, which target sentence follows its justification, its own name for
// power, the extra rows of a simulation, the result of a design search and
// the notes on a ceiling or a limit of a size axis.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"

namespace sorvelt {

// How the engine solves a method along a size axis.
enum class SizeSearch : std::uint8_t {
    // Bracketing and root finding on a real size, then rounding up and an
    // integer refinement.
    continuous = 0,
    // Every whole size in turn (exact tests, whose power is saw-toothed).
    exhaustive = 1,
    // A cheap locating search on a reduced replicate budget, then confirmation.
    monte_carlo = 2,
    // The method's own design search (Method::design).
    design = 3,
};

// The sentence the engine adds after the justification when it solved for a
// size or a duration and the result reports a power.
enum class TargetStatement : std::uint8_t {
    // "The target power was …", or the named form with the method's words.
    power = 0,
    // "The target probability was …".
    probability = 1,
    // No sentence (the tolerance-interval methods).
    none = 2,
};

// The words that replace "power" for a method whose success probability has
// another name; both rendered in the calling thread's language.
struct PowerWords {
    // The result's power label ("Probability of correct selection").
    std::string label;
    // The same quantity inside a sentence ("the probability of correct selection").
    std::string phrase;

    bool operator==(const PowerWords&) const = default;
};

// One quantity a simulated method reports beside its power; the engine makes
// two assumption rows of it, the value and its Monte Carlo standard error.
struct SimulatedRow {
    std::string id;
    // Rendered in the calling thread's language.
    std::string label;
    double value = 0.0;
    double mc_se = 0.0;

    bool operator==(const SimulatedRow&) const = default;
};

// The value of a method's effect under the null hypothesis, and the side of
// it on which the departures a test looks for lie: above for a difference
// whose benefit is positive, below for a ratio whose benefit is under 1.
// A plain number converts to a null with departures above it.
struct EffectNull {
    double value = 0.0;
    bool above = true;

    constexpr EffectNull(double null_value, bool departures_above = true)
        : value(null_value), above(departures_above) {}

    bool operator==(const EffectNull&) const = default;
};

// A number under a parameter id.
struct IdValue {
    std::string id;
    double value = 0.0;

    bool operator==(const IdValue&) const = default;
};

// A value the form shows as derived from the entries and the solved sizes.
struct DerivedExtra {
    std::string id;
    // Rendered in the calling thread's language.
    std::string label;
    double value = 0.0;

    bool operator==(const DerivedExtra&) const = default;
};

// What a design search found.
struct Design {
    // Stage sizes, critical counts, boundaries, in the method's order; each
    // becomes a canonical number under its id.
    std::vector<IdValue> values;
    // The size found for each size axis, by axis id.
    IdMap<double> sizes;

    bool operator==(const Design&) const = default;
};

// The highest power any size reaches on an axis, or the largest admissible
// size, with the rendered reason.
struct SizeNote {
    std::string message;
    double value = 0.0;

    bool operator==(const SizeNote&) const = default;
};

// The one-byte flag of a method type that serves two method ids, chosen at
// registration: it picks the id the object presents and the matching variant
// of its behaviour.
enum class VariantFlag : std::uint8_t { first = 0, second = 1 };

struct IdPair {
    std::string_view first;
    std::string_view second;

    constexpr std::string_view pick(VariantFlag flag) const {
        return flag == VariantFlag::first ? first : second;
    }
};

}  // namespace sorvelt
