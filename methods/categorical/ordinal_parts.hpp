#pragma once
// What the two methods for an ordered outcome in two parallel groups share
// beyond the two-group size axis and sentence counts (shared/two_groups.hpp):
// the tie factor of a pooled distribution, the check of an allocation ratio
// and the treatment group's whole size.

#include <optional>
#include <span>

#include "core/base/id_map.hpp"

namespace sorvelt::categorical::ordinal {

// 1 − Σ p̄ᵢ³ with p̄ᵢ = (1 − share)·controlᵢ + share·treatmentᵢ, share the
// treatment group's weight in the pooled distribution.
double tie_factor(std::span<const double> control, std::span<const double> treatment, double share);

// An allocation ratio a design can use: finite and above 0.
bool valid_ratio(double ratio);

// ⌈r·⌈n₁ − 10⁻⁹⌉ − 10⁻⁹⌉ at the control size on the axis; none without it or
// when a huge ratio makes it overflow.
std::optional<double> second_group(const IdMap<double>& sizes, double ratio);

}  // namespace sorvelt::categorical::ordinal
