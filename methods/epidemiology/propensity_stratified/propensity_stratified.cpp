/*
 * Computes the power of a weighted Mantel–Haenszel test over propensity strata, and the figures
 * that leaving the strata out would give. Both paths start in strata(), which checks the lists,
 * the odds ratio and the weight name, then returns normalised shares, treatment rates and weights.
 * power() passes a refusal on to its caller; otherwise it sums the strata into one shift and two
 * variances for the normal approximation. derived_extras() answers a refusal with no rows, and
 * otherwise collapses the strata with pooled(). Nothing is kept between calls, so each rebuilds
 * the strata from its inputs.
 */
#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::epidemiology {
namespace propensity_stratified {
namespace {

// NaN fails both comparisons, so it is turned away together with 0 and 1 themselves.
bool strictly_inside_unit(double x) {
    return x > 0 && x < 1;
}

// The pooled rates of the strata and the shares of the two arms.
struct Pooled {
    double control_share;
    double p_control;
    double p_treatment;
};

// Weights each control rate by share × control share and each treatment rate by share × (1 −
// control share), so an arm's pooled rate leans towards the strata where that arm is concentrated.
// With shares 0.15/0.15/0.2/0.25/0.25, control shares 0.4/0.4/0.5/0.6/0.6, control rates 0.5 to
// 0.9 and odds ratio 2, pi_c is 0.52 and the rates are 0.391 / 0.52 = 0.7519 and 0.3935 / 0.48 =
// 0.8197.
Pooled pooled(const Strata& s) {
    double pi_c = 0;
    double control_responses = 0;
    double treatment_responses = 0;
    for (std::size_t j = 0; j < s.share.size(); ++j) {
        pi_c += s.share[j] * s.control[j];
        control_responses += s.share[j] * s.control[j] * s.p_control[j];
        treatment_responses += s.share[j] * (1 - s.control[j]) * s.p_treatment[j];
    }
    // 1 − pi_c is the treatment arm's share only because strata() has made the shares sum to 1;
    // raw weights such as 1/1/1 would break this.
    return {pi_c, control_responses / pi_c, treatment_responses / (1 - pi_c)};
}

// The pooled rates 0.7519 and 0.8197 give odds of about 3.03 and 4.55, hence an apparent odds
// ratio of 1.5004 where the common one is 2.
double odds(double p) {
    return p / (1 - p);
}

}  // namespace

// The checks run in a fixed order and the first failure is returned under the name of the input it
// concerns. The length check has to come first: the last loop indexes all three lists by the same
// j.
std::expected<Strata, ComputeError> strata(std::span<const double> shares,
                                           std::span<const double> controls,
                                           std::span<const double> p_control, double odds_ratio,
                                           std::string_view weights) {
    if (shares.empty() || shares.size() != controls.size() || shares.size() != p_control.size()) {
        return std::unexpected(inputs::refused(
            "strata", i18n::render("kernel.epi-propensity-stratified.refusal.strata",
                                   "the three per-stratum lists must have one entry per stratum")));
    }
    double total = 0;
    bool negative = false;
    for (const double f : shares) {
        // The negated comparison also catches NaN, which f < 0 would let through. A flag is needed
        // beside the total because a negative share can hide in a positive sum: 2 and −1 add up to
        // 1.
        if (!(f >= 0)) negative = true;
        total += f;
    }
    // A single zero share passes and gives its stratum no part in the sums. An all-zero list is
    // refused because the shares are divided by their total below.
    if (negative || !(total > 0)) {
        return std::unexpected(inputs::refused(
            "stratum_fraction",
            i18n::render("kernel.epi-propensity-stratified.refusal.stratum_fraction",
                         "the strata's shares must be non-negative and not all zero")));
    }
    // A control share of 0 or 1 would make c(1 − c) zero in power(), so the stratum would offer no
    // comparison between the arms.
    for (const double c : controls) {
        if (!strictly_inside_unit(c)) {
            return std::unexpected(inputs::refused(
                "control_fraction",
                i18n::render("kernel.epi-propensity-stratified.refusal.control_fraction",
                             "every stratum must hold some of each arm: a control share "
                             "strictly between 0 and 1")));
        }
    }
    for (const double p : p_control) {
        if (!strictly_inside_unit(p)) {
            return std::unexpected(inputs::refused(
                "p_control",
                i18n::render("kernel.epi-propensity-stratified.refusal.p_control",
                             "every response probability must lie strictly between 0 and 1")));
        }
    }
    // An infinite ratio would turn the treatment rate below into infinity over infinity, and a
    // ratio of zero would put that rate at 0.
    if (!(std::isfinite(odds_ratio) && odds_ratio > 0)) {
        return std::unexpected(inputs::refused(
            "odds_ratio", i18n::render("kernel.epi-propensity-stratified.refusal.odds_ratio",
                                       "an odds ratio must be positive")));
    }
    // An unknown name is refused here, so it can never slip through as equal weights.
    const bool gart = weights == "gart";
    if (!gart && weights != "mantel_haenszel") {
        return std::unexpected(inputs::refused(
            "weights", i18n::render("kernel.epi-propensity-stratified.refusal.weights",
                                    "`{other}` is not one of the weight choices",
                                    {{"other", i18n::Arg::from(weights)}})));
    }
    Strata s;
    for (std::size_t j = 0; j < shares.size(); ++j) {
        const double c = controls[j];
        const double pc = p_control[j];
        // Multiplies the control odds by the ratio and converts back to a probability without
        // forming the odds. For pc = 0.5 and ratio 2 this is 1 / 1.5 = 0.667; at ratio 1 it
        // returns pc.
        const double pt = pc * odds_ratio / (1 - pc + pc * odds_ratio);
        s.share.push_back(shares[j] / total);
        s.control.push_back(c);
        s.p_control.push_back(pc);
        s.p_treatment.push_back(pt);
        // Under Gart's weights, c = 0.4, pc = 0.5 and pt = 0.667 give 1 − 0.2 − 0.4 = 0.4. Strata
        // where responses are common therefore count for less.
        s.weight.push_back(gart ? 1 - c * pc - (1 - c) * pt : 1.0);
    }
    return s;
}

}  // namespace propensity_stratified

