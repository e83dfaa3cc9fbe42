// The parameter schema of "pharma-abel-ema": the one-sided level, the ratio
// and the within-subject spread of both formulations, the design, the
// analysis simulated and the three regulatory constants; one size axis.

#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {
namespace {

// Common shape of the three regulatory constants: dimensionless, carrying a default and flagged
// advanced.
ParamSpec regulatory(std::string_view id, std::string_view label, std::string_view help,
                     Bounds bounds, double value) {
    ParamSpec spec = ParamSpec::real(id, label, help, Dimension::dimensionless, bounds)
                         .with_default(ParamValue::real(value));
    spec.advanced = true;
    return spec;
}

}  // namespace

ParameterSchema AbelEma::schema() const {
    // Open at zero, for k and for the cap: either one at 0 would shrink the widened limits to a
    // single point. The switch takes its own closed bound, because 0 has a meaning there.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    auto effect = scaled_be::effect_params(
        0.9, {0.85, 1.15, "the tables span 0.85 to 1.20; 0.90 or 1.10 is usual"});
    auto spread = scaled_be::spread_params(
        "cv_within", "sd_within",
        {"test and reference alike", "either formulation, the two assumed alike"}, 0.4,
        {0.3, 0.8, "highly variable: above 30%"});
    ParameterSchema s;
    s.params.push_back(scaled_be::one_sided_alpha(
        "a 90% confidence interval for the ratio (two one-sided 5% tests) within the limits"));
    // Only the parameters are moved out of the two bundles here; their group members stay intact
    // until s.groups takes them near the end.
    for (ParamSpec& p : effect.params)
        s.params.push_back(std::move(p));
    for (ParamSpec& p : spread.params)
        s.params.push_back(std::move(p));
    s.params.push_back(scaled_be::design_spec());
    // The justification compares these ids as plain strings and words any id other than "anova" as
    // the contrasts, so a renamed id has to change there too.
    s.params.push_back(params::choice(
        "analysis", "Analysis simulated",
        "How each simulated study is analysed. The guideline's analysis of variance is what a "
        "sponsor submits; subject contrasts reproduce Tóthfalusi and Endrényi's published sample "
        "sizes, which run one to three subjects above it.",
        {ChoiceOption::make("anova", "Analysis of variance (the guideline's model)",
                            "Fixed sequence, subject, period and formulation effects on all the "
                            "data; the reference's variance from its data alone."),
         ChoiceOption::make("contrasts", "Subject contrasts (Tóthfalusi and Endrényi's tables)",
                            "Each subject's test-minus-reference contrast, and the differences of "
                            "the reference replicates.")},
        "anova"));
    // At a CV of 0.30 the widened limit is 0.76·sqrt(ln 1.09) ≈ 0.22311 against ln 1.25 ≈ 0.22314,
    // so with the default switch the widening starts almost without a step. Changing k alone opens
    // a jump there.
    s.params.push_back(
        regulatory("k_regulatory", "Regulatory constant k",
                   "The limits widen to exp(±k·s_WR); the guideline sets k = 0.760, which meets "
                   "80.00–125.00% at a coefficient of variation of 30%.",
                   above_zero, 0.76)
            .with_expert_label("k"));
    s.params.push_back(regulatory(
        "cv_switch", "Reference CV above which the limits widen",
        "The estimated within-subject coefficient of variation of the reference above which the "
        "limits widen; 0.30 in the guideline. 0 widens them at every value.",
        Bounds{0.0, std::nullopt, false, false}, 0.3));
    // The default holds s at sqrt(ln 1.25) ≈ 0.4724, hence exp(0.76·0.4724) ≈ 1.4319. These bounds
    // judge one value by itself; a cap below the switch is a relation between two parameters and
    // is refused when the power is computed.
    s.params.push_back(regulatory(
        "cv_cap", "Reference CV at which the widening stops",
        "Above this estimated coefficient of variation the limits stay where they are; 0.50 in "
        "the guideline, giving 69.84–143.19%. A large value, such as 10, removes the cap.",
        above_zero, 0.5));
    s.groups = {std::move(effect.group), std::move(spread.group)};
    s.size_axes.push_back(scaled_be::participants_axis());
    s.targets = scaled_be::targets();
    return s;
}

}  // namespace sorvelt::pharma
