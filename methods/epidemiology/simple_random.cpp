/*
 * Reads a simple random sample and turns its size into a confidence interval's half-width. A
 * design calls read_sample first, which settles the population and the size, and hands the
 * resulting Sample to half_width, which treats it as a survey of one stratum and leaves the
 * variance to the survey helpers. A blank population travels as +∞ throughout, so the same
 * arithmetic covers both cases. The two clause functions serve the sentence afterwards and return
 * empty text when they do not apply.
 */
#include "methods/epidemiology/simple_random.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology::simple_random {

ParamSpec fpc_spec(std::string_view default_option) {
    return survey::fpc_spec(default_option).used_only_with("population_size");
}

std::optional<double> population_of(const IdMap<double>& nums) {
    const auto it = nums.find("population_size");
    if (it == nums.end()) return std::numeric_limits<double>::infinity();
    // Written so that not-a-number is refused too.
    if (!(it->second >= 2) || !std::isfinite(it->second)) return std::nullopt;
    return it->second;
}

// The population is settled before the size because the last check compares the two; an infinite
// population passes that check.
std::expected<Sample, ComputeError> read_sample(const PowerContext& ctx, const Refusals& refusals) {
    const std::optional<double> population = population_of(ctx.nums);
    if (!population)
        return std::unexpected(inputs::refused("population_size", refusals.population()));
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The negated comparison also refuses not-a-number.
    if (!(*n >= 1)) return std::unexpected(inputs::refused(size_axis, refusals.sample()));
    if (auto fits = survey::within_population(size_axis, *n, *population); !fits)
        return std::unexpected(fits.error());
    return Sample{*population, *n};
}

// For a unit variance of 0.25, n = 100, N = 2500, "n_minus_one" and alpha 0.05: the corrected
// variance is 0.2501, times 1/100 − 1/2500 = 0.0096 gives 0.0024, and 1.96·√0.0024 is about 0.096.
std::expected<double, ComputeError> half_width(double unit_variance, const Sample& s,
                                               std::string_view convention, double alpha) {
    const double z = dist::norm_upper_quantile(alpha / 2);
    const std::array<double, 1> sizes{s.n};
    // With exactly one stratum variance_at applies no population weight, which is why an infinite
    // population is allowed here.
    const std::array<survey::Stratum, 1> strata{survey::Stratum{
        s.population, survey::corrected_variance(unit_variance, s.population, convention)}};
    const auto var = survey::variance_at(sizes, strata, size_axis);
    if (!var) return std::unexpected(var.error());
    return z * std::sqrt(*var);
}

std::string approached_clause(const std::string& prefix, const DesignSize& size) {
    const std::optional<std::int64_t> recruited = size.recruited(size_axis);
    if (!recruited) return {};
    return i18n::render(prefix + ".clause.recruited",
                        " ({r} to be approached, allowing for nonresponse)",
                        {{"r", i18n::Arg::integer(*recruited)}});
}

std::string from_clause(const std::string& prefix, const CanonicalSet& values,
                        const Reported& reported) {
    const auto population = values.nums.find("population_size");
    if (population == values.nums.end()) return {};
    return i18n::render(
        prefix + ".clause.from", " from a population of {population}",
        {{"population", i18n::Arg::from(reported.quote("population_size", population->second))}});
}

}  // namespace sorvelt::epidemiology::simple_random