using namespace propensity_stratified;

std::string_view PropensityStratified::id() const {
    return "epi-propensity-stratified";
}

MethodMeta PropensityStratified::metadata() const {
    return MethodMeta{
        "epi-propensity-stratified",
        "M11",
        "Propensity-score stratified comparison of two proportions (weighted Mantel–Haenszel)",
        "Sizes a nonrandomised two-treatment study whose binary outcome is compared within "
        "propensity-score strata that allocate to treatment in different proportions, by Ruda's "
        "weighted Mantel–Haenszel test with a common odds ratio — and prints the size the "
        "analysis ignoring the strata would ask for beside it.",
        {"propensity score", "propensity analysis", "nonrandomized", "non-randomised",
         "observational", "medical device", "weighted Mantel-Haenszel", "WMH", "Gart", "stratified",
         "Rosenbaum Rubin", "epidemiology"},
        {"epidemiology", "proportions", "binary", "stratified", "observational"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PropensityStratified::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

std::string_view PropensityStratified::effect_param() const {
    return "odds_ratio";
}

// At an odds ratio of 1, strata() makes the treatment rate equal to the control rate in every
// stratum, so the sum in power() vanishes.
std::optional<EffectNull> PropensityStratified::effect_null() const {
    return EffectNull(1.0);
}

// Takes the odds ratio and lists first, then the size and the sidedness, and returns the first
// error met. The loop gathers per-patient quantities that do not depend on n; the size enters
// once, as √n on the shift.
std::expected<double, ComputeError> PropensityStratified::power(const PowerContext& ctx) const {
    const auto odds_ratio = inputs::required(ctx.nums, "odds_ratio");
    if (!odds_ratio) return std::unexpected(odds_ratio.error());
    const auto shares = ctx.vector("stratum_fraction");
    if (!shares) return std::unexpected(shares.error());
    const auto controls = ctx.vector("control_fraction");
    if (!controls) return std::unexpected(controls.error());
    const auto p_control = ctx.vector("p_control");
    if (!p_control) return std::unexpected(p_control.error());
    const auto s = strata(*shares, *controls, *p_control, *odds_ratio,
                          ctx.choice("weights", "mantel_haenszel"));
    if (!s) return std::unexpected(s.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that a NaN size is refused too.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.epi-propensity-stratified.refusal.participants",
                                    "a two-arm comparison needs at least two patients")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    double sum = 0;
    double var_alternative = 0;
    double var_null = 0;
    for (std::size_t j = 0; j < s->share.size(); ++j) {
        const double c = s->control[j];
        const double pc = s->p_control[j];
        const double pt = s->p_treatment[j];
        const double d = s->weight[j];
        // The factor c(1 − c) peaks at an even split, so a lopsided stratum carries less
        // information. A stratum with share 0.15 and c = 0.4 gets 0.15 × 0.4 × 0.6 = 0.036.
        const double a = s->share[j] * c * (1 - c);
        const double pooled_rate = c * pc + (1 - c) * pt;
        sum += a * d * (pc - pt);
        // Each arm's variance is paired with the other arm's share. The rate difference has
        // variance pc(1 − pc)/c + pt(1 − pt)/(1 − c) per patient of the stratum, and multiplying
        // by the square of c(1 − c) leaves c(1 − c) outside and swaps the shares. With c = 0.4, pc
        // = 0.5 and pt = 0.667 the bracket is 0.239.
        var_alternative += a * d * d * (c * pt * (1 - pt) + (1 - c) * pc * (1 - pc));
        // Under the null both arms share one rate, the stratum's average: 0.4 × 0.5 + 0.6 × 0.667
        // = 0.6 in the same stratum, with variance 0.24. When pt equals pc the two variances
        // coincide.
        var_null += a * d * d * pooled_rate * (1 - pooled_rate);
    }
    const double null_se = std::sqrt(var_null);
    // The sum is control minus treatment, so the minus sign makes the shift positive for an odds
    // ratio above 1. The lambda ignores its argument because the null standard error is already
    // fixed by the entered rates.
    return z_approx::two_se_frame_power([null_se](double) { return null_se; }, *one_sided,
                                        ctx.analysis, -std::sqrt(*n) * sum,
                                        std::sqrt(var_alternative), 0.0);
}

std::vector<DerivedExtra> PropensityStratified::derived_extras(const Values& values,
                                                               const IdMap<double>&) const {
    const auto shares = values.vector("stratum_fraction");
    const auto controls = values.vector("control_fraction");
    const auto p_control = values.vector("p_control");
    const auto odds_ratio = values.num("odds_ratio");
    // Missing inputs, like refused ones below, yield an empty list without an error; it is power()
    // that reports them.
    if (!shares || !controls || !p_control || !odds_ratio) return {};
    const auto s = strata(*shares, *controls, *p_control, *odds_ratio,
                          values.choice("weights", "mantel_haenszel"));
    if (!s) return {};
    const Pooled p = pooled(*s);
    std::vector<DerivedExtra> rows = {
        {"p_pooled_control",
         i18n::render("kernel.epi-propensity-stratified.derived.p_pooled_control",
                      "Response probability on control, the strata pooled (Ruda's Equation "
                      "20.11)"),
         p.p_control},
        {"p_pooled_treatment",
         i18n::render("kernel.epi-propensity-stratified.derived.p_pooled_treatment",
                      "Response probability on treatment, the strata pooled"),
         p.p_treatment},
        {"apparent_odds_ratio",
         i18n::render("kernel.epi-propensity-stratified.derived.apparent_odds_ratio",
                      "Odds ratio the pooled rates show, which an unbalanced allocation moves "
                      "away from the common odds ratio"),
         odds(p.p_treatment) / odds(p.p_control)},
    };
    // Without a level or a target power the comparison size uses 0.05 and 0.8. A value outside (0,
    // 1) has no finite normal quantile, so the three pooled rows are then returned alone.
    const double alpha = values.num("alpha").value_or(0.05);
    const double power = values.num("power_target").value_or(0.8);
    if (!(strictly_inside_unit(alpha) && strictly_inside_unit(power))) return rows;
    // Ruda's Equation 20.12, always on the two-sided quantile.
    const double pi_c = p.control_share;
    // In the unbalanced five-stratum example q_t is 0.48 and the overall rate is 0.48 × 0.8197 +
    // 0.52 × 0.7519 = 0.7845.
    const double q_t = 1 - pi_c;
    const double overall = q_t * p.p_treatment + pi_c * p.p_control;
    const double s1 = std::sqrt(p.p_treatment * (1 - p.p_treatment) / q_t +
                                p.p_control * (1 - p.p_control) / pi_c);
    // The power quantile multiplies the spread with separate rates, and the level quantile the
    // spread with one overall rate. The example gives num of about 2.300 and a gap of 0.0678, so
    // the quotient is about 1150.2 and the size 1151.
    const double num = s1 * dist::norm_quantile(power) +
                       dist::norm_upper_quantile(alpha / 2) *
                           std::sqrt(overall * (1 - overall) * (1 / q_t + 1 / pi_c));
    const double gap = p.p_control - p.p_treatment;
    // The small subtraction keeps rounding noise from adding a patient: a quotient of
    // 500.0000000001 stays 500.
    const double unstratified = std::ceil(num * num / (gap * gap) - 1e-9);
    // Pooled rates that coincide leave the ordinary test nothing to detect.
    if (std::isfinite(unstratified)) {
        rows.push_back(
            {"unstratified_size",
             i18n::render("kernel.epi-propensity-stratified.derived.unstratified_size",
                          "Patients the two-proportion test ignoring the strata would ask for at "
                          "the pooled rates (Equation 20.12) — for comparison, not as an "
                          "alternative: under an unbalanced allocation that test's level is not "
                          "held"),
             unstratified});
    }
    return rows;
}

std::vector<Reference> PropensityStratified::references() const {
    return {
        {"ruda2017-20.2",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Chapman & Hall/CRC; 2017. §20.2, Equations 20.10–20.12."},
        {"yue2007",
         "Yue LQ. Statistical and regulatory issues with the application of propensity score "
         "analysis to nonrandomized medical device clinical studies. J Biopharm Stat. "
         "2007;17(1):1-13."},
        {"nam1998",
         "Nam J. Power and sample size for stratified prospective studies using the score method "
         "for testing relative risk. Biometrics. 1998;54(1):147-153."},
        {"nam1992",
         "Nam J. Sample size determination for case-control studies and the comparison of "
         "stratified and unstratified analyses. Biometrics. 1992;48(2):389-395."},
    };
}

}  // namespace sorvelt::epidemiology
