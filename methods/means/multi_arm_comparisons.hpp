#pragma once
// What the multiple-comparison designs of means share (Dunnett's many-to-one,
// Tukey's all pairs): groups of n participants each, one standard deviation,
// a family of t statistics on the variance pooled over all groups, and the
// effect "mean_difference" between two group means entered raw or
// standardised. Each method keeps its own critical value, texts and keys:
// the functions named …_under render under the calling method's prefix
// ("kernel.<method id>").

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/dist/dunnett.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::means::multi_arm {

// Every group the same size.
inline constexpr std::string_view per_group_axis = "participants_per_group";

// "mean_difference": on the outcome scale, of either sign, 0.5 by default, in
// the variant "difference" of "effect".
ParamSpec mean_difference_param(std::string_view label, std::string_view help);

// "power_definition" ("Power to size against"), per comparison by default.
ParamSpec power_definition_param(std::string_view help, std::vector<ChoiceOption> options);

// "effect" on the outcome scale, canonical and by default "difference"
// (under the method's label), then "standardised" and the method's `more`.
ParameterisationGroup effect_group(std::string_view help, std::string_view difference_label,
                                   std::vector<ParameterisationVariant> more = {});

// "mean_difference" from the variant "difference" or "standardised" (times
// "sd"); another group or variant is unknown.
std::expected<std::optional<double>, ComputeError> difference_to_canonical(std::string_view group,
                                                                           std::string_view variant,
                                                                           const Values& values);

// The entries of "difference" or "standardised" (sd above 0) from the
// canonical "mean_difference"; nothing for another group or variant.
std::optional<std::vector<IdValue>> difference_from_canonical(std::string_view group,
                                                              std::string_view variant,
                                                              const Values& values);

// The pooled variance's degrees of freedom df over `groups` groups, refused
// under "<prefix>.refusal.participants_per_group" below 1 or not a number.
std::expected<double, ComputeError> pooled_df_under(const std::string& prefix, double groups,
                                                    double df);

// An unknown "power_definition", under "<prefix>.refusal.power_definition".
ComputeError unknown_definition_under(const std::string& prefix, std::string_view definition);

// The power of one comparison at the critical value c on df degrees of
// freedom, for a shift θ = √n·δ/σ of one group from another: the noncentral t
// at θ/√2, outside ±c two-sided, above c one-sided.
double per_comparison_power(double c, double df, double shift, bool two_sided);

// The probability that at least one (any_pair) or every comparison of the
// many-to-one `law` rejects at c, each at the shift θ.
double many_to_one_power(const dist::Dunnett& law, bool any_pair, double c, double shift,
                         bool two_sided);

// The rows "participants_total" (all groups) and "df_residual" (the pooled
// variance's), under the calling method's keys.
std::vector<DerivedExtra> pooled_rows_under(const std::string& prefix, double total, double df);

}  // namespace sorvelt::means::multi_arm
