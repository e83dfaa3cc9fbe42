#pragma once
// What the two three-level methods (means and proportions) share about the
// design: participants (level-1 units) in middle units (level 2) in top
// units (level 3), the treatment assigned at one of the three levels. The
// design is read and checked from a request, the variance factor of the
// level of randomisation (Zur, Ruv & Vodir's mixed model) gives the variance
// multiplier v = f·(1/r + 1)/n of the difference of the group means per unit
// variance, the ceiling says how much power is left as the level-1 units
// grow without bound, and the schema pieces, derived rows and design clause
// are written here once.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameter_schema.hpp"

namespace sorvelt::cluster::three_level {

inline constexpr std::string_view level3_axis_id = "level3_units";
inline constexpr std::string_view level1_axis_id = "level1_units";

// The checked design of one computation.
struct ThreeLevelDesign {
    // "level_1", "level_2" or "level_3".
    std::string_view randomisation;
    // The variance factor f of that level.
    double factor = 0;
    // n = M·(C·K), the control group's level-1 units, unrounded.
    double control_units = 0;
    // r, the treatment group's count over the control group's.
    double allocation_ratio = 1;
};

// "level_2" or "level_1" as chosen, any other id as "level_3".
std::string_view level_of(std::string_view choice);

// The variance factor of the level at M level-1 units per level-2 unit, K
// level-2 units per level-3 unit and the correlations ρ₁ and ρ₂.
double variance_factor(std::string_view level, double m, double k, double icc2, double icc3);

// C, M, K and ρ₁ (missing_parameter when absent), ρ₂ (0 when absent) and r
// (1 when absent); counts below one, correlations outside [0, 1) (refused on
// "icc_level2" whichever is at fault) and ρ₂ > ρ₁ unless randomised at
// level 1 are refused, in that order.
std::expected<ThreeLevelDesign, ComputeError> read_design(const PowerContext& ctx);

// The power left on "level1_units" as M grows without bound at the given C
// and K: limit_power(v∞) with v∞ = x·(1/r + 1), x the limit of f/n. None on
// the other axis, under level-1 randomisation, when an input is absent or
// when x ≤ 0.
std::optional<SizeNote> ceiling(const PowerContext& ctx, std::string_view axis,
                                const ThreeLevelDesign& design,
                                const std::function<double(double)>& limit_power);

// "variance_factor" (with M, whole under level 1), then with C the counts of
// level-1 units in each group and in all, and the level-3 units in all.
std::vector<DerivedExtra> shared_rows(const Values& values, const IdMap<double>& sizes);

// "in a three-level hierarchical design of …": C whole, M as shown (m_text)
// and as a number, K and r (not-a-number when absent, which reads as equal
// allocation).
std::string design_clause(std::string_view level, std::int64_t c, std::string_view m_text, double k,
                          double m, double r);
// The clause from a result, as both methods' sentences pass it.
std::string design_clause(const CanonicalSet& values, const DesignSize& size,
                          const Reported& reported);

// The sentence's count of level-3 or level-1 units in all: the row's display;
// when the row was left out because it overflowed, the count passed the exact
// counts (counts::note_passed) and the bound stands in, as in the design
// clause.
i18n::Arg units_total(const Reported& reported, std::string_view id);

// "randomisation", "level2_units", "icc_level2", "icc_level3".
std::vector<ParamSpec> shared_params();
// "level3_units" (whole, not inflated for dropout) and "level1_units" (not
// whole, inflated, default 10).
std::vector<SizeAxis> axes();
// Sample size, power and detectable effect; precision, assurance and
// duration refused with their reasons.
std::vector<TargetAvailability> targets();

}  // namespace sorvelt::cluster::three_level
