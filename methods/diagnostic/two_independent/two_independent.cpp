#include "methods/diagnostic/two_independent/two_independent.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/upper_first.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/two_tests.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

namespace two_independent {

using i18n::Arg;

namespace {

// The counts of one group within ±9 standard deviations (plus one) of its
// mean, widened where the law is skewed until what each end leaves out is
// within tail_left_out, with their binomial weights.
struct Window {
    std::uint64_t lo = 0;
    std::vector<double> weights;
};

// At most this much mass is left beyond each end of a window.
constexpr double tail_left_out = 5e-16;

// Beyond the mode the ratio of one mass to the one before it toward the end
// falls, so a tail past the edge is at most the edge's mass times r/(1 − r),
// r the ratio at the edge: a geometric series. Infinite while r ≥ 1.
double tail_beyond(double edge_mass, double ratio) {
    return ratio < 1 ? edge_mass * ratio / (1 - ratio) : std::numeric_limits<double>::infinity();
}

Window window(std::uint64_t n, double p) {
    const double nd = static_cast<double>(n);
    const double m = nd * p;
    const double w = 9 * std::sqrt(m * (1 - p));
    double lo = std::max(0.0, std::floor(m - w - 1));
    double hi = std::min(nd, std::ceil(m + w + 1));
    const dist::BinomMass mass(n, p);
    const double odds = p / (1 - p);
    // P(X = k + 1)/P(X = k) = (n − k)/(k + 1)·p/(1 − p).
    while (hi < nd && tail_beyond(mass.pmf(saturate_cast<std::uint64_t>(hi)),
                                  (nd - hi) / (hi + 1) * odds) > tail_left_out)
        ++hi;
    // P(X = k − 1)/P(X = k) = k/(n − k + 1)·(1 − p)/p.
    while (lo > 0 && tail_beyond(mass.pmf(saturate_cast<std::uint64_t>(lo)),
                                 lo / (nd - lo + 1) / odds) > tail_left_out)
        --lo;
    Window out;
    if (lo > hi) return out;
    out.lo = saturate_cast<std::uint64_t>(lo);
    mass.append_pmfs(out.lo, saturate_cast<std::uint64_t>(hi), out.weights);
    return out;
}

}  // namespace

std::string_view axis_of(Measure measure) {
    return measure == Measure::sensitivity ? "diseased_per_group" : "non_diseased_per_group";
}

std::expected<Proportions, ComputeError> design_from(const IdMap<double>& nums) {
    const auto p1 = stratum::open_unit(nums, "value_1");
    if (!p1) return std::unexpected(p1.error());
    const auto d = inputs::required(nums, "difference");
    if (!d) return std::unexpected(d.error());
    const double p2 = *p1 + *d;
    if (!(p2 > 0 && p2 < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render(
                "methods.diagnostic.two_independent.refusal.difference",
                "test 1's {p1} plus the difference {delta} is {p2}, which is not a "
                "proportion",
                {{"p1", Arg::real(*p1)}, {"delta", Arg::real(*d)}, {"p2", Arg::real(p2)}})));
    }
    return Proportions{*p1, p2};
}

std::uint64_t group_2_count(std::uint64_t n1, double r) {
    return saturate_cast<std::uint64_t>(arm_counts::whole_count(r * static_cast<double>(n1)));
}

namespace {

// Group 2's weights summed from either end of its window, so that a run of
// counts at either end is one lookup: ascending from the first count (or the
// second, when the first has no variance) and descending from the last (or
// the one before).
struct EndSums {
    std::vector<double> from_first, from_second, to_last, to_before_last;

    explicit EndSums(const std::vector<double>& w) {
        const std::size_t size = w.size();
        from_first.resize(size);
        from_second.resize(size);
        to_last.resize(size);
        to_before_last.resize(size);
        double a = 0, b = 0;
        for (std::size_t j = 0; j < size; ++j) {
            a += w[j];
            from_first[j] = a;
            if (j >= 1) b += w[j];
            from_second[j] = b;
        }
        double c = 0, d = 0;
        for (std::size_t j = size; j-- > 0;) {
            c += w[j];
            to_last[j] = c;
            if (j + 1 < size) d += w[j];
            to_before_last[j] = d;
        }
    }
};

}  // namespace

