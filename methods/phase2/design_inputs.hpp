#pragma once
// What every exact single-arm design reads the same way: the two response
// rates of H₀: p ≤ p₀ against p ≥ p₁ and their parameters, the one-sided
// level's parameter, whole sizes under the enumeration's cap, whole critical
// counts, the targets such a design offers, and how a design entered is
// named.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::phase2 {

// The exact enumerations stop at this many participants.
inline constexpr std::uint64_t enumeration_cap = 500;
// The selection designs sum their probabilities up to this many per group.
inline constexpr std::uint64_t selection_cap = 20000;

struct Rates {
    double poor;
    double good;
};

// "p_poor" then "p_good": both present, each strictly between 0 and 1 (p₀
// checked first), and p₁ above p₀.
std::expected<Rates, ComputeError> rates(const IdMap<double>& nums);

// The two rate parameters, "p_poor" (default 0.1) then "p_good" (0.3).
std::vector<ParamSpec> rate_specs();

// The shared level relabelled one-sided, its help naming where the design's
// tables print it (source, e.g. "Simon (1989) and PASS chapter 125").
ParamSpec one_sided_alpha(std::string_view source);

// A critical count of an entered design: a whole number of at least 0, not
// required (the search chooses it when solving for the design).
ParamSpec critical_count_spec(std::string_view id, std::string_view label, std::string_view help);

// sample_size and power offered; the other four refused with the reasons of
// an enumerated design named by kind ("two-stage design").
std::vector<TargetAvailability> design_targets(std::string_view kind);

// How the sentence names a design whose power is computed as entered: the
// criterion and the rules that choose a design among those that meet the
// error constraints are read only when solving for the design.
std::string entered_design_clause();

// x rounded half away from zero to a whole number, not-a-number and negative
// values giving 0 and values beyond the range its largest value.
std::uint64_t rounded_size(double x);
// The same, signed, saturating at both ends.
std::int64_t rounded_count(double x);

// The whole size of the axis: missing when absent; below minimum or not
// finite refused; rounded, then refused above enumeration_cap.
std::expected<std::uint64_t, ComputeError> whole_size(const IdMap<double>& sizes,
                                                      std::string_view axis,
                                                      std::uint64_t minimum);
// The same with the selection designs' cap.
std::expected<std::uint64_t, ComputeError> whole_size_selection(const IdMap<double>& sizes,
                                                                std::string_view axis,
                                                                std::uint64_t minimum);

// A critical count entered under id: missing when absent, refused when not
// finite, otherwise rounded (negative counts pass).
std::expected<std::int64_t, ComputeError> whole_count(const IdMap<double>& nums,
                                                      std::string_view id);

}  // namespace sorvelt::phase2
