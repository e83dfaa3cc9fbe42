#pragma once
// The exponential survival model of a two-arm trial with staggered entry and
// losses to follow-up (Lachin & Foulkes 1986): the probability that a
// participant's event is observed by the end of the study, and the variance
// function of the hazard's estimate built on it. Several survival methods
// share these two functions, so their arguments and results are fixed. The
// event probability is the one the dose-response trials share too
// (methods/shared/exponential_entry.hpp; tested against R's integrate in
// tests/reference/event_probability_reference.inc).

#include "methods/shared/exponential_entry.hpp"

namespace sorvelt::survival::logrank_exponential {

// The probability of an observed event, λ/(λ + η) · (1 − E[e^(−(λ+η)(T − a))]),
// for the event hazard λ, the loss hazard η, the entry shape γ, the accrual
// duration R and the total study duration T.
using exponential_entry::event_probability;

// Lachin and Foulkes's variance function φ = λ² / event_probability.
double phi(double lambda, double eta, double gamma, double accrual, double total);

// φ's limit as the follow-up grows without bound, λ(λ + η), whatever the entry.
double phi_unbounded(double lambda, double eta);

}  // namespace sorvelt::survival::logrank_exponential
