/*
 * Computes the null distribution function and its upper critical values by nested numerical
 * integration. A critical value not yet in the memo builds a RuzadudaNull, whose constructor lays
 * out weights over R = s/σ; the root search then calls cdf, which averages interpolated values of
 * H_k over those weights. H_k comes from a table filled on first use for each k, through
 * top_dose_minus_control and stays_below. The node set, the tables and the memo are process-wide
 * and shared between threads.
 */
#include "methods/pharma/ruzaduda_med/ruzaduda_null.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <numbers>
#include <string>

#include "core/numeric/dist/illinois.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::pharma {
namespace {

// Bounds the fixed arrays in stays_below and the table list in h_table; the constructor refuses a
// larger k before either is indexed.
constexpr std::size_t max_doses = 10;
// The literal 96 in cheb_nodes and in the array types of h_table and build_h_table has to change
// together with this.
constexpr std::size_t points = 96;
// H_k is tabulated on [−span, span]; beyond it, it is 0 or 1 to double
// precision.
constexpr double span = 12.0;

struct ChebyshevNodes {
    std::array<double, points> t;
    std::array<double, points> b;
};

// Chebyshev points of the first kind, falling from just below 1 to just
// above −1, with their barycentric weights (−1)^m·sin θ_m.
const ChebyshevNodes& cheb_nodes() {
    static const ChebyshevNodes nodes = [] {
        ChebyshevNodes built{};
        for (std::size_t m = 0; m < points; ++m) {
            // The half step keeps θ strictly between 0 and π, so no weight is zero and ±1 are not
            // nodes. The first node is cos(π/192) ≈ 0.99987, or c ≈ 11.998 once scaled by span.
            const double theta = (static_cast<double>(m) + 0.5) * std::numbers::pi / 96.0;
            built.t[m] = std::cos(theta);
            built.b[m] = m % 2 == 1 ? -std::sin(theta) : std::sin(theta);
        }
        return built;
    }();
    return nodes;
}

// Q_k(y), the probability that every average of the last j of k standard
// normal means is at most y, by Spitzer's identity for a random walk that
// stays at or below zero: q_i = (Σ_{j ≤ i} Φ(√j·y)·q_{i−j})/i.
double stays_below(std::size_t k, double y) {
    // The sum of j standard normals has standard deviation √j, so their average is at most y with
    // probability Φ(√j·y).
    static const std::array<double, max_doses + 1> roots = [] {
        std::array<double, max_doses + 1> r{};
        for (std::size_t j = 0; j <= max_doses; ++j)
            r[j] = std::sqrt(static_cast<double>(j));
        return r;
    }();
    std::array<double, max_doses + 1> p{};
    for (std::size_t j = 1; j <= k; ++j)
        p[j] = dist::norm_cdf(roots[j] * y);
    std::array<double, max_doses + 1> q{};
    // Seeds the recurrence: the empty walk stays below with certainty. At y = 0 each Φ is 0.5,
    // giving q_1 = 0.5, q_2 = (0.5·0.5 + 0.5·1)/2 = 0.375 and q_3 = 0.3125.
    q[0] = 1.0;
    for (std::size_t i = 1; i <= k; ++i) {
        double sum = 0.0;
        for (std::size_t j = 1; j <= i; ++j)
            sum += p[j] * q[i - j];
        q[i] = sum / static_cast<double>(i);
    }
    return q[k];
}

// H_k(c) = ∫ φ(z)·Q_k(z + c) dz over [−8.5, 8.5], four panels of 32 points.
double top_dose_minus_control(std::size_t k, double c) {
    // Midpoints of adjoining panels of width 4.25; the first covers −8.5 to −4.25.
    constexpr std::array<double, 4> centres = {-6.375, -2.125, 2.125, 6.375};
    const auto rule = dist::gauss_legendre_rule(32);
    double sum = 0.0;
    for (const double centre : centres) {
        for (const dist::QuadraturePoint& point : rule) {
            const double z = 2.125 * point.node + centre;
            // The rule is for [−1, 1], so its weight is scaled by the half-width 2.125; the last
            // factor completes the normal density with the exponential below.
            const double weight = point.weight * 0.5 * 4.25 * 0.3989422804014327;
            sum += std::exp(-z * z / 2) * weight * stays_below(k, z + c);
        }
    }
    return sum;
}

// H_k at c (|c| < span) by the barycentric formula of the second kind.
double interpolated(std::size_t k, double c) {
    const ChebyshevNodes& nodes = cheb_nodes();
    const std::array<double, points>& f = ruzaduda_med::h_table(k);
    const double t = c / span;
    double numerator = 0.0;
    double denominator = 0.0;
    for (std::size_t m = 0; m < points; ++m) {
        const double gap = t - nodes.t[m];
        // On a node the formula would divide by zero, and the tabulated value is the answer there.
        if (gap == 0.0) return std::clamp(f[m], 0.0, 1.0);
        const double term = nodes.b[m] / gap;
        denominator += term;
        numerator += f[m] * term;
    }
    // A scale common to all the weights cancels in this ratio. The clamp removes small excursions
    // outside [0, 1].
    return std::clamp(numerator / denominator, 0.0, 1.0);
}

}  // namespace

