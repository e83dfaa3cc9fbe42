// The parameter schema of "survey-mean-simple-random": the variable's
// standard deviation, the population, the correction convention and the
// precision as a half-width or a relative error of the anticipated mean; the
// units sampled and the precision target.

#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_mean_simple_random/survey_mean_simple_random.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {
namespace {

// Shared by the standard deviation, the half-width and the anticipated mean. Zero itself is
// excluded, since a spread, a width or a divisor of zero leaves nothing to size, and no upper end
// is set.
const Bounds above_zero{0.0, std::nullopt, true, false};

}  // namespace

// The order of the parameters is part of the contract, as the tests compare the ids in sequence
// and read some of them by position. Parameters tied to a variant of "precision" matter only while
// that variant is chosen, so half_width_target and the pair relative_error and mean_anticipated
// are alternatives.
ParameterSchema SurveyMeanSimpleRandom::schema() const {
    ParameterSchema s;
    s.params = {
        ParamSpec::real("sd", "Standard deviation of the variable (σ)",
                        "The spread of the measurement across the population's units — from a "
                        "pilot or a previous survey. With a relative error, only its ratio to the "
                        "mean matters: Levy & Lemeshow's relative variance V² is (σ / mean)².",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(1)),
        survey::population_spec(
            "The number of units the sample is drawn from — the pharmacies of a state, the "
            "households of a district. Leave blank for a population so large that the sample is "
            "a negligible share of it."),
        simple_random::fpc_spec("n"),
        ParamSpec::real("half_width_target", "Half-width of the interval (d)",
                        "How far the confidence interval may reach on either side of "
                        "the estimated mean, in the variable's own units. PASS's D.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.2))
            .in_variant("precision", "half_width"),
        survey::relative_error_spec("the true mean"),
        ParamSpec::real("mean_anticipated", "Anticipated mean (X̄)",
                        "The mean the survey expects to find; the relative error is a "
                        "fraction of it.",
                        Dimension::outcome_scale, above_zero)
            .in_variant("precision", "relative_error"),
    };
    // Naming mean_anticipated here puts it in the relative-error variant beside relative_error,
    // because a relative error becomes a half-width only through the mean: 0.1 of a mean of 70 is
    // 7.
    s.groups.push_back(survey::precision_group("the true mean", {"mean_anticipated"}));
    // The same axis constant is read back by the justification sentence, so both must keep using
    // it.
    s.size_axes.push_back(SizeAxis::participants(simple_random::size_axis, "Units sampled"));
    s.targets = interval_only::targets("a mean");
    return s;
}

}  // namespace sorvelt::epidemiology
