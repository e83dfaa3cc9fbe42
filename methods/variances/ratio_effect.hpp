#pragma once
// The effect of the variance-ratio designs: the log variance reduction
// δ = ln(σ²_R/σ²_T), positive when the test product is less variable (the
// better direction), entered as a variance ratio ρ = σ²_T/σ²_R (δ = −ln ρ),
// a standard-deviation ratio s = σ_T/σ_R (δ = −2 ln s) or on the log scale.
// A frame margin entered on a ratio spelling is converted the same way and
// used by its absolute value.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::variances {

inline constexpr std::string_view log_variance_reduction = "log_variance_reduction";

// The group "effect": the caller's leading variants, then variance_ratio,
// sd_ratio and log_variance_reduction (the canonical one). `word` opens the
// label ("Total variability of the test product against the reference").
ParameterisationGroup ratio_effect_group(std::string_view word, std::string_view default_variant,
                                         std::vector<ParameterisationVariant> leading);

// variance_ratio, sd_ratio and log_variance_reduction, each entered in its own
// variant of "effect"; `word` names the variances ("total").
std::array<ParamSpec, 3> ratio_effect_params(std::string_view word);

// What ratio_to_canonical makes of a variant: whether it is one of the three
// ratio spellings, and δ when its entry is present and usable.
struct RatioReading {
    bool mine = false;
    std::optional<double> delta;
};

// δ from the chosen variant's entry; a missing, non-positive or NaN ratio is
// absent. A leading variant is not mine: the caller converts it.
RatioReading ratio_to_canonical(std::string_view variant, const Values& values);

// The variant's one entry at δ; absent for a variant that is not a ratio
// spelling.
std::optional<std::vector<IdValue>> ratio_from_canonical(std::string_view variant, double delta);

}  // namespace sorvelt::variances
