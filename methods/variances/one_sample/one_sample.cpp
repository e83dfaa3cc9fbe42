/*
 * Computes the power of a chi-square test on one variance and the precision of its confidence
 * interval, both from the log variance ratio δ, the null variance σ₀² and a size. Power and
 * half-width start from the same checked reading of the inputs and then part: power needs only δ
 * and the size, while the interval rebuilds σ² as σ₀²·e^δ. The conversions turn a variance, an SD
 * or a ratio into δ and back. The derived limits reuse the interval arithmetic of the half-width,
 * so the two must change together.
 */
#include "methods/variances/one_sample/one_sample.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/variances/interval_precision.hpp"
#include "methods/variances/relative_error.hpp"

namespace sorvelt::variances {
namespace {

using one_sample::effect;
using one_sample::size_axis;

// The checked inputs of one evaluation: once built, variance_null is positive and n is at least 2,
// so n − 1 can serve as degrees of freedom without a further check.
struct Design {
    double delta;
    double variance_null;
    double n;
};

// δ, σ₀² and the size, in that order, each checked as it is read.
std::expected<Design, ComputeError> design_of(const PowerContext& ctx) {
    const auto delta = inputs::required(ctx.nums, effect);
    if (!delta) return std::unexpected(delta.error());
    const auto null = inputs::required(ctx.nums, "variance_null");
    if (!null) return std::unexpected(null.error());
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(*null > 0)) {
        return std::unexpected(inputs::refused(
            "variance_null", i18n::render("kernel.variance-one-sample.refusal.variance_null",
                                          "the variance tested against must be positive")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.variance-one-sample.refusal.participants",
                                    "a variance needs at least two observations")));
    }
    return Design{*delta, *null, *n};
}

// Keeps an absent entry distinct from an entered zero, which the optional tolerance probability
// and pilot size rely on.
std::optional<double> num_of(const IdMap<double>& nums, std::string_view id) {
    const auto it = nums.find(id);
    if (it == nums.end()) return std::nullopt;
    return it->second;
}

// Any value other than this one is treated as the variance scale.
bool on_sd_scale(std::string_view scale) {
    return scale == "standard_deviation";
}

struct Limits {
    double lower;
    double upper;
};

// The two-sided chi-square limits at level 1 − 2a, square-rooted on the SD scale.
Limits limits_of(double v, double n, double a, bool sd_scale) {
    // The larger quantile divides to give the lower limit and the smaller one the upper. With v =
    // 1, n = 10 and a = 0.025, the quantiles on 9 degrees of freedom are about 19.02 and 2.70, so
    // the limits are about 0.473 and 3.333.
    const double k = n - 1;
    Limits l{k * v / dist::chi2_upper_quantile(a, k), k * v / dist::chi2_quantile(a, k)};
    // The square root is increasing, so rooting both limits keeps their order and the coverage;
    // 0.473 and 3.333 become about 0.688 and 1.826.
    if (sd_scale) l = {std::sqrt(l.lower), std::sqrt(l.upper)};
    return l;
}

}  // namespace

double one_sample::sized_variance(double variance, double n,
                                  std::optional<double> tolerance_probability,
                                  std::optional<double> pilot_size) {
    // Without a tolerance probability the variance is returned unchanged and a pilot size has no
    // effect.
    if (!tolerance_probability) return variance;
    const double p = *tolerance_probability;
    // The pilot supplies the denominator degrees of freedom, so its own uncertainty enters the
    // factor. Both n and the pilot size must exceed 1 for the degrees of freedom to be positive.
    if (pilot_size) return variance * dist::f_quantile(p, n - 1, *pilot_size - 1);
    // Here the variance is taken as known. With p = 0.9 and n = 10 the factor is about 14.68 / 9 =
    // 1.63, so a variance of 4 is sized as about 6.5; the factor approaches 1 as n grows.
    return variance * dist::chi2_quantile(p, n - 1) / (n - 1);
}

std::string_view VarianceOneSample::id() const {
    return "variance-one-sample";
}

MethodMeta VarianceOneSample::metadata() const {
    return MethodMeta{
        "variance-one-sample",
        "M16",
        "One variance against a constant",
        "Sizes a single-group study of a variability: the chi-square test that a variance differs "
        "from a stated value, one- or two-sided, and the confidence interval for the variance or "
        "the standard deviation sized to a width, to a relative error, or to a width met with a "
        "stated tolerance probability.",
        {"variance", "standard deviation", "chi-square test for a variance", "one-sample variance",
         "precision of a standard deviation", "relative error", "tolerance probability",
         "variability"},
        {"variances", "one-sample", "continuous"},
        Maturity::validated,
    };
}

