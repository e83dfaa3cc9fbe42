#pragma once
// What the two methods for an ordered outcome in two parallel groups share:
// the size axis counting the control group, the tie factor of a pooled
// distribution, the treatment group's whole size and the counts their
// sentences quote.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_value.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::categorical::ordinal {

inline constexpr std::string_view axis = "participants_per_group";

// "participants_per_group": the control group's subjects, whole, dropout applying.
SizeAxis control_axis();

// 1 − Σ p̄ᵢ³ with p̄ᵢ = (1 − share)·controlᵢ + share·treatmentᵢ, share the
// treatment group's weight in the pooled distribution.
double tie_factor(std::span<const double> control, std::span<const double> treatment, double share);

// An allocation ratio a design can use: finite and above 0.
bool valid_ratio(double ratio);

// ⌈r·⌈n₁ − 10⁻⁹⌉ − 10⁻⁹⌉ at the control size on the axis; none without it.
std::optional<double> second_group(const IdMap<double>& sizes, double ratio);

// The sentence's counts: the analysed control group, the treatment group
// ⌈n₁·r − 10⁻⁹⌉, and the parenthesis with the total and, after dropout
// inflation, the control subjects to recruit.
struct Groups {
    std::int64_t control = 0;
    double treatment = 0;
    std::string recruited_clause;
};
Groups groups_of(const CanonicalSet& values, const DesignSize& size);

}  // namespace sorvelt::categorical::ordinal
