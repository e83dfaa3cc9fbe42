#pragma once
// The proportional hazards mixture cure model behind "survival-cure-logrank"
// (Vazu, Vodir & Lu 2012): a fraction π_a of arm a is cured and never has
// the event, the uncured follow a Weibull latency survival exp(−λ_a t^κ)
// with λ_1 = λ_0·e^β; participants enter over [0, τ_a] uniformly, with an
// increasing or a decreasing density, and the study closes τ_f after the
// last entry. It reads and checks a request's design, integrates the mean
// and variance of the log-rank statistic, and builds the simulated trial.

#include <expected>
#include <string_view>
#include <utility>

#include "core/contract/method.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"

namespace sorvelt::survival::cure_logrank {

enum class Shape { uniform = 0, increasing = 1, decreasing = 2 };

// The entry pattern of an option id, or invalid_parameter on
// "accrual_shape".
std::expected<Shape, ComputeError> shape_from_id(std::string_view id);

// The integrals over the study as planned, or as if follow-up were
// unlimited (the accrual and follow-up then ignored).
enum class Mode { planned, unlimited };

struct Design {
    double weibull_shape = 1;      // κ
    double hazard_control = 0;     // λ_0
    double cure_control = 0;       // π_0
    double cure_treatment = 0;     // π_1
    double log_hazard_ratio = 0;   // β = ln HR of the latency
    double accrual = 0;            // τ_a
    double treatment_share = 0.5;  // p = r / (1 + r)
    Shape shape = Shape::uniform;
    bool one_sided = false;
    bool simulated = false;

    // γ = logit π_1 − logit π_0 when both fractions are above 0, else 0.
    double log_odds_ratio_of_cure() const;
    // (I_1, I_2): the variance integral and the drift integral, taken in
    // u = t^κ by 14 halving panels of 64-point Gauss–Legendre per range. With
    // S = (1 − π_0)·p·(1 − p) the per-participant variance of the log-rank
    // statistic is I_1·S and its mean I_2·S; (1 − π_0)·I_1 is the
    // probability that a control participant's event is observed.
    std::pair<double, double> integrals(Mode mode, double follow_up) const;
    // The trial the simulated route draws at n participants in all; refuses
    // a Weibull shape other than 1.
    std::expected<sim::survival::SurvivalTrial, ComputeError> trial(double n,
                                                                    double follow_up) const;
};

// The canonical value of id, or missing_parameter.
std::expected<double, ComputeError> need(const IdMap<double>& values, std::string_view id);

// Reads and checks the design in a fixed order; the first refusal is
// answered.
std::expected<Design, ComputeError> design_from(const IdMap<double>& values,
                                                const IdMap<std::string>& choices);

}  // namespace sorvelt::survival::cure_logrank
