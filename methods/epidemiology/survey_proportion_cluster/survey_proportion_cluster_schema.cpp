// The parameter schema of "survey-proportion-cluster": the anticipated
// proportion, the three cluster parameters and the precision as a half-width
// or a relative error of P; the clusters sampled and the precision target.

#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/epidemiology/survey_proportion_cluster/survey_proportion_cluster.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {

ParameterSchema SurveyProportionCluster::schema() const {
    // Shared by P and the half-width. For P it has to agree with check_p, which refuses both 0 and
    // 1.
    const Bounds open_unit{0.0, 1.0, true, true};
    ParameterSchema s;
    // For a fixed half-width, 0.5 asks for the most clusters because P(1 − P) peaks there at 0.25,
    // against 0.16 at P 0.2.
    s.params.push_back(ParamSpec::real("p_anticipated", "Anticipated proportion (P)",
                                       "The proportion the survey expects to find; 0.5 is the "
                                       "conservative value.",
                                       Dimension::probability, open_unit)
                           .with_default(ParamValue::real(0.5)));
    // Adds cluster_size, cluster_size_cv and icc between P and the precision; the schema test pins
    // this order.
    for (ParamSpec& p : survey::cluster_specs())
        s.params.push_back(std::move(p));
    s.params.push_back(
        ParamSpec::real("half_width_target", "Half-width of the interval (d)",
                        "How far the confidence interval may reach on either side of the "
                        "estimated proportion: 0.05 is ±5 percentage points. PASS's d.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.05))
            .in_variant("precision", "half_width"));
    // The other way to state the precision. The variant names "half_width" and "relative_error"
    // are also what the justification sentence and the conversions go by.
    s.params.push_back(survey::relative_error_spec("the true proportion"));
    s.groups.push_back(survey::precision_group("the true proportion", {}));
    SizeAxis clusters = SizeAxis::participants(survey::clusters_axis, "Clusters sampled (K)");
    // Set before the axis is moved into the schema, since clusters is not to be used afterwards.
    clusters.attrition_applies = false;
    s.size_axes.push_back(std::move(clusters));
    s.targets = interval_only::targets("a proportion");
    return s;
}

}  // namespace sorvelt::epidemiology
