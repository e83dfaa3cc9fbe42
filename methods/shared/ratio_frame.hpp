#pragma once
// Power of a test of a ratio (of two rates, of two risks) under the run's
// analysis frame, from the two one-sided rejection probabilities a method
// computes for its own design. Each tail function takes (null ratio r₀, tail level a) and answers
// the probability that the one-sided level-a test of r₀ rejects, or refuses:
// `upper` in favour of ratios above r₀, `lower` in favour of ratios below it.
// This is the one place that decides which tails are asked, at which null
// ratio and level; with α the level, m the margin on the log-ratio scale
// (its absolute value) and U, L the two tails:
//
//   equality, two-sided         U(1, α/2) + L(1, α/2), not clamped
//   equality, one-sided         U(1, α) when the effect is ≥ 0, else L(1, α);
//                               the direction flag is not read
//   superiority by m            higher better U(eᵐ, α); lower better L(e⁻ᵐ, α)
//   non-inferiority             higher better U(e⁻ᵐ, α); lower better L(eᵐ, α)
//   equivalence                 max(0, U(e⁻ᵐ, α) + L(eᵐ, α) − 1)
//
// Where two tails are asked the upper comes first, and its refusal is
// answered without asking the lower.

#include <cmath>
#include <expected>

#include "core/contract/analysis.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::ratio {

template <class Upper, class Lower>
std::expected<double, ComputeError> ratio_frame_power(const Analysis& analysis, bool one_sided,
                                                      Upper&& upper, Lower&& lower, double effect) {
    const double alpha = analysis.alpha;
    const double m = analysis.frame.margin;
    const bool lower_better = analysis.direction == Direction::lower_better;
    switch (analysis.frame.kind) {
        case FrameKind::equality: {
            if (one_sided) return effect >= 0 ? upper(1.0, alpha) : lower(1.0, alpha);
            const auto up = upper(1.0, alpha / 2);
            if (!up) return up;
            const auto down = lower(1.0, alpha / 2);
            if (!down) return down;
            return *up + *down;
        }
        case FrameKind::superiority_margin:
            return lower_better ? lower(std::exp(-m), alpha) : upper(std::exp(m), alpha);
        case FrameKind::non_inferiority:
            return lower_better ? lower(std::exp(m), alpha) : upper(std::exp(-m), alpha);
        case FrameKind::equivalence: {
            const auto up = upper(std::exp(-m), alpha);
            if (!up) return up;
            const auto down = lower(std::exp(m), alpha);
            if (!down) return down;
            const double p = *up + *down - 1;
            return p > 0 ? p : 0.0;
        }
    }
    return 0.0;
}

}  // namespace sorvelt::ratio
