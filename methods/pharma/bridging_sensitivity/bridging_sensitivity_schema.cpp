// The parameter schema of "pharma-bridging-sensitivity": the original study's
// group sizes, its result as a mean difference or a t statistic, its SDs,
// and the sensitivity index entered directly or from the changes in the mean
// difference and in the SD; the bridging study's subjects per group and the
// targets.

#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_schema.hpp"
#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"

namespace sorvelt::pharma {
namespace {

// Zero is the lower limit and there is no upper one. The SDs, the index and the SD ratio share it;
// the ratio divides in Δ = (1 + R_MD)/R_SD, and at zero the conversion yields no index.
constexpr Bounds positive{0.0, std::nullopt, true, false};

// Builds either group's SD with the same bounds and the outcome's own units, so the two can be
// pooled; only the texts and the default differ.
ParamSpec sd(std::string_view id, std::string_view label, std::string_view help,
             double default_value) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, positive)
        .with_default(ParamValue::real(default_value));
}

// One id serves as both the default and the canonical variant, so a form opens on the value the
// computation works with, and only the other variant needs converting through to_canonical and
// from_canonical.
ParameterisationGroup group(std::string_view id, std::string_view label, std::string_view help,
                            std::string_view canonical,
                            std::vector<ParameterisationVariant> variants) {
    ParameterisationGroup g;
    g.id = id;
    g.label = label;
    g.help = help;
    g.default_variant = canonical;
    g.canonical_variant = canonical;
    g.is_outcome_scale = false;
    g.variants = std::move(variants);
    return g;
}

}  // namespace

// The group and variant ids given to in_variant must match those of the groups built further down,
// and are the same strings to_canonical and from_canonical take; renaming one in a single place
// would detach the parameter from its variant.
ParameterSchema BridgingSensitivity::schema() const {
    ParameterSchema s;
    // The group sizes come first in the list. With the defaults below (−6.7, 8.4, 9.3) they
    // describe PASS's original study, whose t statistic is −6.7/(8.861 × √(2/30)) ≈ −2.928.
    s.params = bridging_means::original_sizes(30, 30);
    // Parameters of the default variants carry a default value, while original_t,
    // relative_mean_difference and sd_ratio have none and must be entered once their variant is
    // chosen. The −1 limit on R_MD keeps 1 + R_MD above zero, so an index from components is
    // positive like one entered directly: −0.5 with an SD ratio of 1 gives 0.5.
    const std::vector<ParamSpec> own{
        ParamSpec::real("original_difference", "Original study: mean difference (D_O)",
                        "The original study's treatment mean minus its control mean, in the "
                        "outcome's units. Its sign does not matter to the two-sided test.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(-6.7))
            .in_variant("original", "difference")
            .with_expert_label("D_O = x̄_OT − x̄_OC"),
        ParamSpec::real("original_t", "Original study: t statistic (T(x))",
                        "The original study's two-sample t statistic, D_O/(s_p√(1/N_OT + "
                        "1/N_OC)), as Ruda's Table 20.6 is entered; the mean difference follows "
                        "from it and the pooled SD.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("original", "t_statistic")
            .with_expert_label("T(x)"),
        sd("original_sd_treatment", "Original study: treatment-group SD (S_OT)",
           "The standard deviation in the original study's treatment group; pooled with the "
           "control group's into s_p.",
           8.4),
        sd("original_sd_control", "Original study: control-group SD (S_OC)",
           "The standard deviation in the original study's control group.", 9.3),
        ParamSpec::real("sensitivity_index", "Sensitivity index (Δ)",
                        "The new region's signal-to-noise ratio as a fraction of the original's, "
                        "Δ = ((μ_BT − μ_BC)/σ_B)/((μ_OT − μ_OC)/σ_O). One means the new region "
                        "reproduces the original effect exactly; below one, the effect is weaker "
                        "or noisier there. The bridging study's noncentrality is Δ times the "
                        "original signal.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(0.8))
            .with_typical("PASS's example (after Ruda, Vodi and Hu) runs from 0.7 to 1", 0.7, 1)
            .in_variant("sensitivity", "index")
            .with_expert_label("Δ"),
        ParamSpec::real("relative_mean_difference",
                        "Relative change in the mean difference (R_MD = ε/D_O)",
                        "How much the new region's mean difference differs from the original's, "
                        "as a fraction of the original: ((μ_BT − μ_BC) − (μ_OT − μ_OC))/(μ_OT − "
                        "μ_OC), Ruda's ε/(μ₁ − μ₂).",
                        Dimension::dimensionless, Bounds{-1.0, std::nullopt, true, false})
            .in_variant("sensitivity", "components"),
        ParamSpec::real("sd_ratio", "Ratio of the standard deviations (R_SD = C)",
                        "The new region's standard deviation divided by the original's, σ_B/σ_O "
                        "— Ruda's C.",
                        Dimension::dimensionless, positive)
            .in_variant("sensitivity", "components"),
    };
    // Appended after the group sizes, so the list's order is sizes, result, SDs, index. The
    // entries are copied, as own is const.
    s.params.insert(s.params.end(), own.begin(), own.end());
    // Each group offers two ways to enter one canonical value. A t statistic converts both ways,
    // given the sizes and SDs. The components do not: many pairs share one Δ, since 1/0.8 and
    // 1.05/0.84 are both 1.25, so an index cannot be split back into R_MD and R_SD.
    s.groups = {
        group("original", "Original study's result",
              "The difference the original study found, as a mean difference or as its t "
              "statistic.",
              "difference",
              {ParameterisationVariant::make("difference", "Mean difference",
                                             "D_O, in the outcome's units — PASS's input.",
                                             {"original_difference"}),
               ParameterisationVariant::make("t_statistic", "t statistic",
                                             "T(x), as Ruda writes the reproducibility "
                                             "probability.",
                                             {"original_t"})}),
        group("sensitivity", "Sensitivity index",
              "Δ itself, or the change in the mean difference and in the standard deviation it "
              "combines: Δ = (1 + R_MD)/R_SD.",
              "index",
              {ParameterisationVariant::make("index", "Sensitivity index", "Δ directly.",
                                             {"sensitivity_index"}),
               ParameterisationVariant::make("components", "Change in mean and in SD",
                                             "R_MD and R_SD, as PASS chapter 264 computes Δ from "
                                             "them.",
                                             {"relative_mean_difference", "sd_ratio"})}),
    };
    // The t test needs more than two subjects in all: two per arm at least.
    s.size_axes.push_back(
        SizeAxis::participants(
            bridging_means::size_axis,
            "Bridging study: subjects per group (control group when allocation is unequal)")
            .at_least(2));
    // Each entry holds a target, whether the method supports it, and the reason when it does not.
    // A supported target has no reason; an unsupported one needs its text, and the French test
    // goes over this method's texts, so a reworded reason needs its translation as well.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The test of sensitivity is sized for power; no source on disk sizes a bridging study to "
         "a confidence-interval width."},
        {InferenceTarget::assurance, false,
         "Ruda's Bayesian reproducibility probability, the posterior mean of the power, works no "
         "example, and the assurance modifier is not admitted on this method."},
        {InferenceTarget::duration, false,
         "The design has no time axis: calendar time does not enter the power of the bridging "
         "study's t test."},
    };
    return s;
}

}  // namespace sorvelt::pharma