double enumerated(std::uint64_t n1, std::uint64_t n2, bool two_sided, bool pooled, double p1,
                  double p2, double sign, double alpha) {
    const double z = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    const Window first = window(n1, p1);
    const Window second = window(n2, p2);
    if (second.weights.empty()) return 0.0;
    const double m1 = static_cast<double>(n1);
    const double m2 = static_cast<double>(n2);
    const double reciprocal_sum = 1 / m1 + 1 / m2;
    const EndSums sums(second.weights);
    const auto last = static_cast<std::ptrdiff_t>(second.weights.size()) - 1;
    // What T takes from group 2's count alone, x₂/n₂ and x₂/n₂·(1 − x₂/n₂)/n₂,
    // and, pooled, from the two counts' sum k, the root of the pooled
    // variance (not a number where k is 0 or n₁ + n₂): each computed once
    // for all the pairs that ask for it, the same doubles.
    std::vector<double> share_2(second.weights.size());
    std::vector<double> spread_2(pooled ? 0 : second.weights.size());
    for (std::size_t j = 0; j < share_2.size(); ++j) {
        const double r2 = static_cast<double>(second.lo + j) / m2;
        share_2[j] = r2;
        if (!pooled) spread_2[j] = r2 * (1 - r2) / m2;
    }
    const std::uint64_t pooled_from = first.lo + second.lo;
    std::vector<double> pooled_sd(pooled ? first.weights.size() + second.weights.size() - 1 : 0);
    for (std::size_t k = 0; k < pooled_sd.size(); ++k) {
        const double pooled_p = static_cast<double>(pooled_from + k) / (m1 + m2);
        const double v = pooled_p * (1 - pooled_p) * reciprocal_sum;
        pooled_sd[k] = v > 0 ? std::sqrt(v) : std::numeric_limits<double>::quiet_NaN();
    }

    // A rejecting pair has T above z (upper) or below −z (lower) two-sided,
    // sign·T above z one-sided. For a fixed count of group 1, T rises with
    // group 2's count wherever the variance is positive, strictly and by
    // far more than its rounding, and only the window's two end counts can
    // lack a variance (both counts at 0, or both at their group's size). So
    // the pairs that reject are a run at each end of the counts that have a
    // variance; each run's edge moves little from one count of group 1 to
    // the next and is found by stepping from the last.
    const bool upper_tail = two_sided || sign > 0;
    const bool lower_tail = two_sided || sign < 0;
    std::ptrdiff_t upper_from = last + 1;
    std::ptrdiff_t lower_to = -1;
    double total = 0;
    for (std::size_t i = 0; i < first.weights.size(); ++i) {
        const double w1 = first.weights[i];
        if (w1 < 1e-300) continue;
        const double x1 = static_cast<double>(first.lo + i);
        const double r1 = x1 / m1;
        // T at group 2's j-th count, or not a number without a variance.
        const auto statistic = [&](std::ptrdiff_t j) {
            const auto at = static_cast<std::size_t>(j);
            if (pooled) return (share_2[at] - r1) / pooled_sd[i + at];
            const double v = r1 * (1 - r1) / m1 + spread_2[at];
            if (!(v > 0)) return std::numeric_limits<double>::quiet_NaN();
            return (share_2[at] - r1) / std::sqrt(v);
        };
        // Whether the ends have a variance, without T's root and division.
        const auto has_variance = [&](std::ptrdiff_t j) {
            const auto at = static_cast<std::size_t>(j);
            if (pooled) return !std::isnan(pooled_sd[i + at]);
            return r1 * (1 - r1) / m1 + spread_2[at] > 0;
        };
        const std::ptrdiff_t from = has_variance(0) ? 0 : 1;
        const std::ptrdiff_t to = last > 0 && !has_variance(last) ? last - 1 : last;
        if (from > to) continue;
        const auto rejects_upper = [&](std::ptrdiff_t j) {
            const double t = statistic(j);
            return two_sided ? t > z : sign * t > z;
        };
        const auto rejects_lower = [&](std::ptrdiff_t j) {
            const double t = statistic(j);
            return two_sided ? -t > z : sign * t > z;
        };
        double rejecting = 0;
        if (lower_tail) {
            lower_to = std::clamp(lower_to, from - 1, to);
            while (lower_to < to && rejects_lower(lower_to + 1))
                ++lower_to;
            while (lower_to >= from && !rejects_lower(lower_to))
                --lower_to;
            if (lower_to >= from) {
                rejecting += (from == 0 ? sums.from_first : sums.from_second)[lower_to];
            }
        }
        if (upper_tail) {
            upper_from = std::clamp(upper_from, from, to + 1);
            while (upper_from > from && rejects_upper(upper_from - 1))
                --upper_from;
            while (upper_from <= to && !rejects_upper(upper_from))
                ++upper_from;
            if (upper_from <= to) {
                rejecting += (to == last ? sums.to_last : sums.to_before_last)[upper_from];
            }
        }
        total += w1 * rejecting;
    }
    return std::min(total, 1.0);
}

