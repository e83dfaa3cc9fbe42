/*
 * Builds the parameter entries, the margin's parameterisation group and the list of targets that
 * the bridging methods share. The entries and the group refer to each other by string ids: an
 * entry names its group and variant, and the variant lists the entry's id, so renaming one side
 * means renaming the other. What differs between methods, the default fraction and the original
 * study's group sizes, comes in as arguments. The functions keep no state and return fresh
 * objects, which a method may adjust without touching another's.
 */
#include "methods/pharma/bridging_schema.hpp"

#include "core/engine/shared_params.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma::bridging_means {

// The margin can be entered in two ways, and both entries are declared here, each tied to its
// variant of the "margin" group. The conversion between them belongs to the method, since it needs
// the original effect: with f = 0.4 and |D_O| = 0.224 the difference is 0.0896.
ZovParams zov_params(double default_fraction) {
    // Starts from the shared alpha entry and replaces its label and help, so its id and every
    // other property stay those of the shared one.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The level of each one-sided test, one-sided by construction: the non-inferiority test "
        "rejects when (t + NIM)/s exceeds z_α, and the equivalence test runs its two one-sided "
        "tests at α each (0.05 is a 90% confidence interval inside ±E). PASS's examples use 0.025 "
        "for non-inferiority and 0.05 for equivalence. Enter a one-sided level, not a two-sided "
        "level to be halved.";
    // A lower limit of 0 that is itself excluded, and no upper limit. A zero margin would leave
    // nothing to show, and a fraction above 1 is accepted here although the help text mentions 1
    // as the usual top.
    const Bounds positive{0.0, std::nullopt, true, false};
    ZovParams out;
    // The option ids "non_inferiority" and "equivalence" are the values a request carries, so they
    // are part of the interface, unlike the labels beside them. The alpha entry is moved into the
    // list, so any change to it has to come before this statement.
    out.params = {
        params::choice(
            "hypothesis", "What the bridging study must show",
            "Non-inferiority: the new region's treatment effect falls short of the original "
            "study's by less than the margin (one-sided). Equivalence: the two effects differ by "
            "less than the margin either way (two one-sided tests).",
            {ChoiceOption::make("non_inferiority", "Non-inferiority of the new region's effect",
                                "H₀: θ ≤ −NIM against H₁: θ > −NIM, θ the new region's effect "
                                "minus the original's (PASS chapters 259 and 263)."),
             ChoiceOption::make("equivalence", "Equivalence of the two regions' effects",
                                "H₀: |θ| ≥ E against H₁: |θ| < E, by two one-sided tests (PASS "
                                "chapters 258 and 262).")},
            "non_inferiority"),
        std::move(alpha),
        ParamSpec::real("margin_fraction", "Margin as a fraction of the original effect (f)",
                        "The margin as a share of the original study's treatment effect, NIM = f "
                        "× |D_O| (E = f × |D_O| for equivalence). Zov, Hsueh and Chen take f "
                        "between 0 and 0.5 for a continuous outcome; PASS's binary chapters allow "
                        "up to 1.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(default_fraction))
            .with_typical("PASS's examples use 0.2 to 0.6", 0.2, 0.5)
            .in_variant("margin", "fraction")
            .with_expert_label("f (NIM = f|D_O|)"),
        ParamSpec::real("margin_difference", "Margin (NIM or E)",
                        "The margin itself, on the scale of the treatment effect: how far the new "
                        "region's effect may fall short of the original's (non-inferiority), or "
                        "differ from it either way (equivalence).",
                        Dimension::outcome_scale, positive)
            .in_variant("margin", "difference")
            .with_expert_label("NIM / E"),
    };
    // This id is the first argument of in_variant in both margin entries above.
    out.margin.id = "margin";
    out.margin.label = "Margin";
    out.margin.help =
        "How far the new region's effect may stray from the original's, as a fraction of the "
        "original effect or in the outcome's units.";
    // The default and the canonical variant differ on purpose: a user first sees the fraction,
    // while the calculation reads "margin_difference", whichever of the two was entered.
    out.margin.default_variant = "fraction";
    out.margin.canonical_variant = "difference";
    out.margin.is_outcome_scale = false;
    // The last list in each variant holds the ids of the entries a user fills in for it, a single
    // one in both cases.
    out.margin.variants = {
        ParameterisationVariant::make("fraction", "Fraction of the original effect",
                                      "f, the margin as a share of |D_O| — PASS's default input.",
                                      {"margin_fraction"}),
        ParameterisationVariant::make("difference", "In the outcome's units",
                                      "NIM (or E) directly.", {"margin_difference"}),
    };
    return out;
}

// The defaults are stored as given and not compared with the bounds here, so the caller has to
// pass numbers of at least 2.
std::vector<ParamSpec> original_sizes(std::int64_t treatment, std::int64_t control) {
    // Unlike the margin's bound, the limit itself is allowed. With 2 in each group a variance
    // still has one degree of freedom per group, so a pooled one has 2 + 2 − 2 = 2.
    const Bounds at_least_two{2.0, std::nullopt, false, false};
    return {
        ParamSpec::integer("original_size_treatment", "Original study: treatment-group size (N_OT)",
                           "The number of subjects the original region's study analysed in its "
                           "treatment group.",
                           Dimension::count, at_least_two)
            .with_default(ParamValue::integer(treatment)),
        ParamSpec::integer("original_size_control", "Original study: control-group size (N_OC)",
                           "The number of subjects the original region's study analysed in its "
                           "control group.",
                           Dimension::count, at_least_two)
            .with_default(ParamValue::integer(control)),
    };
}

// An offered target has no text beside it, and a refused one carries the reason to show the user.
// A target that becomes available needs its flag set and its reason removed together.
std::vector<TargetAvailability> zov_targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "PASS's bridging chapters solve for the bridging study's size or its power at an assumed "
         "difference between the regions' effects (zero in every example); how far the new "
         "region's effect may fall short is the margin, which is entered, so a detectable effect "
         "is not offered."},
        {InferenceTarget::precision, false,
         "No source on disk sizes a bridging study to a confidence-interval width, so the "
         "precision target is not offered."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; no source on disk states one for "
         "a bridging study, so the assurance modifier is not admitted."},
        {InferenceTarget::duration, false,
         "The design has no time axis: calendar time does not enter the power of a comparison of "
         "the two regions' effects."},
    };
}

}  // namespace sorvelt::pharma::bridging_means
