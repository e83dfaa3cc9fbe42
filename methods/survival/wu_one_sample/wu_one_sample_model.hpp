#pragma once
// The computing core of the single-arm tests against a historical control
// by Wu (Pharm Stat 2015;14:26-33 and 14:226-232): the one-sample log-rank
// test against a Weibull survival, and its extension to a Weibull
// mixture-cure model. The trial counts the events O observed in its one arm
// and compares them with the events E expected under the historical
// control's survival; the size follows the moments of O − E under the
// alternative, integrated over uniform accrual and a follow-up period.
//
// Survival of arm j (0 the control, 1 the new treatment) on the transformed
// time u = t^κ: S_j(u) = π_j + (1 − π_j)·e^(−λ_j·u), λ₁ = λ₀·e^(−η), the
// hazard per unit of u h_j = λ_j(1 − π_j)/(π_j·e^(λ_j·u) + 1 − π_j) (λ_j
// itself when π_j = 0) and the control's cumulative hazard
// Λ₀ = −ln(π₀ + (1 − π₀)·e^(−λ₀·u)) (λ₀·u when π₀ = 0). Written so, no
// integrand forms 0/0 or −ln 0 however late the time: the textbook forms
// e^(−λu)/S and −ln S underflow once λ·u passes about 745.
//
// Accuracy: each moment is a fixed rule of 14 halving pieces per segment,
// 64 Gauss–Legendre points each, with no adaptivity, so the digits (and the
// validation digest that depends on them) never move. A segment is cut where
// the integrands stop changing (both arms' e^(−λu) below π·e^(−40)), so a
// follow-up^κ far beyond 1/λ does not spread the pieces past the mass.
// Against R's integrate of the same moments the powers agree to 1e-9 (worst
// seen 3.5e-10) over shapes 0.3 to 5, cured fractions 0 to 0.45, accrual 0
// and 2, follow-up 0 and 1.5 (tests/reference/wu_reference.inc) and over
// follow-ups of 10 to 10⁶ at shapes 1 to 5
// (tests/reference/wu_long_follow_up_reference.inc), and the power ceilings
// to 1e-14.

#include <expected>
#include <optional>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::survival::wu_one_sample {

struct Design {
    double hazard_control;       // λ₀, finite and above 0
    double cure_control;         // π₀ in [0, 1); 0 for the Weibull entry
    double shape;                // κ, finite and above 0
    double log_hazard_reduction; // η, finite
    double cure_treatment;       // π₁ in [0, 1); 0 for the Weibull entry
    double accrual;              // t_a, finite and not negative
    bool one_sided;
    VariantFlag variant;         // first: the cure entry; second: the Weibull entry
};

// Per participant: p₀ = E[Λ₀ at the observed time] (the contribution to E),
// p₁ the probability of an observed event (to O), p₀₀ and p₀₁ the moments
// that carry the variance of O − E.
struct Moments {
    double p0;
    double p1;
    double p00;
    double p01;
};

// The design from the canonical numbers and choices, refusing in this order
// a shape, a control scale, a log hazard reduction, (cure entry) the two
// cured fractions and an accrual period outside their ranges, then an
// unknown "tails"; missing_parameter on the first value absent. The Weibull
// entry neither reads nor checks the cured fractions.
std::expected<Design, ComputeError> design_from(VariantFlag variant, const IdMap<double>& nums,
                                                const IdMap<std::string>& choices);

// λ₀ as the baseline variant implies it: ln 2 / M₀^κ for "median",
// −ln S₀ / t₀^κ for "survival" (each nothing without a positive κ or with
// an entry absent or out of range), the entered scale for any other id.
std::optional<double> scale_of_variant(std::string_view variant, const IdMap<double>& nums);

// λ₀ as the chosen baseline variant implies it: ln 2 / M₀^κ for a median,
// −ln S₀ / t₀^κ for a proportion surviving at t₀, the scale itself otherwise;
// nothing when an entry is absent or out of range, or without a positive κ.
std::optional<double> control_scale(const IdMap<double>& nums, const Selection& selection);

// With a finite follow-up t_f, over u from 0 to (t_a + t_f)^κ, censored by
// the uniform entry after t_f^κ; without one (the power ceiling), uncensored
// up to 35 / max(min(λ₀, λ₁), 1e-12), where the slower latency survival has
// fallen to e^(−35).
Moments integrals(const Design& design, bool finite_follow_up, double follow_up);

// The power of n participants (not rounded) under the analysis: null
// standard deviation √p₀ (Weibull entry) or √((p₀ + p₁)/2) (cure entry),
// alternative σ₁² = p₁ − p₁² + 2p₀₀ − p₀² − 2p₀₁ + 2p₀p₁ floored at 0, effect
// √n·(p₀ − p₁); 0 when either deviation is not positive.
double power(const Design& design, bool finite_follow_up, const Analysis& analysis, double n,
             double follow_up);

}  // namespace sorvelt::survival::wu_one_sample