double normal_power(double n1, double n2, bool two_sided, bool pooled, double p1, double p2,
                    double alpha) {
    const double z = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    const double d = p2 - p1;
    const double sd1 = std::sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
    double sd0 = sd1;
    if (pooled) {
        const double p = (p1 * n1 + p2 * n2) / (n1 + n2);
        sd0 = std::sqrt(p * (1 - p) * (1 / n1 + 1 / n2));
    }
    if (two_sided)
        return dist::norm_cdf((d - z * sd0) / sd1) + dist::norm_cdf((-d - z * sd0) / sd1);
    return dist::norm_cdf((std::fabs(d) - z * sd0) / sd1);
}

}  // namespace two_independent

namespace {

using i18n::Arg;
using two_independent::axis_of;

constexpr IdPair ids{"diagnostic-two-sensitivities", "diagnostic-two-specificities"};

std::string too_large() {
    return i18n::render(
        "methods.diagnostic.two_independent.refusal.stratum.too_large",
        "the enumeration runs up to {n_max} per group in the stratum; the normal approximation "
        "sizes designs of that order",
        {{"n_max", Arg::integer(static_cast<std::int64_t>(two_independent::max_count))}});
}

// +1 for a difference that is positive or +0, −1 for one that is negative or
// −0.
double sign_of(double d) {
    return std::signbit(d) ? -1.0 : 1.0;
}

}  // namespace

std::string_view TwoIndependent::id() const {
    return ids.pick(static_cast<VariantFlag>(measure_));
}

MethodMeta TwoIndependent::metadata() const {
    const bool se = measure_ == Measure::sensitivity;
    const std::string stratum = se ? "diseased participants" : "non-diseased participants";
    const std::string word = se ? "sensitivity" : "specificity";
    const std::string plural = se ? "sensitivities" : "specificities";
    return MethodMeta{
        std::string(id()),
        "M8",
        "Two diagnostic tests' " + plural + " compared in separate groups",
        "Sizes the " + stratum +
            " per group needed to show that two diagnostic tests given to different "
            "participants differ in " +
            word +
            ", by the two-proportion z-test on the strata with its power enumerated over the two "
            "binomials (PASS 275 after Li & Fine) or approximated, and turns each group's stratum "
            "into the total to screen through the prevalence.",
        {"two independent " + plural, "two diagnostic tests", "parallel groups",
         "two-proportion z-test", "Li and Fine"},
        {"diagnostic", word, "two-sample", "binary"},
        se ? Maturity::validated : Maturity::beta,
    };
}

std::span<const std::string_view> TwoIndependent::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

SizeSearch TwoIndependent::size_search(const IdMap<std::string>& choices) const {
    const auto method = choices.find("method");
    const bool normal = method != choices.end() && method->second == "normal";
    return normal ? SizeSearch::continuous : SizeSearch::exhaustive;
}

std::string_view TwoIndependent::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> TwoIndependent::power(const PowerContext& ctx) const {
    const auto p = two_independent::design_from(ctx.nums);
    if (!p) return std::unexpected(p.error());
    const std::string_view axis = axis_of(measure_);
    const auto n1 = inputs::required(ctx.sizes, axis);
    if (!n1) return std::unexpected(n1.error());
    const double r = reads::allocation_ratio(ctx.nums);
    const bool two_sided = ctx.choice("tails", "two_sided") != "one_sided";
    const bool pooled = ctx.choice("variance", "pooled") != "unpooled";
    const std::string_view method = ctx.choice("method", "enumeration");
    if (!(*n1 >= 1)) {
        return std::unexpected(inputs::refused(
            axis, i18n::render("methods.diagnostic.two_independent.refusal.stratum.none",
                               "at least one participant per group in the stratum is required")));
    }
    const double alpha = ctx.analysis.alpha;
    if (method == "normal")
        return two_independent::normal_power(*n1, r * *n1, two_sided, pooled, p->p1, p->p2, alpha);
    if (method != "enumeration") {
        return std::unexpected(inputs::refused(
            "method",
            i18n::render("methods.diagnostic.two_independent.refusal.method",
                         "`{other}` is not one of the methods", {{"other", Arg::from(method)}})));
    }
    // Group 2 at the count the derived rows and the sentence report.
    const auto first = saturate_cast<std::uint64_t>(std::round(*n1));
    const std::uint64_t second = two_independent::group_2_count(first, r);
    if (first > two_independent::max_count || second > two_independent::max_count)
        return std::unexpected(inputs::refused(axis, too_large()));
    if (second == 0) return 0.0;
    return two_independent::enumerated(first, second, two_sided, pooled, p->p1, p->p2,
                                       sign_of(p->p2 - p->p1), alpha);
}

