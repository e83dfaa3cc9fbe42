// Chi-square through the incomplete gamma function; quantile by 80 halvings of a Chernoff-type
// bracket, settled by Newton's method so that most midpoints need no evaluation, each thread
// remembering its recent quantiles; a quantile below the halving's resolution from the
// logarithm of the lower tail.
#include "core/numeric/dist/chi_squared.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/incomplete_gamma_large.hpp"
#include "core/numeric/dist/incomplete_gamma_many.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/dist/small_gamma_tail.hpp"

namespace sorvelt::dist {

double chi2_cdf(double x, double df) {
    if (!(df > 0)) fail_precondition("chi2_cdf requires df > 0", df);
    if (x <= 0) return 0.0;
    return gamma_inc_reg(df / 2, x / 2);
}

void chi2_cdf_many(std::span<const double> x, double df, std::span<double> out) {
    if (!(df > 0)) fail_precondition("chi2_cdf requires df > 0", df);
    // The x / 2 of chi2_cdf; an x ≤ 0 halves to a point P(a, ·) takes to 0.
    thread_local std::vector<double> halves;
    halves.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) halves[i] = x[i] / 2;
    gamma_inc_reg_many(df / 2, halves, out);
}

namespace {

// Points either side of the quantile beyond which the computed distribution
// function provably stays on that side of p; ±∞ where none was found.
struct Settled {
    double below = -INFINITY;
    double above = INFINITY;
};

// Newton's method on P(df/2, x/2) = p from the Wilson–Hilferty
// approximation, kept inside (0, hi), comes within a few doubles of the
// root. The points twice the last step, and at least the margin over the
// density, either side are kept where the computed function misses p by
// the margin, a thousand times its stated error: every midpoint beyond
// such a point falls on the same side without being evaluated, so the
// halving takes exactly the steps it would take evaluating them all.
Settled settle(double p, double df, double hi) {
    const double a = df / 2;
    const double ln_g = ln_gamma(a);
    const auto density_at = [&](double x) {
        const double y = x / 2;
        return std::exp((a - 1) * std::log(y) - y - ln_g) / 2;
    };
    const double c = 2 / (9 * df);
    const double cube_root = 1 - c + norm_quantile(p) * std::sqrt(c);
    double x = df * cube_root * cube_root * cube_root;
    if (!(x > 0 && x < hi)) return {};
    double change = INFINITY;
    for (int step = 0; step < 12 && !(std::fabs(change) <= 1e-14 * x); ++step) {
        const double density = density_at(x);
        if (!(density > 0 && std::isfinite(density))) return {};
        change = (gamma_inc_reg(a, x / 2) - p) / density;
        const double next = x - change;
        if (!(next > 0 && next < hi)) return {};
        x = next;
    }
    if (!(std::fabs(change) <= 1e-10 * x)) return {};
    const double density = density_at(x);
    if (!(density > 0 && std::isfinite(density))) return {};
    // The absolute error is the stated relative one times the tail computed
    // directly (P below a + 1, Q above, where 1 − Q adds its rounding); both
    // tails count near the switch.
    const double y = x / 2;
    const bool near_switch = std::fabs(y - (a + 1)) <= 1e-6 * (a + 1);
    const double tail = a >= detail::large_gamma_shape || near_switch ? std::max(p, 1 - p)
                        : y < a + 1                                   ? p
                                                                      : 1 - p;
    const double margin = 1000 * (gamma_inc_stated_error(a, y) * tail + 0x1p-52);
    const double reach = std::max(2 * std::fabs(change), 2 * margin / density);
    Settled settled;
    const double below = x - reach;
    if (below > 0 && gamma_inc_reg(a, below / 2) < p - margin) settled.below = below;
    const double above = x + reach;
    if (above < hi && gamma_inc_reg(a, above / 2) > p + margin) settled.above = above;
    return settled;
}

// The top of the halving's bracket, df − 2L + 2√(−L·df) with L = ln(1 − p).
double bracket_top(double p, double df) {
    const double l = std::log(1 - p);
    return df - 2 * l + 2 * std::sqrt(-l * df);
}

// Below this share of the bracket's top, 80 halvings resolve fewer bits than
// a double holds (2^-80 of the bracket against 2^-53 of the quantile).
constexpr double halving_resolution = 0x1p-27;

// ln x of a quantile far below the mode, from the logarithm of the lower
// tail's series (small_gamma_tail.hpp).
double ln_small_quantile(double p, double df) {
    return std::numbers::ln2 + detail::ln_gamma_small_quantile(df / 2, std::log(p));
}

// 80 halvings of the bracket, the settled points deciding the midpoints
// beyond them; a quantile they cannot resolve is taken from its logarithm.
double quantile_search(double p, double df, bool settling) {
    const double hi = bracket_top(p, df);
    const Settled settled = settling ? settle(p, df, hi) : Settled{};
    const double halved = bisect(0.0, hi, 80, [&](double mid) {
        if (mid <= settled.below) return true;
        if (mid >= settled.above) return false;
        const double cdf = mid <= 0 ? 0.0 : gamma_inc_reg(df / 2, mid / 2);
        return cdf < p;
    });
    if (halved >= hi * halving_resolution) return halved;
    return std::exp(ln_small_quantile(p, df));
}

// The upper q-quantile for 0 < q < ½, where Q(df/2, x/2) = q. Halley steps
// on H(u) = ln q − ln Q(a, y) against u = ln x, y = x/2, a = df/2: with
// g = y^a·e^(−y)/(Γ(a)·Q), the elasticity of the tail, H′ = g and
// H″ = g·(a − y + g), so each step needs one upper incomplete gamma, taken
// directly (never as 1 − P) so that a small tail keeps its digits. From the
// Wilson–Hilferty start, kept inside [0, top] with a geometric halving where
// a step would leave the bracket; once |H| ≤ 1e-6 the last Halley step
// leaves an error of order 1e-18 and is taken without another evaluation.
// NaN when the steps do not settle.
double halley_upper_quantile(double q, double df, double top) {
    constexpr int max_steps = 50;
    const double a = df / 2;
    const double ln_g = ln_gamma(a);
    const double ln_q = std::log(q);
    const double c = 2 / (9 * df);
    const double cube_root = 1 - c + norm_upper_quantile(q) * std::sqrt(c);
    double x = df * cube_root * cube_root * cube_root;
    if (!(x > 0 && x < top)) x = top / 2;
    double lo = 0;
    double hi = top;
    for (int step = 0; step < max_steps; ++step) {
        const double y = x / 2;
        const double tail = gamma_inc_upper_reg(a, y);
        const double h = ln_q - std::log(tail);
        if (h == 0) return x;
        (h < 0 ? lo : hi) = x;
        const double g = std::exp(a * std::log(y) - y - ln_g) / tail;
        double next = std::numeric_limits<double>::quiet_NaN();
        if (std::isfinite(h) && g > 0 && std::isfinite(g)) {
            const double denominator = 2 * g * g - h * g * (a - y + g);
            const double du = denominator > g * g / 2 ? -2 * h * g / denominator : -h / g;
            next = x * std::exp(du);
            if (std::fabs(h) <= 1e-6) return next > lo && next < hi ? next : std::numeric_limits<double>::quiet_NaN();
        }
        if (!(next > lo && next < hi)) next = lo > 0 ? std::sqrt(lo) * std::sqrt(hi) : hi / 2;
        x = next;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The upper q-quantile for 0 < q < ½ by 80 halvings of [0, top] on the upper
// tail; a quantile below their resolution (a tiny df, whose median is far
// below 1) is taken from the logarithm of the lower tail 1 − q, whose
// logarithm log1p(−q) keeps the digits of q.
double upper_quantile_by_halving(double q, double df, double top) {
    const double halved = bisect(0.0, top, 80, [&](double mid) {
        return mid <= 0 || gamma_inc_upper_reg(df / 2, mid / 2) > q;
    });
    if (halved >= top * halving_resolution) return halved;
    return std::exp(std::numbers::ln2 + detail::ln_gamma_small_quantile(df / 2, std::log1p(-q)));
}

// The top of the bracket of an upper q-quantile: bracket_top's bound with
// its L = ln(1 − p) taken as ln q.
double upper_bracket_top(double q, double df) {
    const double l = std::log(q);
    return df - 2 * l + 2 * std::sqrt(-l * df);
}

double upper_quantile_search(double q, double df) {
    const double top = upper_bracket_top(q, df);
    const double x = halley_upper_quantile(q, df, top);
    return std::isfinite(x) ? x : upper_quantile_by_halving(q, df, top);
}

}  // namespace

namespace detail {

double chi2_quantile_by_halving(double p, double df) {
    return quantile_search(p, df, false);
}

}  // namespace detail

double chi2_quantile(double p, double df) {
    if (!(p > 0 && p < 1)) fail_precondition("chi2_quantile requires 0 < p < 1", p);
    if (!(df > 0)) fail_precondition("chi2_quantile requires df > 0", df);
    // Each thread remembers its recent quantiles (quantile_memo.hpp): a size
    // search asks for the critical values at every size it has tried before.
    thread_local QuantileMemo<2> memo;
    if (const double* known = memo.find({p, df})) return *known;
    const double quantile = quantile_search(p, df, true);
    memo.store({p, df}, quantile);
    return quantile;
}

double chi2_upper_quantile(double q, double df) {
    if (!(q > 0 && q < 1)) fail_precondition("chi2_upper_quantile requires 0 < q < 1", q);
    if (!(df > 0)) fail_precondition("chi2_upper_quantile requires df > 0", df);
    // From ½ up the lower tail 1 − q is exact and the lower quantile serves.
    if (q >= 0.5) return chi2_quantile(1 - q, df);
    thread_local QuantileMemo<2> memo;
    if (const double* known = memo.find({q, df})) return *known;
    const double quantile = upper_quantile_search(q, df);
    memo.store({q, df}, quantile);
    return quantile;
}

double chi2_log_quantile(double p, double df) {
    const double quantile = chi2_quantile(p, df);
    if (quantile >= bracket_top(p, df) * halving_resolution) return std::log(quantile);
    return ln_small_quantile(p, df);
}

double chi2_cdf_at_log(double log_x, double df) {
    if (!(df > 0)) fail_precondition("chi2_cdf requires df > 0", df);
    // Down to e^-700 the point is a normal double and chi2_cdf has its
    // relative accuracy there; below, only its logarithm is at hand.
    if (!(log_x < -700)) return chi2_cdf(std::exp(log_x), df);
    return std::exp(detail::ln_gamma_lower_at_log(df / 2, log_x - std::numbers::ln2));
}

double chi_ln_const(double df) {
    const double h = df / 2;
    return std::numbers::ln2 + h * std::log(h) - ln_gamma(h);
}

}  // namespace sorvelt::dist