namespace ruzaduda_med {

namespace detail {

// Entries follow the order of the nodes, from c near 12 down to near −12; interpolated pairs f[m]
// with nodes.t[m] and relies on this.
std::array<double, 96> build_h_table(std::size_t k) {
    const ChebyshevNodes& nodes = cheb_nodes();
    std::array<double, points> table{};
    for (std::size_t m = 0; m < points; ++m)
        table[m] = top_dose_minus_control(k, span * nodes.t[m]);
    return table;
}

}  // namespace detail

const std::array<double, 96>& h_table(std::size_t k) {
    // One flag per k, so building one table does not hold up threads that need another.
    struct Cell {
        std::once_flag once;
        std::array<double, points> values{};
    };
    static std::array<Cell, max_doses + 1> tables;
    Cell& cell = tables.at(k);
    // Threads arriving together for the same k wait for a single build. If the build throws, the
    // flag stays unset and a later call tries again.
    std::call_once(cell.once, [&] { cell.values = detail::build_h_table(k); });
    return cell.values;
}

CriticalKey critical_key(std::size_t k, double alpha, double df) {
    return {k, std::bit_cast<std::uint64_t>(alpha), std::bit_cast<std::uint64_t>(df)};
}

CriticalMemo& critical_memo() {
    static CriticalMemo memo;
    return memo;
}

double critical_value(std::size_t k, double alpha, double df) {
    // The lambda runs on a miss alone, so a hit skips building the 64 weights. The checks on k, df
    // and alpha are made inside it.
    return detail::memoised(critical_key(k, alpha, df),
                            [&] { return RuzadudaNull(k, df).critical_value(alpha); });
}

}  // namespace ruzaduda_med

RuzadudaNull::RuzadudaNull(std::size_t k, double df) : nodes_{}, weights_{}, k_(k), df_(df) {
    if (k < 1 || k > max_doses)
        dist::fail_precondition("Ruzaduda' null distribution needs 1 to 10 doses, got " +
                                std::to_string(k));
    // Written as a negation so that NaN is refused too.
    if (!(df > 0)) dist::fail_precondition("Ruzaduda' null distribution needs df > 0", df);
    // The density of R = s/σ, 2·h^h/Γ(h)·r^(ν−1)·exp(−h·r²), h = ν/2, over
    // ±9.5 of its approximate standard deviation 1/√(2ν) around 1, cut at 0.
    const double h = df / 2;
    const double log_gamma = dist::ln_gamma(h);
    // At df = 212, d ≈ 0.461 and the range is about 0.539 to 1.461. At df = 12, d ≈ 1.94, so the
    // lower end is cut to 0.
    const double d = 9.5 / std::sqrt(2 * df);
    const double lo = d < 1 ? 1 - d : 0.0;
    const double hi = 1 + d;
    const double mid = (hi + lo) / 2;
    const double half = (hi - lo) / 2;
    // Kept in logarithms because h^h alone overflows a double for large df, for example at df =
    // 300 (150^150).
    const double constant = std::log(h) * h + 0.6931471805599453 - log_gamma;
    const auto rule = dist::gauss_legendre_rule(64);
    for (std::size_t i = 0; i < 64; ++i) {
        // Gauss–Legendre nodes lie strictly inside (−1, 1), so s stays above 0 and its logarithm
        // finite even when lo is 0.
        const double s = rule[i].node * half + mid;
        nodes_[i] = s;
        weights_[i] =
            std::exp(std::log(s) * (df - 1) + constant - h * s * s) * (rule[i].weight * half);
    }
    // Rescaling to a sum of 1 absorbs the truncated tails and the quadrature error, so cdf is a
    // true weighted average of H_k.
    double total = 0.0;
    for (const double w : weights_)
        total += w;
    for (double& w : weights_)
        w /= total;
}

double RuzadudaNull::cdf(double x) const {
    const double u = x * 1.4142135623730951;
    double sum = 0.0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double c = nodes_[i] * u;
        // The table covers ±span and the interpolating polynomial cannot be trusted outside, so
        // the limits 0 and 1 are used there.
        const double h = c <= -span ? 0.0 : c >= span ? 1.0 : interpolated(k_, c);
        sum += h * weights_[i];
    }
    return std::clamp(sum, 0.0, 1.0);
}

double RuzadudaNull::critical_value(double alpha) const {
    if (!(alpha > 0 && alpha < 1))
        dist::fail_precondition("Ruzaduda' critical value needs 0 < alpha < 1", alpha);
    const double p = 1 - alpha;
    const double lo = dist::t_upper_quantile(alpha, df_);
    // With one dose the two ends of the bracket would coincide, and the statistic is Student's t
    // itself.
    if (k_ == 1) return lo;
    const double hi = dist::t_upper_quantile(alpha / static_cast<double>(k_), df_);
    // The root lies between the ends. The largest average is at least the top dose mean, so F(lo)
    // ≤ p; each of the k averages exceeds hi with probability at most alpha/k, so F(hi) ≥ p. Three
    // doses at 0.05 search between the t points of 0.05 and 0.0167.
    return dist::illinois_root(lo, hi, [&](double x) { return cdf(x) - p; });
}

}  // namespace sorvelt::pharma
