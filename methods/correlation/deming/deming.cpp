/*
 * Computes the power of a Deming regression comparing two measurement methods, where the slope is
 * tested against one and the intercept against zero. Deming::power passes its context through
 * deming::read, which refuses unusable input, then through deming::powers, which holds the
 * formula, and picks the intercept's power, the slope's, or the smaller. derived_extras calls the
 * same formula on loosely held values and answers with an empty list where read would refuse. The
 * conversions between what is entered and what is computed with rest on two canonical forms: the
 * slope as its difference from one, and the measurement error as a coefficient of variation at the
 * range's midpoint.
 */
#include "methods/correlation/deming/deming.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::correlation {
namespace {

using deming::size_axis;
using i18n::Arg;

// Looks in ctx.nums only. The sample size is held in ctx.sizes, so read calls inputs::required
// directly for it.
std::expected<double, ComputeError> required(const PowerContext& ctx, std::string_view id) {
    return inputs::required(ctx.nums, id);
}

ComputeError slope_is_one() {
    return inputs::refused(
        "slope_difference",
        i18n::render("kernel.agreement-deming-regression.refusal.slope_difference",
                     "a slope of exactly one is the null hypothesis; the slope's test has nothing "
                     "to detect"));
}

ComputeError intercept_is_zero() {
    return inputs::refused(
        "intercept",
        i18n::render("kernel.agreement-deming-regression.refusal.intercept",
                     "an intercept of exactly zero is the null hypothesis; the intercept's test "
                     "has nothing to detect"));
}

// The test or tests that count, their null values refused.
std::expected<deming::BasedOn, ComputeError> counting_tests(std::string_view chosen, double a,
                                                            double d) {
    // The difference may come from subtracting one from an entered slope, so a rounding residue
    // such as 2e-16 counts as no difference. The intercept is not derived that way and is compared
    // with zero exactly.
    const bool slope_null = std::fabs(d) < 1e-15;
    if (chosen == "both") {
        // The slope is looked at first, so when both values are null the refusal names
        // slope_difference.
        if (slope_null) return std::unexpected(slope_is_one());
        if (a == 0) return std::unexpected(intercept_is_zero());
        return deming::BasedOn::both;
    }
    // With a single test chosen, the other parameter may sit at its null value: an intercept of 0
    // is accepted here.
    if (chosen == "slope") {
        if (slope_null) return std::unexpected(slope_is_one());
        return deming::BasedOn::slope;
    }
    if (chosen == "intercept") {
        if (a == 0) return std::unexpected(intercept_is_zero());
        return deming::BasedOn::intercept;
    }
    // A word outside the three is refused, not replaced by a default.
    return std::unexpected(inputs::refused(
        "based_on",
        i18n::render("kernel.agreement-deming-regression.refusal.based_on",
                     "`{other}` is not one of the tests", {{"other", Arg::from(chosen)}})));
}

}  // namespace

namespace deming {

// Stops at the first failing input and returns its error, so the order of the checks decides which
// refusal is seen. The range is settled before the coefficient of variation, which has meaning
// only relative to the midpoint. Alpha is not part of Inputs; power takes it from ctx.analysis.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto a = required(ctx, "intercept");
    if (!a) return std::unexpected(a.error());
    const auto d = required(ctx, "slope_difference");
    if (!d) return std::unexpected(d.error());
    const auto low = required(ctx, "x_min");
    if (!low) return std::unexpected(low.error());
    const auto high = required(ctx, "x_max");
    if (!high) return std::unexpected(high.error());
    // Written so that values that are not numbers are refused too.
    if (!(*low < *high)) {
        return std::unexpected(inputs::refused(
            "x_max", i18n::render("kernel.agreement-deming-regression.refusal.x_max",
                                  "the largest measurement must exceed the smallest")));
    }
    // The sum has the midpoint's sign. A range may start below zero: −2 to 10 has midpoint 4 and
    // passes, while −10 to 10 has midpoint 0, which would make the measurement error zero.
    if (!(*low + *high > 0)) {
        return std::unexpected(inputs::refused(
            "x_min", i18n::render("kernel.agreement-deming-regression.refusal.x_min",
                                  "the measurements' midpoint must be positive for a coefficient "
                                  "of variation to mean something")));
    }
    // The spread's variance (x_max − x_min)²/12 must be a number: a range so
    // wide that it overflows leaves the standard errors as ∞/∞.
    const double spread = *high - *low;
    // The square is tested, not just the spread: 1e155 is finite, but its square, 1e310, exceeds
    // the largest double.
    if (!std::isfinite(spread * spread)) {
        return std::unexpected(inputs::refused(
            "x_max",
            i18n::render("kernel.agreement-deming-regression.refusal.x_range",
                         "the measuring range from {low} to {high} is too wide to "
                         "compute with",
                         {{"low", i18n::Arg::num(*low)}, {"high", i18n::Arg::num(*high)}})));
    }
    const auto cv = required(ctx, "measurement_cv");
    if (!cv) return std::unexpected(cv.error());
    // A zero would make both standard errors zero, and powers divides by them. The negated form
    // also refuses a value that is not a number.
    if (!(*cv > 0)) {
        return std::unexpected(inputs::refused(
            "measurement_cv",
            i18n::render("kernel.agreement-deming-regression.refusal.measurement_cv",
                         "the measurement coefficient of variation must be positive")));
    }
    const auto based_on = counting_tests(ctx.choice("based_on", "both"), *a, *d);
    if (!based_on) return std::unexpected(based_on.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 4)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.agreement-deming-regression.refusal.participants",
                                    "at least four specimens are needed: the tests have N − 2 "
                                    "degrees of freedom")));
    }
    // Filled by position. Apart from based_on the values are all doubles, so a swapped pair would
    // compile and give wrong powers; keep the order in step with the struct.
    return Inputs{*a, *d, *low, *high, *cv, *based_on, *n};
}

