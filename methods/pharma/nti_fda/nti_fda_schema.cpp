// The parameter schema of "pharma-nti-fda": the one-sided level, the ratio,
// the reference's within-subject spread, the test-to-reference SD ratio, the
// interaction and the three regulatory constants; one size axis and no
// design choice (TRTR | RTRT only).

#include "methods/pharma/nti_fda/nti_fda.hpp"
#include "methods/pharma/scaled_be_schema.hpp"

namespace sorvelt::pharma {

// The list is built in a fixed order: the level, the effect, the spread, the SD ratio, the
// interaction and then the constants. The ids given here are the keys that the fixtures, the
// sentence and the tests use, so renaming one means changing it there too.
ParameterSchema NtiFda::schema() const {
    // The first flag leaves the lower end out, so 0 itself is refused. For σ_W0 this matters
    // because θ divides by it.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    // Δ is an upper limit for the ratio: the method refuses any Δ ≤ 1.
    const Bounds above_one{1.0, std::nullopt, true, false};
    auto effect = scaled_be::effect_params(
        0.95, {0.95, 1.05, "the FDA sizes at 0.95; Jiang et al. 0.95 to 1.05"});
    auto spread = scaled_be::spread_params(
        "cv_reference", "sd_within_reference", {"reference", "the reference formulation"}, 0.1,
        {0.05, 0.25, "narrow-therapeutic-index drugs: small to moderate"});
    ParameterSchema s;
    s.params.push_back(scaled_be::one_sided_alpha(
        "a 95% upper confidence bound on the scaled criterion, a 90% confidence interval for the "
        "ratio (two one-sided 5% tests) and a 90% interval for the ratio of within-subject SDs"));
    // The specs are moved out, so effect.params and spread.params hold nothing useful after these
    // loops. The group members are separate and stay intact until they are moved into s.groups
    // below.
    for (ParamSpec& p : effect.params)
        s.params.push_back(std::move(p));
    for (ParamSpec& p : spread.params)
        s.params.push_back(std::move(p));
    s.params.push_back(
        ParamSpec::real("sd_ratio", "Ratio of within-subject SDs, test to reference (σ_WT/σ_WR)",
                        "How much more (above 1) or less (below 1) variable the test formulation "
                        "is within subjects than the reference, on the log scale. The criterion "
                        "compares the two: a test twice as variable rarely passes. 1 assumes "
                        "them alike.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(1))
            .with_typical("Jiang et al. show 1 to 2.5", 1, 1.5)
            .with_expert_label("σ_WT/σ_WR"));
    s.params.push_back(scaled_be::interaction_param());
    // This constant is an SD on the log scale, unlike Δ and the limit δ, which are plain ratios.
    // With the defaults θ = (ln 1.11111 / 0.1)², about 1.110063.
    s.params.push_back(ParamSpec::real("sigma_w0", "Regulatory constant σ_W0",
                                       "The scaled criterion's limit is θ = (ln Δ / σ_W0)²; the "
                                       "guidance sets σ_W0 = 0.10.",
                                       Dimension::outcome_scale, above_zero)
                           .with_default(ParamValue::real(0.1))
                           .with_expert_label("σ_W0"));
    // The default is the rounded figure, not 1/0.9: the exact fraction would move θ from 1.110063
    // to 1.110084, and the tests are written for the rounded one.
    s.params.push_back(ParamSpec::real("delta_limit", "Regulatory constant Δ",
                                       "The upper limit for the ratio at a reference SD of "
                                       "σ_W0; the guidance sets Δ = 1/0.9, which its code writes "
                                       "1.11111.",
                                       Dimension::dimensionless, above_one)
                           .with_default(ParamValue::real(1.11111))
                           .with_expert_label("Δ"));
    // The limit enters the comparison squared, so 2.5 acts as 6.25 and 100 as 10,000, which is why
    // a large value effectively switches the check off.
    s.params.push_back(ParamSpec::real("sd_ratio_limit", "Limit on the upper bound of σ_WT/σ_WR",
                                       "The variability comparison passes when the upper limit "
                                       "of the 90% interval for σ_WT/σ_WR is at most this; the "
                                       "guidance sets 2.5. A large value, such as 100, leaves the "
                                       "comparison out.",
                                       Dimension::dimensionless, above_zero)
                           .with_default(ParamValue::real(2.5))
                           .with_expert_label("δ"));
    s.groups = {std::move(effect.group), std::move(spread.group)};
    // The axis counts subjects over both sequences together, not per sequence; the split is worked
    // out from this total.
    s.size_axes.push_back(scaled_be::participants_axis());
    s.targets = scaled_be::targets();
    return s;
}

}  // namespace sorvelt::pharma
