#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/binomial_bound.hpp"
#include "methods/shared/proven_scan_start.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/tolerance_criterion.hpp"

namespace sorvelt::variances {

namespace tolerance_nonparametric {
namespace {

// The probability that an interval leaving m of N blocks outside covers at
// least x: I_{1−x}(m, N − m + 1).
double covers_at_least(double x, std::uint64_t m, std::uint64_t n) {
    return dist::beta_inc_reg(static_cast<double>(m), static_cast<double>(n - m + 1), 1 - x);
}

// The blocks left outside at the last size a thread evaluated, with its
// design. One more observation leaves at most one more block outside and
// never fewer (P(Bin(N + 1, x) ≥ m + 2) ≤ P(Bin(N, x) ≥ m + 1)), so at the
// next size the largest m is the last one or the one above: two incomplete
// betas tell which, where the bisection takes about log2 N. The confidence
// falls with m by far more than its rounding, so the m whose confidence
// reaches 1 − α while that of m + 1 does not is the one the bisection finds.
struct LastBlocks {
    double coverage = NAN;
    double alpha = NAN;
    std::uint64_t n = 0;
    std::uint64_t m = 0;
};

}  // namespace

std::expected<Design, ComputeError> Design::read(const IdMap<double>& nums, double alpha) {
    const auto read = tolerance::read_coverage(
        "kernel.tolerance-interval-nonparametric",
        "the margin must be positive and leave P + δ below one: no interval covers more than the "
        "whole population",
        nums, alpha);
    if (!read) return std::unexpected(read.error());
    return Design{read->p, read->delta, alpha};
}

double Design::widest_confidence(std::uint64_t n) const {
    return covers_at_least(coverage, 2, n);
}

std::optional<BelowMargin> Design::below_margin(std::uint64_t n) const {
    if (n < 2) return std::nullopt;
    const auto reaches = [&](std::uint64_t m) {
        return m <= n && covers_at_least(coverage, m, n) >= 1 - alpha;
    };
    thread_local LastBlocks last;
    std::optional<std::uint64_t> found;
    // A last m that reached the confidence at N − 1 makes the widest interval
    // reach it at N, P(Bin(N, x) ≥ 2) exceeding P(Bin(N − 1, x) ≥ m) by at
    // least x·P(Bin(N − 1, x) = 1), far beyond rounding wherever the two are
    // near 1 − α: only the m is left to find.
    if (last.n + 1 == n && last.coverage == coverage && last.alpha == alpha) {
        if (reaches(last.m + 1)) {
            if (!reaches(last.m + 2)) found = last.m + 1;
        } else if (reaches(last.m)) {
            found = last.m;
        }
    }
    if (!found) {
        if (widest_confidence(n) < 1 - alpha) return std::nullopt;
        // The confidence falls as more blocks are left out: the last m that
        // still reaches it, 2 known to, N + 1 taken as failing.
        std::uint64_t lo = 2;
        std::uint64_t hi = n + 1;
        while (hi - lo > 1) {
            const std::uint64_t mid = lo + (hi - lo) / 2;
            if (covers_at_least(coverage, mid, n) >= 1 - alpha)
                lo = mid;
            else
                hi = mid;
        }
        found = lo;
    }
    last = {coverage, alpha, n, *found};
    return BelowMargin{1 - covers_at_least(coverage + margin, *found, n), *found};
}

std::expected<std::uint64_t, ComputeError> size_of(const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!std::isfinite(*n) || !(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("kernel.tolerance-interval-nonparametric.refusal.participants",
                         "an interval between two order statistics needs two observations")));
    }
    const std::uint64_t whole = saturate_cast<std::uint64_t>(std::round(*n));
    if (whole > size_cap) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("kernel.tolerance-interval-nonparametric.refusal.participants.cap",
                         "the binomial tails are evaluated up to {cap} observation{cap||s}; a "
                         "distribution-free interval of that order is not what the procedure is "
                         "for",
                         {{"cap", i18n::Arg::integer(static_cast<std::int64_t>(size_cap))}})));
    }
    return whole;
}

}  // namespace tolerance_nonparametric

using tolerance_nonparametric::Design;

std::string_view ToleranceIntervalNonparametric::id() const {
    return "tolerance-interval-nonparametric";
}

