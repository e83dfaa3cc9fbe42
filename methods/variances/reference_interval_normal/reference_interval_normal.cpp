/*
 * Computes how wide the confidence interval of a reference limit is relative to the reference
 * interval itself, and offers that ratio as the quantity a study is sized by. margin_of_error
 * holds the formulas of the three routes; half_width returns its ratio once the inputs have passed
 * their checks, and derived_extras reports the ratio and both widths at the whole size. On the t
 * route both consult exact_route_floor first, because the ratio there can rise with the size
 * before it falls. Nothing is kept between calls: coverage, route, size and level arrive with each
 * one.
 */
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"

#include <cmath>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::variances {
namespace reference_interval_normal {

namespace {

// The tail 1 − c of the coverage, outside the reference interval. A coverage
// typed as 1 − α, as 0.95 is with 0.05, names the same level as α: 1 − c is
// then α give or take the rounding of the two inputs (at most 2⁻⁵⁴ and
// 2⁻⁵⁶; 0.95 is stored 4.4e-17 low), and carried as part of the tail that
// rounding would decide a tie such as Machin's N = 3/ρ² at a 95% interval
// and 95% confidence (Table 21.1) against the published size. Such a
// coverage takes α for its tail.
double coverage_tail(double coverage, double alpha) {
    // For a coverage of one half or more this subtraction is exact, so the rounding of the typed
    // coverage is what is left in the tail: 0.95 gives 0.05000000000000004.
    const double tail = 1 - coverage;
    // With alpha 0.05 that tail is about 4e-17 away, inside 2⁻⁵³ (1.1e-16), and alpha is returned.
    // With alpha 0.1 the tail is kept as computed.
    return std::fabs(tail - alpha) <= 0x1p-53 ? alpha : tail;
}

}  // namespace

// Starts from the normal route and lets the other two overwrite what differs, so an unknown route
// name gets the normal formulas. At N = 51, coverage 0.95 and α = 0.1 these give 0.787 / 3.958 =
// 0.199; at 50 the ratio is 0.201, so a margin of 0.2 needs 51.
Margin margin_of_error(std::string_view route, double n, double coverage, double alpha) {
    // Both the coverage tail and α are halved because the interval and its confidence limits are
    // two-sided.
    const double tail = coverage_tail(coverage, alpha) / 2;
    const double z = dist::norm_upper_quantile(tail);
    const double z_alpha = dist::norm_upper_quantile(alpha / 2);
    double ci = 2 * z_alpha * std::sqrt((z * z + 2) / (2 * n));
    double ri = 2 * z * std::sqrt((n + 1) / n);
    if (route == "large_sample") {
        ci = 2 * z_alpha * std::sqrt(3 / n);
        ri = 2 * z;
    } else if (route == "t_exact") {
        // Only the reference interval changes on this route; the confidence interval keeps the
        // normal quantiles. n − 1 degrees of freedom require n above 1, which the callers check.
        ri = 2 * dist::t_upper_quantile(tail, n - 1) * std::sqrt((n + 1) / n);
    }
    return {ci / ri, ci, ri};
}

// The t quantile falls so steeply at small sizes that the ratio climbs first: at coverage 0.95 and
// α = 0.1 it is 0.128, 0.327, 0.395 and 0.41334 at 2 to 5, then 0.41333 at 6, so the floor is 5. α
// scales every margin by the same factor, so it matters here only through coverage_tail and
// rounding.
double exact_route_floor(double coverage, double alpha) {
    for (double n = 2; n <= 65; ++n) {
        if (margin_of_error("t_exact", n, coverage, alpha).relative >
            margin_of_error("t_exact", n + 1, coverage, alpha).relative)
            return n;
    }
    return 66;
}

}  // namespace reference_interval_normal

namespace {

namespace rin = reference_interval_normal;

// Both ends are excluded: coverage 1 leaves a tail of zero, with no finite quantile, and coverage
// 0 gives z = 0 and a reference interval of no width to divide by. NaN fails both comparisons.
bool is_probability(double x) {
    return x > 0 && x < 1;
}

}  // namespace

std::string_view ReferenceIntervalNormal::id() const {
    return "reference-interval-normal";
}

MethodMeta ReferenceIntervalNormal::metadata() const {
    return MethodMeta{
        "reference-interval-normal",
        "M16",
        "Reference interval, normal data",
        "Sizes a study that establishes a reference interval (the central 95% of a healthy "
        "population, say) from normally distributed measurements, so that the confidence "
        "interval of each reference limit is no wider than a stated fraction of the reference "
        "interval: PASS's exact-t and normal routes, and Machin's large-sample equation.",
        {"reference interval", "reference range", "normal range", "reference limits",
         "laboratory medicine", "Harris and Boyd", "relative margin of error"},
        {"variances", "reference-interval", "precision", "continuous"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ReferenceIntervalNormal::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ReferenceIntervalNormal::effect_param() const {
    return "reference_coverage";
}

std::expected<double, ComputeError> ReferenceIntervalNormal::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.reference-interval-normal.refusal.power.what",
                           "a reference interval")));
}

