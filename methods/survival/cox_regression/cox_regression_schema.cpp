// The parameter schema of "survival-cox-regression": the coefficient as a
// hazard ratio or its logarithm, the covariate's spread as a standard
// deviation or a binary share, the event rate, the R² of the covariate on
// the others and the sidedness; the one size axis and the targets.

#include "methods/shared/assurance_target.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/cox_regression/cox_regression.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::open_unit;
using schema_parts::positive;
using schema_parts::real;

// The ids given here are the strings that power, the conversions and the sentence look up, so
// renaming one means renaming it in all of them. Parameters tied to a variant are alternatives
// within their group; the event rate, R² and sidedness belong to no group and apply whichever
// variants are chosen.
void add_params(std::vector<ParamSpec>& params) {
    params.push_back(real("hazard_ratio", "Hazard ratio per unit of the covariate",
                          "The multiplicative change in the hazard for a one-unit increase in the "
                          "covariate. 1 is no effect; 1.5 raises the hazard by half. For a binary "
                          "covariate this is the treatment's hazard ratio.",
                          positive, 1.5)
                         .in_variant("effect", "hazard_ratio"));
    // It has no bounds because a protective effect is negative and 0 is a valid null. It has no
    // default either, unlike the hazard ratio, which is the variant selected by default.
    params.push_back(real("log_hazard_ratio", "Log hazard ratio per unit of the covariate (B)",
                          "The change in the log hazard for a one-unit increase in the covariate "
                          "of interest, with the others held constant — the coefficient the test "
                          "is about. Its sign does not matter to the power.",
                          Bounds{}, std::nullopt)
                         .in_variant("effect", "log_hazard_ratio"));
    // The default of 0.5 is the σ of a binary covariate split evenly, so it agrees with the
    // default share below. Zero is outside the bounds, as it is in power.
    params.push_back(real("covariate_sd", "Standard deviation of the covariate (σ)",
                          "How much the covariate of interest varies across subjects. The effect "
                          "is stated per unit of it, so the two are read together: a coefficient "
                          "of 0.2 on a covariate with σ = 1.2 is the same information as 0.24 on "
                          "a standardised one.",
                          positive, 0.5)
                         .in_variant("covariate", "sd"));
    // The open interval matches the test in to_canonical, where a share of 0 or 1 converts to
    // nothing. A share p and its complement give the same σ, so it does not matter which group is
    // meant.
    params.push_back(real("covariate_share", "Share of subjects in one group of a binary covariate",
                          "For a binary covariate — a treatment arm, a sex, an exposure — the "
                          "proportion in one of its two groups; the standard deviation follows as "
                          "√(p(1 − p)). Equal groups give 0.5, which is the most informative "
                          "split and the one that makes this the log-rank test.",
                          open_unit, 0.5, Dimension::probability)
                         .in_variant("covariate", "binary"));
    // The bounds repeat power's own check. The typical range is narrower than what power accepts:
    // a rate of 0.1 still computes. Size goes as 1/P, so moving from 0.7 to 0.2 multiplies the
    // trial by 3.5.
    params.push_back(real("event_rate", "Proportion of subjects who have the event (P)",
                          "The share of the whole study expected to have the event by the end. "
                          "Only this enters the calculation — how many are censored, and when, "
                          "does not.",
                          open_unit, 0.7, Dimension::probability)
                         .with_typical("below about 0.2 the trial becomes very large", 0.2, 0.95));
    // The range is closed at 0 and open at 1, as in power, because the size grows as 1/(1 − R²):
    // 0.9 already multiplies it by 10.
    params.push_back(real("r_squared", "R² of the covariate on the other covariates",
                          "How well the other covariates in the model predict the one being "
                          "tested. 0 means adjustment is free; 0.5 doubles the trial. Estimate it "
                          "by regressing the covariate of interest on the others in an existing "
                          "cohort — this is the number covariate adjustment actually costs, and "
                          "leaving it at 0 is the optimistic choice, not the safe one.",
                          schema_parts::below_one, 0)
                         .with_typical("0 only when the covariates are unrelated", 0, 0.5));
    // This is the "tails" choice that power and the sentence read.
    params.push_back(z_approx::tails_spec(
        "PASS's Example 1 is two-sided and its two validation examples are one-sided. Two-sided "
        "spends α/2 on each side."));
}

// The default and the canonical variant differ, so a default entry passes through to_canonical
// before power sees it: 1.5 becomes 0.405465. The variant ids are the strings both conversions
// compare, and each variant lists the parameter it needs.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The covariate's effect as a hazard ratio, or as its logarithm — the scale the "
        "coefficient is estimated on.";
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "log_hazard_ratio";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("hazard_ratio", "Hazard ratio", "The clinical quantity.",
                                      {"hazard_ratio"}),
        ParameterisationVariant::make("log_hazard_ratio", "Log hazard ratio",
                                      "The coefficient itself; PASS and Hsieh & Lavori state B "
                                      "this way.",
                                      {"log_hazard_ratio"}),
    };
    return g;
}

// Here "sd" is both default and canonical, so a default entry reaches power unchanged. A binary
// entry is converted: a share of 0.3 becomes √0.21 ≈ 0.458. The way back yields the share at or
// below one half, so 0.7 would return as 0.3.
ParameterisationGroup covariate_group() {
    ParameterisationGroup g;
    g.id = "covariate";
    g.label = "Covariate of interest";
    g.help =
        "How much the covariate varies: its standard deviation, or — if it is binary — the share "
        "of subjects in one of its groups.";
    g.default_variant = "sd";
    g.canonical_variant = "sd";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("sd", "Standard deviation",
                                      "For a continuous covariate, or any covariate whose spread "
                                      "you know.",
                                      {"covariate_sd"}),
        ParameterisationVariant::make("binary", "Binary — share in one group",
                                      "σ = √(p(1 − p)); 0.5 gives σ = 0.5.", {"covariate_share"}),
    };
    return g;
}

// An available target carries no text, while an unavailable one gives the reason. Sample size,
// power and detectable effect are the three that are open without a modifier.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Sizing to the width of a confidence interval for the coefficient is a different "
         "calculation from sizing to this test, and no source on disk gives it for an adjusted "
         "Cox model."},
        targets::assurance_needs_modifier(),
        {InferenceTarget::duration, false,
         "This formula has no time axis at all: the event rate stands for the whole of accrual, "
         "follow-up and censoring, which is why PASS notes that the number of censored "
         "observations does not enter it. Size the duration with the exponential log-rank "
         "method and bring its event probability here."},
    };
}

}  // namespace

// Builds a fresh schema on each call, the effect group ahead of the covariate group.
ParameterSchema CoxRegression::schema() const {
    ParameterSchema s;
    add_params(s.params);
    s.groups.push_back(effect_group());
    s.groups.push_back(covariate_group());
    // The axis id must stay "participants": power reads the size under that name, and so do the
    // derived rows and the sentence.
    s.size_axes.push_back(SizeAxis::participants(
        "participants", "Participants (of whom the event rate says how many have the event)"));
    s.targets = targets();
    return s;
}

}  // namespace sorvelt::survival
