#pragma once
// The power of "survival-logrank-exponential": a two-arm trial whose arms
// have constant event hazards λ_C and λ_T = λ_C − δ, constant loss hazards
// η_C and η_T, entry over an accrual period R of shape γ and a further
// follow-up F. Two routes: Lachin and Foulkes's large-sample formula with one
// of three null variances, or the log-rank test run on simulated trials of
// the same design.
//
// Accuracy: the formula route is closed form, as accurate as the event
// probability and the normal law (about 1e-13 absolute in power); the
// simulated route is a Monte Carlo estimate whose standard error the harness
// reports.

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/analysis.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::survival::logrank_exponential {

// Everything one evaluation of power reads, checked.
struct Trial {
    double hazard_control;     // λ_C > 0
    double hazard_difference;  // δ, with λ_C − δ > 0
    double accrual;            // R > 0
    double follow_up;          // F ≥ 0
    double shape;              // γ
    double loss_control;       // η_C
    double loss_treatment;     // η_T
    double allocation;         // r, treatment over control
    double per_arm;            // n ≥ 1, the control arm

    double hazard_treatment() const { return hazard_control - hazard_difference; }
};

// The null variance forms, in their schema order.
enum class NullVariance : unsigned char { conditional_own_losses, conditional, unconditional };

// The option id's form; nothing for an id that is none of the three.
std::optional<NullVariance> null_variance(std::string_view option);

// The inputs in their fixed order (missing_parameter on the first absent one:
// hazard_control, hazard_difference, accrual_duration, the size
// follow_up_duration, accrual_shape, loss_hazard_control,
// loss_hazard_treatment, the size participants_per_arm; allocation_ratio is
// 1 when absent), then refused in this order: λ_C ≤ 0, λ_T ≤ 0, R ≤ 0, F < 0,
// n < 1 (a value that is not a number is refused with them).
std::expected<Trial, ComputeError> read_trial(const PowerContext& ctx);

// The standard errors of the hazard difference's estimate under the null
// and under the alternative.
struct StandardErrors {
    double null;
    double alternative;
};

// With the variance function φ at the trial's follow-up, or at its limit for
// an unbounded follow-up (which gives the power ceiling). The conditional
// forms take the pooled hazard λ̄ = Q_C·λ_C + Q_T·λ_T (Q_C = 1/(1 + r),
// Q_T = r/(1 + r)) under the null: "conditional_own_losses" with each arm's
// own loss hazard, "conditional" with the pooled loss hazard too; the
// unconditional form (Ruda) keeps each arm's own variance.
StandardErrors standard_errors(const Trial& trial, NullVariance form);
StandardErrors unbounded_standard_errors(const Trial& trial, NullVariance form);

// The normal power of the test at these standard errors under the analysis
// (its margin taken in absolute value), the one-sided equality power on |δ|.
double frame_power(const StandardErrors& se, double effect, bool one_sided,
                   const Analysis& analysis);

// The formula route: refuses an unknown variance option, then a conditional
// form under a margin frame (both on "variance").
std::expected<double, ComputeError> formula_power(const Trial& trial, std::string_view variance,
                                                  bool one_sided, const Analysis& analysis);

// The arms of the simulated trial, the counts the result reports: n (to the
// nearest whole number) and ⌈r·n − 1e-9⌉; invalid_parameter on
// "participants_per_arm" when together they exceed what a simulated trial
// can hold.
std::expected<sim::survival::ArmSizes, ComputeError> simulated_arms(const Trial& trial);

// The simulated route through the run's Monte Carlo harness: refuses a
// margin frame ("route"), then a negative loss hazard ("loss_hazard_control"),
// then arms beyond the simulated trial's range (simulated_arms). The log-rank test looks in the direction of δ: when
// δ < 0 the arms swap roles, so a one-sided test rejects when the arm with
// the lower hazard has fewer events than expected, as the formula's |δ| does.
std::expected<double, ComputeError> simulated_power(const Trial& trial, bool one_sided,
                                                    const PowerContext& ctx);

}  // namespace sorvelt::survival::logrank_exponential
