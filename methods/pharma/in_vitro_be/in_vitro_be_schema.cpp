// The parameter schema of "pharma-in-vitro-be": the one-sided level, the
// procedure, the fewest and the most canisters, the difference of the
// product means, the between- and within-canister SDs, the limit θ_BE and
// the scaling constant σ₀; the canisters and the replicates per canister as
// size axes, and the targets.

#include "methods/pharma/aggregate.hpp"
#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {
namespace {

// The third field opens the lower end, so zero itself is refused. For σ₀ this keeps the divisor
// max(σ²_TR, σ₀²) above zero whatever the reference's SDs are.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// Both ends are allowed. Two is the fewest canisters from which a between-canister variance can be
// estimated, and power() refuses fewer as well. The upper end equals canister_cap but is written
// out here, so the two have to be changed together.
constexpr Bounds canister_count{2.0, 100000.0, false, false};

// Common builder of the four SDs. Each defaults to 0.5, which gives both products a total variance
// of 0.25 + 0.25 = 0.5. That lies far above the default σ₀² of 0.01, so an untouched form is
// reference-scaled. The bounds come from the caller because the two kinds of SD treat zero
// differently.
ParamSpec sd_param(std::string_view id, std::string_view label, std::string_view help,
                   Bounds bounds, std::string_view note, double low, double high,
                   std::string_view expert) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, bounds)
        .with_default(ParamValue::real(0.5))
        .with_typical(note, low, high)
        .with_expert_label(expert);
}

// Zero is allowed here, unlike for the within-canister SDs: the first six rows of the published
// table have canisters that do not differ at all.
ParamSpec between_sd(std::string_view id, std::string_view label, std::string_view help,
                     std::string_view expert) {
    return sd_param(id, label, help, Bounds{0.0, std::nullopt, false, false},
                    "Ruda's Table 10.4 spans 0 to 0.5", 0, 0.5, expert);
}

// Zero is refused, so each product's total variance stays positive even when its between-canister
// SD is 0.
ParamSpec within_sd(std::string_view id, std::string_view label, std::string_view help,
                    std::string_view expert) {
    return sd_param(id, label, help, above_zero, "Ruda's Table 10.4 uses 0.25 and 0.5", 0.25, 0.5,
                    expert);
}

// The factory describes an axis of participants. Canisters and measurements do not drop out as
// participants do, so attrition is switched off for both axes.
SizeAxis count_axis(std::string_view id, std::string_view label, std::string_view help) {
    SizeAxis axis = SizeAxis::participants(id, label).with_help(help);
    axis.attrition_applies = false;
    return axis;
}

}  // namespace

