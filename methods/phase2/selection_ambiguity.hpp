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

// Where the engine's upward scan for the target may start (Method::scan_start),
// among the sizes 1 … last: below it no size reaches the target. With
// D = X₂ − X₁ and t(n) the smallest lead selected outright at n,
//   power(n) = (1 − ρ)·P(D ≥ t(n)) + ρ·P(D ≥ 1 − t(n)),
// the second term the poorer arm not selected outright. t(n) ≥ 1 grows with
// n. One more participant per arm adds a step of +1, 0 or −1 to D, with
// probabilities u = p₂(1 − p₁) ≥ v = p₁(1 − p₂) and w; P(D = k) is
// (u/v)^(k/2)·S(k), S the law of the steps weighted √(uv), w, √(uv):
// symmetric and log-concave (w² ≥ 4uv), so falling in |k|. Hence, for
// t ≥ 1, P(D ≥ t) grows with n (its step u·P(D = t − 1) − v·P(D = t) is at
// least 0); P(D = 0) = S(0) falls with n (w + 2√(uv) ≤ 1); and for k ≤ 0,
// P(D = k) ≤ r^|k|·P(D = 0) with r = √(v/u). Over the sizes n in [a, s]
// the power is thus at most
//   (1 − ρ)·P(D_s ≥ t(a)) + ρ·min(1, P(D_s ≥ 1) + P(D_a = 0)·Σ_{j ≤ J(s)} r^j),
// J(s) = t(s) − 1 the ambiguous leads below 0 at s, a bound that does not
// fall as s grows (scan_start::proven). It is the power itself at a = s
// with a zone of width 0.
std::int64_t scan_start(const Inputs& in, double target, std::int64_t last);

}  // namespace sorvelt::selection_ambiguity
