// F law through the incomplete beta function; quantile by safeguarded Halley steps on the tail
// that keeps its digits, with the beta quantile's halving where those do not settle. From 1e6
// degrees of freedom on either side, a mixture over the chi law of that side, inverted by halving.
#include "core/numeric/dist/fisher_f.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_beta_large.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

// From these degrees of freedom on, on either side, the law is a mixture
// over the chi law of S = √(χ²_m/m) of the larger side m, as Student's t
// is: 64 Gauss–Legendre points on S within 12 standard deviations of 1,
// the density in its centred form and normalised by its own sum. There the
// incomplete beta's continued fraction, taken on the complement 1 − y of an
// argument y a little above its mean, loses about 1e-18·m of the value
// (1e-10 at m = 1e8, a negative interval width at m = 1e16).
constexpr double chi_mixture_df = 1e6;

bool by_chi_mixture(double df1, double df2) {
    return std::max(df1, df2) >= chi_mixture_df;
}

// P(F ≤ x), x > 0, over S of the larger side: with the denominator's,
// F = (χ²_df1/df1)/S², so E[P(df1/2, df1·x·S²/2)]; with the numerator's,
// F = S²/(χ²_df2/df2), so E[Q(df2/2, df2·S²/(2x))], which keeps a small
// lower tail's digits. With `upper`, P(F > x) the same way, each incomplete
// gamma replaced by its complement taken directly. About 1e-15 relative
// (the incomplete gamma's error).
double tail_by_chi_mixture(double x, double df1, double df2, bool upper) {
    const bool over_denominator = df2 >= df1;
    const double m = over_denominator ? df2 : df1;
    const auto& rule = gauss_legendre_64();
    const double reach = 12 / std::sqrt(2 * m);
    double sum = 0.0;
    double mass = 0.0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double w = reach * rule.nodes[i];
        const double f = rule.weights[i] * chi_density_centred(w, m);
        const double s2 = (1 + w) * (1 + w);
        // The lower tail takes P under the denominator's mixture and Q under
        // the numerator's; the upper tail the other of each.
        const bool lower_gamma = over_denominator != upper;
        const double shape = over_denominator ? df1 / 2 : df2 / 2;
        const double at = over_denominator ? df1 * x * s2 / 2 : df2 * s2 / (2 * x);
        sum += f * (lower_gamma ? gamma_inc_reg(shape, at) : gamma_inc_upper_reg(shape, at));
        mass += f;
    }
    return sum / mass;
}

// x whose lower (or, with `upper`, upper) tail by tail_by_chi_mixture is
// `tail`: the limit law of the smaller side's quantile (χ²_df1/df1, or
// df2/χ²_df2) moves by a factor (1 ± 12/√(2m))² at most, so a bracket of a
// tenth either side of it holds the root (it is widened by doublings
// otherwise), then halved down to neighbouring doubles.
double quantile_by_chi_mixture(double tail, bool upper, double df1, double df2) {
    const auto chi2_lower = [&](double df) { return upper ? chi2_upper_quantile(tail, df) : chi2_quantile(tail, df); };
    const auto chi2_upper = [&](double df) { return upper ? chi2_quantile(tail, df) : chi2_upper_quantile(tail, df); };
    const double start = df2 >= df1 ? chi2_lower(df1) / df1 : df2 / chi2_upper(df2);
    // Below the root the lower tail is under `tail` and the upper over it.
    const auto below = [&](double x) {
        const double at = tail_by_chi_mixture(x, df1, df2, upper);
        return upper ? at > tail : at < tail;
    };
    double lo = start > 0 && std::isfinite(start) ? start / 1.1 : 1.0;
    double hi = lo * 1.21;
    while (lo > 0 && !below(lo))
        lo /= 2;
    while (std::isfinite(hi) && below(hi))
        hi *= 2;
    return bisect(lo, hi, 2100, below);
}

// The tail of the F law the quantile steps work on: below ½ the lower tail
// P(F ≤ x) = I_y(a, b), y = df1·x/(df2 + df1·x), above ½ the upper tail
// P(F > x) = I_w(b, a), w = df2/(df2 + df1·x), so that neither is taken as
// the complement of a number close to 1.
struct SteppedTail {
    double df1;
    double df2;
    bool upper;
    double ln_b;  // ln B(df1/2, df2/2)
};

// The tail at x, x·f(x) with f the density, and 1 + x·f′(x)/f(x), all that
// a Halley step on the tail's logarithm against ln x needs.
struct TailPoint {
    double tail;
    double x_density;
    double density_elasticity;
};