ParameterSchema InVitroBioequivalence::schema() const {
    // The three parameters that need a member changed after the builder chain (this one, theta and
    // sigma_0) are made as locals first and moved into the list below.
    ParamSpec maximum = ParamSpec::integer(
        "maximum_canisters", "Most canisters available of each product (m⁺)",
        "Optional. The largest number of canisters the study can test; when more would be "
        "needed, the procedure favouring canisters takes this many and adds replicate "
        "measurements instead (Ruda's Step 3). Leave empty for no limit.",
        Dimension::count, canister_count)
                            .used_only_under({InferenceTarget::sample_size});
    // There is no default to fall back on, so the entry has to be optional for "no limit" to be
    // expressible. The bounds check this number by itself; that it is not below the minimum of
    // canisters is checked by design(), which refuses a most of 20 against a minimum of 30.
    maximum.required = false;
    // The default is wider than the 1.125 of the published examples, so a result computed with it
    // is not comparable with the table. In row 1 of the table (both total variances 0.0625, δ
    // 0.053) ζ is about −0.0675 at 1.125 and about −0.1278 at 2.0891.
    ParamSpec theta =
        ParamSpec::real("theta_be", "In vitro bioequivalence limit (θ_BE)",
                        "The largest acceptable value of the population bioequivalence criterion "
                        "θ = (δ² + σ²_T − σ²_R) / max(σ₀², σ²_R). FDA 2026 sets it at ((ln "
                        "1.11)² + 0.01)/0.1² = 2.0891 for in vitro studies. Ruda's Table 10.4 was "
                        "computed at a limit near 1.125, which is 2(1.25² − 1), the limit with no "
                        "variance allowance; enter that to reproduce it.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(2.0891))
            .with_expert_label("θ_BE");
    theta.advanced = true;
    // Entered as an SD and squared where it is used. The default 0.1 gives 0.01, so a reference
    // with a within-canister SD of 0.25 (variance 0.0625) is already reference-scaled with no
    // spread between canisters.
    ParamSpec sigma_0 =
        ParamSpec::real("sigma_0", "Scaling constant σ₀",
                        "The regulatory constant that decides the scaling: when the reference's "
                        "total SD is at least σ₀ the criterion is scaled by the reference's "
                        "variance, otherwise by σ₀². FDA 2026 sets 0.1 for in vitro studies.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.1))
            .with_expert_label("σ₀");
    sigma_0.advanced = true;

    ParameterSchema s;
    // The ids are the keys that InVitro::read, the sentence and the examples look up, and the two
    // choice ids are compared as plain strings, so renaming one means changing it there too. The
    // procedure and the two canister limits apply only when solving for a size; a power run takes
    // both sizes as entered. The three moved locals must not be read after this list.
    s.params = {
        aggregate::one_sided_alpha("upper confidence bound of the linearised criterion"),
        params::choice(
            "procedure", "How to add measurements beyond the minimum",
            "When the minimum of canisters with one measurement each is not enough: test more "
            "canisters (Ruda's Steps 2 and 3, advantageous when the total number of measurements "
            "is fixed), or take replicate measurements from the minimum of canisters (Step 2′, "
            "where replicates are much cheaper than canisters).",
            {ChoiceOption::make("more_canisters", "More canisters, then replicates (Steps 1–3)",
                                "One measurement per canister and the fewest canisters that "
                                "suffice; beyond the most canisters available, replicates from "
                                "that many."),
             ChoiceOption::make("more_replicates",
                                "Replicates from the minimum of canisters (Steps 1 and 2′)",
                                "The minimum of canisters, with the fewest replicate measurements "
                                "from each that suffice.")},
            "more_canisters")
            .used_only_under({InferenceTarget::sample_size}),
        ParamSpec::integer("minimum_canisters", "Minimum canisters of each product",
                           "The fewest canisters (or bottles) of each product the study tests. "
                           "The FDA requires at least 30 for the test's level to be close to its "
                           "nominal 5% (Ruda §10.5); the design starts here (Step 1).",
                           Dimension::count, canister_count)
            .with_default(ParamValue::integer(30))
            .used_only_under({InferenceTarget::sample_size}),
        std::move(maximum),
        aggregate::mean_difference_param(),
        between_sd("sd_between_test", "Between-canister SD, test product",
                   "σ_BT: the standard deviation between canisters of the test product's true "
                   "values, on the scale of analysis. Zero when canisters do not differ.",
                   "σ_BT"),
        between_sd("sd_between_reference", "Between-canister SD, reference product",
                   "σ_BR: the same for the reference product.", "σ_BR"),
        within_sd("sd_within_test", "Within-canister SD, test product",
                  "σ_WT: the standard deviation of repeated measurements of one canister of the "
                  "test product — the measurement error. With one measurement per canister it "
                  "adds to σ²_BT and only the total matters.",
                  "σ_WT"),
        within_sd("sd_within_reference", "Within-canister SD, reference product",
                  "σ_WR: the same for the reference product.", "σ_WR"),
        std::move(theta),
        std::move(sigma_0),
    };
    // The ids come from the header's constants, which also key the sizes of a design and the
    // lookups of the sentence. Solving fills both axes together, and a power run needs both: with
    // either one absent it is refused as missing.
    s.size_axes = {
        count_axis(in_vitro_be::canisters_axis, "Canisters of each product (m)",
                   "Canisters (or bottles) tested of each product, the same number for both. "
                   "Chosen with the replicates when solving for the design; enter both to "
                   "evaluate a design's power."),
        count_axis(in_vitro_be::replicates_axis, "Measurements per canister (n)",
                   "Replicate measurements from each canister, the same for both products; 1 is "
                   "no replicates. Chosen with the canisters when solving for the design."),
    };
    // The text passed here is the reason a study length has no place in this method.
    s.targets = aggregate::targets(
        "in vitro bioequivalence",
        "An in vitro study has no follow-up: each canister is measured once or a few times, and "
        "no part of the criterion depends on calendar time.");
    return s;
}

}  // namespace sorvelt::pharma
