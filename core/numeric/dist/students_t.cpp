// Student's t through the incomplete beta function (from df = 30, up to t² = df, its expansion for
// large df; from df = 1e6 a mixture of normal tails over the chi law); quantile by safeguarded
// Halley steps, with 200 halvings of a Cauchy-based bracket where those do not settle.
#include "core/numeric/dist/students_t.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <iterator>
#include <numbers>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

// The argument df/(t² + df) of the incomplete beta in the tail.
double beta_argument(double t, double df) {
    return df / (t * t + df);
}

// From these degrees of freedom on the tail is E[Φ(−t·S)] over the chi law
// of S = √(χ²_df/df): 64 Gauss–Legendre points on S within 12 standard
// deviations of 1, the density in its centred form and normalised by its
// own sum. The incomplete beta's argument df/(t² + df) is a double next to 1
// there and loses about 1e-16·df/t² of the tail, and its continued fraction
// fails as df grows (at df = 1e20 it is not even a probability).
constexpr double chi_mixture_df = 1e6;

// P(T > t) for t ≥ 0 and df ≥ chi_mixture_df, to about 2e-16·(10 + t²)
// relative (the rounding of t·S enters Φ's tail).
double upper_tail_by_chi_mixture(double t, double df) {
    const auto& rule = gauss_legendre_64();
    const double reach = 12 / std::sqrt(2 * df);
    double tail = 0.0;
    double mass = 0.0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double w = reach * rule.nodes[i];
        const double f = rule.weights[i] * chi_density_centred(w, df);
        tail += f * norm_cdf(-t * (1 + w));
        mass += f;
    }
    return tail / mass;
}

// From these degrees of freedom, for t² ≤ df, the tail is summed from the
// expansion of I_x(a, ½) for large a. With w = −ln t′ in the integral of
// I_x, (1 − e^(−w))^(−½) = e^(w/4)·w^(−½)·(sinh(w/2)/(w/2))^(−½), and the
// last factor's series Σ c_n w^(2n) integrated term by term gives
//   P(T > t) = ½·T^(−½)/B(df/2, ½) · Σ c_n T^(−2n) Γ(½ + 2n, u),
// T = df/2 − ¼, u = T·ln(1 + t²/df), Γ the upper incomplete gamma, from
// Γ(½, u) = √π·erfc(√u) upward by Γ(s + 1, u) = s·Γ(s, u) + u^s e^(−u).
// The series is asymptotic; its terms fall by about (1 + 2n)²/(2πT)² at
// first, so that from df 30 with u/T = ln(1 + t²/df) ≤ ln 2 a dozen
// terms reach 1e-17 of the sum (two to six from df 100), with no division
// on the way: a third of the continued fraction's time. Against mpmath,
// within 3e-15 relative (tests/reference/students_t_tails.inc).
constexpr double expansion_df = 30;

// c_n of (sinh(w/2)/(w/2))^(−½) = Σ c_n w^(2n), from the logarithm's
// series in the Bernoulli numbers, B_2k/(2k·(2k)!)·w^(2k) (mpmath, 40 digits).
constexpr double sinh_ratio_coefficients[] = {
    1.0,
    -2.0833333333333333e-2,
    3.90625e-4,
    -7.8796709656084656e-6,
    1.6967665791721781e-7,
    -3.8050641917219066e-9,
    8.7483775963154073e-11,
    -2.0445233594119738e-12,
    4.8333517979677044e-14,
    -1.1524341017673859e-15,
    2.76605204359937e-17,
    -6.67428195089166e-19,
    1.6174550771815799e-20,
    -3.93397792009138e-22,
    9.5976340625860467e-24,
    -2.3476902911626321e-25,
};

bool by_expansion(double t, double df) {
    return df >= expansion_df && df < chi_mixture_df && t * t <= df;
}

// ln(1 + t²/df), which the expansion's u and the density both take.
double log_ratio(double t, double df) {
    return std::log1p(t * t / df);
}

