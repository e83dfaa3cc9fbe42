// The parameter schema of "tolerance-limit-gamma": the known shape, the
// proportion covered and the coverage margin, the side of the limit; the
// size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"

namespace sorvelt::variances {

ParameterSchema ToleranceLimitGamma::schema() const {
    ParameterSchema s;
    // The default of one gives exponential data until the user enters another shape. The range is
    // also enforced in Design::read, which refuses zero, negative and infinite shapes when a
    // computation runs.
    s.params.push_back(
        ParamSpec::real("gamma_shape", "Gamma shape (R), known",
                        "The distribution's shape, taken as known; the scale is estimated by the "
                        "sample mean. One is the exponential distribution (PASS 832).",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.0)));
    // Supplies population_coverage and coverage_margin, in that order, with this method's wording
    // for the proportion. The specs are moved out of the returned list, which is not used again.
    for (ParamSpec& p : tolerance::coverage_params(
             "The limit is built to have at least this proportion of the population above it (a "
             "lower limit) or below it (an upper limit), with confidence 1 − α (the design's "
             "significance level)."))
        s.params.push_back(std::move(p));
    // The default matches the "lower" that power and derived_extras fall back to when no choice is
    // given; changing one without the others would make the form and the result disagree.
    s.params.push_back(params::choice(
        "limit", "Limit",
        "A lower limit k·x̄ with the population above it, or an upper limit with the population "
        "below it.",
        {ChoiceOption::make("lower", "Lower limit",
                            "Guenther's lower relation; PASS 832–833's examples."),
         ChoiceOption::make("upper", "Upper limit",
                            "Guenther's upper relation, printed by PASS without an example.")},
        "lower"));
    // Uses the same constant that size_of looks up, so the axis shown and the size read cannot
    // drift apart.
    s.size_axes.push_back(SizeAxis::participants(tolerance_gamma::size_axis, "Participants"));
    s.targets = tolerance::targets(
        "The limit's precision is its coverage's: set the margin δ and the probability 1 − α′ "
        "(the power) instead of a half-width.",
        "Each unit is observed to failure once; calendar time does not enter the sizing.");
    return s;
}

}  // namespace sorvelt::variances
