// The parameter schema of "survey-proportion-stratified": the strata, their
// populations and anticipated proportions, the allocation, the correction
// convention and the precision as a half-width or a relative error of the
// overall proportion; the total sampled and the precision target.

#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_proportion_stratified/survey_proportion_stratified.hpp"
#include "methods/epidemiology/survey_strata.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {

ParameterSchema SurveyProportionStratified::schema() const {
    // Both ends are excluded, the same rule that check_proportions applies to the strata. The
    // populations below start at 2 with that end included, since the exact correction divides by
    // N_h − 1, which is 0 for a stratum of one unit.
    const Bounds open_unit{0.0, 1.0, true, true};
    ParameterSchema s;
    // The tests read these entries by position, so inserting one shifts their indices. The names
    // are the keys under which the calculation, the conversions and the sentence look up their
    // values.
    s.params = {
        survey::strata_spec(3),
        survey::stratum_list("stratum_population", "Population of each stratum (N_h)",
                             "How many units each stratum holds. Their sum is the population "
                             "size, and their shares weight the strata's estimates.",
                             Dimension::count, Bounds{2.0, std::nullopt, false, false},
                             VectorFill::constant(1000)),
        survey::stratum_list("stratum_proportion", "Anticipated proportion in each stratum (P_h)",
                             "The proportion each stratum is expected to show — a prevalence by "
                             "age group, from a previous survey. The overall proportion is their "
                             "average weighted by the strata's populations.",
                             Dimension::probability, open_unit, VectorFill::linear(0.1, 0.3)),
        survey::allocation_spec(),
        survey::fpc_spec("n_minus_one"),
        ParamSpec::real("half_width_target", "Half-width of the interval (d)",
                        "How far the confidence interval for the overall proportion may "
                        "reach on either side of the estimate: 0.03 is ±3 percentage points. "
                        "PASS's d.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.03))
            .in_variant("precision", "half_width"),
        survey::relative_error_spec("the overall proportion"),
    };
    // The group has to keep the name "precision", the one name both conversions accept.
    s.groups.push_back(survey::precision_group("the true overall proportion", {}));
    // "sample_size" is the key under which half_width, derived_extras and the justification find
    // the total, so it cannot be renamed here alone.
    s.size_axes.push_back(SizeAxis::participants("sample_size", "Units sampled (all strata)"));
    s.targets = interval_only::targets("a proportion");
    return s;
}

}  // namespace sorvelt::epidemiology
