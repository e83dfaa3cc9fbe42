// Studentised range: the range law by a 128-point normal rule, mixed over 64 chi nodes; quantile by safeguarded Halley steps.
#include "core/numeric/dist/studentised_range.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <span>
#include <vector>
#include <utility>

#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/halley.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/range_nodes.hpp"

namespace sorvelt::dist {

namespace {

// Φ at the 128 range nodes, which every range_cdf call needs.
const std::array<double, 128>& range_node_cdfs() {
    static const std::array<double, 128> cdfs = [] {
        std::array<double, 128> values{};
        const auto& table = range_nodes();
        for (std::size_t i = 0; i < 128; ++i) values[i] = norm_cdf(table.nodes[i]);
        return values;
    }();
    return cdfs;
}

// The quantiles this thread found last (quantile_memo.hpp): a size search,
// and the rows assembled after it, ask for those of the same sizes again.
QuantileMemo<3>& quantile_memo() {
    thread_local QuantileMemo<3> memo;
    return memo;
}

constexpr double inv_sqrt_2pi = 0.3989422804014326779399461;

std::uint32_t checked_groups(std::uint32_t groups) {
    if (groups < 2) fail_precondition("a range needs at least two groups, got " + std::to_string(groups));
    return groups;
}

}  // namespace

StudentisedRange::StudentisedRange(std::uint32_t k, double degrees) : groups(checked_groups(k)) {
    if (!(degrees > 0)) fail_precondition("the studentised range requires df > 0", degrees);
    const ChiNodes chi = dist::chi_nodes(degrees);
    chi_nodes = chi.nodes;
    chi_weights = chi.weights;
    df = degrees;
    ln_const = chi.ln_const;
    mass = chi.mass;
    chi_lo = chi.lo;
    chi_hi = chi.hi;
    // A node of the range rule whose u = Φ(x_i) − Φ(x_i − w) is below
    // least_inside[i] = (negligible_weight/(k·a_i))^(1/(k−1)) adds a term
    // under negligible_weight: it is left out, together under
    // 128·negligible_weight. The leading nodes whose Φ(x_i), the largest u
    // can be, is below it are left out for every w without computing u.
    const auto& table = range_nodes();
    const auto& cdfs = range_node_cdfs();
    const double count = static_cast<double>(groups);
    for (std::size_t i = 0; i < 128; ++i) {
        least_inside[i] = std::pow(negligible_weight / (count * table.weights[i]), 1 / (count - 1));
    }
    first_range_node = 0;
    while (first_range_node < 128 && cdfs[first_range_node] < least_inside[first_range_node]) ++first_range_node;
}

double StudentisedRange::range_cdf(double w) const {
    return range_law(w, false).value;
}

// The rule's sum and, when asked, its first two derivatives in w. With
// u_i = Φ(x_i) − Φ(x_i − w), f_i = φ(x_i − w) and p = k − 1:
// R = k·Σ a_i·u_i^p, R′ = k·p·Σ a_i·u_i^(p−1)·f_i,
// R″ = k·p·Σ a_i·((p − 1)·u_i^(p−2)·f_i² + u_i^(p−1)·(x_i − w)·f_i).
// Each power is exp(p·ln u): relative error about (2 + 2p·|ln u|)·ε, and
// since u^p·p·|ln u| ≤ 1/e, under (2 + 2/e)·ε relative to k·a_i per term.
// The derivatives only steer the quantile's steps; the nodes left out for
// their negligible terms are left out of them too.
StudentisedRange::LawPoint StudentisedRange::range_law(double w, bool derivatives) const {
    if (w <= 0) return {};
    const auto& table = range_nodes();
    const auto& cdfs = range_node_cdfs();
    const double power = static_cast<double>(groups) - 1;
    double sum = 0;
    double slope = 0;
    double curvature = 0;
    for (std::size_t i = first_range_node; i < 128; ++i) {
        const double lower = table.nodes[i] - w;
        const double inside = std::clamp(cdfs[i] - norm_cdf(lower), 0.0, 1.0);
        if (!(inside >= least_inside[i])) continue;
        // Two groups raise to the power 1: the value itself.
        const double raised = groups == 2 ? inside : std::exp(power * std::log(inside));
        sum += table.weights[i] * raised;
        if (derivatives) {
            const double density = std::exp(-0.5 * lower * lower) * inv_sqrt_2pi;
            const double term = table.weights[i] * raised / inside * density;
            slope += term;
            curvature += term * ((power - 1) * density / inside + lower);
        }
    }
    const double k = static_cast<double>(groups);
    return {std::clamp(k * sum, 0.0, 1.0), k * power * slope, k * power * curvature};
}

double StudentisedRange::cdf(double q) const {
    return law(q, false).value;
}

StudentisedRange::LawPoint StudentisedRange::law(double q, bool derivatives) const {
    if (!(q > 0)) return {};
    // Beyond w = 48 every Φ(x − w) of the range rule (x ≤ 8) is 0 in doubles
    // (erfc of more than 28 underflows), so the range law is one constant
    // there and flat; neighbouring chi nodes may also coincide (all 64 do
    // when df is beyond the chi law's reach). Either way one evaluation
    // serves them. A chi node whose weight is below negligible_weight is left
    // out: the range law is at most 1, so all of them move the sum by less
    // than 64·negligible_weight.
    constexpr double plateau = 48;
    LawPoint sum;
    double last_w = NAN;
    LawPoint last;
    for (std::size_t i = 0; i < 64; ++i) {
        if (chi_weights[i] < negligible_weight) continue;
        const double w = std::min(q * chi_nodes[i], plateau);
        if (!(w == last_w)) {
            last_w = w;
            last = range_law(w, derivatives && w < plateau);
        }
        const double s = chi_nodes[i];
        sum.value += chi_weights[i] * last.value;
        sum.density += chi_weights[i] * s * last.density;
        sum.density_slope += chi_weights[i] * s * s * last.density_slope;
    }
    sum.value = std::clamp(sum.value, 0.0, 1.0);
    return sum;
}

double StudentisedRange::quantile(double p) const {
    if (!(p > 0 && p < 1)) fail_precondition("a studentised range quantile requires 0 < p < 1", p);
    const double alpha = 1 - p;
    const double lo = std::numbers::sqrt2 * t_upper_quantile(alpha / 2, df);
    if (groups == 2) return lo;
    const double k = static_cast<double>(groups);
    const QuantileMemo<3>::Key key{k, df, p};
    if (const double* q = quantile_memo().find(key)) return *q;
    const double hi = std::numbers::sqrt2 * t_upper_quantile(alpha / (k * (k - 1)), df);
    const double q = halley_root(lo, hi, p);
    quantile_memo().store(key, q);
    return q;
}

double StudentisedRange::upper_quantile(double tail) const {
    if (!(tail > 0 && tail < 1))
        fail_precondition("a studentised range upper quantile requires 0 < tail < 1", tail);
    if (groups == 2) return std::numbers::sqrt2 * t_upper_quantile(tail / 2, df);
    return quantile(1 - tail);
}

namespace {

// A coarse copy of the law for the starting point of the search: 24-point
// Gauss–Legendre rules on each half of the range rule and on the chi law's
// interval. Only where the search starts depends on it.
constexpr std::size_t coarse_points = 24;

struct CoarseRange {
    std::array<double, 2 * coarse_points> nodes;
    std::array<double, 2 * coarse_points> weights;
    std::array<double, 2 * coarse_points> cdfs;
};

const CoarseRange& coarse_range() {
    static const CoarseRange range = [] {
        CoarseRange out{};
        const std::vector<QuadraturePoint> rule = legendre_rule(coarse_points);
        for (std::size_t i = 0; i < coarse_points; ++i) {
            for (const std::size_t half : {std::size_t{0}, std::size_t{1}}) {
                const std::size_t j = half * coarse_points + i;
                out.nodes[j] = 4 * rule[i].node + (half == 0 ? -4.0 : 4.0);
                out.weights[j] = 4 * rule[i].weight * std::exp(-0.5 * out.nodes[j] * out.nodes[j]) * inv_sqrt_2pi;
                out.cdfs[j] = norm_cdf(out.nodes[j]);
            }
        }
        return out;
    }();
    return range;
}

}  // namespace

// The coarse law at q with its two derivatives, over the chi nodes s and
// weights c given.
StudentisedRange::LawPoint StudentisedRange::coarse_law(double q, std::span<const double> s,
                                                        std::span<const double> c) const {
    const auto& range = coarse_range();
    const double k = static_cast<double>(groups);
    const double power = k - 1;
    LawPoint sum;
    for (std::size_t j = 0; j < s.size(); ++j) {
        const double w = q * s[j];
        double value = 0;
        double slope = 0;
        double curvature = 0;
        for (std::size_t i = 0; i < range.nodes.size(); ++i) {
            const double lower = range.nodes[i] - w;
            const double inside = std::clamp(range.cdfs[i] - norm_cdf(lower), 0.0, 1.0);
            if (!(inside > 0)) continue;
            const double raised = std::exp(power * std::log(inside));
            const double density = std::exp(-0.5 * lower * lower) * inv_sqrt_2pi;
            const double term = range.weights[i] * raised / inside * density;
            value += range.weights[i] * raised;
            slope += term;
            curvature += term * ((power - 1) * density / inside + lower);
        }
        sum.value += c[j] * k * value;
        sum.density += c[j] * s[j] * k * power * slope;
        sum.density_slope += c[j] * s[j] * s[j] * k * power * curvature;
    }
    return sum;
}

// Halley's steps on g(x) = cdf(x) − p inside [lo, hi]. They start from the
// root of the coarse law (two of its steps from the Bonferroni end hi, which
// lies within a few per cent of the root), or from hi when every chi node is
// the same point; each end of the bracket moves to the last point on its
// side. Halley's error cubes from step to step, so once one of its steps is
// under 1e-5·x the next would be under about 1e-14·x: that step is the last,
// and no evaluation follows it. Also stops when g is 0, the bracket narrows
// below 1e-12, or after 60 steps.
double StudentisedRange::halley_root(double lo, double hi, double p) const {
    double x = hi;
    if (chi_nodes.front() != chi_nodes.back()) {
        const auto& rule = gauss_legendre_rule(coarse_points);
        std::array<double, coarse_points> s{};
        std::array<double, coarse_points> c{};
        const double half = (chi_hi - chi_lo) / 2;
        const double mid = (chi_hi + chi_lo) / 2;
        double total = 0;
        for (std::size_t j = 0; j < coarse_points; ++j) {
            s[j] = rule[j].node * half + mid;
            c[j] = rule[j].weight * half * chi_density(s[j], df, ln_const);
            total += c[j];
        }
        if (total > 0 && total < INFINITY) {
            for (double& weight : c) weight /= total;
            const auto coarse = [&](double q) {
                const LawPoint point = coarse_law(q, s, c);
                return HalleyPoint{point.value, point.density, point.density_slope};
            };
            x = halley_steps(coarse, p, x, lo, hi, 2, false);
        }
    }
    const auto full = [&](double q) {
        const LawPoint point = law(q, true);
        return HalleyPoint{point.value, point.density, point.density_slope};
    };
    return halley_steps(full, p, x, lo, hi, 60, true);
}

double StudentisedRange::coverage_and_narrowness(double w, double b) const {
    if (w <= 0 || b <= chi_lo) return 0.0;
    if (b >= chi_hi) return cdf(w);
    const auto& rule = gauss_legendre_64();
    const double half = (b - chi_lo) / 2;
    const double mid = (b + chi_lo) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double s = rule.nodes[i] * half + mid;
        const double weight = rule.weights[i] * half * chi_density(s, df, ln_const) / mass;
        sum += weight * range_cdf(s * w);
    }
    return std::clamp(sum, 0.0, 1.0);
}

}  // namespace sorvelt::dist
