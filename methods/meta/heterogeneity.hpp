#pragma once
// How a review's between-study variance τ² is entered: directly, as a ratio
// R to the within-study variance σ̃² of one study, or as Higgins's I². The two
// relative spellings refer to the referent study, one study of the per-study
// size and effect entered on the form: they need its variance, and cannot be
// used while that study is what the request solves for.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::meta {

// The group "heterogeneity": variants tau_squared (canonical and default),
// heterogeneity_ratio and i_squared.
ParameterisationGroup heterogeneity_group();

// "tau_squared" (default 0), "heterogeneity_ratio" and "i_squared", in order.
std::vector<ParamSpec> heterogeneity_params();

// τ² from the chosen variant: the entered τ², R·v or I²/(1 − I²)·v; nothing
// when the variant's value is absent. R and I² are refused unless the
// referent study is available (v could be formed) and not being solved.
std::expected<std::optional<double>, ComputeError> heterogeneity_to_canonical(
    std::string_view variant, const Values& values, bool referent_available, bool referent_solved,
    double v);

// The variant's own parameter for τ²: τ² itself, τ²/v or τ²/(v + τ²), the
// last two only when the referent is available and v > 0.
std::optional<std::vector<IdValue>> heterogeneity_from_canonical(std::string_view variant,
                                                                 bool referent_available,
                                                                 double tau_squared, double v);

// The heterogeneity group's parameter for the canonical "tau_squared" of the
// numbers (nothing without it), the referent study being available exactly
// when its variance v is given.
std::optional<std::vector<IdValue>> heterogeneity_back(std::string_view variant,
                                                       const IdMap<double>& nums,
                                                       std::optional<double> v);

// Whether the referent study is what the request solves for: its per-study
// size axis is solved, or, for a within-study variance that depends on the
// effect, the effect group is searched for the detectable effect.
bool referent_solved(const Values& values, std::string_view per_study_axis,
                     bool variance_depends_on_effect);

}  // namespace sorvelt::meta
