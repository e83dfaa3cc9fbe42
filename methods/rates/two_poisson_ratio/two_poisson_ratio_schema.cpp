// The parameter schema of "rates-two-poisson-ratio": the control rate, the
// rate-ratio effect in its three variants, the exposures, the test statistic
// with the regression statistic's dispersion and null variance, the
// sidedness; the control group's size axis and the targets.

#include "methods/rates/rate_targets.hpp"
#include "methods/rates/ratio_effect.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

// The option ids are a contract: Design::reject compares against the same strings and refuses one
// it does not know, statistic_clause words them, and the fixtures select by them. The default
// named last is also the fallback in justification, so the two have to change together.
ParamSpec statistic_spec() {
    return params::choice(
        "method", "Test statistic",
        "Gu, Ng, Tang and Schucany compared five statistics for the ratio of two Poisson rates and "
        "recommend the variance-stabilised one for its type I error control; the "
        "Poisson-regression Wald test is what a GLM analysis reports and takes a dispersion "
        "factor. Simulation shows W5's power formula conservative by 2–3 points for a rate "
        "increase and optimistic by 1–3 points for a decrease at 60–80 control events, where W4 "
        "is within a point either way.",
        {ChoiceOption::make("variance_stabilised", "Variance-stabilised (Gu's W5, default)",
                            "Huffman's square-root statistic with the 3/8 correction; the best "
                            "behaved in Gu's simulations."),
         ChoiceOption::make("unconstrained_mle", "Unconstrained Wald on counts (W1)",
                            "The difference of counts adjusted for the null ratio over its "
                            "unconstrained standard error."),
         ChoiceOption::make("constrained_mle", "Constrained Wald on counts (W2)",
                            "The same numerator with the variance estimated under the null."),
         ChoiceOption::make("log_unconstrained", "Log ratio, unconstrained (W3)",
                            "log(X₂/X₁) against the null over √(1/X₂ + 1/X₁) — the Wald test of "
                            "a Poisson regression coefficient."),
         ChoiceOption::make("log_constrained", "Log ratio, constrained (W4)",
                            "The log ratio over its null-constrained standard error."),
         ChoiceOption::make("regression", "Poisson regression with dispersion (Zhu)",
                            "Zhu's Wald test with the dispersion factor and the null-variance "
                            "choice below; equals W3 at a dispersion of 1 with the true-rate "
                            "variance.")},
        "variance_stabilised");
}

// Matters in the regression branch of Design::reject, where v0 either equals v1 or is rebuilt from
// a pooled rate. In Zhu's example the restricted form moves the size from 2450 to 2453.
ParamSpec null_variance_spec() {
    return params::choice(
        "null_variance", "Null variance (regression statistic)",
        "How the regression statistic's variance under the null is estimated: from the "
        "anticipated rates as they are, or from the rates constrained to the null ratio (Zhu's "
        "fixed-marginal, restricted-maximum-likelihood form, slightly larger sizes). Used by the "
        "regression statistic only.",
        {ChoiceOption::make("true_rates", "Anticipated rates (Zhu's method 1)",
                            "The same variance under the null and the alternative."),
         ChoiceOption::make("restricted_mle", "Restricted to the null ratio (Zhu's method 2)",
                            "The pooled rate under the null ratio, as PASS's fixed-marginal-total "
                            "option.")},
        "true_rates")
        .used_only_when("method", {"regression"});
}

// Appends the specs from the rates and the effect through the exposures to the statistic, followed
// by the two inputs that apply to the regression statistic alone and then the sidedness.
std::vector<ParamSpec> params() {
    std::vector<ParamSpec> out;
    out.push_back(dimensionless::real_param(
                      "rate_control", "Control-group rate λ₁",
                      "The anticipated event rate per unit of exposure in the control group.", 0.5)
                      .with_typical("events per unit of exposure", 0.001, 5));
    // The effect's specs come from a shared helper keyed by rate_ratio_ids. schema() passes the
    // same ids to ratio_effect_group, so the group refers to the inputs made here.
    for (ParamSpec& spec : ratio_effect_params(rate_ratio_ids, 0.75, 0.375, "per unit of exposure"))
        out.push_back(std::move(spec));
    // Exposure turns the rate into expected events: three years at 0.0008 per year is 0.0024 per
    // control. The default of 1 is repeated as the fallback in justification.
    out.push_back(dimensionless::real_param(
        "exposure_control", "Exposure per subject, control",
        "The follow-up each control subject contributes, in the units the rates are "
        "per — 1 when the rate is per subject over the study.",
        1));
    // Separate from the control's exposure because unequal follow-up changes the test through rho,
    // the ratio of control to treatment person-time.
    out.push_back(dimensionless::real_param(
        "exposure_treatment", "Exposure per subject, treatment",
        "The follow-up each treatment subject contributes, in the units the rates "
        "are per — 1 when the rate is per subject over the study.",
        1));
    out.push_back(statistic_spec());
    // Held in a named variable because advanced is a plain member, set after the builder calls.
    // The factor multiplies both variances of the regression statistic, so the size before
    // rounding is proportional to it: a dispersion of 2 doubles the count that 1 needs.
    ParamSpec dispersion =
        dimensionless::real_param(
            "dispersion", "Dispersion factor φ",
            "The over-dispersion (above 1) or under-dispersion (below 1) of the counts relative "
            "to the Poisson, as a quasi-Poisson regression estimates it. Used by the regression "
            "statistic only; 1 is the Poisson.",
            1)
            .with_typical("1 is the Poisson", 1, 3)
            .used_only_when("method", {"regression"});
    dispersion.advanced = true;
    out.push_back(std::move(dispersion));
    out.push_back(null_variance_spec());
    // Design::reject takes the level of one side; with two tails an alpha of 0.05 leaves 0.025 on
    // each.
    out.push_back(z_approx::tails_spec(
        "Gu's statistics are one-sided in PASS; a two-sided test spends alpha/2 on each tail."));
    return out;
}

}  // namespace

// Puts the inputs, the effect group, the size axis and the targets into one description. The axis
// counts controls; the treatment group's count follows from the allocation ratio, as in the
// group_counts call of justification.
ParameterSchema TwoPoissonRatio::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(ratio_effect_group(rate_ratio_ids, "event rate"));
    s.size_axes.push_back(two_groups::control_group_axis());
    // The text explains why a confidence-interval width is not on offer, and the admitted
    // modifiers come from the class itself, so a change to them reaches the targets without an
    // edit here.
    s.targets = targets(
        "A confidence-interval width for a rate ratio is not sized here: the PASS chapters on "
        "disk give the tests only.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::rates
