/*
 * Computes how wide the confidence interval of a regression-based reference limit is, relative to
 * the reference interval, for a given number of participants. The closed form sits in two free
 * functions that half_width() and derived_extras() both call, so the margin checked and the margin
 * reported come from one formula. half_width() answers bad input with an error, while
 * derived_extras() answers it with an empty list. The methods hold no state, and the parameter ids
 * they read must match those declared in schema().
 */
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"

#include <cmath>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::variances {
namespace reference_interval_regression {

// The values agree with 1 plus the squared distance from the mean to the edge of the range, over
// the variance: 1 + 3 for uniform, 1 + 1.5 for three equal groups, 1 + 0 at the mean, and 1 + 2²
// for normal with the edge at two standard deviations.
double leverage_constant(std::string_view distribution) {
    if (distribution == "normal") return 5;
    if (distribution == "three_groups") return 2.5;
    if (distribution == "at_mean") return 1;
    return 4;
}

// The ratio of widths equals the ratio of half-widths, so no factor of 2 appears. With p = c =
// 0.95, alpha = 0.05 and d = 4, z_alpha and z_c cancel and z_p²/2 is about 1.353: n = 536 gives
// √(5.353/536) ≈ 0.0999, just inside 0.1, while 535 gives just over it.
double relative_margin(double p, double c, double alpha, double d, double n) {
    // Used only squared, so p and 1 − p give the same margin; at p = 0.5 it is zero and only d
    // remains.
    const double z_p = dist::norm_quantile(p);
    // The coverage is central, so half of what lies outside goes to each tail. With c strictly
    // between 0 and 1 the tail is below 0.5 and the divisor stays positive.
    const double z_c = dist::norm_upper_quantile((1 - c) / 2);
    const double z_alpha = dist::norm_upper_quantile(alpha / 2);
    return z_alpha * std::sqrt((z_p * z_p / 2 + d) / n) / z_c;
}

}  // namespace reference_interval_regression

namespace {

namespace rir = reference_interval_regression;

// NaN fails both comparisons and so counts as no probability.
bool is_probability(double x) {
    return x > 0 && x < 1;
}

// The percentile or the coverage, present and strictly between 0 and 1.
std::expected<double, ComputeError> probability(const IdMap<double>& nums, std::string_view id) {
    const auto x = inputs::required(nums, id);
    // A missing value passes its own error on; the range refusal below is for values that are
    // present.
    if (!x) return x;
    if (!is_probability(*x)) {
        return std::unexpected(inputs::refused(
            id, i18n::render("kernel.reference-interval-regression.refusal.probability",
                             "a probability strictly between zero and one")));
    }
    return x;
}

}  // namespace

std::string_view ReferenceIntervalRegression::id() const {
    return "reference-interval-regression";
}

MethodMeta ReferenceIntervalRegression::metadata() const {
    return MethodMeta{
        "reference-interval-regression",
        "M16",
        "Reference limit with a covariate (age-specific)",
        "Sizes a cross-sectional study that establishes a reference limit varying with a "
        "covariate such as age, by the Altman–Royston regression method, so that the limit's "
        "confidence interval is no wider than a stated fraction of the reference interval: "
        "Bellera and Hanley's formula, with the covariate uniform, normal, in three groups or at "
        "its mean.",
        {"age-specific reference interval", "regression-based reference limits", "centile curves",
         "Bellera and Hanley", "Altman and Royston", "reference limit with covariate"},
        {"variances", "reference-interval", "precision", "regression"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ReferenceIntervalRegression::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ReferenceIntervalRegression::effect_param() const {
    return "reference_limit_percentile";
}

// Refuses whatever the context holds, since an interval estimate has no hypothesis to reject.
std::expected<double, ComputeError> ReferenceIntervalRegression::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.reference-interval-regression.refusal.power.what",
                           "a covariate-specific reference limit")));
}

std::expected<double, ComputeError> ReferenceIntervalRegression::half_width(
    const PowerContext& ctx) const {
    // Inputs are checked in the order percentile, coverage, size, and the first failure is the one
    // returned.
    const auto p = probability(ctx.nums, "reference_limit_percentile");
    if (!p) return p;
    const auto c = probability(ctx.nums, "reference_coverage");
    if (!c) return c;
    const auto n = inputs::required(ctx.sizes, rir::size_axis);
    if (!n) return n;
    // Written as a negated comparison so that NaN is refused too; *n < 2 would let it through.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            rir::size_axis,
            i18n::render("kernel.reference-interval-regression.refusal.participants",
                         "a regression-based reference limit needs at least two observations")));
    }
    // The fallback option is the schema's default, so an absent choice still gets D = 4.
    const double d = rir::leverage_constant(ctx.choice("covariate_distribution", "uniform"));
    return rir::relative_margin(*p, *c, ctx.analysis.alpha, d, *n);
}

std::vector<DerivedExtra> ReferenceIntervalRegression::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const std::optional<double> p = values.num("reference_limit_percentile");
    const std::optional<double> c = values.num("reference_coverage");
    const auto size = sizes.find(rir::size_axis);
    // Extras are optional output, so an absent or out-of-range input yields none of them instead
    // of an error.
    if (!p || !c || !is_probability(*p) || !is_probability(*c) || size == sizes.end()) return {};
    // Rounds up to whole participants; the small subtraction keeps noise from adding one. 535.28
    // becomes 536, and 536.0000000001 stays 536 instead of becoming 537.
    const double n = std::ceil(size->second - 1e-9);
    if (!(n >= 2)) return {};
    const double d = rir::leverage_constant(values.choice("covariate_distribution", "uniform"));
    const double alpha = reads::num_or(values.nums, "alpha", 0.05);
    return {
        {"margin_of_error_percent",
         i18n::render("kernel.reference-interval-regression.derived.margin_of_error_percent",
                      "Relative margin of error at this size, in percent (PASS's Percentage "
                      "Margin of Error)"),
         100 * rir::relative_margin(*p, *c, alpha, d, n)},
        {"leverage_constant",
         i18n::render("kernel.reference-interval-regression.derived.leverage_constant",
                      "Bellera and Hanley's D for the covariate distribution"),
         d},
    };
}

std::vector<Reference> ReferenceIntervalRegression::references() const {
    return {
        {"pass821",
         "NCSS, LLC. PASS 2026 Documentation, chapter 821: Reference Intervals for Clinical and "
         "Lab Medicine. Kaysville, Utah; 2026."},
        {"bellera2007",
         "Bellera CA, Hanley JA. A method is presented to plan the required sample size when "
         "estimating regression-based reference limits. Journal of Clinical Epidemiology. "
         "2007;60(6):610-615."},
        {"altman1993",
         "Altman DG. Construction of age-related reference centiles using absolute residuals. "
         "Statistics in Medicine. 1993;12(10):917-924."},
    };
}

}  // namespace sorvelt::variances