// P(T > t) for 0 ≤ t ≤ √df and df from expansion_df, given ln(1 + t²/df)
// and ln B(df/2, ½).
double upper_tail_by_expansion(double ln_ratio, double df, double ln_b) {
    const double big_t = df / 2 - 0.25;
    const double u = big_t * ln_ratio;
    const double e_u = std::exp(-u);
    double gamma = std::sqrt(std::numbers::pi) * std::erfc(std::sqrt(u));
    double power_e = std::sqrt(u) * e_u;  // u^s·e^(−u) at s = ½
    double s = 0.5;
    const double step = 1 / (big_t * big_t);
    double scale = 1.0;
    double sum = gamma;
    for (std::size_t n = 1; n < std::size(sinh_ratio_coefficients); ++n) {
        gamma = s * gamma + power_e;
        power_e *= u;
        s += 1;
        gamma = s * gamma + power_e;
        power_e *= u;
        s += 1;
        scale *= step;
        const double term = sinh_ratio_coefficients[n] * scale * gamma;
        sum += term;
        if (std::fabs(term) <= 1e-17 * sum) break;
    }
    return 0.5 * sum * std::exp(-ln_b) / std::sqrt(big_t);
}

// P(T > t) for t ≥ 0 given ln B(df/2, ½).
double upper_tail(double t, double df, double ln_b) {
    if (df >= chi_mixture_df) return upper_tail_by_chi_mixture(t, df);
    if (by_expansion(t, df)) return upper_tail_by_expansion(log_ratio(t, df), df, ln_b);
    return 0.5 * beta_inc_reg_and_step_with(df / 2, 0.5, beta_argument(t, df), ln_b).value;
}

// P(T > t) for t ≥ 0, with ln B(df/2, ½) computed once by the caller.
struct UpperTail {
    double df;
    double ln_b;

    double operator()(double t) const { return upper_tail(t, df, ln_b); }
};

// The tail with df degrees of freedom. Where df/2 underflows it stops as the
// incomplete beta would.
UpperTail upper_tail_of(double df) {
    if (!(df / 2 > 0)) fail_precondition("beta_inc_reg requires a, b > 0");
    return {df, ln_beta(df / 2, 0.5)};
}

// What the search for an upper q-quantile takes from q alone: the normal
// quantile that starts the steps, ln q, which they aim at, and the widened
// Cauchy quantile 1.000001/tan(πq) + 1. A size search asks for the quantile
// of one level at every size it tries, so each thread keeps the terms of the
// level it was asked for last; they are the same doubles computed afresh.
struct LevelTerms {
    double q;
    double z;
    double ln_q;
    double cauchy_end;
};

const LevelTerms& level_terms(double q) {
    thread_local LevelTerms last{std::numeric_limits<double>::quiet_NaN(), 0, 0, 0};
    if (!(last.q == q))
        last = {q, -norm_quantile(q), std::log(q), 1.000001 / std::tan(std::numbers::pi * q) + 1};
    return last;
}

// Upper end of the search for the upper q-quantile. For df ≥ 1 the t law's
// tail is lighter than the Cauchy's, so the widened Cauchy quantile brackets.
// Below df = 1 it is widened by 10^(1/df); when that overflows or still falls
// short (very small df), it is doubled until the tail there is at most q,
// staying finite.
//
// 200 halvings of [0, hi] resolve the quantile to full precision only when it
// exceeds hi·2^-147. The Cauchy bound meets that for df ≥ 1 unless q is below
// about 1e-45; for df < 1 or such tiny q, hi is cut by factors of 2^-147
// while the quantile stays below the cut.
double upper_end(const LevelTerms& level, double df, const UpperTail& tail) {
    const double q = level.q;
    // A subnormal q makes the Cauchy quantile overflow; the largest double
    // stands for it, so that the cuts below can bring it down.
    double hi = std::min(level.cauchy_end, std::numeric_limits<double>::max());
    if (df >= 1 && q >= 1e-40) return hi;
    if (df < 1) {
        const double widened = hi * std::pow(10.0, 1 / df);
        if (std::isfinite(widened)) hi = widened;
        while (tail(hi) > q && hi <= std::numeric_limits<double>::max() / 2) hi *= 2;
    }
    constexpr double cut = 0x1p-147;
    while (tail(hi * cut) <= q) hi *= cut;
    return hi;
}

// The density of T at t ≥ 0 from its logarithm, given ln(1 + t²/df); for
// the mixture's and the expansion's ranges, where no incomplete beta gives a
// factor to read it from.
double density(double ln_ratio, double df, double ln_b) {
    return std::exp(-(df + 1) / 2 * ln_ratio - 0.5 * std::log(df) - ln_b);
}

// P(T > t) for t > 0 and the density f(t) there. Below the mixture's range
// the density is read off the incomplete beta's own factor: with
// x = df/(t² + df), f(t) = x^(df/2)·(1 − x)^½ / (B(df/2, ½)·t), and the
// factor's step in a is that numerator over (df/2)·B.
struct TailAndDensity {
    double tail;
    double density;
};

