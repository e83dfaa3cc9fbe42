// The parameter schema of "pharma-rsabe-fda": the one-sided level, the ratio,
// the reference's within-subject spread, the design, the test-to-reference
// SD ratio, the interaction and the two regulatory constants; one size axis.

#include "methods/pharma/rsabe_fda/rsabe_fda.hpp"
#include "methods/pharma/scaled_be_schema.hpp"

namespace sorvelt::pharma {

// The defaults given here have to agree with the fallbacks that the power and the sentence use
// when a value is absent: an SD ratio of 1 and no interaction.
ParameterSchema RsabeFda::schema() const {
    // The two bounds differ only at zero. The constant σ_W0 is a divisor, so it must exclude zero,
    // while the switch may be 0, which sends every study with a defined reference SD to the scaled
    // criterion.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    const Bounds at_least_zero{0.0, std::nullopt, false, false};
    auto effect = scaled_be::effect_params(
        0.9, {0.85, 1.15, "the tables span 0.85 to 1.20; 0.90 or 1.10 is usual"});
    // These two ids are written out again as constants beside the power and the conversions, which
    // look the values up by them. Rename them in both places together.
    auto spread = scaled_be::spread_params("cv_reference", "sd_within_reference",
                                           {"reference", "the reference formulation"}, 0.4,
                                           {0.3, 0.8, "highly variable: 30% and above"});
    ParameterSchema s;
    s.params.push_back(scaled_be::one_sided_alpha(
        "a 95% upper confidence bound on the scaled criterion and a 90% confidence interval for "
        "the ratio (two one-sided 5% tests)"));
    // Only the parameters are moved out in these loops; the group descriptions stay intact in
    // effect and spread until they are moved near the end.
    for (ParamSpec& p : effect.params)
        s.params.push_back(std::move(p));
    for (ParamSpec& p : spread.params)
        s.params.push_back(std::move(p));
    s.params.push_back(scaled_be::design_spec());
    s.params.push_back(
        ParamSpec::real("sd_ratio", "Ratio of within-subject SDs, test to reference (σ_WT/σ_WR)",
                        "How much more (above 1) or less (below 1) variable the test formulation "
                        "is within subjects than the reference, on the log scale. It enters each "
                        "subject's test-minus-reference contrast; the criterion itself scales by "
                        "the reference alone. 1 assumes the two alike, as Tóthfalusi and "
                        "Endrényi's tables do.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(1))
            .with_expert_label("σ_WT/σ_WR"));
    s.params.push_back(scaled_be::interaction_param());
    // The open lower bound stops a division by zero in θ, but not a value so small that θ
    // overflows. The power refuses that case itself.
    s.params.push_back(
        ParamSpec::real("sigma_w0", "Regulatory constant σ_W0",
                        "The scaled criterion's limit is θ = (ln 1.25 / σ_W0)²; the guidance sets "
                        "σ_W0 = 0.25, θ = 0.797.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.25))
            .with_expert_label("σ_W0"));
    // An SD of 0.294 on the log scale is a CV of √(exp(0.294²) − 1) = 0.3005. The comparison
    // includes the switch itself, so an estimate equal to it is scaled.
    s.params.push_back(
        ParamSpec::real("sd_switch", "Switching within-subject SD of the reference",
                        "The estimated reference within-subject SD (log scale) at and above which "
                        "the reference-scaled criterion decides, and below which the two "
                        "one-sided tests do; the guidance sets 0.294, a coefficient of variation "
                        "of about 30%. 0 scales at every value.",
                        Dimension::outcome_scale, at_least_zero)
            .with_default(ParamValue::real(0.294))
            .with_expert_label("s_WR switch"));
    // Each group ties together the alternative ways of stating one quantity, which to_canonical
    // and from_canonical convert between.
    s.groups = {std::move(effect.group), std::move(spread.group)};
    s.size_axes.push_back(scaled_be::participants_axis());
    s.targets = scaled_be::targets();
    return s;
}

}  // namespace sorvelt::pharma
