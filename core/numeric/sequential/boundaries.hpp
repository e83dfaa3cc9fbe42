#pragma once
// The boundaries of one group-sequential design and what its test statistic
// does under them: the record is built once per design (sequential::boundaries
// in construction.hpp) and kept by the caller, which then only walks it for
// power, type I error and operating characteristics.
//
// Scales: boundaries are on the standardised z scale, one entry per look;
// +∞ as an efficacy bound and −∞ as a futility bound mean that the look cannot
// stop for that reason. The drift of look k of a design with drift θ (the
// expected value of the final statistic) is θ·√t_k (look_drifts).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/numeric/sequential/recursive_integration.hpp"

namespace sorvelt::sequential {

enum class FutilityRule : std::uint8_t { none = 0, non_binding = 1, binding = 2 };

struct Boundaries {
    std::vector<double> fractions;    // information fractions t_1 < … < t_K = 1
    std::vector<double> efficacy;     // e_k, +∞ where look k cannot stop for efficacy
    std::vector<double> alpha_spent;  // α allotted to each look (both tails in a two-sided design)
    std::vector<double> beta_spent;   // β allotted to each look; empty without β spending
    std::vector<std::string> notes;   // rendered notes on bounds placed at a search limit
    std::optional<std::vector<double>> futility;  // f_k, −∞ where look k cannot stop for futility
    double drift = 0.0;        // θ: the final statistic's expected value at the target power
    double fixed_drift = 0.0;  // the same for the fixed-sample test of equal α and power
    bool two_sided = false;
    FutilityRule futility_rule = FutilityRule::none;

    std::size_t looks() const { return fractions.size(); }
    // A target power at or below the level, reached with no effect at all:
    // the drift and the fixed drift are both 0 and nothing is inflated
    // (met_without_drift in construction.hpp).
    bool reached_without_effect() const { return fixed_drift == 0; }
    // The bounds that a walk through the looks follows, borrowed from this
    // record.
    LookBounds look_bounds() const;

    // Zero drift at every look, futility bounds applied (a running trial stops
    // at them whether they bind or not).
    Operating under_null() const;
    // The reject of the walk under zero drift, futility applied only when binding:
    // the type I error that a non-binding design guarantees when its futility
    // bounds are ignored.
    double type_i_error() const;
    // The reject of the walk under the given drifts of the looks (at least K
    // entries; further ones are ignored), futility applied.
    double power(std::span<const double> drifts) const;
    // The whole walk under the given drifts, futility applied.
    Operating operating(std::span<const double> drifts) const;
    // 1 − Φ(e_k) (doubled in a two-sided design); 0 when e_k is +∞. look < K.
    double nominal_alpha(std::size_t look) const;
    // 1 − Φ(f_k); none without futility bounds or where f_k is −∞. look < K.
    std::optional<double> nominal_futility_p(std::size_t look) const;
};

// The drifts of the looks of a design with drift θ: θ·√t_k.
std::vector<double> look_drifts(std::span<const double> fractions, double theta);

}  // namespace sorvelt::sequential