TailAndDensity tail_and_density(double t, const UpperTail& tail) {
    const double df = tail.df;
    if (df >= chi_mixture_df)
        return {upper_tail_by_chi_mixture(t, df), density(log_ratio(t, df), df, tail.ln_b)};
    if (by_expansion(t, df)) {
        const double ln_ratio = log_ratio(t, df);
        return {upper_tail_by_expansion(ln_ratio, df, tail.ln_b), density(ln_ratio, df, tail.ln_b)};
    }
    const BetaIncWithStep at = beta_inc_reg_and_step_with(df / 2, 0.5, beta_argument(t, df), tail.ln_b);
    return {0.5 * at.value, df / 2 * at.step / t};
}

// The start of the steps: the normal quantile z = Φ⁻¹(1 − q) corrected by
// the Cornish–Fisher expansion in 1/df (Abramowitz and Stegun 26.7.5). With
// four terms it is within about 1e-8 relative from df 100 on, 1e-6 from df
// 15 and 1e-4 from df 6 at the usual levels, and still closer than the first
// term alone down to df 3 at tails of 1e-4; below df 3 and in far tails the
// series diverges, and the first term alone starts safely.
double cornish_fisher_start(const LevelTerms& level, double df) {
    const double z = level.z;
    const double z2 = z * z;
    const double g1 = (z2 + 1) * z / 4;
    if (df < 3 || z > 6) return z + g1 / df;
    const double g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
    const double g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
    const double g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
    return z + (g1 + (g2 + (g3 + g4 / df) / df) / df) / df;
}

