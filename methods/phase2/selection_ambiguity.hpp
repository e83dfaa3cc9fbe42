#pragma once
// The two-arm selection design with an ambiguous zone (Sargent & Goldberg):
// the reading of its inputs and the exact probabilities that the better arm
// is selected outright or that the outcome is ambiguous.

#include <cstdint>
#include <expected>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::selection_ambiguity {

struct Inputs {
    double p1 = 0.0;
    // p₁ + ε.
    double p2 = 0.0;
    double delta = 0.0;
    double credit = 0.0;
};

// In this order: "p_poorer" and "difference" present; 0 < p₁ < 1; ε > 0 and
// p₁ + ε < 1; "ambiguity" present and in [0, 1); "ambiguity_credit" present
// and in [0, 1]. Not a number fails every range check.
std::expected<Inputs, ComputeError> inputs(const IdMap<double>& nums);

struct Probabilities {
    double correct = 0.0;
    double ambiguous = 0.0;
};

// Over X₁ ~ Bin(n, p₁) and X₂ ~ Bin(n, p₂) independent, with h = (x₂ − x₁)/n:
// h > δ + 1e-12 selects the better arm outright, |h| ≤ δ + 1e-12 is
// ambiguous; each capped at 1. The class of an outcome depends on x₂ − x₁
// alone, so each is a sum over x₁ of the poorer arm's mass times a tail of
// the better arm's: O(n), the differences classified by the same comparison
// on j/n as the double sum. Each arm's masses are formed outward from its
// mode by the ratio recurrence and normalised.
Probabilities probabilities(std::uint64_t n, double p1, double p2, double delta);

}  // namespace sorvelt::selection_ambiguity