std::optional<SizeNote> TwoIndependent::size_limit(const PowerContext& ctx,
                                                   std::string_view axis) const {
    if (axis != axis_of(measure_) || ctx.choice("method", "enumeration") == "normal")
        return std::nullopt;
    // The largest group 1 whose group 2, ⌈r·n₁ − 1e-9⌉, stays within the limit.
    const double r = reads::allocation_ratio(ctx.nums);
    const double most = static_cast<double>(two_independent::max_count);
    return SizeNote{too_large(), std::min(most, std::floor((most + 1e-9) / r))};
}

std::expected<std::optional<double>, ComputeError> TwoIndependent::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return two_tests::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> TwoIndependent::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    return two_tests::from_canonical(group, variant, values);
}

std::vector<DerivedExtra> TwoIndependent::derived_extras(const Values& values,
                                                         const IdMap<double>& sizes) const {
    const auto p = two_independent::design_from(values.nums);
    if (!p) return {};
    const auto size = sizes.find(axis_of(measure_));
    if (size == sizes.end() || !(size->second >= 1)) return {};
    const double g1 = arm_counts::whole_count(size->second);
    const double g2 = arm_counts::whole_count(reads::allocation_ratio(values.nums) * g1);
    const Arg stratum = Arg::from(i18n::upper_first(participants_in_sentence(measure_)));
    std::vector<DerivedExtra> rows = {
        {"stratum_group_2",
         i18n::render("methods.diagnostic.two_independent.derived.stratum_group_2",
                      "{stratum} in group 2", {{"stratum", stratum}}),
         g2},
        {"stratum_total",
         i18n::render("methods.diagnostic.two_independent.derived.stratum_total",
                      "{stratum} in both groups", {{"stratum", stratum}}),
         counts::total(g1 + g2)},
    };
    if (const auto prevalence = values.num("prevalence")) {
        const double share = measure_ == Measure::sensitivity ? *prevalence : 1 - *prevalence;
        const double s1 = arm_counts::whole_count(g1 / share);
        const double s2 = arm_counts::whole_count(g2 / share);
        rows.push_back({"screened_group_1",
                        i18n::render("methods.diagnostic.two_independent.derived.screened_group_1",
                                     "Participants to screen in group 1"),
                        s1});
        rows.push_back({"screened_group_2",
                        i18n::render("methods.diagnostic.two_independent.derived.screened_group_2",
                                     "Participants to screen in group 2"),
                        s2});
        rows.push_back(
            {"participants_screened",
             i18n::render("methods.diagnostic.two_independent.derived.participants_screened",
                          "Participants to screen in all"),
             counts::total(s1 + s2)});
    }
    const auto first = saturate_cast<std::uint64_t>(g1);
    const auto second = saturate_cast<std::uint64_t>(g2);
    const bool enumerable =
        first <= two_independent::max_count && second >= 1 && second <= two_independent::max_count;
    if (values.choice("method", "enumeration") == "enumeration" && enumerable) {
        rows.push_back(
            {"actual_alpha",
             i18n::render("methods.diagnostic.two_independent.derived.actual_alpha",
                          "Realised size of the z-test at these counts (both groups at test 2's "
                          "value, as PASS 275 takes it)"),
             two_independent::enumerated(
                 first, second, values.choice("tails", "two_sided") != "one_sided",
                 values.choice("variance", "pooled") != "unpooled", p->p2, p->p2,
                 sign_of(p->p2 - p->p1), values.num("alpha").value_or(0.05))});
    }
    return rows;
}

std::vector<Reference> TwoIndependent::references() const {
    return {
        {"pass275",
         "NCSS. PASS Sample Size Software, chapter 275: Tests for Two Independent Sensitivities; "
         "chapter 274: Tests for Two Independent Specificities."},
        {"lifine2004",
         "Li J, Fine J. On sample size for sensitivity and specificity in prospective diagnostic "
         "accuracy studies. Stat Med. 2004;23:2537-2550."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §21.3, equation 21.16."},
    };
}

}  // namespace sorvelt::diagnostic