// The upper q-quantile by Halley steps on L(u) = ln P(T > eᵘ) against
// u = ln t, which is close to linear for heavy tails and gently concave for
// light ones, kept inside [0, hi]. With s = L′ = −t·f/P and, from
// f′/f = −(df + 1)·t/(df + t²),
//   L″ = s·(1 − (df + 1)·t²/(df + t²)) − s²,
// so each step needs only the tail and the density. Convergence is cubic: a
// step of relative size e leaves an error of order e³, so a step below 1e-6
// ends the search: from the Cornish–Fisher start one tail evaluation
// settles it from df 15 at the usual levels, two or three below (and in far
// tails). The answer agrees with the halving to the accuracy of the tail
// itself. Gives NaN when the steps do not settle within the cap.
double halley_upper_quantile(const LevelTerms& level, double df, const UpperTail& tail,
                             double hi) {
    constexpr int max_steps = 40;
    const double q = level.q;
    double lo = 0;
    double t = std::min(cornish_fisher_start(level, df), hi / 2);
    if (!(t > 0)) t = hi / 2;
    const double ln_q = level.ln_q;
    for (int step = 0; step < max_steps; ++step) {
        const TailAndDensity at = tail_and_density(t, tail);
        const double p = at.tail;
        if (p > q) lo = t;
        else hi = t;
        const double g = std::log(p) - ln_q;
        const double s = -t * at.density / p;
        const double t2 = t * t;
        const double curvature = s * (1 - (df + 1) * t2 / (df + t2)) - s * s;
        const double denominator = 2 * s * s - g * curvature;
        // Halley's step where its denominator keeps the Newton step's sign,
        // Newton's otherwise.
        const double du = denominator > s * s / 2 ? -2 * g * s / denominator : -g / s;
        double next = t * std::exp(du);
        // A step that leaves the bracket is replaced by a halving (geometric
        // once the lower end has moved off 0). The ends are admitted: the
        // last evaluation point becomes one of them.
        if (!(next >= lo && next <= hi)) next = lo > 0 ? std::sqrt(lo * hi) : hi / 2;
        if (std::fabs(next - t) <= 1e-6 * t) return next;
        t = next;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The upper q-quantile, 0 < q < ½. The tail cannot be computed where t²
// overflows or df/(t² + df) underflows: it reads 0 there, and the search
// stops at that edge. A quantile within a factor 2 of the edge is beyond
// reach and reported as +∞ (only very small df or q come near it; for
// df = 1 the edge lies near 4.5e161, where the tail is 7e-163).
double upper_quantile(double q, double df) {
    // One and two degrees of freedom have the quantile in closed form, to a
    // few units in the last place, over the tails from 1e-40 the steps below
    // serve.
    if (df == 1 && q >= 1e-40) return q > 0.25 ? std::tan(std::numbers::pi * (0.5 - q))
                                                : 1 / std::tan(std::numbers::pi * q);
    if (df == 2 && q >= 1e-40) return (1 - 2 * q) / std::sqrt(2 * q * (1 - q));
    const UpperTail tail = upper_tail_of(df);
    const LevelTerms& level = level_terms(q);
    const double hi = upper_end(level, df, tail);
    // Halley's steps serve the ordinary range; tiny df and tiny tails, where the
    // bracket is cut and the edge of the formula is near, keep the halving.
    if (df >= 1 && q >= 1e-40) {
        const double t = halley_upper_quantile(level, df, tail, hi);
        if (std::isfinite(t)) return t;
    }
    return detail::t_upper_quantile_by_halving(q, df);
}

// The upper q-quantile, 0 < q < ½, remembered: each thread keeps its recent
// ones (quantile_memo.hpp), which t_quantile and t_upper_quantile share.
double remembered_upper_quantile(double q, double df) {
    thread_local QuantileMemo<2> memo;
    if (const double* known = memo.find({q, df})) return *known;
    const double t = upper_quantile(q, df);
    memo.store({q, df}, t);
    return t;
}

// The quantile whose lower tail is `lower` and upper tail `upper`, given the
// one of the two below ½ exactly (the other is 1 minus it, exact above ½):
// by symmetry the upper quantile of the smaller tail, negated when that tail
// is the lower one.
double quantile_of_smaller_tail(double tail, bool lower_tail, double df) {
    const double t = remembered_upper_quantile(tail, df);
    return lower_tail ? -t : t;
}

}  // namespace

namespace detail {

double t_upper_quantile_by_halving(double q, double df) {
    const UpperTail tail = upper_tail_of(df);
    const double t =
        bisect(0.0, upper_end(level_terms(q), df, tail), 200, [&](double mid) { return tail(mid) > q; });
    if (beta_argument(2 * t, df) == 0) return std::numeric_limits<double>::infinity();
    return t;
}

}  // namespace detail

double t_cdf(double t, double df) {
    if (!(df > 0)) fail_precondition("t_cdf requires df > 0", df);
    if (t == 0) return 0.5;
    const double tail = upper_tail_of(df)(std::fabs(t));
    return t > 0 ? 1 - tail : tail;
}

void t_cdf4(const double (&t)[4], double df, double (&out)[4]) {
    if (!(df > 0)) fail_precondition("t_cdf requires df > 0", df);
    if (!(df < chi_mixture_df)) {
        for (std::size_t lane = 0; lane < 4; ++lane) out[lane] = t_cdf(t[lane], df);
        return;
    }
    // The lanes t_cdf sums from the expansion are summed so here too; the
    // fractions are taken only when another lane needs one.
    double x[4];
    bool expanded[4];
    bool any_expanded = false;
    bool any_fraction = false;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        x[lane] = beta_argument(t[lane], df);
        expanded[lane] = t[lane] != 0 && by_expansion(t[lane], df);
        any_expanded = any_expanded || expanded[lane];
        any_fraction = any_fraction || (!expanded[lane] && t[lane] != 0);
    }
    double betas[4] = {};
    if (any_fraction) beta_inc_reg4(df / 2, 0.5, x, betas);
    const double ln_b = any_expanded ? ln_beta(df / 2, 0.5) : 0.0;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        const double tail = expanded[lane] ? upper_tail_by_expansion(log_ratio(t[lane], df), df, ln_b)
                                           : 0.5 * betas[lane];
        out[lane] = t[lane] == 0 ? 0.5 : t[lane] > 0 ? 1 - tail : tail;
    }
}

double t_quantile(double p, double df) {
    if (!(p > 0 && p < 1)) fail_precondition("t_quantile requires 0 < p < 1", p);
    if (!(df > 0)) fail_precondition("t_quantile requires df > 0", df);
    if (p == 0.5) return 0.0;
    // The upper tail is p itself below ½ (rather than 1 − (1 − p), which
    // loses the digits of a small p); above ½, 1 − p is exact.
    return p < 0.5 ? quantile_of_smaller_tail(p, true, df) : quantile_of_smaller_tail(1 - p, false, df);
}

double t_upper_quantile(double q, double df) {
    if (!(q > 0 && q < 1)) fail_precondition("t_upper_quantile requires 0 < q < 1", q);
    if (!(df > 0)) fail_precondition("t_upper_quantile requires df > 0", df);
    if (q == 0.5) return 0.0;
    return q < 0.5 ? quantile_of_smaller_tail(q, false, df) : quantile_of_smaller_tail(1 - q, true, df);
}

}  // namespace sorvelt::dist
