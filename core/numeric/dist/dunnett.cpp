// Dunnett's many-to-one law: 64 chi nodes × 64 normal nodes for the control mean; critical value by safeguarded Halley steps.
#include "core/numeric/dist/dunnett.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/halley.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/normal_nodes.hpp"

namespace sorvelt::dist {

namespace {

std::uint32_t checked_comparisons(std::uint32_t comparisons) {
    if (comparisons == 0) fail_precondition("Dunnett requires at least one comparison");
    return comparisons;
}

}  // namespace

Dunnett::Dunnett(std::uint32_t k, double degrees) : comparisons(checked_comparisons(k)) {
    if (!(degrees > 0)) fail_precondition("Dunnett requires df > 0", degrees);
    const ChiNodes chi = dist::chi_nodes(degrees);
    chi_nodes = chi.nodes;
    chi_weights = chi.weights;
    df = degrees;
}

// The sums of rejection_probs; without the every-exceed sum when the caller
// needs only the other (the critical value's search), which then costs half
// the powers and is the same double.
template <bool with_all>
Dunnett::RejectionProbs rejection_sums(const Dunnett& law, bool two_sided, double c, double shift) {
    const auto& normal = normal_nodes();
    const double b = std::numbers::sqrt2 * c;
    const double power = std::min(static_cast<double>(law.comparisons), 2147483647.0);
    double none = 0;
    double all = 0;
    for (std::size_t j = 0; j < 64; ++j) {
        const double reach = b * law.chi_nodes[j];
        for (std::size_t i = 0; i < 64; ++i) {
            const double y = normal.nodes[i] - shift;
            double inside = norm_cdf(y + reach);
            if (two_sided) inside -= norm_cdf(y - reach);
            inside = std::clamp(inside, 0.0, 1.0);
            const double weight = law.chi_weights[j] * normal.weights[i];
            none += weight * std::pow(inside, power);
            if constexpr (with_all) all += weight * std::pow(1 - inside, power);
        }
    }
    return {std::clamp(none, 0.0, 1.0), std::clamp(all, 0.0, 1.0)};
}

Dunnett::RejectionProbs Dunnett::rejection_probs(bool two_sided, double c, double shift) const {
    return rejection_sums<true>(*this, two_sided, c, shift);
}

namespace {

constexpr double inv_sqrt_2pi = 0.3989422804014326779399461;

// P(no statistic exceeds c) at shift 0, the same double as rejection_sums
// gives, with its first two derivatives in c. With r = √2·c·s,
// u = Φ(y + r) − Φ(y − r) (one-sided: Φ(y + r)) and p = k:
// u′ = √2·s·(φ(y + r) + φ(y − r)), u″ = 2s²·((y − r)·φ(y − r) − (y + r)·φ(y + r)),
// and (u^p)″ = p(p − 1)·u^(p−2)·u′² + p·u^(p−1)·u″.
struct NonePoint {
    double value;
    double slope;
    double curvature;
};

// Over the chi nodes and weights (s, c) and the normal nodes and weights
// (y, v) given.
struct Rules {
    std::span<const double> s;
    std::span<const double> c;
    std::span<const double> y;
    std::span<const double> v;
};

NonePoint none_exceed_with_derivatives(const Rules& rules, std::uint32_t comparisons, bool two_sided,
                                       double c) {
    const double b = std::numbers::sqrt2 * c;
    const double power = std::min(static_cast<double>(comparisons), 2147483647.0);
    double none = 0;
    double slope = 0;
    double curvature = 0;
    for (std::size_t j = 0; j < rules.s.size(); ++j) {
        const double s = rules.s[j];
        const double reach = b * s;
        for (std::size_t i = 0; i < rules.y.size(); ++i) {
            const double y = rules.y[i];
            double inside = norm_cdf(y + reach);
            if (two_sided) inside -= norm_cdf(y - reach);
            inside = std::clamp(inside, 0.0, 1.0);
            const double weight = rules.c[j] * rules.v[i];
            const double raised = std::pow(inside, power);
            none += weight * raised;
            if (!(inside > 0)) continue;
            const double upper = y + reach;
            const double lower = y - reach;
            const double at_upper = std::exp(-0.5 * upper * upper) * inv_sqrt_2pi;
            const double at_lower = two_sided ? std::exp(-0.5 * lower * lower) * inv_sqrt_2pi : 0.0;
            const double d1 = std::numbers::sqrt2 * s * (at_upper + at_lower);
            const double d2 = 2 * s * s * (lower * at_lower - upper * at_upper);
            const double below = raised / inside;
            slope += weight * power * below * d1;
            curvature += weight * power * below * ((power - 1) * d1 * d1 / inside + d2);
        }
    }
    return {std::clamp(none, 0.0, 1.0), slope, curvature};
}

// A coarse copy of the law for the starting point of the search: the
// 24-point Gauss–Legendre rule on the chi law's interval and on [−8, 8]
// against the normal density. Only where the search starts depends on it.
constexpr std::size_t coarse_points = 24;

struct CoarseNormal {
    std::array<double, coarse_points> nodes;
    std::array<double, coarse_points> weights;
};

const CoarseNormal& coarse_normal() {
    static const CoarseNormal normal = [] {
        CoarseNormal out{};
        const auto rule = gauss_legendre_rule(coarse_points);
        for (std::size_t i = 0; i < coarse_points; ++i) {
            out.nodes[i] = 8 * rule[i].node;
            out.weights[i] = 8 * rule[i].weight * normal_density(out.nodes[i]);
        }
        return out;
    }();
    return normal;
}

}  // namespace

// The critical values this thread found last (quantile_memo.hpp): a size
// search, and the rows assembled after it, ask for those of the same sizes
// again.
QuantileMemo<4>& critical_memo() {
    thread_local QuantileMemo<4> memo;
    return memo;
}

// Halley's steps on g(x) = P(none exceeds x) − level inside [lo, hi], from
// the root of the coarse law (two of its steps from the Bonferroni end hi,
// within a few per cent of the root), or from hi when every chi node is the
// same point; each end of the
// bracket moves to the last point on its side, and a step that leaves it
// (or a slope that is not positive) is replaced by the midpoint. Halley's
// error cubes from step to step, so once one of its steps is under 1e-5·x
// the next would be under about 1e-14·x: that step is the last, and no
// evaluation follows it. Also stops when g is 0, the bracket narrows below
// 1e-12, or after 60 steps.
double Dunnett::halley_root(bool two_sided, double level, double lo, double hi) const {
    double x = hi;
    const ChiNodes chi = dist::chi_nodes(df);
    if (chi.nodes.front() != chi.nodes.back()) {
        const auto rule = gauss_legendre_rule(coarse_points);
        std::array<double, coarse_points> s{};
        std::array<double, coarse_points> c{};
        const double half = (chi.hi - chi.lo) / 2;
        const double mid = (chi.hi + chi.lo) / 2;
        double total = 0;
        for (std::size_t j = 0; j < coarse_points; ++j) {
            s[j] = rule[j].node * half + mid;
            c[j] = rule[j].weight * half * chi_density(s[j], df, chi.ln_const);
            total += c[j];
        }
        if (total > 0 && total < INFINITY) {
            for (double& weight : c) weight /= total;
            const Rules coarse{s, c, coarse_normal().nodes, coarse_normal().weights};
            const auto coarse_law = [&](double at) {
                const NonePoint point = none_exceed_with_derivatives(coarse, comparisons, two_sided, at);
                return HalleyPoint{point.value, point.slope, point.curvature};
            };
            x = halley_steps(coarse_law, level, x, lo, hi, 2, false);
        }
    }
    const auto& normal = normal_nodes();
    const Rules full{chi_nodes, chi_weights, normal.nodes, normal.weights};
    const auto law = [&](double at) {
        const NonePoint point = none_exceed_with_derivatives(full, comparisons, two_sided, at);
        return HalleyPoint{point.value, point.slope, point.curvature};
    };
    return halley_steps(law, level, x, lo, hi, 60, true);
}

double Dunnett::critical_value(bool two_sided, double alpha) const {
    if (!(alpha > 0 && alpha < 1)) fail_precondition("Dunnett critical value requires 0 < alpha < 1", alpha);
    const double a = two_sided ? alpha / 2 : alpha;
    const double lo = t_upper_quantile(a, df);
    if (comparisons == 1) return lo;
    const QuantileMemo<4>::Key key{static_cast<double>(comparisons), df, alpha,
                                   two_sided ? 1.0 : 0.0};
    if (const double* c = critical_memo().find(key)) return *c;
    const double hi = t_upper_quantile(a / static_cast<double>(comparisons), df);
    const double c = halley_root(two_sided, 1 - alpha, lo, hi);
    critical_memo().store(key, c);
    return c;
}

}  // namespace sorvelt::dist
