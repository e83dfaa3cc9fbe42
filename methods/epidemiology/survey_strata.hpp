#pragma once
// What the two stratified survey designs share: L strata sampled separately
// without replacement, the total shared between them proportionally, by
// Neyman's optimum at equal costs or equally, the half-width of the overall
// mean at a total, the whole number each stratum receives (the largest-
// remainder rule), the strata asked for more than they hold, and the search
// kind and largest total of the designs.
//
// Planned sizes at a total n: ⌊n/L + 1e-9⌋ in every stratum under "equal",
// s_h·n otherwise (real, unrounded); an overdrawn stratum (n_h > N_h) is
// sampled whole and contributes no variance. Any allocation id other than
// "neyman" and "equal" behaves as "proportional".

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/warning.hpp"
#include "methods/epidemiology/survey.hpp"

namespace sorvelt::epidemiology::survey {

// The whole-total search of equal allocation stops at this total; a larger
// one needs proportional or Neyman allocation.
inline constexpr double equal_allocation_cap = 50000;

// "strata", an integer from 1 to 64 with the given default.
ParamSpec strata_spec(std::int64_t default_strata);

// The choice "allocation": "proportional" (the default), "neyman", "equal".
ParamSpec allocation_spec();

// The per-stratum list "<id>" of length "strata" with elements "Stratum {i}".
ParamSpec stratum_list(std::string_view id, std::string_view label, std::string_view help,
                       Dimension dimension, Bounds bounds, VectorFill fill);

// N = ΣN_h, refusing on "stratum_population" an empty list and then the
// first population below 2, infinite or not a number (wholeness is not
// checked).
std::expected<double, ComputeError> check_populations(std::span<const double> populations);

// The strata (N_h, S_h²) after check_populations: S_h² = v_h·N_h/(N_h − 1)
// under "n_minus_one", v_h otherwise; lists of different lengths are refused
// on "strata".
std::expected<std::vector<Stratum>, ComputeError> strata_of(std::span<const double> populations,
                                                            std::span<const double> variances,
                                                            std::string_view convention);

// The shares s_h of the total: N_h·S_h under "neyman", 1 under "equal", N_h
// otherwise, over their sum; 1/L each when that sum is not positive.
std::vector<double> fractions(std::string_view allocation, std::span<const Stratum> strata);

// The largest-remainder rule: ⌊s_h·t + 1e-9⌋ each (saturating), then one
// more unit to the strata with the largest leftovers (IEEE total order, ties
// to the lower index) until the numbers sum to t.
std::vector<std::int64_t> apportion(std::int64_t total, std::span<const double> shares);

struct StratifiedDesign {
    std::vector<Stratum> strata;
    std::string allocation = "proportional";
    // z at 1 − α/2.
    double z = 0.0;

    // z·√V at the total n, V the variance of the overall mean at the planned
    // sizes; a total above the population or a stratum planned no unit is
    // refused on `param`.
    std::expected<double, ComputeError> half_width(std::string_view param, double n) const;
    // "stratum_<h>_size": the whole number stratum h receives of ⌈n − 1e-9⌉.
    std::vector<DerivedExtra> allocation_rows(double n) const;
    // The numbers (from 1) of the strata planned more units than they hold.
    std::vector<std::size_t> overdrawn(double n) const;
};

// The warning "stratum_overdrawn" on "allocation" naming the strata
// ("1, 3"); none for no strata.
std::optional<Warning> overdrawn_warning(std::span<const std::size_t> strata);

// At the context's "sample_size": the overdrawn warning of a design that
// could be built; nothing otherwise.
std::vector<Warning> stratified_warnings(
    const std::expected<StratifiedDesign, ComputeError>& design, const PowerContext& ctx);

// The sentence's {allocation} under the calling method's keys
// "<prefix>.clause.allocation.<option>" (prefix "kernel.<method id>"):
// "allocated equally", "allocated optimally (Neyman)", or "allocated in
// proportion to the strata's sizes" for any other option.
std::string allocation_clause(const std::string& prefix, const Reported& reported);

// The whole-total search under "equal" allocation, whose half-width is
// constant between multiples of L; the continuous one otherwise.
SizeSearch stratified_size_search(const IdMap<std::string>& choices);

// On "sample_size", the population ΣN_h as the largest total; under "equal"
// no more than equal_allocation_cap, with its own message when that binds.
std::optional<SizeNote> stratified_size_limit(const PowerContext& ctx, std::string_view axis);

}  // namespace sorvelt::epidemiology::survey
