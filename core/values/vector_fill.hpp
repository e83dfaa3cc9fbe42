#pragma once
// The rule that gives a vector parameter its default elements, and its
// expansion to a given length.

#include <cstddef>
#include <expected>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt {

// The longest list a fill expands to. A length comes from a value a user
// types, which can be anything up to 1e12 or more; past this the expansion is
// refused instead of allocating without bound.
inline constexpr std::size_t max_vector_length = 100'000;

struct VectorFill {
    // Every element equals value.
    struct Constant {
        double value;
        bool operator==(const Constant&) const = default;
    };
    // Evenly spaced from `from` to `to`, both ends included.
    struct Linear {
        double from;
        double to;
        bool operator==(const Linear&) const = default;
    };
    // start, start + step, …
    struct Spaced {
        double start;
        double step;
        bool operator==(const Spaced&) const = default;
    };
    // The cumulative fractions 1/n, 2/n, …, 1.
    struct EqualFractions {
        bool operator==(const EqualFractions&) const = default;
    };
    using Rule = std::variant<Constant, Linear, Spaced, EqualFractions>;

    Rule rule = Constant{0.0};

    static VectorFill constant(double value) { return {Constant{value}}; }
    static VectorFill linear(double from, double to) { return {Linear{from, to}}; }
    static VectorFill spaced(double start, double step) { return {Spaced{start, step}}; }
    static VectorFill equal_fractions() { return {EqualFractions{}}; }

    // The JSON tag: "constant", "linear", "spaced" or "equal_fractions".
    std::string_view name() const;

    // The n elements of the rule. Each element is computed from its own index
    // (no running sums), and the last element of "linear" and
    // "equal_fractions" is exactly `to` and exactly 1. A length above
    // max_vector_length is refused as an invalid value of param_id, the
    // vector being filled.
    std::expected<std::vector<double>, ComputeError> materialise(std::size_t n,
                                                                 std::string_view param_id) const;

    bool operator==(const VectorFill&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// An object tagged by "rule", the tag first: {"rule":"constant","value":…},
// {"rule":"linear","from":…,"to":…}, {"rule":"spaced","start":…,"step":…},
// {"rule":"equal_fractions"}; written only.
template <>
struct Codec<VectorFill> {
    static Value write(const VectorFill& fill);
};

}  // namespace sorvelt::json
