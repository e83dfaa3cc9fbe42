// The parameter schema of "pharma-population-be": the one-sided level, the
// difference of the formulation means, the four standard deviations, the
// between-subject correlation, the limit θ_PBE and the scaling constant σ₀;
// the subjects per sequence and the targets.

#include "methods/pharma/aggregate.hpp"
#include "methods/pharma/population_be/population_be.hpp"

namespace sorvelt::pharma {
namespace {

// Used for the between-subject SDs, where zero is a meaningful entry: a formulation with no spread
// between subjects still has a positive total variance through its within-subject SD.
constexpr Bounds at_least_zero{0.0, std::nullopt, false, false};
// Differs from the bound before it in the third entry alone, which shuts out zero itself. It
// applies to the within-subject SDs, θ_PBE and σ₀; a positive σ₀ keeps max(σ²_TR, σ₀²), the
// divisor of θ, above zero.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// The same 0.1 and 0.6 are written out as numbers in sd_param(), so the text and the range have to
// be changed together.
constexpr std::string_view table_span = "Ruda's Table 10.2 spans 0.1 to 0.6";

// Builds the four SD parameters so that they share the outcome scale and the typical range. What
// differs is passed in: the between-subject SDs admit zero and default to 0.4, the within-subject
// SDs exclude zero and default to 0.1, which are the SDs of the worked example.
ParamSpec sd_param(std::string_view id, std::string_view label, std::string_view help,
                   Bounds bounds, double default_value, std::string_view expert) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, bounds)
        .with_default(ParamValue::real(default_value))
        .with_typical(table_span, 0.1, 0.6)
        .with_expert_label(expert);
}

}  // namespace

// The ids given here are the keys that population_be::values() sets and that justification()
// quotes, so an id has to be renamed in all these places at once. θ_PBE and σ₀ are built first as
// named variables because their advanced flag is a member set after the chain of builder calls.
ParameterSchema PopulationBioequivalence::schema() const {
    // The published fixtures do not set this parameter and so run at its default: 1.7448·0.17 =
    // 0.296616 is the whole of −λ in the worked example, where δ is 0 and the total variances are
    // equal.
    ParamSpec theta =
        ParamSpec::real("theta_pbe", "Population bioequivalence limit (θ_PBE)",
                        "The largest acceptable value of the criterion θ = (δ² + σ²_TT − σ²_TR) / "
                        "max(σ₀², σ²_TR). Ruda cites FDA (2001) for it without printing it; "
                        "1.7448 is the value his Table 10.2 was computed at, which its printed λ "
                        "values pin to four decimals.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(1.7448))
            .with_expert_label("θ_PBE");
    theta.advanced = true;
    // With the default 0.2 the switch lies at a total variance of 0.04. The default reference SDs
    // give 0.4² + 0.1² = 0.17, hence reference scaling; σ_BR 0 with σ_WR 0.1 gives 0.01, hence
    // scaling by the constant.
    ParamSpec sigma_0 =
        ParamSpec::real("sigma_0", "Scaling constant σ₀",
                        "The regulatory constant that decides the scaling: when the reference's "
                        "total SD is at least σ₀ the criterion is scaled by the reference's "
                        "variance, otherwise by σ₀². Ruda cites FDA (2001) for it without printing "
                        "it; 0.2 is the value his Table 10.3 pins for the individual criterion, "
                        "and every row of Table 10.2 is reference-scaled for any σ₀ below 0.41.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.2))
            .with_expert_label("σ₀");
    sigma_0.advanced = true;

    // From here on theta and sigma_0 are moved into the parameter list and must not be read again.
    // The size axis counts one sequence, so a total for the trial is twice its value.
    ParameterSchema s;
    s.params = {
        aggregate::one_sided_alpha("upper confidence bound of the linearised criterion"),
        aggregate::mean_difference_param(),
        sd_param("sd_between_test", "Between-subject SD, test formulation",
                 "σ_BT: the standard deviation, between subjects, of the subject effects on the "
                 "log scale under the test formulation. With the within-subject SD it makes the "
                 "test's total variance, σ²_TT = σ²_BT + σ²_WT, which is what population "
                 "bioequivalence compares.",
                 at_least_zero, 0.4, "σ_BT"),
        sd_param("sd_between_reference", "Between-subject SD, reference formulation",
                 "σ_BR: the same for the reference formulation; with σ_WR it makes the "
                 "reference's total variance σ²_TR, which scales the criterion when it is at "
                 "least σ₀².",
                 at_least_zero, 0.4, "σ_BR"),
        sd_param("sd_within_test", "Within-subject SD, test formulation",
                 "σ_WT: the within-subject (intra-subject) standard deviation of the "
                 "log-transformed response under the test formulation.",
                 above_zero, 0.1, "σ_WT"),
        sd_param("sd_within_reference", "Within-subject SD, reference formulation",
                 "σ_WR: the within-subject standard deviation under the reference formulation.",
                 above_zero, 0.1, "σ_WR"),
        ParamSpec::real("between_subject_correlation",
                        "Between-subject correlation of the two formulations",
                        "ρ: the correlation between a subject's effect under the test formulation "
                        "and under the reference. 1 means a subject's level is the same whichever "
                        "product is taken; Ruda's tables use 0.75 and 1. With the between-subject "
                        "SDs it gives the subject-by-formulation variance σ²_D = σ²_BT + σ²_BR − "
                        "2ρσ_BTσ_BR.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, false, false})
            .with_default(ParamValue::real(0.75))
            .with_typical("Ruda's tables use 0.75 and 1", 0.5, 1)
            .with_expert_label("ρ"),
        std::move(theta),
        std::move(sigma_0),
    };
    // The variance estimators need two subjects per sequence at least.
    s.size_axes.push_back(
        SizeAxis::participants(population_be::size_axis,
                               "Subjects per sequence (the two sequences are of equal size)")
            .at_least(2));
    // The first argument is wording for the claim to be shown, so a change to it changes text and
    // not the calculation.
    s.targets =
        aggregate::targets("population bioequivalence", aggregate::crossover_duration_reason);
    return s;
}

}  // namespace sorvelt::pharma
