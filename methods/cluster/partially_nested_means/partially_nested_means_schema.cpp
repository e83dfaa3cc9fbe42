// The parameter schema of "cluster-partially-nested-means": the effect as a
// difference or in control-arm standard deviations, the control standard
// deviation, the treated arm's variance ratio, intracluster correlation,
// cluster size and its variation, and the analysis; the treated arm's
// clusters and the control arm's participants as size axes, and the
// targets.

#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"
#include "methods/cluster/partially_nested_parts.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::cluster {
namespace {

// The last two flags leave out the lower and the upper end. Zero is left out here because read
// refuses it for σ₂ and θ, and because δ/σ₂ has no value at σ₂ = 0. The correlation's bounds below
// use the flags the other way round: 0 is allowed and 1 is not.
constexpr Bounds positive{0.0, std::nullopt, true, false};

// The ids are the keys that read, derived_extras and the justification sentence look up, so
// renaming one here means renaming it there. The same holds for the option t_subjects, which is
// compared as text: any other value is computed as z. At the defaults, ρ 0.05, m̄ 10 and CV 0, the
// design effect is 1 + 0.05 × 9 = 1.45; a CV of 0.5 turns m̄ into 12.5 in that term and gives
// 1.575.
std::vector<ParamSpec> params() {
    return {
        outcome_params::difference("Difference to detect (μ₁ − μ₂)",
                                   "The mean in the clustered (treated) arm minus the mean in the "
                                   "individual (control) arm, in the outcome's units.",
                                   0.5),
        standardised_effect::param(
            "Standardised difference (δ/σ₂)",
            "The difference in control-arm standard deviations — Riredezu & Wong's δ_s; the "
            "control standard deviation below is still needed for the variance."),
        ParamSpec::real("sd_control", "Standard deviation in the individual arm (σ₂)",
                        "The subject-to-subject standard deviation of the arm treated "
                        "individually. Set to 1 to work in standardised units.",
                        Dimension::outcome_scale, positive)
            .with_default(ParamValue::real(1)),
        ParamSpec::real("variance_ratio",
                        "Variance ratio of the clustered arm to the individual arm (θ = σ₁²/σ₂²)",
                        "Riredezu & Wong's heteroscedastic model lets the treated arm's total "
                        "variance σ_u² + σ_e² differ from the control's; 1 makes them equal, which "
                        "is Vezazez's model.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(1))
            .with_typical("unless the treatment is expected to change the spread", 0.8, 1.2),
        ParamSpec::real("icc", "Intracluster correlation in the clustered arm (ρ)",
                        "The share of the treated arm's variance that sits between its clusters, "
                        "σ_u²/(σ_u² + σ_e²) — the therapist or group effect. Small values matter, "
                        "and published values for group-delivered therapies run from 0.01 to 0.1.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.05))
            .with_typical("therapist and group effects in behavioural trials", 0, 0.1),
        ParamSpec::real("cluster_size", "Average cluster size in the clustered arm (m̄)",
                        "How many participants each group, session or clinician treats.",
                        Dimension::dimensionless, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::real(10)),
        ParamSpec::real("cluster_size_cv", "Coefficient of variation of cluster sizes (CV)",
                        "How uneven the clusters are: the standard deviation of their sizes over "
                        "the mean. Leave at 0 for equal groups; Vezazez's correction replaces m̄ "
                        "by m̄(1 + CV²) in the between-cluster term.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(0)),
        params::choice(
            "analysis", "Analysis",
            "What the statistic δ̂/√Var(δ̂) is compared against. The normal approximation is what "
            "PASS's printed examples compute (Riredezu & Wong's and Vezazez's tables reproduce "
            "to the digit); the t on N₂ + k m̄ − 2 degrees of freedom is the statistic the "
            "chapter's text describes and costs a little power at small sizes.",
            {ChoiceOption::make("z", "Normal approximation (z)", "Riredezu & Wong 2008."),
             ChoiceOption::make("t_subjects", "t, subject-level degrees of freedom",
                                "N₂ + k m̄ − 2.")},
            "z"),
    };
}

}  // namespace

// Only declares the inputs. The ranges stated in the parameters are tested again by read for σ₂,
// θ, ρ and m̄, so a bound changed in one place has to be changed in the other.
ParameterSchema ClusterPartiallyNestedMeans::schema() const {
    ParameterSchema s;
    s.params = params();
    // Lets the effect be given on either scale. The conversion itself is done by to_canonical and
    // from_canonical, which use sd_control as the multiplier, so the power calculation receives a
    // plain difference.
    s.groups.push_back(standardised_effect::group(
        "The difference between the arms' means, in the outcome's units or in control-arm "
        "standard deviations.",
        "δ/σ₂; multiplied by the control standard deviation."));
    // The axes come from the shared partially nested parts, as do the two axis ids that read uses
    // to find k and N₂, so the names are not repeated here.
    s.size_axes = partially_nested::axes();
    // Passing the method's own modifier list keeps the targets in step with what
    // admitted_modifiers reports.
    s.targets = partially_nested::targets(admitted_modifiers());
    return s;
}

}  // namespace sorvelt::cluster
