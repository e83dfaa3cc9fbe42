/*
 * Supplies the parameter specs, the list of targets and the input checks for intervals described
 * by P and δ. The specs bound each number alone, and read_coverage then checks the two together
 * along with alpha. It stops at the first failure, so a returned Coverage has P above 0, δ above 0
 * and P + δ below 1. Nothing here keeps state between calls.
 */
#include "methods/variances/tolerance_criterion.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::variances::tolerance {

std::vector<ParamSpec> coverage_params(std::string_view coverage_help) {
    // These bounds look at one number at a time: P 0.9 with δ 0.2 passes both, and only
    // read_coverage refuses the sum.
    const Bounds open_unit{0.0, 1.0, true, true};
    return {
        ParamSpec::real("population_coverage", "Proportion of the population covered (P)",
                        coverage_help, Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.9)),
        ParamSpec::real(coverage_margin, "Coverage exceedance margin (δ)",
                        "How far above P the coverage may stray: the size is chosen so that the "
                        "coverage exceeds P + δ with probability at most α′, where the power is "
                        "1 − α′. PASS's δ.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.05)),
    };
}

// The order of the rows counts: a test of the nonparametric method reads the duration reason at
// index 5.
std::vector<TargetAvailability> targets(std::string precision_reason, std::string duration_reason) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false, std::move(precision_reason)},
        {InferenceTarget::assurance, false, "There is no effect here to hold a prior over."},
        {InferenceTarget::duration, false, std::move(duration_reason)},
    };
}

std::expected<Coverage, ComputeError> read_coverage(const std::string& prefix,
                                                    std::string_view margin_reason,
                                                    const IdMap<double>& nums, double alpha) {
    // Both numbers are fetched before either is checked, so a missing margin is reported even when
    // P is out of range.
    const auto p = inputs::required(nums, "population_coverage");
    if (!p) return std::unexpected(p.error());
    const auto delta = inputs::required(nums, coverage_margin);
    if (!delta) return std::unexpected(delta.error());
    // Written as the negation of the wanted range, because a NaN fails both comparisons and is
    // then refused too.
    if (!(*p > 0 && *p < 1)) {
        return std::unexpected(inputs::refused(
            "population_coverage",
            i18n::render(prefix + ".refusal.population_coverage",
                         "the proportion covered is a probability strictly between 0 and 1")));
    }
    // P 0.8 with δ 0.2 sums to 1 and is refused; δ 0.15 gives 0.95 and passes.
    if (!(*delta > 0 && *p + *delta < 1)) {
        return std::unexpected(inputs::refused(
            coverage_margin, i18n::render(prefix + ".refusal.coverage_margin", margin_reason)));
    }
    // The quantiles at 1 − P and at (1 + P + δ)/2 must be probabilities
    // below 1 once rounded: a P within about 1e-16 of 0, or a P + δ within
    // about 1e-16 of 1, leaves no quantile to compute.
    if (!(1 - *p < 1)) {
        return std::unexpected(inputs::refused(
            "population_coverage",
            i18n::render("methods.variances.tolerance.refusal.population_coverage.near_zero",
                         "a proportion covered of {p} is so close to 0 that 1 − P rounds to 1, "
                         "and no quantile of the interval can be computed",
                         {{"p", i18n::Arg::num(*p)}})));
    }
    // A sum that passed the earlier check can still fail here: for the largest double below 1,
    // adding 1 rounds to 2, and half of that is 1.
    if (!((1 + (*p + *delta)) / 2 < 1)) {
        return std::unexpected(inputs::refused(
            coverage_margin,
            i18n::render("methods.variances.tolerance.refusal.coverage_margin.near_one",
                         "P + δ = {sum} is so close to 1 that its quantiles cannot be computed",
                         {{"sum", i18n::Arg::real(*p + *delta)}})));
    }
    if (!(alpha > 0 && alpha < 1)) {
        return std::unexpected(inputs::refused(
            "alpha", i18n::render(prefix + ".refusal.alpha",
                                  "the confidence level 1 − α needs α strictly between 0 and 1")));
    }
    return Coverage{*p, *delta};
}

// The result is an error for any group name; the optional number is never filled.
std::expected<std::optional<double>, ComputeError> no_groups(std::string_view group) {
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

}  // namespace sorvelt::variances::tolerance
