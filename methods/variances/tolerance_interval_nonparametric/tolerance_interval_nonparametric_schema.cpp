// The parameter schema of "tolerance-interval-nonparametric": the proportion
// covered and the coverage margin; the size axis and the targets.

#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

namespace sorvelt::variances {

ParameterSchema ToleranceIntervalNonparametric::schema() const {
    const Bounds open_unit{0.0, 1.0, true, true};
    ParameterSchema s;
    s.params = {
        ParamSpec::real("population_coverage", "Proportion of the population covered (P)",
                        "The interval between two order statistics is built to contain at least "
                        "this proportion of the population, with confidence 1 − α (the core "
                        "significance level), whatever the population's distribution.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.9)),
        ParamSpec::real(tolerance::coverage_margin, "Coverage exceedance margin (δ)",
                        "How far above P the coverage may stray: the size is chosen so that the "
                        "coverage exceeds P + δ with probability at most α′, where the power is "
                        "1 − α′. PASS's δ.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.05)),
    };
    s.size_axes.push_back(
        SizeAxis::participants(tolerance_nonparametric::size_axis, "Participants"));
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The interval's precision is its coverage's: set the margin δ and the probability "
         "1 − α′ (the power) instead of a half-width."},
        {InferenceTarget::assurance, false, "There is no effect here to hold a prior over."},
        {InferenceTarget::duration, false,
         "Each unit is measured once; calendar time does not enter."},
    };
    return s;
}

}  // namespace sorvelt::variances
