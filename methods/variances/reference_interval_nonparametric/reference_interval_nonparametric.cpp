/*
 * Computes how wide the rank-based confidence interval of a reference limit is, as a fraction of
 * the reference interval, and warns when the ranks it needs do not exist. half_width and warnings
 * both begin with read_design, which checks coverage and size; the first passes a refusal on, the
 * second drops it. derived_extras starts from plain values instead, so it repeats those checks and
 * builds its own Design. The formulas sit in margin_of and lower_confidence_rank, which read
 * nothing but the Design and rely on it having been checked.
 */
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::variances {
namespace reference_interval_nonparametric {
namespace {

// Both ends are excluded because margin_of cannot use them: coverage 1 leaves an empty tail with
// an infinite quantile, and coverage 0 gives z = 0, by which it divides. NaN fails both
// comparisons.
bool is_probability(double x) {
    return x > 0 && x < 1;
}

// Alpha is split over two sides, so 0.1 gives z ≈ 1.645 and a 90% confidence interval.
double z_of_level(double alpha) {
    return dist::norm_upper_quantile(alpha / 2);
}

}  // namespace

std::expected<Design, ComputeError> read_design(const PowerContext& ctx) {
    // Coverage is settled in full before the size is looked at, so a request with both wrong is
    // refused on the coverage. The tests fix this order.
    const auto c = inputs::required(ctx.nums, "reference_coverage");
    if (!c) return std::unexpected(c.error());
    if (!is_probability(*c)) {
        return std::unexpected(inputs::refused(
            "reference_coverage",
            i18n::render("kernel.reference-interval-nonparametric.refusal.reference_coverage",
                         "the reference interval's coverage is a probability strictly between "
                         "zero and one")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that a NaN size is refused too. The size need not be whole: 1.5 is
    // refused, 2.5 is accepted.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.reference-interval-nonparametric.refusal.participants",
                                    "a reference interval needs at least two observations")));
    }
    return Design{*n, *c, ctx.analysis.alpha};
}

Margin margin_of(const Design& d) {
    // Two quantiles are in play: z cuts off the tails outside the reference interval (coverage
    // 0.95 gives 1.960), while z_alpha belongs to the confidence interval around each limit.
    const double z = dist::norm_upper_quantile((1 - d.coverage) / 2);
    const double z_alpha = z_of_level(d.alpha);
    const double density = std::exp(-z_alpha * z_alpha / 2) / std::sqrt(2 * std::numbers::pi);
    // With alpha 0.1 this is √(0.05 · 0.95) / 0.1031 ≈ 2.113. It depends on alpha alone, not on
    // the coverage or the size.
    const double eta = std::sqrt(d.alpha / 2 * (1 - d.alpha / 2)) / density;
    // For coverage 0.95, alpha 0.1 and n = 258 the confidence width is 2 · 2.113 · 1.645 / √258 ≈
    // 0.433 and the relative margin 0.09996. Both shrink with √n, so halving the margin takes
    // about four times the observations.
    return {eta, 2 * eta * z_alpha / std::sqrt(d.n),
            z_alpha / z * std::sqrt(std::numbers::sqrt3 * eta / d.n)};
}

double lower_confidence_rank(const Design& d) {
    const double tail = (1 - d.coverage) / 2;
    // The expected rank of the limit less z_alpha binomial standard deviations. With coverage 0.95
    // and alpha 0.1, n = 258 gives 6.45 - 4.12 ≈ 2.33, and n = 40 gives about -0.62. The result is
    // neither rounded nor clamped, so callers must expect values below 1.
    return d.n * tail - z_of_level(d.alpha) * std::sqrt(d.n * tail * (1 - tail));
}

}  // namespace reference_interval_nonparametric

namespace {

namespace rin = reference_interval_nonparametric;

}  // namespace

std::string_view ReferenceIntervalNonparametric::id() const {
    return "reference-interval-nonparametric";
}

MethodMeta ReferenceIntervalNonparametric::metadata() const {
    return MethodMeta{
        "reference-interval-nonparametric",
        "M16",
        "Reference interval, rank-based (non-normal data)",
        "Sizes a study that establishes a reference interval from the ranks of measurements that "
        "cannot be transformed to normality, so that the confidence interval of each reference "
        "limit is no wider than a stated fraction of the reference interval: Machin's equation "
        "21.14, which PASS 813 implements.",
        {"nonparametric reference interval", "reference range", "percentile reference limits",
         "rank-based reference limits", "non-normal reference interval",
         "relative margin of error"},
        {"variances", "reference-interval", "precision", "nonparametric"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ReferenceIntervalNonparametric::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ReferenceIntervalNonparametric::effect_param() const {
    return "reference_coverage";
}

// The context is not read, so the answer is the same refusal whatever the inputs are.
std::expected<double, ComputeError> ReferenceIntervalNonparametric::power(
    const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.reference-interval-nonparametric.refusal.power.what",
                           "a rank-based reference interval")));
}

