#pragma once
// What the survey designs share: the precision they are sized to (a
// half-width or a relative error of the true value), the choice between the
// two finite-population-correction conventions, the variance of a simple or
// stratified sample mean, the check that a sample fits in its population,
// the largest sample a population admits and the conversions of the
// precision group.
//
// The two conventions for a unit variance V (σ² for a mean, P(1 − P) for a
// proportion) drawn from N units: under "n_minus_one" V is the population
// variance with divisor N and the design passes V·N/(N − 1) on, so that the
// variance of the mean is (V/n)(N − n)/(N − 1); under "n" V is passed as
// entered and the variance is (V/n)(1 − n/N).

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
#include "core/values/parameterisation.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::epidemiology::survey {

// The group "precision": variants "half_width" (default and canonical, the
// designs' own "half_width_target") and "relative_error" ("relative_error"
// then the extra ids); `what` ends the help's "How close the estimate must
// be to …".
ParameterisationGroup precision_group(std::string_view what, std::vector<std::string> extra);

// "relative_error", in (0, 1), optional, entered under that variant.
ParamSpec relative_error_spec(std::string_view what);

// The required choice "finite_population_correction", "n_minus_one" then
// "n", preselecting default_option.
ParamSpec fpc_spec(std::string_view default_option);

// "population_size", a count above 1, optional (blank for an infinite
// population), with the design's help.
ParamSpec population_spec(std::string_view help);

// V·N/(N − 1) under "n_minus_one" for a finite N, V otherwise.
double corrected_variance(double unit_variance, double population, std::string_view convention);

// One stratum as the variance reads it: its population (+∞ when blank) and
// its unit variance after the correction convention.
struct Stratum {
    double population = 0.0;
    double variance = 0.0;
};

// The variance of the (stratified) sample mean for the sizes n_h:
// max(1/n_h − 1/N_h, 0)·V_h for one stratum, and the sum of those terms
// weighted by (N_h/N)² for several; 0 for no strata. A size of zero or less
// is refused on `param`, even after strata that were fine.
std::expected<double, ComputeError> variance_at(std::span<const double> sizes,
                                                std::span<const Stratum> strata,
                                                std::string_view param);

// Refuses on `param` a sample of n above a finite population by more than
// 1e-9; a census is accepted.
std::expected<void, ComputeError> within_population(std::string_view param, double n,
                                                    double population);

// The population as the largest sample, with the message every survey
// design gives when even that misses the target.
SizeNote population_note(double population);

// For the axis "sample_size" and an entered "population_size" of at least 2
// (not +∞): the population as the largest sample, with the survey message.
std::optional<SizeNote> population_limit(const IdMap<double>& nums, std::string_view axis);

// A warning when the units to approach after the nonresponse allowance
// ("dropout_rate") at the whole sample on "sample_size" exceed the entered
// population; the number itself is kept as computed.
std::vector<Warning> approach_warnings(const PowerContext& ctx);

// How a design checks its anticipated value before a relative error is
// converted: a refusal, or nothing.
using AnticipatedCheck = std::expected<void, ComputeError> (*)(double anticipated);

// The group "precision" to the canonical half-width: the entered
// "half_width_target", or ε times the anticipated value under
// "relative_error" once `check` accepts it; absent when an entry is missing.
// Another group or variant is refused as unknown.
std::expected<std::optional<double>, ComputeError> precision_to_canonical(
    std::string_view group, std::string_view variant, const Values& values,
    std::string_view anticipated, AnticipatedCheck check);

// The variant's entry from the canonical half-width d: d itself, or
// d / anticipated when that value is above 0.
std::optional<std::vector<IdValue>> precision_from_canonical(std::string_view group,
                                                             std::string_view variant,
                                                             const Values& values,
                                                             std::string_view anticipated);

// z at 1 − α/2 for the run's "alpha", 0.975 when it is absent: the quantile
// the derived rows use.
double z_of(const Values& values);

}  // namespace sorvelt::epidemiology::survey
