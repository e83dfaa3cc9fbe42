/*
 * Calculates the power of a test that an intraclass correlation differs from a reference, the
 * half-width of its confidence interval, and the extra rows shown beside a result. Power and
 * half-width both pass through icc::read, which checks the inputs in a fixed order and returns
 * them as one struct or as the first refusal. The mean-square ratio links the parts: the F-test
 * compares two such ratios, and the exact interval scales one by F quantiles and turns it back
 * into correlations. The assured-width rule uses the Wald standard error instead, and assurance_at
 * solves that rule for its probability. No state is kept between calls.
 */
#include "methods/correlation/icc/icc.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/correlation/scaled_f_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using icc::size_axis;

constexpr difference_effect::Anticipated anticipated_icc{"icc", "icc", "icc_null"};

// Written so that a value that is not a number fails.
bool is_icc(double rho) {
    // 0 is a valid correlation, but 1 is not, because ms_ratio divides by 1 - rho.
    return rho >= 0 && rho < 1;
}

// The population mean-square ratio (1 + (K − 1)ρ)/(1 − ρ).
double ms_ratio(double rho, double k) {
    // The same ratio with one division fewer to cancel: for rho 0.6 and K 3, 1 + 1.8/0.4 = 5.5, as
    // is 2.2/0.4.
    return 1 + k * rho / (1 - rho);
}

// The reference ratio goes on top, so r falls below 1 when the anticipated correlation is the
// larger. With K 3, a reference of 0.6 and an anticipated 0.8 give 5.5/13 = 0.423. The last
// argument carries the direction of the alternative; equal correlations count as the upward one.
double f_test_power(const icc::Inputs& in, double alpha) {
    const double r =
        ms_ratio(in.reference, in.observations) / ms_ratio(in.anticipated, in.observations);
    return scaled_f::power(r, in.n - 1, (in.observations - 1) * (in.n - in.b), alpha, in.one_sided,
                           in.anticipated >= in.reference);
}

// (1 − ρ)(1 + (K − 1)ρ) and √((N − 1)K(K − 1)/2): the Wald interval's
// standard error of ρ̂ is m/c. c is taken as √((N − 1)K/2)·√(K − 1), the
// same number without the product K(K − 1), which overflows from K of about
// 1e154 and left a half-width of 0; m and c both grow like K, so the callers
// take their ratio before any product of two of them.
struct Wald {
    double m;
    double c;
};

Wald wald(double rho, double k, double n) {
    // For rho 0.8, K 3 and N 20, m is 0.2 times 2.6 = 0.52 and c is about 7.55, a standard error
    // of about 0.0689.
    return {(1 - rho) * (1 + (k - 1) * rho), std::sqrt((n - 1) * k / 2) * std::sqrt(k - 1)};
}

}  // namespace

namespace icc {

// Returns the number taken from N in the error degrees of freedom, (K - 1)(N - b). With K 3 and N
// 20 they are 40 for the one-way model and 38 for the two-way one. An unknown option is refused
// and does not fall back to a default.
std::expected<double, ComputeError> model_b(std::string_view option) {
    if (option == "one_way") return 0.0;
    if (option == "two_way") return 1.0;
    return std::unexpected(inputs::refused(
        "anova_model",
        i18n::render("kernel.reliability-icc.refusal.anova_model",
                     "`{other}` is not one of the ANOVA models", {{"other", Arg::from(option)}})));
}

// The first fault found is the one reported, so the order of the checks decides which input the
// user is sent to. Each range test is written as a negated condition, which makes a value that is
// not a number fail it.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto reference = inputs::required(ctx.nums, "icc_null");
    if (!reference) return std::unexpected(reference.error());
    if (!is_icc(*reference)) {
        return std::unexpected(inputs::refused(
            "icc_null", i18n::render("kernel.reliability-icc.refusal.icc",
                                     "an intraclass correlation must lie in [0, 1); got {r}",
                                     {{"r", Arg::real(*reference)}})));
    }
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    // The range applies to the sum and not to the difference, which may be negative: 0.6 - 0.2 is
    // accepted as 0.4, and 0.9 + 0.1 is refused.
    const double anticipated = *reference + *difference;
    if (!is_icc(anticipated)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.reliability-icc.refusal.difference",
                         "the reference {rho0} plus the difference is {rho1}, which is not an "
                         "intraclass correlation in [0, 1)",
                         {{"rho0", Arg::real(*reference)}, {"rho1", Arg::real(anticipated)}})));
    }
    const auto k = inputs::required(ctx.nums, "observations_per_subject");
    if (!k) return std::unexpected(k.error());
    // K - 1 is a factor of the error degrees of freedom and of c, so a single observation would
    // make both 0.
    if (!(*k >= 2)) {
        return std::unexpected(
            inputs::refused("observations_per_subject",
                            i18n::render("kernel.reliability-icc.refusal.observations_per_subject",
                                         "at least two observations per subject are needed")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 3)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.reliability-icc.refusal.participants",
                                    "at least three subjects are needed for the F-test's degrees "
                                    "of freedom")));
    }
    // Absent choices default to the one-way model and the one-sided test; derived_extras uses the
    // same model default and must stay in step.
    const auto b = model_b(ctx.choice("anova_model", "one_way"));
    if (!b) return std::unexpected(b.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "one_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Inputs{*reference, anticipated, *k, *n, *b, *one_sided};
}