// Power of each test by a shifted t: the effect is divided by its standard error, the critical
// value is subtracted, and the central t distribution is read at the result. Nothing is checked
// here, so callers must ensure x_min < x_max, a positive midpoint and cv, n above 2, and alpha
// between 0 and 1.
Powers powers(double intercept, double slope_difference, double x_min, double x_max, double cv,
              double n, double alpha) {
    const double midpoint = (x_min + x_max) / 2;
    const double spread = x_max - x_min;
    // Variance of values spread uniformly over the range: 0 to 12 gives 144 / 12 = 12.
    const double variance_x = spread * spread / 12;
    const double sigma = cv * midpoint;
    const double df = n - 2;
    // Half of alpha, since the tests are two-sided.
    const double t = dist::t_upper_quantile(alpha / 2, df);
    // Example: range 0 to 12, cv 0.05 and n = 36 give midpoint 6, variance 12 and sigma 0.3. The
    // intercept's standard error is 0.3 · √(1 + 36/12) / 6 = 0.1, so an intercept of 0.3 shifts by
    // 3.
    const double root_n = std::sqrt(n);
    // The intercept's standard error σ√(1 + x_m²/V_x)/√N, the slope's
    // σ/(√V_x·√N).
    const double intercept_shift =
        std::fabs(intercept) * root_n / (sigma * std::sqrt(1 + midpoint * midpoint / variance_x));
    // In the same example a slope difference of 0.05 shifts by 0.05 · 6 / (0.3 / √12), about 3.46.
    const double slope_shift =
        std::fabs(slope_difference) * root_n / (cv * midpoint / std::sqrt(variance_x));
    // Only the tail on the effect's side is counted, the signs having been dropped by fabs. A
    // shift equal to the critical value gives a power of one half.
    return {dist::t_cdf(intercept_shift - t, df), dist::t_cdf(slope_shift - t, df)};
}

}  // namespace deming

std::string_view Deming::id() const {
    return ids::deming_regression;
}

// Takes its id from the same constant as id(), so the two cannot disagree.
MethodMeta Deming::metadata() const {
    return MethodMeta{
        std::string(ids::deming_regression),
        "M6",
        "Deming regression (method comparison)",
        "Sizes a method-comparison study analysed by Deming regression — N specimens measured in "
        "duplicate by each method — to test that the slope is one and the intercept zero, by "
        "Linnet's shifted-t approximation (PASS 837); based on the slope, the intercept, or the "
        "smaller of their two powers.",
        {"Deming", "method comparison", "orthogonal regression", "errors in both variables",
         "Linnet", "clinical chemistry", "systematic difference", "Passing-Bablok"},
        {"agreement", "regression", "continuous", "single-group"},
        Maturity::beta,
    };
}

std::span<const std::string_view> Deming::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The canonical effect is the slope minus one, so its null value is 0.
std::string_view Deming::effect_param() const {
    return "slope_difference";
}

std::expected<double, ComputeError> Deming::power(const PowerContext& ctx) const {
    const auto in = deming::read(ctx);
    if (!in) return std::unexpected(in.error());
    const deming::Powers p = deming::powers(in->intercept, in->slope_difference, in->x_min,
                                            in->x_max, in->cv, in->n, ctx.analysis.alpha);
    // Choosing both leaves the switch for the minimum below: powers of 0.83 and 0.91 answer 0.83.
    switch (in->based_on) {
        case deming::BasedOn::intercept:
            return p.intercept;
        case deming::BasedOn::slope:
            return p.slope;
        case deming::BasedOn::both:
            break;
    }
    // fmin answers the other power when one is not a number.
    return std::fmin(p.intercept, p.slope);
}

