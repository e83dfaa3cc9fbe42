// The parameter schema of "cluster-stepped-wedge-means": the difference in
// means, entered as such or as the two means, the standard deviation, then
// the stepped-wedge design's shared parameters, axes and targets.

#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::cluster {
namespace {

ParamSpec mean(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, Bounds{})
        .in_variant("effect", "means");
}

std::vector<ParamSpec> own_params() {
    return {
        outcome_params::difference("Difference to detect (μ₁ − μ₂)",
                                   "The treatment effect the trial should be able to detect: the "
                                   "treatment mean minus the control mean, in the outcome's own "
                                   "units.",
                                   0.2),
        mean("mean_control", "Control mean (μ₂)",
             "The mean under control, also the μ₂ the coefficient of variation of the cluster "
             "means is taken relative to.")
            .with_default(ParamValue::real(0)),
        mean("mean_treatment", "Treatment mean (μ₁)", "The mean under treatment."),
        outcome_params::sd("Standard deviation of the outcome (σ)",
                           "The subject-to-subject standard deviation, read as the total or the "
                           "within-cluster one by the choice below.",
                           1),
    };
}

ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The difference between the treatment and control means.";
    g.default_variant = "difference";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("difference", "Difference in means",
                                      "The difference in the outcome's own units.", {"difference"}),
        ParameterisationVariant::make("means", "Two group means",
                                      "Enter both means; the difference is derived, and the "
                                      "control mean serves the coefficient-of-variation spelling.",
                                      {"mean_control", "mean_treatment"}),
    };
    return g;
}

}  // namespace

ParameterSchema ClusterSteppedWedgeMeans::schema() const {
    // The coefficient of variation is relative to μ₂, an entry of the two
    // means only: its spelling asks for it too.
    return stepped_wedge::schema_with(own_params(), {effect_group()},
                                      {"the standard deviation entered"}, "mean_control");
}

}  // namespace sorvelt::cluster
