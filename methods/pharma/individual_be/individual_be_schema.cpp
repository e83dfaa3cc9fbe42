// The parameter schema of "pharma-individual-be": the one-sided level, the
// replicated design, the difference of the formulation means, the
// subject-by-formulation and within-subject SDs, the limit θ_IBE and the
// scaling constant σ₀; the subjects per sequence and the targets.

#include "methods/pharma/aggregate.hpp"
#include "methods/pharma/individual_be/individual_be.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {
namespace {

// The first flag excludes the lower end itself. For θ_IBE and σ₀ this keeps θ·max(σ²_WR, σ₀²)
// above zero, so γ can be negative even when the test and reference variances are equal; it also
// keeps the coefficient g in Ibe::u negative.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// The two ends are repeated as numbers in within_sd, so the text and those arguments have to
// change together.
constexpr std::string_view within_span = "Ruda's Table 10.3 spans 0.15 to 0.5";

// Shared by the test and the reference SD so that both start from the same default. At 0.2 each,
// their variances cancel in γ, and σ_WR sits exactly at the default σ₀, where reference_scaled()
// already answers true because it compares with ≥.
ParamSpec within_sd(std::string_view id, std::string_view label, std::string_view help,
                    std::string_view expert) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, above_zero)
        .with_default(ParamValue::real(0.2))
        .with_typical(within_span, 0.15, 0.5)
        .with_expert_label(expert);
}

// Takes the finished spec by value and hands it back, so it can wrap a whole chain of with_ calls
// inside the parameter list below.
ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

}  // namespace

// The ids given here are the keys that Ibe::read looks up and individual_be::values sets, so
// renaming one means changing all of them. The design ids matter as much: Ibe::read compares
// against extra_reference_2x3 literally, and crossover_2x4 is also written out in inputs_of and
// derived_extras().
ParameterSchema IndividualBioequivalence::schema() const {
    ParameterSchema s;
    // The interaction SD alone has a closed lower end, since a σ_D of 0 is a valid entry that
    // merely drops its term from γ and σ²_ab. The defaults of θ_IBE and σ₀ also feed the published
    // examples. With σ₀ at 0.2, a σ_WR of 0.15 leaves the allowance at 2.4948 · 0.04 ≈ 0.0998,
    // while 0.3 raises it to 2.4948 · 0.09 ≈ 0.2245.
    s.params = {
        aggregate::one_sided_alpha("upper confidence bound of the linearised criterion"),
        params::choice(
            "design", "Design",
            "Which replicated crossover: every subject must receive the reference twice for its "
            "within-subject variance to be estimable.",
            {ChoiceOption::make("crossover_2x4", "2×4 crossover (TRTR/RTRT)",
                                "Four periods, each formulation twice: the design FDA (2001) "
                                "suggested, as Ruda describes it."),
             ChoiceOption::make("extra_reference_2x3", "2×3 extra-reference design (TRR/RTR)",
                                "Three periods, the reference twice and the test once: Ruda, "
                                "Vodi and Vazu's cheaper alternative, with no estimate of the "
                                "test's within-subject variance.")},
            "crossover_2x4"),
        aggregate::mean_difference_param(),
        ParamSpec::real("sd_interaction", "Subject-by-formulation interaction SD",
                        "σ_D: the standard deviation of a subject's difference between the two "
                        "formulations' subject effects — σ²_D = σ²_BT + σ²_BR − 2ρσ_BTσ_BR from "
                        "the between-subject SDs and their correlation ρ. Zero when every subject "
                        "responds to the two products alike.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(0))
            .with_typical("Ruda's Table 10.3 uses 0 and 0.2", 0, 0.2)
            .with_expert_label("σ_D"),
        within_sd("sd_within_test", "Within-subject SD, test formulation",
                  "σ_WT: the within-subject (intra-subject) standard deviation of the "
                  "log-transformed response under the test formulation.",
                  "σ_WT"),
        within_sd("sd_within_reference", "Within-subject SD, reference formulation",
                  "σ_WR: the within-subject standard deviation under the reference formulation, "
                  "which scales the criterion when it is at least σ₀.",
                  "σ_WR"),
        advanced(ParamSpec::real("theta_ibe", "Individual bioequivalence limit (θ_IBE)",
                                 "The largest acceptable value of the criterion θ = (δ² + σ²_D + "
                                 "σ²_WT − σ²_WR) / max(σ₀², σ²_WR). Ruda cites FDA (2001) for it "
                                 "without printing it; 2.4948 is a value his Table 10.3 was "
                                 "computed at — its sizes pin the limit between 2.4945 and 2.4957.",
                                 Dimension::dimensionless, above_zero)
                     .with_default(ParamValue::real(2.4948))
                     .with_expert_label("θ_IBE")),
        advanced(ParamSpec::real("sigma_0", "Scaling constant σ₀",
                                 "The regulatory constant that decides the scaling: when the "
                                 "reference's within-subject SD is at least σ₀ the criterion is "
                                 "scaled by its variance, otherwise by σ₀². Ruda cites FDA (2001) "
                                 "for it without printing it; his Table 10.3 reproduces at 0.2 and "
                                 "at no value near it.",
                                 Dimension::outcome_scale, above_zero)
                     .with_default(ParamValue::real(0.2))
                     .with_expert_label("σ₀")),
    };
    // The same constant is the key under which design() stores its answer and power() and
    // derived_extras() look the size up. Equal sequences are a condition of the formulas, not just
    // a label: Ibe::u takes 2n − 2 degrees of freedom from a single n.
    s.size_axes.push_back(SizeAxis::participants(
        individual_be::size_axis, "Subjects per sequence (the two sequences are of equal size)"));
    s.targets =
        aggregate::targets("individual bioequivalence", aggregate::crossover_duration_reason);
    return s;
}

}  // namespace sorvelt::pharma
