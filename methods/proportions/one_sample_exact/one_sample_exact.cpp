/*
 * Computes the power, the interval half-width and the search start of the exact binomial test of
 * one proportion. A request's p₀ and δ become the rates, its frame and tails become a rejecting
 * side and a null proportion, and these with n and α fix a critical region. The power is that
 * region's probability at p₁, and the realised size is the same region's probability at the null.
 * The first check that fails decides the refusal power and half_width return, while scan_start and
 * derived_extras answer with nothing instead. derived_extras rebuilds its region from the entered
 * options rather than from a frame, so its rules have to stay in step with those behind power.
 */
#include "methods/proportions/one_sample_exact/one_sample_exact.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/binomial_bound.hpp"
#include "methods/shared/binomial_region.hpp"
#include "methods/shared/clopper_pearson.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/proven_scan_start.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace one_sample_exact {

std::expected<std::uint64_t, ComputeError> size_of(const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 1)) {
        // The test runs before rounding, so 0.9 is refused although it would round to 1.
        return std::unexpected(ComputeError::invalid_parameter(
            "participants", i18n::render("kernel.proportions-one-sample-exact.refusal.participants",
                                         "at least one participant is required")));
    }
    const double whole = std::round(*n);
    // The limit is tested after rounding: 50,000.4 becomes 50,000 and passes, 50,000.5 becomes
    // 50,001 and is refused. An infinite size passes the check above and is stopped here.
    if (whole > static_cast<double>(max_participants)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants",
            i18n::render(
                "kernel.proportions-one-sample-exact.refusal.participants.limit",
                "the exact test is enumerated up to {n_max} participant{n_max||s}; the "
                "asymptotic method sizes designs of that order",
                {{"n_max", i18n::Arg::integer(static_cast<std::int64_t>(max_participants))}})));
    }
    // By now the value is a whole number from 1 to 50,000, which the integer holds exactly.
    return saturate_cast<std::uint64_t>(whole);
}

}  // namespace one_sample_exact

namespace {

using i18n::Arg;

// The anticipated rate p₁ = p₀ + δ.
struct Rates {
    double p0;
    double delta;
    // Stored as the plain sum, not confined to [0, 1]; a caller runs check_anticipated before
    // using it as a probability.
    double p1;
};

// p_reference then difference, each missing_parameter when absent.
std::expected<Rates, ComputeError> read_rates(const IdMap<double>& nums) {
    const auto p0 = inputs::required(nums, "p_reference");
    if (!p0) return std::unexpected(p0.error());
    const auto delta = inputs::required(nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    return Rates{*p0, *delta, *p0 + *delta};
}

// p₁ may reach 0 or 1: a region with an upper part then has power 1.
std::expected<void, ComputeError> check_anticipated(const Rates& r) {
    // Written as the accepted range, so a p₁ that is not a number fails both comparisons and is
    // refused. The ends count as inside: p₀ 0.8 with δ 0.2 gives p₁ = 1 and is accepted.
    if (r.p1 >= 0 && r.p1 <= 1) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        "difference",
        i18n::render(
            "kernel.proportions-one-sample-exact.refusal.difference",
            "the reference {p0} plus the difference {delta} is {p1}, which is not a "
            "proportion",
            {{"p0", Arg::real(r.p0)}, {"delta", Arg::real(r.delta)}, {"p1", Arg::real(r.p1)}})));
}

// The kind of region the analysis frame calls for and the null proportion it
// is found at.
struct RegionKind {
    binomial::Tails tails;
    double p_null;
};

// One-sided at the null proportion, in the direction of benefit.
RegionKind one_sided(double p_null, bool upper) {
    return {upper ? binomial::Tails::upper : binomial::Tails::lower, p_null};
}