// The inverse of the assured-width rule in half_width: given the half-width w, it returns the
// probability. For rho 0.8, K 3, N 20 and alpha 0.05, a probability of 0.8 gives a half-width of
// about 0.168, and 0.168 put in here gives about 0.8 again.
double assurance_at(double rho, double k, double n, double alpha, double w) {
    const Wald s = wald(rho, k, n);
    // The sign of h has no meaning for the spread, so its absolute value is taken below. It is
    // exactly 0 for K 3 and rho 0.25, where 1 - 4 times 0.25 = 0, and the division further down
    // would fail without the separate case.
    const double h = k - 2 - 2 * rho * (k - 1);
    const double t = w * s.c / dist::norm_upper_quantile(alpha / 2);
    // At h = 0 the estimate's spread vanishes to this order: the half-width
    // is m/c exactly.
    if (h == 0) return s.m <= t ? 1.0 : 0.0;
    return dist::norm_cdf((t - s.m) / s.m * (s.c / std::fabs(h)));
}

// Puts the ratio expected at rho1 in the place of an observed one and scales it by the F
// quantiles. The second quantile has its degrees of freedom swapped, because a lower F quantile is
// the reciprocal of the upper one with the two exchanged.
Interval exact_interval(double rho1, double k, double n, double b, double alpha) {
    const double df1 = n - 1;
    const double df2 = (k - 1) * (n - b);
    const double f1 = ms_ratio(rho1, k);
    const double low = f1 / dist::f_upper_quantile(alpha / 2, df1, df2);
    const double high = f1 * dist::f_upper_quantile(alpha / 2, df2, df1);
    // Undoes ms_ratio: for K 3 a ratio of 5.5 gives 4.5/7.5 = 0.6. The lower limit is negative
    // when its ratio is below 1 and is not cut off at 0.
    return {(low - 1) / (low + k - 1), (high - 1) / (high + k - 1)};
}

}  // namespace icc

std::string_view Icc::id() const {
    return ids::icc;
}