// Two kinds of failure are kept apart: a missing or unusable value gives an empty optional, while
// an unknown group or variant is an error.
std::expected<std::optional<double>, ComputeError> Deming::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (variant == "slope") {
            const auto slope = values.num("slope");
            if (!slope) return std::nullopt;
            // A slope of 1.25 becomes 0.25.
            return *slope - 1;
        }
        if (variant == "slope_difference") return values.num("slope_difference");
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    if (group == "variation") {
        if (variant == "cv") return values.num("measurement_cv");
        if (variant == "sd") {
            const auto sd = values.num("measurement_sd");
            const auto low = values.num("x_min");
            const auto high = values.num("x_max");
            // Dividing needs the range as well as the deviation, and a positive midpoint, the
            // condition read also sets.
            if (!sd || !low || !high || !(*low + *high > 0)) return std::nullopt;
            // A deviation of 0.3 over the range 0 to 12 gives 0.3 / 6 = 0.05. The same deviation
            // over 0 to 24 gives 0.025, so the result holds only for the range it was computed
            // with.
            return *sd / ((*low + *high) / 2);
        }
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The reverse of to_canonical. An unknown group or variant leaves shown empty and so answers
// nothing, where to_canonical returns an error.
std::optional<std::vector<IdValue>> Deming::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    std::optional<IdValue> shown;
    if (group == "effect") {
        const auto d = values.num("slope_difference");
        if (!d) return std::nullopt;
        if (variant == "slope") shown = IdValue{"slope", *d + 1};
        if (variant == "slope_difference") shown = IdValue{"slope_difference", *d};
    } else if (group == "variation") {
        const auto cv = values.num("measurement_cv");
        if (!cv) return std::nullopt;
        if (variant == "cv") shown = IdValue{"measurement_cv", *cv};
        if (variant == "sd") {
            const auto low = values.num("x_min");
            const auto high = values.num("x_max");
            if (!low || !high) return std::nullopt;
            // Undoes the division by the midpoint: 0.05 · 12 / 2 = 0.3.
            shown = IdValue{"measurement_sd", *cv * (*low + *high) / 2};
        }
    }
    // An overflowed result is withheld too, not shown as infinity.
    if (!shown || !std::isfinite(shown->value)) return std::nullopt;
    return std::vector<IdValue>{*shown};
}

std::vector<DerivedExtra> Deming::derived_extras(const Values& values,
                                                 const IdMap<double>& sizes) const {
    const auto a = values.num("intercept");
    const auto d = values.num("slope_difference");
    const auto low = values.num("x_min");
    const auto high = values.num("x_max");
    const auto cv = values.num("measurement_cv");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    if (!a || !d || !low || !high || !cv || !alpha || size == sizes.end()) return {};
    // Mirrors the conditions in read and adds alpha's, because powers checks nothing itself. Keep
    // the two sets in step when either changes. Comparisons with a value that is not a number are
    // false, so such input also ends in an empty list.
    if (!(*cv > 0 && *alpha > 0 && *alpha < 1 && size->second >= 4 &&
          *low<*high&& * low + *high> 0))
        return {};
    // A range too wide to compute with, refused by the computation, derives
    // nothing while it is typed.
    if (const double spread = *high - *low; !std::isfinite(spread * spread)) return {};
    // The whole size the result reports.
    const double n = arm_counts::whole_count(size->second);
    const double midpoint = (*low + *high) / 2;
    const deming::Powers p = deming::powers(*a, *d, *low, *high, *cv, n, *alpha);
    return {
        {"measurement_sd_derived",
         i18n::render("kernel.agreement-deming-regression.derived.measurement_sd_derived",
                      "Measurement standard deviation, CV times the range's midpoint"),
         *cv * midpoint},
        {"systematic_difference_at_midpoint",
         i18n::render(
             "kernel.agreement-deming-regression.derived.systematic_difference_at_midpoint",
             "Systematic difference between the methods at the range's midpoint, A + (B − 1)x_m"),
         *a + *d * midpoint},
        {"power_intercept",
         i18n::render("kernel.agreement-deming-regression.derived.power_intercept",
                      "Power of the test that the intercept is zero at this size"),
         p.intercept},
        {"power_slope",
         i18n::render("kernel.agreement-deming-regression.derived.power_slope",
                      "Power of the test that the slope is one at this size"),
         p.slope},
    };
}

std::vector<Reference> Deming::references() const {
    return {
        {"pass837", "NCSS. PASS 2026 Sample Size Software, chapter 837: Deming Regression."},
        {"linnet1999",
         "Linnet K. Necessary sample size for method comparison studies based on regression "
         "analysis. Clin Chem. 1999;45(6):882-894."},
        {"linnet1990",
         "Linnet K. Estimation of the linear relationship between the measurements of two "
         "methods with proportional errors. Stat Med. 1990;9(12):1463-1473."},
    };
}

}  // namespace sorvelt::correlation