// Picks the rejecting side and the null proportion without needing n, which lets scan_start settle
// them once for a whole range of sizes. Under a margin frame the side comes from the direction of
// benefit and the sign of δ plays no part; under equality it is the other way round.
std::expected<RegionKind, ComputeError> region_kind_for(const PowerContext& ctx, const Rates& r) {
    const Analysis& a = ctx.analysis;
    const bool higher_better = a.direction != Direction::lower_better;
    // Points toward benefit: +1 when a higher rate is better, −1 when a lower one is. A direction
    // other than lower_better counts as higher.
    const double s = higher_better ? 1.0 : -1.0;
    switch (a.frame.kind) {
        case FrameKind::equivalence:
            return std::unexpected(ComputeError::invalid_parameter(
                "frame",
                i18n::render("kernel.proportions-one-sample-exact.refusal.frame",
                             "an interval hypothesis does not specify the null distribution, so "
                             "the exact binomial test has no equivalence form (Ruda §5.1.2); use "
                             "the asymptotic method for an equivalence claim")));
        case FrameKind::superiority_margin:
        case FrameKind::non_inferiority: {
            // A superiority margin moves the null toward benefit, a non-inferiority margin away
            // from it. With p₀ 0.8, margin 0.1 and higher better, the null is 0.9 for superiority
            // and 0.7 for non-inferiority, both rejecting in the upper tail; with lower better
            // they are 0.7 and 0.9, rejecting in the lower.
            const double shift = a.frame.kind == FrameKind::superiority_margin ? s : -s;
            const double p_null = r.p0 + shift * a.frame.margin;
            // The ends are excluded, unlike for p₁: at a null of 0 or 1 the count has a single
            // possible value and there is no distribution to build a tail from.
            if (!(p_null > 0 && p_null < 1)) {
                return std::unexpected(ComputeError::invalid_parameter(
                    "margin", i18n::render("kernel.proportions-one-sample-exact.refusal.margin",
                                           "the null value shifted by the margin is {p_null}, "
                                           "which is not a proportion",
                                           {{"p_null", Arg::real(p_null)}})));
            }
            return one_sided(p_null, higher_better);
        }
        case FrameKind::equality:
            // Equality is the one frame whose tails are a choice, so it leaves the switch to read
            // them.
            break;
    }
    const auto one_sided_test = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided_test) return std::unexpected(one_sided_test.error());
    // A difference of exactly zero takes the upper side.
    if (*one_sided_test) return one_sided(r.p0, r.delta >= 0);
    return RegionKind{binomial::Tails::both, r.p0};
}

// A region and the null proportion it was found at.
struct NullRegion {
    binomial::Region region;
    // Kept beside the region because a margin makes it differ from p₀, and the realised size has
    // to be evaluated at the null the region was built for.
    double p_null;
};

// Shared by power and the derived rows, so equal kind, n and α give both the same critical counts.
NullRegion region_of(RegionKind kind, std::uint64_t n, double alpha) {
    switch (kind.tails) {
        case binomial::Tails::upper:
            return {binomial::Region::upper_only(n, kind.p_null, alpha), kind.p_null};
        case binomial::Tails::lower:
            return {binomial::Region::lower_only(n, kind.p_null, alpha), kind.p_null};
        case binomial::Tails::both:
            break;
    }
    return {binomial::Region::two_sided(n, kind.p_null, alpha), kind.p_null};
}

// The region the analysis frame calls for at n participants.
std::expected<NullRegion, ComputeError> region_for(const PowerContext& ctx, const Rates& r,
                                                   std::uint64_t n) {
    const auto kind = region_kind_for(ctx, r);
    if (!kind) return std::unexpected(kind.error());
    return region_of(*kind, n, ctx.analysis.alpha);
}

