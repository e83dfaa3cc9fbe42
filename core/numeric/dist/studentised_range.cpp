// Studentised range: the range law by a 128-point normal rule, mixed over 64 chi nodes; quantile by the Illinois search.
#include "core/numeric/dist/studentised_range.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/illinois.hpp"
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
}

double StudentisedRange::range_cdf(double w) const {
    if (w <= 0) return 0.0;
    const auto& table = range_nodes();
    const auto& cdfs = range_node_cdfs();
    const double power = static_cast<double>(groups) - 1;
    // Below `vanishing` a power is 0 in doubles: u^power ≤ e^(−800)·(1 + 1e-6)
    // for u < vanishing (the rounding of e^(−800/power), raised to at most
    // 2³² − 1), far under half the least subnormal. Such a node adds exactly
    // 0; one whose Φ(x) is below it needs no Φ(x − w), as inside ≤ Φ(x).
    // Skipping both leaves every sum the same double.
    const double vanishing = std::exp(-800 / power);
    double sum = 0;
    for (std::size_t i = 0; i < 128; ++i) {
        if (cdfs[i] < vanishing) continue;
        const double inside = std::clamp(cdfs[i] - norm_cdf(table.nodes[i] - w), 0.0, 1.0);
        if (inside < vanishing) continue;
        // Two groups raise to the power 1, which pow returns exactly.
        sum += table.weights[i] * (groups == 2 ? inside : std::pow(inside, power));
    }
    return std::clamp(static_cast<double>(groups) * sum, 0.0, 1.0);
}

double StudentisedRange::cdf(double q) const {
    if (!(q > 0)) return 0.0;
    // Beyond w = 48 every Φ(x − w) of the range rule (x ≤ 8) is 0 in doubles
    // (erfc of more than 28 underflows), so the range law is one constant
    // there; neighbouring chi nodes may also coincide (all 64 do when df is
    // beyond the chi law's reach). Either way one evaluation serves them.
    constexpr double plateau = 48;
    double sum = 0;
    double last_w = NAN;
    double last_cdf = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double w = std::min(q * chi_nodes[i], plateau);
        if (!(w == last_w)) {
            last_w = w;
            last_cdf = range_cdf(w);
        }
        sum += chi_weights[i] * last_cdf;
    }
    return std::clamp(sum, 0.0, 1.0);
}

double StudentisedRange::quantile(double p) const {
    if (!(p > 0 && p < 1)) fail_precondition("a studentised range quantile requires 0 < p < 1", p);
    const double alpha = 1 - p;
    const double lo = std::numbers::sqrt2 * t_quantile(1 - alpha / 2, df);
    if (groups == 2) return lo;
    const double k = static_cast<double>(groups);
    const QuantileMemo<3>::Key key{k, df, p};
    if (const double* q = quantile_memo().find(key)) return *q;
    const double hi = std::numbers::sqrt2 * t_quantile(1 - alpha / (k * (k - 1)), df);
    const double q = illinois_root(lo, hi, [&](double x) { return cdf(x) - p; });
    quantile_memo().store(key, q);
    return q;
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