// The incomplete beta is handed whichever of y and w = 1 − y keeps its
// digits: a point above ½ goes in only where the function's continued
// fraction is taken at that point itself, never at its complement, which it
// would form by subtraction (with 1e5 denominator degrees of freedom and 1
// in the numerator, y is near 1e-5 and w rounded to a double has lost 11 of
// y's digits; at the point itself only its own rounding counts, the
// 1e-16·s/(1 − s) of the header). Elsewhere the other tail is asked at the
// small point and subtracted from 1, which there is well away from 0. Where both shapes
// reach the large-shape switch, the quadrature takes y and w apart.
TailPoint tail_point(const SteppedTail& law, double x) {
    const double a = law.df1 / 2;
    const double b = law.df2 / 2;
    const double scaled = law.df1 * x;
    const double sum = law.df2 + scaled;
    // Past the largest double the lower tail is 1 and the upper 0.
    if (!std::isfinite(sum)) return {law.upper ? 0.0 : 1.0, 0.0, 0.0};
    const double y = scaled / sum;
    const double w = law.df2 / sum;
    const double ln_y = y <= 0.5 ? std::log(y) : std::log1p(-w);
    const double ln_w = w <= 0.5 ? std::log(w) : std::log1p(-y);
    const double elasticity = a * w - b * y;
    if (std::min(a, b) >= detail::large_beta_shape) {
        const detail::BetaTails tails = detail::beta_tails_large(a, b, y, w);
        // x·f(x) = y^a w^b / B(a, b).
        return {law.upper ? tails.upper : tails.lower, std::exp(a * ln_y + b * ln_w - law.ln_b), elasticity};
    }
    // The tail asked is I at `near` under shapes (first, second); x·f(x) is
    // the incomplete beta's step times its first shape.
    const double first = law.upper ? b : a;
    const double second = law.upper ? a : b;
    const BetaPoint near = law.upper ? BetaPoint{w, ln_w, ln_y} : BetaPoint{y, ln_y, ln_w};
    if (near.x <= 0.5 || near.x < (first + 1) / (first + second + 2)) {
        const BetaIncWithStep at = beta_inc_reg_and_step_at(first, second, near, law.ln_b);
        return {at.value, first * at.step, elasticity};
    }
    const BetaPoint far = law.upper ? BetaPoint{y, ln_y, ln_w} : BetaPoint{w, ln_w, ln_y};
    const BetaIncWithStep at = beta_inc_reg_and_step_at(second, first, far, law.ln_b);
    return {1 - at.value, second * at.step, elasticity};
}

// A start for the quantile: Paulson's normal approximation of the cube root
// of F (Wilson–Hilferty on either chi-square), solved for x, where its
// quadratic has a positive root; otherwise the leading term of the tail
// used, I_y(a, b) ≈ y^a/(a·B(a, b)) for small y (and the same for w), which
// is the shape of the heavy tails of small degrees of freedom.
double paulson_start(double q, double df1, double df2, const SteppedTail& law) {
    const double z = law.upper ? norm_upper_quantile(q) : norm_quantile(q);
    const double A = 2 / (9 * df1);
    const double B = 2 / (9 * df2);
    const double leading = (1 - B) * (1 - B) - z * z * B;
    const double discriminant = A * (1 - B) * (1 - B) + B * (1 - A) * (1 - A) - z * z * A * B;
    if (leading > 0 && discriminant >= 0) {
        const double root = ((1 - A) * (1 - B) + z * std::sqrt(discriminant)) / leading;
        const double x = root * root * root;
        if (x > 0 && std::isfinite(x)) return x;
    }
    const double shape = law.upper ? df2 / 2 : df1 / 2;
    const double near_end = std::exp((std::log(q * shape) + law.ln_b) / shape);
    const double x = law.upper ? df2 * (1 - near_end) / (df1 * near_end) : df2 * near_end / (df1 * (1 - near_end));
    return x > 0 && std::isfinite(x) ? x : 1.0;
}