// The region of the derived rows, from the options and the entered level
// rather than a frame; absent when there is none to show.
std::optional<NullRegion> derived_region(const Values& values, double p0, std::uint64_t n,
                                         double alpha) {
    // Only the magnitude of the margin is used, the sign coming from the frame and direction
    // options; an absent margin leaves the null at p₀.
    const double m = std::fabs(values.num("margin").value_or(0.0));
    const bool higher_better = values.choice("direction", "higher_better") != "lower_better";
    const double s = higher_better ? 1.0 : -1.0;
    const std::string_view frame = values.choice("frame", "equality_two_sided");
    if (frame == "equivalence") return std::nullopt;
    if (frame == "non_inferiority" || frame == "superiority_margin") {
        // The same shift as in region_kind_for, with the option strings in place of the enums; a
        // change to one rule has to be made in both.
        const double p_null = frame == "superiority_margin" ? p0 + s * m : p0 - s * m;
        if (!(p_null > 0 && p_null < 1)) return std::nullopt;
        return region_of(one_sided(p_null, higher_better), n, alpha);
    }
    // An option the test does not know counts as two-sided here.
    if (z_approx::one_sided(values.choice("tails", "two_sided")).value_or(false)) {
        const auto delta = values.num("difference");
        // Only the sign of the difference matters here, so its range is not checked. An absent
        // difference falls to the lower side, while zero goes to the upper.
        return region_of(one_sided(p0, delta && *delta >= 0), n, alpha);
    }
    return NullRegion{binomial::Region::two_sided(n, p0, alpha), p0};
}

}  // namespace

std::string_view OneProportionExact::id() const {
    return "proportions-one-sample-exact";
}

MethodMeta OneProportionExact::metadata() const {
    return MethodMeta{
        "proportions-one-sample-exact",
        "M2",
        "One proportion against a reference value (exact binomial test)",
        "Tests whether the response rate of a single group differs from a fixed reference value "
        "by the exact binomial test, with the power enumerated rather than approximated. The "
        "test for a small single-arm study or a rate near zero or one; the sample size is the "
        "first that reaches the target power.",
        {"binomial test", "exact test", "Clopper-Pearson", "single-arm", "response rate",
         "critical value", "phase II", "A'Hern", "Fleming", "single-stage"},
        {"proportions", "binary", "one-sample", "exact"},
        Maturity::validated,
    };
}

std::span<const std::string_view> OneProportionExact::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

SizeSearch OneProportionExact::size_search(const IdMap<std::string>&) const {
    // Power does not rise steadily with n, so halving the range could miss the first adequate
    // size. With p₀ 0.5, p₁ 0.7 and one-sided α 0.05, five participants reject at 5 (power 0.168),
    // six still need all 6 (0.118), and eight reject at 7 (0.255).
    return SizeSearch::exhaustive;
}