std::span<const std::string_view> VarianceOneSample::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

std::string_view VarianceOneSample::effect_param() const {
    return effect;
}

// Under the true variance, (n − 1)s²/σ₀² is θ = e^δ times a chi-square variable on n − 1 degrees
// of freedom. Dividing the critical value by θ therefore turns power into a central chi-square
// probability. σ₀² is checked on the way in but does not enter the formula, because δ already
// carries the ratio.
std::expected<double, ComputeError> VarianceOneSample::power(const PowerContext& ctx) const {
    const auto d = design_of(ctx);
    if (!d) return std::unexpected(d.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const double alpha = ctx.analysis.alpha;
    const double k = d->n - 1;
    const double theta = std::exp(d->delta);
    const auto tail = [&](double p) { return dist::chi2_quantile(p, k) / theta; };
    if (*one_sided) {
        // The sign of δ picks the tail, not the analysis direction; at δ = 0 the upper tail is
        // used and the power equals alpha. For θ = 2, n = 10 and alpha 0.05, the critical value
        // 16.92 is halved to 8.46, giving a power of about 0.49.
        return d->delta >= 0 ? 1 - dist::chi2_cdf(tail(1 - alpha), k)
                             : dist::chi2_cdf(tail(alpha), k);
    }
    // Both rejection tails count, including the one on the far side of the effect, so at δ = 0
    // they add up to alpha.
    return 1 - dist::chi2_cdf(tail(1 - alpha / 2), k) + dist::chi2_cdf(tail(alpha / 2), k);
}

std::expected<double, ComputeError> VarianceOneSample::half_width(const PowerContext& ctx) const {
    const auto d = design_of(ctx);
    if (!d) return std::unexpected(d.error());
    const bool sd_scale = on_sd_scale(ctx.choice("scale", "variance"));
    const double alpha = ctx.analysis.alpha;
    if (ctx.choice("criterion", "interval_width") == "relative_error") {
        // The estimate is always within 100% of a variance from below, so a
        // relative error of 1 or more is met by no coverage short of 1 −
        // alpha: the halving would stop at 1 and call two observations enough.
        const std::optional<double> r = num_of(ctx.nums, "half_width_target");
        // An absent target passes, so the criterion can still be evaluated without one; NaN is
        // refused with the values of 1 and above.
        if (r && !(*r < 1)) {
            return std::unexpected(inputs::refused(
                "half_width_target",
                i18n::render("kernel.variance-one-sample.refusal.relative_error",
                             "a relative error must be below 1 (100% of the true value); got {r}",
                             {{"r", i18n::Arg::real(*r)}})));
        }
        // The result is a relative error, not a width, and neither δ nor σ₀² is passed on to it.
        return relative_error_at(sd_scale, d->n, alpha);
    }
    // σ² is recovered from the ratio, then adjusted for the tolerance probability at this very n,
    // so the adjustment has to be recomputed for each size tried.
    const double v = one_sample::sized_variance(d->variance_null * std::exp(d->delta), d->n,
                                                num_of(ctx.nums, "tolerance_probability"),
                                                num_of(ctx.nums, "pilot_size"));
    const Limits l = limits_of(v, d->n, alpha / 2, sd_scale);
    // The interval is not symmetric about the variance, so this is half the distance between the
    // limits, not the distance from the estimate to either one. Limits of 0.473 and 3.333 give
    // 1.43.
    return (l.upper - l.lower) / 2;
}

std::expected<std::optional<double>, ComputeError> VarianceOneSample::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "precision") return precision_to_canonical(variant, values);
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // The logarithms below need positive arguments; a missing, zero, negative or NaN entry makes
    // the result absent instead of raising an error.
    const auto positive = [&](std::string_view id) -> std::optional<double> {
        const auto x = values.num(id);
        if (!x || !(*x > 0)) return std::nullopt;
        return x;
    };
    if (variant == "variance" || variant == "sd") {
        // The variant's name doubles as the id of its entry, so the two must stay spelled alike.
        const auto x = positive(variant);
        const auto null = positive("variance_null");
        if (!x || !null) return std::optional<double>{};
        // σ₀² is always a variance, so an SD is squared first: an SD of 3 against a null variance
        // of 4 gives ln(9/4), about 0.811.
        const double variance = variant == "sd" ? *x * *x : *x;
        return std::optional(std::log(variance / *null));
    }
    if (variant == "variance_ratio") {
        const auto ratio = positive("variance_ratio");
        return ratio ? std::optional(std::log(*ratio)) : std::nullopt;
    }
    // δ itself may be zero or negative, so it skips the positivity check.
    if (variant == effect) return values.num(effect);
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> VarianceOneSample::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    if (group == "precision") return precision_from_canonical(variant, values);
    if (group != "effect") return std::nullopt;
    const auto delta = values.num(effect);
    const auto null = values.num("variance_null");
    // Both values are needed before any variant is written back, even those computed from δ alone.
    if (!delta || !null) return std::nullopt;
    const double variance = *null * std::exp(*delta);
    if (variant == "variance") return std::vector<IdValue>{{"variance", variance}};
    if (variant == "sd") return std::vector<IdValue>{{"sd", std::sqrt(variance)}};
    if (variant == "variance_ratio")
        return std::vector<IdValue>{{"variance_ratio", std::exp(*delta)}};
    if (variant == effect) return std::vector<IdValue>{{std::string(effect), *delta}};
    return std::nullopt;
}

