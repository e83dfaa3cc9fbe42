// The parameter schema of "tolerance-interval-nonparametric": the proportion
// covered and the coverage margin; the size axis and the targets.

#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

namespace sorvelt::variances {

ParameterSchema ToleranceIntervalNonparametric::schema() const {
    ParameterSchema s;
    s.params = tolerance::coverage_params(
        "The interval between two order statistics is built to contain at least this proportion "
        "of the population, with confidence 1 − α (the design's significance level), whatever the "
        "population's distribution.");
    s.size_axes.push_back(
        // An interval between two order statistics: two observations at least.
        SizeAxis::participants(tolerance_nonparametric::size_axis, "Participants").at_least(2));
    s.targets = tolerance::targets(
        "The interval's precision is its coverage's: set the margin δ and the probability 1 − α′ "
        "(the power) instead of a half-width.",
        "Each unit is measured once; calendar time does not enter.");
    return s;
}

}  // namespace sorvelt::variances
