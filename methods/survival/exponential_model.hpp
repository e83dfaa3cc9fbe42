#pragma once
// The exponential survival model of a two-arm trial with staggered entry and
// losses to follow-up (Lachin & Foulkes 1986): the probability that a
// participant's event is observed by the end of the study, and the variance
// function of the hazard's estimate built on it. Several survival methods
// share these two functions, so their arguments and results are fixed.
//
// Entry over the accrual period [0, R] has the truncated-exponential density
// γ·e^(−γa)/(1 − e^(−γR)) (uniform at γ = 0, front-loaded for γ > 0, lagging
// for γ < 0); a participant entering at a is followed until T, for T − a.
//
// Accuracy: the expectation over entry is integrated in closed form, with a
// series branch where the closed form would divide by a vanishing θ − γ; the
// result agrees with R's integrate over the entry density to 1e-12 absolute
// on a grid of hazards, losses, shapes and durations that straddles θ = γ
// (tests/reference/event_probability_reference.inc).

namespace sorvelt::survival::logrank_exponential {

// The probability of an observed event, λ/(λ + η) · (1 − E[e^(−(λ+η)(T − a))]),
// for the event hazard λ, the loss hazard η, the entry shape γ, the accrual
// duration R and the total study duration T. The callers guarantee λ > 0,
// R > 0 and T ≥ R; nothing is checked here.
double event_probability(double lambda, double eta, double gamma, double accrual, double total);

// Lachin and Foulkes's variance function φ = λ² / event_probability.
double phi(double lambda, double eta, double gamma, double accrual, double total);

// φ's limit as the follow-up grows without bound, λ(λ + η), whatever the entry.
double phi_unbounded(double lambda, double eta);

}  // namespace sorvelt::survival::logrank_exponential