MethodMeta ToleranceIntervalNonparametric::metadata() const {
    return MethodMeta{
        "tolerance-interval-nonparametric",
        "M16",
        "Tolerance interval for any continuous data (nonparametric, Guenther)",
        "Sizes a sample for a distribution-free tolerance interval between two order statistics "
        "that covers a proportion P of the population with confidence 1 − α, so that the "
        "coverage it achieves exceeds P + δ with probability at most α′ — Guenther's two "
        "binomial inequalities.",
        {"tolerance interval", "nonparametric tolerance interval", "distribution-free",
         "order statistics", "Wilks", "Guenther"},
        {"variances", "interval", "nonparametric", "exact", "one-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ToleranceIntervalNonparametric::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch ToleranceIntervalNonparametric::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

std::string_view ToleranceIntervalNonparametric::effect_param() const {
    return tolerance::coverage_margin;
}

std::expected<double, ComputeError> ToleranceIntervalNonparametric::power(
    const PowerContext& ctx) const {
    const auto design = Design::read(ctx.nums, ctx.analysis.alpha);
    if (!design) return std::unexpected(design.error());
    const auto n = tolerance_nonparametric::size_of(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto below = design->below_margin(*n);
    return below ? below->q : 0.0;
}

std::optional<std::int64_t> ToleranceIntervalNonparametric::scan_start(
    const PowerContext& ctx, std::string_view axis, double target_power) const {
    if (axis != tolerance_nonparametric::size_axis) return std::nullopt;
    const auto design = Design::read(ctx.nums, ctx.analysis.alpha);
    if (!design) return std::nullopt;
    // The same rounded rates as the incomplete betas' arguments 1 − x.
    const double p0 = 1 - design->coverage;
    const double p1 = 1 - (design->coverage + design->margin);
    const double alpha = design->alpha;
    const auto bound = [&](std::int64_t a, std::int64_t s) {
        return binomial::region_power_bound(binomial::Tails::lower, static_cast<std::uint64_t>(a),
                                            static_cast<std::uint64_t>(s), p0, p1, alpha);
    };
    // The normal approximation's size with each rate's binomial variance.
    const double root = (dist::norm_upper_quantile(alpha) * std::sqrt(p0 * (1 - p0)) +
                         dist::norm_quantile(target_power) * std::sqrt(p1 * (1 - p1))) /
                        (p0 - p1);
    // The bound's tails are stated to 50,000 trials, the reach of the
    // engine's scan.
    constexpr std::int64_t last = 50000;
    return scan_start::proven(2, last, saturate_cast<std::int64_t>(std::ceil(root * root)),
                              target_power, bound);
}

TargetStatement ToleranceIntervalNonparametric::target_statement() const {
    return TargetStatement::none;
}

std::expected<std::optional<double>, ComputeError> ToleranceIntervalNonparametric::to_canonical(
    std::string_view group, std::string_view, const Values&) const {
    return tolerance::no_groups(group);
}

std::vector<DerivedExtra> ToleranceIntervalNonparametric::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto alpha = values.num("alpha");
    if (!alpha) return {};
    const auto design = Design::read(values.nums, *alpha);
    const auto n = tolerance_nonparametric::size_of(sizes);
    if (!design || !n) return {};
    const auto below = design->below_margin(*n);
    if (!below) return {};
    const double m = static_cast<double>(below->m);
    const double gap = static_cast<double>(*n) - m + 1;
    const double lower = std::floor(m / 2);
    return {
        {"blocks_outside",
         i18n::render("kernel.tolerance-interval-nonparametric.derived.blocks_outside",
                      "Sample blocks left outside the interval, m = N − j + i + 1"),
         m},
        {"order_statistic_gap",
         i18n::render("kernel.tolerance-interval-nonparametric.derived.order_statistic_gap",
                      "Gap between the order statistics, j − i (any such pair will do)"),
         gap},
        {"lower_order_statistic",
         i18n::render("kernel.tolerance-interval-nonparametric.derived.lower_order_statistic",
                      "Lower limit X(i), one central choice: i = ⌊m/2⌋"),
         lower},
        {"upper_order_statistic",
         i18n::render("kernel.tolerance-interval-nonparametric.derived.upper_order_statistic",
                      "Upper limit X(j) = X(i + N − m + 1)"),
         lower + gap},
        {"coverage_exceedance",
         i18n::render("kernel.tolerance-interval-nonparametric.derived.coverage_exceedance",
                      "Probability the coverage exceeds P + δ, α′"),
         1 - below->q},
    };
}

std::vector<Reference> ToleranceIntervalNonparametric::references() const {
    return {
        {"pass831",
         "PASS Sample Size Software, chapter 831: Tolerance Intervals for Any Data "
         "(Nonparametric). NCSS."},
        {"guenther1977",
         "Guenther, W.C. (1977). Sampling Inspection in Statistical Quality Control. Griffin's "
         "Statistical Monographs 37. London (through PASS 831)."},
        {"meeker2017",
         "Meeker, W.Q., Hahn, G.J. & Escobar, L.A. (2017). Statistical Intervals: A Guide for "
         "Practitioners and Researchers, 2nd ed. Wiley, Hoboken. §9.4 and Table J.21."},
    };
}

}  // namespace sorvelt::variances
