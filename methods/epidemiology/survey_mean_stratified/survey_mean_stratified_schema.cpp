// The parameter schema of "survey-mean-stratified": the strata, their
// populations and standard deviations, the allocation, the correction
// convention and the precision as a half-width or a relative error of the
// anticipated overall mean; the total sampled and the precision target.

#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_mean_stratified/survey_mean_stratified.hpp"
#include "methods/epidemiology/survey_strata.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {

// Parameters appear in the order pushed here, and a test compares the whole list of ids. The ids
// are also the keys that the computing methods look up as plain strings, so a renamed parameter
// must change there too.
ParameterSchema SurveyMeanStratified::schema() const {
    // The lower bound is exclusive, so 0 itself is out of range. The populations instead use an
    // inclusive bound of 2, matching the refusal of a stratum with fewer than two units.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    ParameterSchema s;
    s.params = {
        survey::strata_spec(3),
        survey::stratum_list("stratum_population", "Population of each stratum (N_h)",
                             "How many units each stratum holds. Their sum is the population "
                             "size, and their shares weight the strata's estimates.",
                             Dimension::count, Bounds{2.0, std::nullopt, false, false},
                             VectorFill::constant(1000)),
        survey::stratum_list("stratum_sd", "Standard deviation within each stratum (S_h)",
                             "The spread of the variable inside each stratum — from national data "
                             "or a previous survey. Stratification pays when these are small "
                             "beside the differences between the strata's means.",
                             Dimension::outcome_scale, above_zero, VectorFill::linear(1, 2)),
        survey::allocation_spec(),
        survey::fpc_spec("n"),
        ParamSpec::real("half_width_target", "Half-width of the interval (d)",
                        "How far the confidence interval for the overall mean may reach on "
                        "either side of the estimate, in the variable's own units. PASS's d.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.2))
            .in_variant("precision", "half_width"),
        survey::relative_error_spec("the overall mean"),
        ParamSpec::real("mean_anticipated", "Anticipated overall mean (X̄)",
                        "The population mean the survey expects to find — the strata's means "
                        "weighted by their populations; the relative error is a fraction of "
                        "it.",
                        Dimension::outcome_scale, above_zero)
            .in_variant("precision", "relative_error"),
    };
    // Links the two ways of stating precision. The group name "precision" and its variants must
    // match the in_variant calls above, and "mean_anticipated" is named as the further input that
    // the relative error needs.
    s.groups.push_back(survey::precision_group("the true overall mean", {"mean_anticipated"}));
    // half_width and derived_extras read the total under this same axis id; a mismatch would leave
    // them with a missing size.
    s.size_axes.push_back(SizeAxis::participants("sample_size", "Units sampled (all strata)"));
    // Offers the targets of an interval-only method, in line with power, which refuses each call.
    s.targets = interval_only::targets("a mean");
    return s;
}

}  // namespace sorvelt::epidemiology
