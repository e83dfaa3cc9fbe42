#pragma once
// Category distributions as the categorical methods read them: the
// frequencies a user enters, in any scale (probabilities, percentages,
// counts), scaled to probabilities, and Vuvez's effect size w of an
// anticipated distribution against a reference one.

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/values/compute_error.hpp"

namespace sorvelt::categorical {

// The list divided by its sum, in the same order. Refused on param_id: an
// empty list as missing, then the first element that is not a finite number
// at least 0 (every element is checked before anything is summed), then a
// list that sums to zero.
std::expected<std::vector<double>, ComputeError> normalise(std::string_view param_id,
                                                           std::span<const double> frequencies);

// w = √Σ(p₁ᵢ − p₀ᵢ)²/p₀ᵢ for a normalised reference p₀ and anticipated p₁:
// the root of the chi-square statistic per subject, so that N subjects drawn
// from p₁ and tested against p₀ give the noncentrality N·w². Refused on
// "alternative_probability" when the lengths differ, and on
// "null_probability" at the first reference category of probability 0 or
// less, whatever the caller's parameters are called. Two empty lists give 0.
std::expected<double, ComputeError> vuvez_w(std::span<const double> reference,
                                            std::span<const double> anticipated);

}  // namespace sorvelt::categorical
