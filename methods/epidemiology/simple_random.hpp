#pragma once
// What the two simple random survey designs (a mean, a proportion) share: a
// sample of n units drawn without replacement from N (infinite when left
// blank), its interval half-width z·√var at a unit variance under either
// correction convention, and its size limit.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::epidemiology::simple_random {

inline constexpr std::string_view size_axis = "sample_size";

// The refusals each design renders under its own keys.
struct Refusals {
    // A population below two units, or +∞ entered.
    std::string (*population)();
    // A sample below one unit.
    std::string (*sample)();
};

struct Sample {
    // +∞ when left blank.
    double population;
    double n;
};

// The correction convention with its default option, read only beside a
// population entered: without one the sample is drawn from a population so
// large that nothing corrects for its share of it.
ParamSpec fpc_spec(std::string_view default_option);

// "population_size" when it holds at least two units and is finite, +∞ when
// absent, none when entered otherwise.
std::optional<double> population_of(const IdMap<double>& nums);

// N, then n on "sample_size" (missing, below 1), then n within N.
std::expected<Sample, ComputeError> read_sample(const PowerContext& ctx, const Refusals& refusals);

// z(1 − α/2)·√var, var the variance of the mean of the sample for the unit
// variance corrected under the convention.
std::expected<double, ComputeError> half_width(double unit_variance, const Sample& s,
                                               std::string_view convention, double alpha);

// The clauses both sentences place after "{n} units", under the calling
// method's keys "<prefix>.clause.recruited" and "<prefix>.clause.from"
// (prefix "kernel.<method id>"): " (12 to be approached, allowing for
// nonresponse)" when dropout inflated the sample, then " from a population
// of 2,500" when one is entered; each empty otherwise.
std::string approached_clause(const std::string& prefix, const DesignSize& size);
std::string from_clause(const std::string& prefix, const CanonicalSet& values,
                        const Reported& reported);

}  // namespace sorvelt::epidemiology::simple_random