// Reads only the route and the coverage. A missing route counts as t_exact and a missing coverage
// as 0.95, and both of those stay silent.
std::vector<Warning> ReferenceIntervalNormal::warnings(const PowerContext& ctx) const {
    if (ctx.choice("method", "t_exact") != "large_sample") return {};
    const double c = reads::num_or(ctx.nums, "reference_coverage", 0.95);
    // Written as a negation so that a NaN coverage also returns without a warning.
    if (!(std::abs(c - 0.95) > 1e-9)) return {};
    // At 90% coverage z is 1.645, so the factor is (2.706 + 2) / 2 = 2.35; at 95% it is 2.92,
    // which the equation takes as 3.
    const double z = dist::norm_upper_quantile((1 - c) / 2);
    using i18n::Arg;
    return {Warning::about(
        "large_sample_constant", "method",
        i18n::render(
            "kernel.reference-interval-normal.warning.large_sample_constant",
            "Machin's equation 21.6 replaces (2 + z²)/2 by 3, which is its value for a "
            "95% reference interval; at {coverage}% coverage the exact factor is "
            "{factor}, and the normal route uses it",
            {{"coverage", Arg::num(100 * c)}, {"factor", Arg::fixed((z * z + 2) / 2, 2)}}))};
}

// Returns the relative margin, a fraction without units that is held against the
// half_width_target, not a half-width in the units of the data. The coverage is checked before the
// size, so when both are bad the coverage is the one reported.
std::expected<double, ComputeError> ReferenceIntervalNormal::half_width(
    const PowerContext& ctx) const {
    const auto c = inputs::required(ctx.nums, "reference_coverage");
    if (!c) return c;
    if (!is_probability(*c)) {
        return std::unexpected(inputs::refused(
            "reference_coverage",
            i18n::render("kernel.reference-interval-normal.refusal.reference_coverage",
                         "the reference interval's coverage is a probability strictly between "
                         "zero and one")));
    }
    const auto n = inputs::required(ctx.sizes, rin::size_axis);
    if (!n) return n;
    // The size is compared unrounded, so 1.99 is refused, and the negated form refuses NaN too.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            rin::size_axis, i18n::render("kernel.reference-interval-normal.refusal.participants",
                                         "a reference interval needs at least two observations")));
    }
    const std::string_view route = ctx.choice("method", "t_exact");
    const double alpha = ctx.analysis.alpha;
    if (route == "t_exact") {
        // Without this refusal a tiny study would seem precise: at coverage 0.95 and α = 0.1 the
        // margin at 2 is 0.128, which would meet a target of 0.2 that really takes 48.
        const double floor = rin::exact_route_floor(*c, alpha);
        if (floor > *n) {
            return std::unexpected(inputs::refused(
                rin::size_axis,
                i18n::render(
                    "kernel.reference-interval-normal.refusal.participants.exact_floor",
                    "below {floor} observation{floor||s} the exact-t reference interval widens "
                    "faster than its confidence interval narrows, so the margin of error "
                    "is not yet decreasing in the size; the search starts at {floor}",
                    {{"floor", i18n::Arg::num(floor)}})));
        }
    }
    return rin::margin_of_error(route, *n, *c, alpha).relative;
}

// Returns no rows wherever half_width would refuse the whole size, instead of an error. The level
// comes from the values here, with 0.1 when absent, whereas half_width takes it from the analysis.
std::vector<DerivedExtra> ReferenceIntervalNormal::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const std::optional<double> c = values.num("reference_coverage");
    const auto size = sizes.find(rin::size_axis);
    if (!c || size == sizes.end() || !is_probability(*c)) return {};
    // Rounds up to whole individuals; the 1e-9 keeps a size such as 203.0000000001 at 203 instead
    // of pushing it to 204.
    const double n = std::ceil(size->second - 1e-9);
    if (!(n >= 2)) return {};
    const double alpha = reads::num_or(values.nums, "alpha", 0.1);
    const std::string_view route = values.choice("method", "t_exact");
    if (route == "t_exact" && rin::exact_route_floor(*c, alpha) > n) return {};
    const rin::Margin m = rin::margin_of_error(route, n, *c, alpha);
    return {
        {"margin_of_error_percent",
         i18n::render("kernel.reference-interval-normal.derived.margin_of_error_percent",
                      "Relative margin of error at this size, in percent (PASS's ME)"),
         100 * m.relative},
        {"reference_interval_width",
         i18n::render("kernel.reference-interval-normal.derived.reference_interval_width",
                      "Width of the reference interval at this size, in standard deviations "
                      "(PASS's Wʀɪ)"),
         m.reference_width},
        {"confidence_interval_width",
         i18n::render("kernel.reference-interval-normal.derived.confidence_interval_width",
                      "Width of each reference limit's confidence interval, in standard "
                      "deviations (PASS's Wᴄʟ)"),
         m.confidence_width},
    };
}

std::vector<Reference> ReferenceIntervalNormal::references() const {
    return {
        {"pass814",
         "NCSS, LLC. PASS 2026 Documentation, chapter 814: Reference Intervals for Normal Data. "
         "Kaysville, Utah; 2026."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. Chapter 21, reference "
         "intervals and receiver operating curves."},
        {"harris1995",
         "Harris EK, Boyd JC. Statistical Bases of Reference Values in Laboratory Medicine. New "
         "York: Marcel Dekker; 1995."},
    };
}

}  // namespace sorvelt::variances
