#pragma once
// The effect of the means methods that compare one mean with another (two
// parallel arms, or one group with a reference value): the parameterisation
// group "effect", whose canonical parameter "difference" is entered raw,
// standardised by the standard deviation "sd", or as two means whose
// difference it is. Each method names its two means and writes the texts
// that speak of its design; the rest is built here once.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::means::mean_difference {

inline constexpr std::string_view group_id = "effect";

// The two means of the variant "means": the difference is other − base.
struct TwoMeans {
    std::string_view base;
    std::string_view other;
};

// "sd", above 0, 0.1 by default.
ParamSpec sd_param(std::string_view label, std::string_view help);
// "difference" ("Difference to detect"), 0.05 by default, in the variant
// "difference".
ParamSpec difference_param(std::string_view help);
// "standardised_difference", advanced, in the variant "standardised".
ParamSpec standardised_param();
// One of the two means, on the outcome scale, in the variant "means".
ParamSpec mean_param(std::string_view id, std::string_view label, std::string_view help);

// The group on the outcome scale with its variants difference (the default
// and canonical one), standardised and means, the last with the method's texts.
ParameterisationGroup group(std::string_view means_label, std::string_view means_help,
                            TwoMeans means);

// The two spellings every method with this group shares, also used by
// groups that spell the difference other ways: the difference as the
// standardised difference × "sd", absent when either is missing; and the
// standardised difference of d, absent unless "sd" is above 0.
std::optional<double> difference_from_standardised(const Values& values);
std::optional<double> standardised_from_difference(const Values& values, double d);

// The canonical difference from the chosen variant: the difference itself,
// standardised difference × sd, or other − base; absent when an entry the
// variant needs is missing. Another group, or another variant of "effect",
// is unknown_parameterisation.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                TwoMeans means);

// The variant's own entries from the canonical difference (the standardised
// one only for sd above 0, the two means only with the base mean entered);
// absent when they cannot be expressed.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, TwoMeans means);

}  // namespace sorvelt::means::mean_difference