// x with tail(x) = q by Halley steps on G(ln x) = ±(ln tail(x) − ln q),
// signed to rise with x, kept inside the bracket that the evaluations so far
// give. G′ = x·f(x)/tail and G″ = G′·(e ∓ G′), e being 1 + x·f′/f. The
// density of ln F is log-concave, so both log tails are concave in ln x
// (Newton's steps reach one side of the root and then approach it from
// there) and close to straight far out, and from a start within a few per
// cent the steps settle in two or three tail evaluations. Convergence is cubic: after a step from a point
// where G is within 1e-6 of 0, the error left is of order 1e-18, below the
// noise of the tail itself, so that step is the last and is taken without
// evaluating the tail again. NaN when the steps do not settle within the cap.
double halley_quantile(double q, const SteppedTail& law, double x) {
    constexpr int max_steps = 50;
    constexpr double settled = 1e-6;
    const double sign = law.upper ? -1.0 : 1.0;
    double lo = 0;
    double hi = std::numeric_limits<double>::infinity();
    for (int step = 0; step < max_steps; ++step) {
        const TailPoint at = tail_point(law, x);
        const double g = sign * std::log(at.tail / q);
        if (g < 0) lo = x;
        else hi = x;
        if (g == 0) return x;
        const double slope = at.x_density / at.tail;
        double move = std::numeric_limits<double>::quiet_NaN();
        if (std::isfinite(g) && slope > 0 && std::isfinite(slope)) {
            const double newton = g / slope;
            const double curvature = slope * (at.density_elasticity - sign * slope);
            const double correction = newton * curvature / (2 * slope);
            // Far from the root Halley's factor is not to be trusted; a
            // Newton step is, the function being concave.
            move = -(std::fabs(correction) <= 0.5 ? newton / (1 - correction) : newton);
            if (std::fabs(g) <= settled) {
                const double last = x + x * std::expm1(move);
                return last > 0 && std::isfinite(last) ? last : std::numeric_limits<double>::quiet_NaN();
            }
        }
        double next = x * std::exp(move);
        // A step that leaves the bracket (or could not be taken) is replaced
        // by a geometric halving, or by a factor 16 while one end is open.
        if (!(next > lo && next < hi)) {
            if (lo > 0 && std::isfinite(hi)) next = std::sqrt(lo) * std::sqrt(hi);
            else next = lo > 0 ? lo * 16 : hi / 16;
        }
        if (!(next > lo && next < hi)) break;
        x = next;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Where the Halley steps serve: degrees of freedom from ½ and tails from
// 1e-40, the range they are tested over against mpmath; below either the
// beta quantile's halving serves as before.
bool by_halley_steps(double tail, double df1, double df2) {
    return df1 >= 0.5 && df2 >= 0.5 && tail >= 1e-40;
}

double quantile_by_halley_steps(double tail, bool upper, double df1, double df2) {
    const SteppedTail law{df1, df2, upper, ln_beta(df1 / 2, df2 / 2)};
    return halley_quantile(tail, law, paulson_start(tail, df1, df2, law));
}

// x from the beta quantile of its halving: for the lower tail u with
// I_u(a, b) = p as df2·u/(df1·(1 − u)), u capped at 1 − 2⁻⁵²; for the upper
// tail w = df2/(df2 + df1·x) with I_w(b, a) = q as df2·(1 − w)/(df1·w), w
// kept from 0 by the smallest normal double. The rounding of w costs 1 − w
// about 1e-16/(1 − w) relative, and that of 1 − q costs the lower tail's
// search about 1e-16/q: where 1 − w is below q, the lower tail serves the
// upper one better.
double quantile_by_beta_halving(double tail, bool upper, double df1, double df2) {
    double p = tail;
    if (upper) {
        const double w = std::max(beta_quantile_reg(tail, df2 / 2, df1 / 2), std::numeric_limits<double>::min());
        if (1 - w >= tail) return df2 * (1 - w) / (df1 * w);
        p = 1 - tail;
    }
    const double u = std::min(beta_quantile_reg(p, df1 / 2, df2 / 2), 0.9999999999999998);
    return df2 * u / (df1 * (1 - u));
}

// The quantile whose lower tail (or, with `upper`, upper tail) is `tail`,
// at most ½, remembered: each thread keeps its recent ones (256 slots keyed
// by the tail, negated for the upper one, and the degrees of freedom), which
// f_quantile and f_upper_quantile share.
double quantile_of_tail(double tail, bool upper, double df1, double df2) {
    thread_local QuantileMemo<3> memo;
    const QuantileMemo<3>::Key key{upper ? -tail : tail, df1, df2};
    if (const double* known = memo.find(key)) return *known;
    double x = std::numeric_limits<double>::quiet_NaN();
    if (by_chi_mixture(df1, df2)) {
        x = quantile_by_chi_mixture(tail, upper, df1, df2);
    } else {
        if (by_halley_steps(tail, df1, df2)) x = quantile_by_halley_steps(tail, upper, df1, df2);
        if (!std::isfinite(x)) x = quantile_by_beta_halving(tail, upper, df1, df2);
    }
    memo.store(key, x);
    return x;
}

}  // namespace

double f_cdf(double x, double df1, double df2) {
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_cdf requires df1, df2 > 0");
    if (x <= 0) return 0.0;
    // df1·x overflowing (x = +∞ included) would make y = ∞/∞; its limit is 1.
    const double scaled = df1 * x;
    if (std::isinf(scaled)) return 1.0;
    if (by_chi_mixture(df1, df2)) return tail_by_chi_mixture(x, df1, df2, false);
    return beta_inc_reg(df1 / 2, df2 / 2, scaled / (df2 + scaled));
}

double f_quantile(double p, double df1, double df2) {
    if (!(p > 0 && p < 1)) fail_precondition("f_quantile requires 0 < p < 1", p);
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_quantile requires df1, df2 > 0");
    // F and 1/F share one law when the degrees of freedom are equal, so its
    // median is 1, where the tail's own rounding would leave some 1e-14.
    if (p == 0.5 && df1 == df2) return 1.0;
    // The lower tail below ½, the upper (1 − p, exact) above.
    return p <= 0.5 ? quantile_of_tail(p, false, df1, df2) : quantile_of_tail(1 - p, true, df1, df2);
}

double f_upper_quantile(double q, double df1, double df2) {
    if (!(q > 0 && q < 1)) fail_precondition("f_upper_quantile requires 0 < q < 1", q);
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_upper_quantile requires df1, df2 > 0");
    if (q == 0.5 && df1 == df2) return 1.0;
    return q < 0.5 ? quantile_of_tail(q, true, df1, df2) : quantile_of_tail(1 - q, false, df1, df2);
}

}  // namespace sorvelt::dist
