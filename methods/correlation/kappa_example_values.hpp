#pragma once
// The request values and texts from which the kappa method writes its
// published examples: the two kappas, the frequencies as entered and their
// count, at a two-sided level of 0.05.

#include <span>
#include <string>
#include <vector>

#include "core/values/param_value.hpp"

namespace sorvelt::correlation::kappa {

// "kappa_null" κ₀, "kappa" κ₁ (the effect group "effect" in its variant
// "kappa"), "alpha" 0.05, "categories" the count as an integer and
// "category_frequencies" as given, not normalised.
RawValues fixture_values(std::span<const double> frequencies, double reference, double anticipated);

// fixture_values with κ₀ 0.4 and κ₁ 0.6, a target power of 0.8 and a
// one-sided test.
RawValues one_sided_fixture_values(std::span<const double> frequencies);

// Each number in the engine's English number form (0.5, 2, 0.333333), in
// order, for the examples' ids and descriptions, which do not change with the
// language.
std::vector<std::string> formatted_numbers(std::span<const double> numbers);

}  // namespace sorvelt::correlation::kappa