MethodMeta Icc::metadata() const {
    return MethodMeta{
        std::string(ids::icc),
        "M6",
        "Intraclass correlation (reliability study)",
        "Sizes a reliability study — N subjects each measured K times — to test that the "
        "intraclass correlation reaches a reference value by Walter, Eliasziw and Donner's exact "
        "F-test (PASS 810), or to estimate it to a confidence-interval half-width by the "
        "Shrout–Fleiss exact-F interval (Virevi; PASS 817) or by Zou's assured-width rule for the "
        "Wald interval (PASS 829). One- or two-way ANOVA models.",
        {"ICC", "intraclass correlation", "reliability", "inter-rater", "test-retest",
         "repeatability", "raters", "agreement", "Shrout and Fleiss", "Zou"},
        {"reliability", "correlation", "continuous", "single-group", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Icc::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view Icc::effect_param() const {
    return "difference";
}

// The level comes from the analysis, not from an "alpha" among the entered numbers.
std::expected<double, ComputeError> Icc::power(const PowerContext& ctx) const {
    const auto in = icc::read(ctx);
    if (!in) return std::unexpected(in.error());
    return f_test_power(*in, ctx.analysis.alpha);
}

// Passes the same checks as the power, so the reference is required here too, although it enters
// the width only through the anticipated correlation.
std::expected<double, ComputeError> Icc::half_width(const PowerContext& ctx) const {
    const auto in = icc::read(ctx);
    if (!in) return std::unexpected(in.error());
    const double alpha = ctx.analysis.alpha;
    const std::string_view rule = ctx.choice("precision_rule", "expected_width");
    if (rule == "expected_width") {
        const icc::Interval interval =
            icc::exact_interval(in->anticipated, in->observations, in->n, in->b, alpha);
        // The exact interval is not symmetric about the estimate, so the half-width is half its
        // length and not the distance to one limit.
        return (interval.upper - interval.lower) / 2;
    }
    if (rule != "assured_width") {
        return std::unexpected(inputs::refused(
            "precision_rule", i18n::render("kernel.reliability-icc.refusal.precision_rule",
                                           "`{other}` is not one of the precision rules",
                                           {{"other", Arg::from(rule)}})));
    }
    const auto entered = ctx.nums.find("assurance_probability");
    // An absent probability means 0.8, while an entered one is checked, and 0 and 1 are refused
    // because their normal quantiles are infinite.
    const double gamma = entered == ctx.nums.end() ? 0.8 : entered->second;
    if (!(gamma > 0 && gamma < 1)) {
        return std::unexpected(inputs::refused(
            "assurance_probability",
            i18n::render("kernel.reliability-icc.refusal.assurance_probability",
                         "the assurance probability must lie strictly between 0 and 1")));
    }
    const double rho = in->anticipated;
    const double k = in->observations;
    const Wald s = wald(rho, k, in->n);
    // With rho 0.8 and K 3 the expression is 1 - 3.2 = -2.2; without the absolute value a higher
    // assurance would make the half-width shorter.
    const double h = std::fabs(k - 2 - 2 * rho * (k - 1));
    const double se = s.m / s.c;
    // The first term is the plain Wald half-width, and the second widens it for the spread of the
    // estimated one. At a probability of 0.5 the quantile is 0 and the second term vanishes; below
    // that it shortens the result.
    return dist::norm_upper_quantile(alpha / 2) * (se + dist::norm_quantile(gamma) * h / s.c * se);
}

std::expected<std::optional<double>, ComputeError> Icc::to_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    // Both conversions take the same descriptor, so the ids they work with cannot drift apart.
    return difference_effect::to_canonical(group, variant, values, anticipated_icc);
}

std::optional<std::vector<IdValue>> Icc::from_canonical(std::string_view group,
                                                        std::string_view variant,
                                                        const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_icc);
}

// Returns no rows where the power would return a refusal, since these rows only accompany a
// result. Unlike the power, it takes the level from the entered values.
std::vector<DerivedExtra> Icc::derived_extras(const Values& values,
                                              const IdMap<double>& sizes) const {
    const auto reference = values.num("icc_null");
    const auto difference = values.num("difference");
    const auto k = values.num("observations_per_subject");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    if (!reference || !difference || !k || !alpha || size == sizes.end()) return {};
    const double rho0 = *reference;
    const double rho1 = rho0 + *difference;
    const double a = *alpha;
    // Repeats the ranges of icc::read and adds the one for alpha. The condition is negated as a
    // whole, so a value that is not a number gives no rows.
    if (!(*k >= 2 && a > 0 && a < 1 && is_icc(rho0) && size->second >= 3 && is_icc(rho1)))
        return {};
    const auto b = icc::model_b(values.choice("anova_model", "one_way"));
    if (!b) return {};
    // The whole size the result reports.
    const double n = arm_counts::whole_count(size->second);
    const icc::Interval interval = icc::exact_interval(rho1, *k, n, *b, a);
    // The one-sided critical ratio, whatever the sidedness.
    const double critical =
        ms_ratio(rho0, *k) * dist::f_upper_quantile(a, n - 1, (n - *b) * (*k - 1));
    std::vector<DerivedExtra> rows = {
        {"interval_lower",
         i18n::render("kernel.reliability-icc.derived.interval_lower",
                      "Lower limit of the exact-F {level}% confidence interval at this size and "
                      "the anticipated ICC",
                      {{"level", Arg::num(100 * (1 - a))}}),
         interval.lower},
        {"interval_upper",
         i18n::render("kernel.reliability-icc.derived.interval_upper",
                      "Upper limit of the same interval"),
         interval.upper},
        {"critical_f_ratio",
         i18n::render("kernel.reliability-icc.derived.critical_f_ratio",
                      "Mean-square ratio MS_a/MS_e beyond which the reference is rejected "
                      "(one-sided)"),
         critical},
    };
    // The assurance row appears only under the assured-width rule with a positive target, as
    // assurance_at needs a width to judge. A missing target leaves the other three rows in place.
    const auto target = values.num("half_width_target");
    if (values.choice("precision_rule", "expected_width") == "assured_width" && target &&
        *target > 0) {
        rows.push_back({"assurance_actual",
                        i18n::render("kernel.reliability-icc.derived.assurance_actual",
                                     "Probability that the Wald interval's half-width falls below "
                                     "the target at this size (Zou)"),
                        icc::assurance_at(rho1, *k, n, a, *target)});
    }
    return rows;
}

std::vector<Reference> Icc::references() const {
    return {
        {"pass810",
         "NCSS. PASS 2026 Sample Size Software, chapter 810: Tests for Intraclass Correlation; "
         "chapter 817: Confidence Intervals for Intraclass Correlation; chapters 828–829: "
         "Confidence Intervals for Intraclass Correlation with Assurance Probability."},
        {"walter1998",
         "Walter SD, Eliasziw M, Donner A. Sample size and optimal designs for reliability "
         "studies. Stat Med. 1998;17(1):101-110."},
        {"shrout1979",
         "Shrout PE, Fleiss JL. Intraclass correlations: uses in assessing rater reliability. "
         "Psychol Bull. 1979;86(2):420-428."},
        {"virevi2002icc",
         "Virevi DG. Sample size requirements for estimating intraclass correlations with desired "
         "precision. Stat Med. 2002;21(9):1331-1335."},
        {"zou2012",
         "Zou GY. Sample size formulas for estimating intraclass correlation coefficients with "
         "precision and assurance. Stat Med. 2012;31(29):3972-3981."},
        {"donner1987",
         "Donner A, Eliasziw M. Sample size requirements for reliability studies. Stat Med. "
         "1987;6(4):441-448."},
    };
}

}  // namespace sorvelt::correlation