std::string_view OneProportionExact::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> OneProportionExact::power(const PowerContext& ctx) const {
    const auto r = read_rates(ctx.nums);
    if (!r) return std::unexpected(r.error());
    if (auto checked = z_approx::check_proportion("p_reference", r->p0); !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_anticipated(*r); !checked) return std::unexpected(checked.error());
    const auto n = one_sample_exact::size_of(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto chosen = region_for(ctx, *r, *n);
    if (!chosen) return std::unexpected(chosen.error());
    // The region was found under the null and is weighed here at p₁. For n 20, p₀ 0.65, p₁ 0.8 and
    // one-sided α 0.05 it is 17 or more responses, with probability 0.411 at p₁.
    return chosen->region.probability(*n, r->p1);
}

std::optional<std::int64_t> OneProportionExact::scan_start(const PowerContext& ctx,
                                                           std::string_view axis,
                                                           double target_power) const {
    const auto r = read_rates(ctx.nums);
    // The checks power makes on the rates, with each refusal turned into no start; the size is not
    // read, since it is what is being sought.
    if (axis != "participants" || !r || !z_approx::check_proportion("p_reference", r->p0) ||
        !check_anticipated(*r))
        return std::nullopt;
    const auto kind = region_kind_for(ctx, *r);
    if (!kind) return std::nullopt;
    const double alpha = ctx.analysis.alpha;
    // Captures by reference, so the bound is usable only while this call runs. The tails and the
    // null stay fixed as the sizes vary.
    const auto bound = [&](std::int64_t a, std::int64_t s) {
        return binomial::region_power_bound(kind->tails, static_cast<std::uint64_t>(a),
                                            static_cast<std::uint64_t>(s), kind->p_null, r->p1,
                                            alpha);
    };
    // The normal approximation's size with the binomial variance under each
    // hypothesis, where the search for the start begins.
    const double z = dist::norm_upper_quantile(kind->tails == binomial::Tails::both ? alpha / 2 : alpha);
    // Only a first guess, not the answer. For p₀ 0.1, p₁ 0.3, one-sided α 0.05 and power 0.8 it is
    // (1.645·0.3 + 0.842·0.458)/0.2 ≈ 4.40, whose square rounds up to 20, where the exact test
    // needs 25.
    const double root = (z * std::sqrt(kind->p_null * (1 - kind->p_null)) +
                         dist::norm_quantile(target_power) * std::sqrt(r->p1 * (1 - r->p1))) /
                        std::fabs(r->p1 - kind->p_null);
    // When p₁ equals the null the division above gives no finite size, and a plain cast of such a
    // value to an integer would be undefined; hence the saturating one.
    return scan_start::proven(1, static_cast<std::int64_t>(one_sample_exact::max_participants),
                              saturate_cast<std::int64_t>(std::ceil(root * root)), target_power,
                              bound);
}

std::expected<double, ComputeError> OneProportionExact::half_width(const PowerContext& ctx) const {
    const auto r = read_rates(ctx.nums);
    if (!r) return std::unexpected(r.error());
    if (auto checked = check_anticipated(*r); !checked) return std::unexpected(checked.error());
    const auto n = one_sample_exact::size_of(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    // The interval is centred on the anticipated rate p₁; p₀ serves only to form it, so neither
    // the frame nor the tails enter.
    return precision::clopper_pearson_half_width(r->p1, static_cast<double>(*n),
                                                 ctx.analysis.alpha);
}

std::vector<DerivedExtra> OneProportionExact::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto p0 = values.num("p_reference");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find("participants");
    if (!p0 || !alpha || size == sizes.end()) return {};
    // A null of 0 or 1 yields no rows, not an error: these rows only accompany a result.
    if (!(*p0 > 0 && *p0 < 1)) return {};
    const auto n = one_sample_exact::size_of(sizes);
    if (!n) return {};
    const auto chosen = derived_region(values, *p0, *n, *alpha);
    if (!chosen) return {};
    std::vector<DerivedExtra> rows;
    // A small design may have no rejecting upper count: with p₀ 0.5 and n 4 even four responses
    // have probability 0.0625, above a one-sided 0.05. The row is then left out.
    if (chosen->region.has_upper(*n)) {
        rows.push_back(
            {"critical_count_upper",
             i18n::render("kernel.proportions-one-sample-exact.derived.critical_count_upper",
                          "Smallest number of responses that rejects (upper tail)"),
             static_cast<double>(chosen->region.upper)});
    }
    // Tests whether a lower count exists, not its value, so a critical count of 0 still gets its
    // row.
    if (chosen->region.lower) {
        rows.push_back(
            {"critical_count_lower",
             i18n::render("kernel.proportions-one-sample-exact.derived.critical_count_lower",
                          "Largest number of responses that rejects (lower tail)"),
             static_cast<double>(*chosen->region.lower)});
    }
    // Evaluated at the region's own null, which is the shifted one under a margin frame.
    rows.push_back({"actual_alpha",
                    i18n::render("kernel.proportions-one-sample-exact.derived.actual_alpha",
                                 "Realised size of the exact test at this n (never quite alpha)"),
                    chosen->region.probability(*n, chosen->p_null)});
    return rows;
}

std::expected<std::optional<double>, ComputeError> OneProportionExact::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Both conversions are given p₀'s key, so an effect entered in another form is read against
    // the same reference rate.
    return difference_effect::to_canonical(group, variant, values, "p_reference");
}

std::optional<std::vector<IdValue>> OneProportionExact::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, "p_reference");
}

}  // namespace sorvelt::proportions
