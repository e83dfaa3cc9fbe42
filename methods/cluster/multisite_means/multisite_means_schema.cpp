// The parameter schema of "cluster-multisite-means": the average effect as a
// difference or in within-site standard deviations, the within-site
// standard deviation, the variance of the effect across sites in the
// outcome's units squared or relative to the within-site variance, the
// analysis and the sidedness; the sites and the participants per site as
// size axes, and the targets.

#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::cluster {
namespace {

// The form a user fills in is declared here as data, and the string ids tie it together.
// Parameters name the group and variant they belong to, and the group lists the same parameter
// ids, so a renamed id must change in both places as well as in the power, conversion and sentence
// code that reads it. schema() assembles the parameters, the two groups, and the axes and targets
// from the shared functions. The variance can be entered in two forms, but the one form used for
// computing is the canonical variant.
constexpr Bounds positive{0.0, std::nullopt, true, false};
// Zero is allowed here, unlike in the bound above, because a variance of 0 is a valid design in
// which all sites share one effect.
constexpr Bounds non_negative{0.0, std::nullopt, false, false};

// sd belongs to neither form of the variance, because it is needed under both: it sets the
// within-site noise and converts the standardised entries. With the default 0.05 the canonical
// variance is 0.05 at sd 1 and 0.2 at sd 2. Only the standardised form has a default here,
// matching the group's default variant. The ids t_sites and z are compared as plain text when the
// sentence is written.
std::vector<ParamSpec> params() {
    return {
        outcome_params::difference("Average difference to detect (γ₁₀)",
                                   "The treatment effect averaged over sites, in the outcome's "
                                   "units.",
                                   0.3),
        standardised_effect::param(
            "Standardised average difference (γ₁₀/σ)",
            "The average difference in within-site standard deviations, as Duduvovazi & Zov "
            "state it: 0.2, 0.5 and 0.8 are Vuvez's small, medium and large."),
        ParamSpec::real("sd", "Within-site standard deviation (σ)",
                        "The standard deviation of the outcome among participants in the same "
                        "site and arm. The between-site variation of the outcome's level does not "
                        "enter: it cancels from the within-site comparison.",
                        Dimension::outcome_scale, positive)
            .with_default(ParamValue::real(1.0)),
        ParamSpec::real("treatment_by_site_variance",
                        "Variance of the treatment effect across sites (σ²_τ)",
                        "How much the site-specific treatment effects vary around the average, as "
                        "a variance in the outcome's units squared.",
                        Dimension::outcome_scale, non_negative)
            .in_variant("heterogeneity", "variance"),
        ParamSpec::real("treatment_by_site_variance_standardised",
                        "Variance of the treatment effect across sites, standardised (σ²_τ/σ²)",
                        "The variance of the site-specific effects in units of the within-site "
                        "variance. Duduvovazi & Zov call 0.05, 0.10 and 0.15 small, medium and "
                        "large: at 0.10 most standardised site effects lie within about ±0.3 of "
                        "the average.",
                        Dimension::dimensionless, non_negative)
            .with_default(ParamValue::real(0.05))
            .in_variant("heterogeneity", "standardised"),
        params::choice(
            "analysis", "Analysis and degrees of freedom",
            "What the test statistic is compared against. The t on J − 1 degrees of freedom is "
            "the exact test under the model, Duduvovazi & Zov's F(1, J − 1); the normal "
            "approximation is Riredezu & Zavuzizava's sample-size formula and is optimistic when "
            "the sites are few.",
            {ChoiceOption::make("t_sites", "t, J − 1 degrees of freedom",
                                "Duduvovazi & Zov 2000; Riredezu & Zavuzizava eq. 6.14."),
             ChoiceOption::make("z", "Normal approximation (z)",
                                "Riredezu & Zavuzizava eq. 6.16.")},
            "t_sites"),
        params::tails_spec("Whether the test of the average effect rejects in one direction or "
                           "both. Ignored under a margin frame, which is one-sided by "
                           "construction."),
    };
}

// Two ways of entering one quantity. The parameter ids in each variant must match the in_variant
// calls above, where the same group and variant names are repeated.
ParameterisationGroup heterogeneity() {
    ParameterisationGroup g;
    g.id = "heterogeneity";
    g.label = "Variation of the effect across sites";
    g.help =
        "The variance of the site-specific treatment effects, in the outcome's units squared or "
        "relative to the within-site variance.";
    // The form shown first differs from the one computed with: an entry of 0.05 is multiplied by
    // σ² to reach the canonical variance, so changing sd changes the variance used even when the
    // entry stays the same.
    g.default_variant = "standardised";
    // read_heterogeneity looks up treatment_by_site_variance, the parameter of this variant, so
    // the canonical choice and that reader must agree.
    g.canonical_variant = "variance";
    g.variants = {
        ParameterisationVariant::make("standardised", "Relative to the within-site variance",
                                      "Duduvovazi & Zov's σ²_τ/σ²; multiplied by σ².",
                                      {"treatment_by_site_variance_standardised"}),
        ParameterisationVariant::make("variance", "In the outcome's units squared",
                                      "The variance σ²_τ itself.", {"treatment_by_site_variance"}),
    };
    return g;
}

}  // namespace

// The effect group comes from a shared builder and is adjusted before being moved into the schema;
// it must not be touched after the move.
ParameterSchema ClusterMultisiteMeans::schema() const {
    ParameterSchema s;
    s.params = params();
    ParameterisationGroup effect = standardised_effect::group(
        "The average treatment effect, in the outcome's units or in within-site standard "
        "deviations.",
        "In within-site standard deviations; multiplied by σ.");
    // Index 0 relies on the shared builder listing the outcome-unit variant first; reordering the
    // variants there would put this help text on the standardised form.
    effect.variants[0].help = "The average difference in the outcome's own units.";
    s.groups.push_back(std::move(effect));
    s.groups.push_back(heterogeneity());
    s.size_axes = multisite_means::axes();
    s.targets = multisite_means::targets();
    return s;
}

}  // namespace sorvelt::cluster
