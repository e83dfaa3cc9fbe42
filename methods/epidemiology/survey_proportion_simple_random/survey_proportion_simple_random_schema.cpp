// The parameter schema of "survey-proportion-simple-random": the anticipated
// proportion, the population, the correction convention and the precision as
// a half-width or a relative error of P; the units sampled and the precision
// target.

#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_proportion_simple_random/survey_proportion_simple_random.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {

ParameterSchema SurveyProportionSimpleRandom::schema() const {
    // Shared by P and the half-width, both proportions. check_p holds P to the same open interval
    // when the method computes.
    const Bounds open_unit{0.0, 1.0, true, true};
    ParameterSchema s;
    // The tests pin this order and read the correction by its position. With the defaults, a blank
    // population and alpha 0.05, the size is 3.8415 · 0.25 / 0.0025 = 384.15, so 385 units.
    s.params = {
        ParamSpec::real("p_anticipated", "Anticipated proportion (P)",
                        "The proportion — a prevalence, a share of records meeting a standard — "
                        "the survey expects to find. From a previous survey or a pilot; 0.5 is "
                        "the conservative value when nothing is known, since it maximises "
                        "P(1 − P).",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.5)),
        survey::population_spec(
            "The number of units the sample is drawn from — the records of a year, the "
            "households of a district. Leave blank for a population so large that the sample is "
            "a negligible share of it."),
        simple_random::fpc_spec("n_minus_one"),
        ParamSpec::real("half_width_target", "Half-width of the interval (d)",
                        "How far the confidence interval may reach on either "
                        "side of the estimate, as a proportion: 0.05 is ±5 "
                        "percentage points. PASS's d.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.05))
            .in_variant("precision", "half_width"),
        survey::relative_error_spec("the true proportion"),
    };
    // Offers the half-width and the relative error as alternatives. The "precision" group named on
    // half_width_target is this one, and to_canonical turns the relative error into that
    // parameter.
    s.groups.push_back(survey::precision_group("the true proportion", {}));
    // The same axis id is the key under which derived_extras and the sentence look up the size.
    s.size_axes.push_back(SizeAxis::participants(simple_random::size_axis, "Units sampled"));
    // Power stays listed among the targets with the reason it cannot be solved for, matching the
    // refusal in power().
    s.targets = interval_only::targets("a proportion");
    return s;
}

}  // namespace sorvelt::epidemiology
