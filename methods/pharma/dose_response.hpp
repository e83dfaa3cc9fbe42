#pragma once
// What the parallel dose-response trials share: k groups (group 1 the control,
// groups 2 to k the doses) compared by one pre-specified linear contrast
// Σ cᵢθᵢ of their means, response rates or hazards, with coefficients that sum
// to zero, tested by a normal statistic. Group i holds rᵢ·n₁ participants,
// rᵢ = sᵢ/s₁ its size relative to group 1, and the size solved for is n₁.
// Each method states the variance of the estimated contrast as V/n₁: V₀ under
// the null hypothesis, V₁ under the alternative.
//
// Nothing here keeps state: every function is pure and safe on any thread.

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::pharma::dose_response {

// The size axis of every dose-response method: n₁, the participants of group 1.
inline constexpr std::string_view size_axis = "participants_reference";

// The coefficients paired with the groups' relative sizes, checked.
struct Contrast {
    // rᵢ = sᵢ/s₁, so r₁ = 1.
    std::vector<double> relative_sizes;
    // cᵢ, a view of the caller's list.
    std::span<const double> coefficients;

    // The first failing check decides, in this order: the two lists of one
    // length, at least two groups (on "contrast_coefficients"); every share
    // finite and positive (on "group_share", naming the first bad one);
    // Σ|cᵢ| finite and positive; |Σcᵢ| ≤ 1e-8·Σ|cᵢ| (on
    // "contrast_coefficients").
    static std::expected<Contrast, ComputeError> make(std::span<const double> coefficients,
                                                      std::span<const double> shares);

    // H = Σ cᵢ²/rᵢ: a group's variance vᵢ adds cᵢ²·vᵢ/rᵢ to V.
    double coefficient_load() const;
    // R = Σ rᵢ: the trial holds R·n₁ participants in all.
    double total_relative_size() const;
};

// Nothing when a per-group profile holds one value per coefficient;
// otherwise the profile_length refusal on param_id.
std::expected<void, ComputeError> check_length(std::string_view param_id, std::size_t values,
                                               std::size_t groups);

// n₁ from the sizes by axis id, unrounded: missing_parameter without it, and
// refused when it is not a finite number of at least 1.
std::expected<double, ComputeError> reference_size(const IdMap<double>& sizes);

// The refusal of a contrast whose value is zero, on param_id.
ComputeError no_effect(std::string_view param_id);

// True when |δ| ≤ 1e-12·Σ|cᵢθᵢ| or δ is not a number: the profile θ has no
// component along the contrast beyond rounding residue.
bool negligible(double delta, std::span<const double> coefficients,
                std::span<const double> profile);

// The normal power at n₁ (unrounded) under the run's frame, with standard
// errors √(V₀/n₁) under the null hypothesis and √(V₁/n₁) under the
// alternative: one-sided Φ((|δ| − z₁₋α·se₀)/se₁) under equality, so the test
// looks on the side of the contrast's sign.
double power(double v0, double v1, double n1, double delta, bool one_sided,
             const Analysis& analysis);

// Ruda's closed-form total R·((z_a·√V₀ + z_b·√V₁)/δ)², a = α one-sided and
// α/2 two-sided, 1 − β the target power; only for a solved n₁ (the sizes
// hold it and the entered values do not hold it within 1e-9), with α and
// 1 − β inside (0, 1) and δ a non-zero number. Nothing otherwise.
std::optional<double> closed_form_total(const Values& values, const IdMap<double>& sizes,
                                        bool one_sided, double delta, double v0, double v1,
                                        double total_relative_size);

}  // namespace sorvelt::pharma::dose_response
