// The parameter schema of "rates-negative-binomial-ratio": the control
// rate, the rate-ratio effect in its three variants, the dispersion, the
// mean exposure, the null variance and the sidedness; the control group's
// size axis and the targets.

#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"
#include "methods/rates/rate_targets.hpp"
#include "methods/rates/ratio_effect.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

// The four ids are compared as plain text in Design::reject and in variance_clause, so renaming
// one means changing all three places. The default "pooled_rate" is likewise repeated as the
// fallback in read_design and in justification.
ParamSpec null_variance_spec() {
    return params::choice(
        "null_variance", "Null variance",
        "How the variance of the log rate ratio under the null is estimated. Zhu & Lakkis found "
        "the pooled rate and the anticipated rates accurate and the control rate alone not; Zhu "
        "found the restricted-maximum-likelihood form closest to the target power.",
        {ChoiceOption::make("pooled_rate", "Pooled rate under the null (default)",
                            "The maximum-likelihood rate common to both groups under the null "
                            "ratio — Zhu & Lakkis's method 3, Zhu's fixed-marginal method."),
         ChoiceOption::make("true_rates", "Anticipated rates",
                            "The same variance under the null and the alternative — Zhu & "
                            "Lakkis's method 2, Machin's Equation 6.5."),
         ChoiceOption::make("restricted_mle", "Restricted maximum likelihood (Zhu 2017)",
                            "The pooled rate from Zhu's quadratic; the same as the pooled rate "
                            "when the null ratio is one."),
         ChoiceOption::make("control_rate", "Control rate alone",
                            "Both groups at the control rate — Zhu & Lakkis's method 1, kept for "
                            "checking published sizes.")},
        "pooled_rate");
}

std::vector<ParamSpec> params() {
    std::vector<ParamSpec> out;
    out.push_back(dimensionless::real_param(
                      "rate_control", "Control-group rate λ₁",
                      "The anticipated event rate per unit of exposure in the control group — "
                      "about one exacerbation per patient-year in COPD.",
                      1)
                      .with_typical("events per unit of exposure", 0.1, 5));
    // The variants come from the same rate_ratio_ids that to_canonical and from_canonical use,
    // which keeps the entry fields and the conversions on one set of ids.
    for (ParamSpec& spec : ratio_effect_params(rate_ratio_ids, 0.85, 0.85, "per unit of exposure"))
        out.push_back(std::move(spec));
    // The lower bound is zero with no upper one, in line with read_design, which accepts κ = 0.
    // For the conversion in the help text, φ = 1.56 at λ = 0.8 gives κ = 0.56/0.8 = 0.7.
    out.push_back(dimensionless::real_param(
                      "dispersion", "Dispersion κ",
                      "The negative binomial dispersion: the variance is μ + κμ², so 0 is the "
                      "Poisson and 0.4–1.5 is typical of exacerbation counts. From a previous "
                      "Poisson analysis with over-dispersion factor φ at rate λ, κ = (φ − 1)/λ "
                      "(Zhu & Lakkis).",
                      0.7, Bounds{0.0, std::nullopt, false, false})
                      .with_typical("Zhu & Lakkis's range", 0.4, 1.5));
    // Rates and exposure must share a time unit, because the variances depend on their product:
    // 0.8 a year over 0.75 years and 0.0667 a month over 9 months both mean 0.6 expected events
    // per control subject. Mixing the units changes the size without raising an error.
    out.push_back(dimensionless::real_param(
        "mean_exposure", "Mean exposure per subject μ_t",
        "The average follow-up a subject contributes, in the units the rates are "
        "per — 0.75 years in a one-year study with discontinuations.",
        0.75));
    out.push_back(null_variance_spec());
    out.push_back(z_approx::tails_spec(
        "Two-sided is Zhu & Lakkis's default; a one-sided test spends alpha on the anticipated "
        "direction."));
    return out;
}

}  // namespace

// Puts together the parameters, the effect group, the size axis and the targets. The axis counts
// the control group, and read_design takes its size as n₁; the treatment count follows from the
// allocation and has no axis of its own.
ParameterSchema NegativeBinomialRatio::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(ratio_effect_group(rate_ratio_ids, "event rate"));
    s.size_axes.push_back(two_groups::control_group_axis());
    // The modifiers come from the method's own admitted_modifiers(), so the targets cannot drift
    // from that list.
    s.targets = targets(
        "A confidence-interval width for a negative binomial rate ratio is not sized here: the "
        "PASS chapters on disk give the tests only.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::rates