std::vector<DerivedExtra> VarianceOneSample::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    const auto delta = values.num(effect);
    const auto null = values.num("variance_null");
    const auto size = num_of(sizes, size_axis);
    // Applies the same limits on σ₀² and the size as design_of, but answers with an empty list
    // where that function returns an error.
    if (!delta || !null || !(*null > 0) || !size || !(*size >= 2)) return {};
    const double n = arm_counts::whole_count(*size);
    // Alpha is split between the two tails, falling back to 0.05 and so to 0.025 in each.
    const double a = values.num("alpha").value_or(0.05) / 2;
    // The adjustment and the limits take the same n, the one whole_count returned.
    const double v = one_sample::sized_variance(
        *null * std::exp(*delta), n, values.num("tolerance_probability"), values.num("pilot_size"));
    const bool sd_scale = on_sd_scale(values.choice("scale", "variance"));
    const Limits l = limits_of(v, n, a, sd_scale);
    // The scale's noun is rendered separately and then inserted into each of the three labels.
    const i18n::Arg what = i18n::Arg::from(
        sd_scale ? i18n::render("kernel.variance-one-sample.clause.what.sd", "standard deviation")
                 : i18n::render("kernel.variance-one-sample.clause.what.variance", "variance"));
    // The width reported is the full one, twice what half_width returns for the same inputs under
    // the width criterion.
    return {
        {"interval_lower",
         i18n::render("kernel.variance-one-sample.derived.interval_lower",
                      "Lower confidence limit for the {what} at this size", {{"what", what}}),
         l.lower},
        {"interval_upper",
         i18n::render("kernel.variance-one-sample.derived.interval_upper",
                      "Upper confidence limit for the {what} at this size", {{"what", what}}),
         l.upper},
        {"interval_width",
         i18n::render("kernel.variance-one-sample.derived.interval_width",
                      "Width of the confidence interval for the {what} at this size",
                      {{"what", what}}),
         l.upper - l.lower},
    };
}

std::vector<Reference> VarianceOneSample::references() const {
    return {
        {"zar1999",
         "Zar JH. Biostatistical Analysis. 4th ed. Upper Saddle River: Prentice Hall; 1999. "
         "§7.10–7.12, confidence limits, hypotheses, power and sample size concerning the "
         "variance."},
        {"pass651",
         "NCSS, LLC. PASS 2026 Documentation, chapters 651, 652 and 653: Confidence Intervals for "
         "One Variance using Variance; with Tolerance Probability; using Relative Error. "
         "Kaysville, Utah; 2026."},
        {"pass640",
         "NCSS, LLC. PASS 2026 Documentation, chapters 640, 641 and 642: Confidence Intervals for "
         "One Standard Deviation using Standard Deviation; with Tolerance Probability; using "
         "Relative Error. Kaysville, Utah; 2026."},
        {"greenwood1950",
         "Greenwood JA, Sandomire MM. Sample size required for estimating the standard deviation "
         "as a per cent of its true value. Journal of the American Statistical Association. "
         "1950;45(250):257-260."},
    };
}

}  // namespace sorvelt::variances
