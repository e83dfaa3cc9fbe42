#pragma once
// The probability that a participant's event is observed by the end of a
// study with staggered entry, exponential event and loss times and a fixed
// end (Lachin & Foulkes 1986): the survival designs' log-rank methods and
// the dose-response trials on a time-to-event outcome share it.
//
// Entry over the accrual period [0, R] has the truncated-exponential density
// γ·e^(−γa)/(1 − e^(−γR)) (uniform at γ = 0, front-loaded for γ > 0, lagging
// for γ < 0); a participant entering at a is followed until T, for T − a.
//
// Accuracy: the expectation over entry is integrated in closed form, with a
// series branch where the closed form would divide by a vanishing θ − γ (at
// γ = 0, where λR is small); the result agrees with R's integrate over the
// entry density to 1e-12 absolute on a grid of hazards, losses, shapes and
// durations that straddles θ = γ
// (methods/survival/tests/reference/event_probability_reference.inc).

namespace sorvelt::exponential_entry {

// λ/(λ + η) · (1 − E[e^(−(λ+η)(T − a))]), for the event hazard λ, the loss
// hazard η, the entry shape γ, the accrual duration R and the total study
// duration T. The callers guarantee λ > 0, R > 0 and T ≥ R; nothing is
// checked here.
double event_probability(double lambda, double eta, double gamma, double accrual, double total);

}  // namespace sorvelt::exponential_entry
