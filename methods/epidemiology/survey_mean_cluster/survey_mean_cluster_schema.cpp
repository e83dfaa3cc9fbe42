// The parameter schema of "survey-mean-cluster": the variable's standard
// deviation, the three cluster parameters and the precision as a half-width
// or a relative error of the anticipated mean; the clusters sampled and the
// precision target.

#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/epidemiology/survey_mean_cluster/survey_mean_cluster.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {

// The order in which parameters are pushed is part of the contract: the test compares the whole
// list of ids. The ids must also match the strings that half_width and the conversions look up.
ParameterSchema SurveyMeanCluster::schema() const {
    // One set of bounds, above zero and without an upper limit, serves the standard deviation, the
    // half-width and the anticipated mean.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    ParameterSchema s;
    s.params.push_back(
        ParamSpec::real("sd", "Standard deviation of the variable (σ)",
                        "The spread of the measurement across all units of the population, "
                        "clusters ignored — PASS's σ.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(1.0)));
    // Adds cluster_size, cluster_size_cv and icc, in that order, between the standard deviation
    // and the precision parameters.
    for (ParamSpec& p : survey::cluster_specs())
        s.params.push_back(std::move(p));
    s.params.push_back(
        ParamSpec::real("half_width_target", "Half-width of the interval (d)",
                        "How far the confidence interval may reach on either side of the "
                        "estimated mean, in the variable's own units. PASS's d.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.2))
            .in_variant("precision", "half_width"));
    s.params.push_back(survey::relative_error_spec("the true mean"));
    // Given no default here, unlike the standard deviation and the half-width. It serves the
    // conversion of a relative error; half_width itself does not read it.
    s.params.push_back(
        ParamSpec::real("mean_anticipated", "Anticipated mean (X̄)",
                        "The mean the survey expects to find; the relative error is a fraction "
                        "of it.",
                        Dimension::outcome_scale, above_zero)
            .in_variant("precision", "relative_error"));
    s.groups.push_back(survey::precision_group("the true mean", {"mean_anticipated"}));
    SizeAxis clusters = SizeAxis::participants(survey::clusters_axis, "Clusters sampled (K)");
    // Set before the axis is moved into the schema on the next line, after which this local must
    // not be relied on.
    clusters.attrition_applies = false;
    s.size_axes.push_back(std::move(clusters));
    s.targets = interval_only::targets("a mean");
    return s;
}

}  // namespace sorvelt::epidemiology