std::vector<Warning> ReferenceIntervalNonparametric::warnings(const PowerContext& ctx) const {
    const auto d = rin::read_design(ctx);
    // A refused design yields no warnings; half_width reports the refusal for the same context.
    if (!d) return {};
    using i18n::Arg;
    const double rank = d->n * (1 - d->coverage) / 2;
    // This check goes first because the confidence rank lies lower still: at n = 20 and coverage
    // 0.95 the limit has rank 0.5 and both checks would fire, but the first one explains more. In
    // the message, the 1e-9 stops a quotient a rounding error above a whole number, such as 2 / (1
    // - 0.9), from being raised to 21.
    if (rank < 1) {
        return {Warning::about(
            "reference_limit_rank", rin::size_axis,
            i18n::render(
                "kernel.reference-interval-nonparametric.warning.reference_limit_rank",
                "at {n} observation{n||s} the lower reference limit is the {rank}-th ranked "
                "value, below the first: a {coverage}% interval needs at least {needed} "
                "observation{needed||s}"
                " before its limits are observations at all",
                {{"n", Arg::num(d->n)},
                 {"rank", Arg::num(rank)},
                 {"coverage", Arg::num(100 * d->coverage)},
                 {"needed", Arg::num(std::ceil(2 / (1 - d->coverage) - 1e-9))}}))};
    }
    const double lower = rin::lower_confidence_rank(*d);
    // Reached only when the limit itself has a rank of at least 1. For coverage 0.95 and alpha 0.1
    // this warning covers sizes 40 to 176; at 177 the rank is about 1.01.
    if (lower < 1) {
        return {Warning::about(
            "confidence_limit_rank", rin::size_axis,
            i18n::render(
                "kernel.reference-interval-nonparametric.warning.confidence_limit_rank",
                "at {n} observation{n||s} the lower confidence limit of the lower reference "
                "limit falls at rank {rank}, below the first observation (Machin's "
                "equation 21.9): the sizing equation still returns a number, but the "
                "interval it promises cannot be formed from the ranks at this size",
                {{"n", Arg::num(d->n)}, {"rank", Arg::num(lower)}}))};
    }
    return {};
}

std::expected<double, ComputeError> ReferenceIntervalNonparametric::half_width(
    const PowerContext& ctx) const {
    const auto d = rin::read_design(ctx);
    if (!d) return std::unexpected(d.error());
    // Despite the method's name this is a ratio of two full widths, and it is on the same scale as
    // half_width_target.
    return rin::margin_of(*d).relative;
}

std::vector<DerivedExtra> ReferenceIntervalNonparametric::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const std::optional<double> c = values.num("reference_coverage");
    const auto size = sizes.find(rin::size_axis);
    if (!c || size == sizes.end() || !(*c > 0 && *c < 1)) return {};
    // The rows describe a whole number of individuals, so a fractional size is rounded up: 257.3
    // becomes 258. Subtracting 1e-9 first keeps numerical noise from adding one, so 2.0000000005
    // counts as 2.
    const double n = std::ceil(size->second - 1e-9);
    if (!(n >= 2)) return {};
    // Alpha comes from the values here, not from an analysis as in read_design, and falls back to
    // 0.1 when absent.
    const rin::Design d{n, *c, reads::num_or(values.nums, "alpha", 0.1)};
    const rin::Margin m = rin::margin_of(d);
    // The reference interval's width is recovered by dividing the confidence width by the relative
    // margin: 0.433 / 0.09996 ≈ 4.33. The size cancels in that quotient, so the row stays the same
    // as n grows.
    return {
        {"margin_of_error_percent",
         i18n::render("kernel.reference-interval-nonparametric.derived.margin_of_error_percent",
                      "Relative margin of error at this size, in percent (PASS's ME)"),
         100 * m.relative},
        {"confidence_interval_width",
         i18n::render("kernel.reference-interval-nonparametric.derived.confidence_interval_width",
                      "Width of each reference limit's confidence interval, in standard "
                      "deviations (Machin's equation 21.13; PASS's Wᴄʟ)"),
         m.confidence_width},
        {"reference_interval_width",
         i18n::render("kernel.reference-interval-nonparametric.derived.reference_interval_width",
                      "The reference interval's width the margin is taken against, in standard "
                      "deviations (PASS's Wʀɪ)"),
         m.confidence_width / m.relative},
        {"eta",
         i18n::render("kernel.reference-interval-nonparametric.derived.eta",
                      "Machin's η, the rank-based inflation of the normal-theory standard error"),
         m.eta},
        {"lower_confidence_rank",
         i18n::render("kernel.reference-interval-nonparametric.derived.lower_confidence_rank",
                      "Rank of the lower confidence limit of the lower reference limit "
                      "(equation 21.9)"),
         rin::lower_confidence_rank(d)},
    };
}

std::vector<Reference> ReferenceIntervalNonparametric::references() const {
    return {
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §21.2, the non-Normal "
         "situation; Table 21.2."},
        {"pass813",
         "NCSS, LLC. PASS 2026 Documentation, chapter 813: Nonparametric Reference Intervals for "
         "Non-Normal Data. Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::variances
