// Regularised incomplete beta by the even part of its continued fraction (modified Lentz, 1e-15
// tolerance), a quadrature of the tail when both shapes reach 1e4; inverse by bisection.
#include "core/numeric/dist/incomplete_beta.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_beta_large.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/iteration_cap.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

constexpr double fpmin = 1e-300;

double reciprocal_or_huge(double value) {
    return std::fabs(value) < fpmin ? 1 / fpmin : 1 / value;
}

double or_tiny(double value) {
    return std::fabs(value) < fpmin ? fpmin : value;
}

// Whether x lies at least 45 standard deviations above the mean of
// Beta(a, b), a, b ≥ 1. The law is log-concave there, so its upper tail beyond
// t standard deviations is at most e^(1 − t) (Lovász and Vempala), below
// 1e-18 here: I_x(a, b) is 1 to double precision, as the quadrature would
// round it, and a quantile search far above a tiny mean need not integrate.
bool far_above_the_mean(double a, double b, double x) {
    const double r = a + b;
    if (!std::isfinite(r)) return false;
    const double mean = a / r;
    const double sd = std::sqrt(mean) * std::sqrt(b / r) / std::sqrt(r + 1);
    return x - mean >= 45 * sd;
}

// Whether I_x(a, b), a, b ≥ 1, is below the smallest subnormal: the density
// rises up to its mode, so below the mode I_x ≤ x·f(x) = x^a (1 − x)^(b − 1) / B(a, b),
// whose logarithm is log_factor − log1p(−x). log_factor is a sum of terms of
// up to |scale| each, which cancel to it, so it is trusted only to
// 1e-15·|scale| (at shapes of 1e18 its rounding alone reaches hundreds, and
// a tail of 1e-294 read as below the subnormals).
bool far_below_the_mode(double a, double b, double x, double log_factor, double scale) {
    return x <= (a - 1) / (a + b - 2) && log_factor - std::log1p(-x) + 1e-15 * scale < -746;
}

// Points beyond which the quantile search knows the side of p: I_x < p at
// every x ≤ below and I_x ≥ p at every x ≥ above; and the root that Newton's
// method found between them, where it got that far (NaN otherwise).
struct Settled {
    double below = -INFINITY;
    double above = INFINITY;
    double root = NAN;
};

// The relative margin by which I_x must miss p at a settled point: 1e5
// times the large-shape quadrature's error (about 1e-15), so that the computed
// law, rising with the true one to that error, stays on the same side of p
// at every x beyond the point.
constexpr double settle_margin = 1e-10;

// How far either side of the root x the settled points are tried: 4 times
// the distance over which the tail moves by the margin (`shift`), and at
// least 8 units in x's last place, as a tail that steep moves by more than
// the margin within a unit (their sides are checked all the same).
double settle_reach(double x, double shift) {
    return std::max(4 * shift, 8 * (std::nextafter(x, 1.0) - x));
}

// A tail of the law at x and the law's density there.
struct TailPoint {
    double value;
    double density;
};

// Where a root search ended: the point, its last step and the density there.
struct Approach {
    double x;
    double change;
    double density;
};

// At most 8 steps towards the root of ln tail(x) − ln target from x inside
// (floor, hi): Newton's, the slope of ln tail being sign·density/tail (sign
// +1 for I_x, which rises with x, −1 for the upper tail), then, unless the
// density is trusted, secants once within 0.1 of the root's logarithm, where
// ln tail is all but straight over a step: at shapes of 1e15 the density's
// logarithm cancels terms of 1e15 and keeps about one digit. Nothing when a
// step leaves the bracket or the tail or slope is not usable. The walk gives
// the points it needs one at a time (next, then take), so that several
// walks can have their tails evaluated together.
class RootWalk {
public:
    RootWalk(double sign, double target, double x, TailPoint at_x, double floor, double hi,
             bool density_trusted)
        : sign_(sign), ln_target_(std::log(target)), floor_(floor), hi_(hi),
          density_trusted_(density_trusted), x_(x), at_x_(at_x) {}

    // The next point whose tail the walk needs, or nothing once it has ended.
    std::optional<double> next() {
        if (ended_ || failed_) return std::nullopt;
        if (!(at_x_.value > 0)) return fail();
        const double gap = std::log(at_x_.value) - ln_target_;
        const double slope = density_trusted_ || step_ == 0 || !(std::fabs(gap) < 0.1)
                                 ? sign_ * at_x_.density / at_x_.value
                                 : (gap - previous_gap_) / (x_ - previous_x_);
        if (!(sign_ * slope > 0 && std::isfinite(slope))) return fail();
        change_ = gap / slope;
        const double next = x_ - change_;
        if (next == x_) {  // x is the root to the doubles' precision
            ended_ = true;
            return std::nullopt;
        }
        if (!(next > floor_ && next < hi_)) return fail();
        previous_x_ = x_;
        previous_gap_ = gap;
        x_ = next;
        return next;
    }

    // The tail at the point next() gave.
    void take(TailPoint at_next) {
        at_x_ = at_next;
        ++step_;
        if (std::fabs(change_) <= 1e-13 * x_ || step_ == 8) ended_ = true;
    }

    std::optional<Approach> result() const {
        if (failed_ || !(at_x_.density > 0 && std::isfinite(at_x_.density))) return std::nullopt;
        return Approach{x_, change_, at_x_.density};
    }

private:
    std::nullopt_t fail() {
        failed_ = true;
        return std::nullopt;
    }

    double sign_;
    double ln_target_;
    double floor_;
    double hi_;
    bool density_trusted_;
    double x_;
    TailPoint at_x_;
    double previous_x_ = NAN;
    double previous_gap_ = NAN;
    double change_ = 0;
    int step_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

template <class Tail>
std::optional<Approach> approach_root(const Tail& tail, double sign, double target, double x,
                                      TailPoint at_x, double floor, double hi,
                                      bool density_trusted) {
    RootWalk walk(sign, target, x, at_x, floor, hi, density_trusted);
    while (const std::optional<double> point = walk.next()) walk.take(tail(*point));
    return walk.result();
}

// beta_inc_reg_and_step_with at the first `count` (at most four) of four
// points of [0, 1] under one pair of shapes, their continued fractions taken
// together (beta_cf4): the same doubles point by point.
void beta_inc_reg_and_step_with4(double a, double b, const double (&x)[4], double ln_b,
                                 std::size_t count, BetaIncWithStep (&out)[4]);

// The relative margin by p for the continued fraction's shapes (not both
// from 1e4): 1000 times its stated error at the root x, which is
// (|a ln x| + |b ln(1 − x)| + 30)·1e-16 relative to the smaller of I_x and
// 1 − I_x, there min(p, 1 − p); nothing where that relative error passes
// 1e-13 (shapes whose law is far from x's scale).
std::optional<double> fraction_margin(double p, double a, double b, double x) {
    const double error = (std::fabs(a * std::log(x)) + std::fabs(b * std::log1p(-x)) + 30) * 1e-16;
    if (!(error <= 1e-13)) return std::nullopt;
    return 1000 * error * std::min(p, 1 - p) / p;
}

// From x (inside the bracket [lo, hi], its value and step given) towards
// the root of ln I_x − ln p, the density being step·a/(x(1 − x)); then the
// points settle_reach, and at least twice the last step, either side, each
// kept only if I_x there misses p by the margin: settle_margin at the large
// shapes, fraction_margin below them.
// The lower tail and density at t from I_x and its step there.
TailPoint lower_point(double a, double t, const BetaIncWithStep& at) {
    return TailPoint{at.value, at.step * a / (t * (1 - t))};
}

RootWalk lower_walk(double p, double a, double b, double x, BetaIncWithStep at_x, double lo,
                    double hi) {
    // Below shapes of 1e6 the density's logarithm keeps some ten digits, and
    // Newton's steps, converging quadratically, end an evaluation or two
    // before secants would.
    const bool density_trusted = std::max(a, b) < 1e6;
    return RootWalk(1.0, p, x, lower_point(a, x, at_x), lo, hi, density_trusted);
}

// Where the walk ended, the settled root and the points either side still to
// be checked against the margin.
struct SidesToTry {
    Settled settled;
    double margin = NAN;
    std::optional<double> below;
    std::optional<double> above;
};

SidesToTry sides_to_try(double p, double a, double b, const std::optional<Approach>& root,
                        double lo, double hi) {
    if (!root) return {};
    const std::optional<double> margin = std::min(a, b) >= detail::large_beta_shape
                                             ? std::optional(settle_margin)
                                             : fraction_margin(p, a, b, root->x);
    SidesToTry sides;
    sides.settled.root = root->x;
    if (!margin) return sides;
    sides.margin = *margin;
    const double reach = std::max(settle_reach(root->x, *margin * p / root->density),
                                  2 * std::fabs(root->change));
    const double below = root->x - reach;
    const double above = root->x + reach;
    if (below > lo) sides.below = below;
    if (above < hi) sides.above = above;
    return sides;
}

// The settled points from I_x at the sides tried.
Settled keep_sides(double p, const SidesToTry& sides, const BetaIncWithStep& at_below,
                   const BetaIncWithStep& at_above) {
    Settled settled = sides.settled;
    if (sides.below && at_below.value < p * (1 - sides.margin)) settled.below = *sides.below;
    if (sides.above && at_above.value > p * (1 + sides.margin)) settled.above = *sides.above;
    return settled;
}

Settled settle_around(double p, double a, double b, double ln_b, double x, BetaIncWithStep at_x,
                      double lo, double hi) {
    RootWalk walk = lower_walk(p, a, b, x, at_x, lo, hi);
    while (const std::optional<double> t = walk.next())
        walk.take(lower_point(a, *t, beta_inc_reg_and_step_with(a, b, *t, ln_b)));
    const SidesToTry sides = sides_to_try(p, a, b, walk.result(), lo, hi);
    // The two sides are evaluated together (their fractions in one beta_cf4).
    double points[4] = {};
    std::size_t count = 0;
    if (sides.below) points[count++] = *sides.below;
    if (sides.above) points[count++] = *sides.above;
    BetaIncWithStep at_points[4];
    beta_inc_reg_and_step_with4(a, b, points, ln_b, count, at_points);
    return keep_sides(p, sides, at_points[0], at_points[count == 0 ? 0 : count - 1]);
}

// settle_around for four probabilities under one pair of shapes, from
// [0, 1], the lanes in `active`: each lane's walk and sides are
// settle_around's, the tails the walks and sides need at one time evaluated
// together (beta_cf4), so each lane ends where settle_around would.
void settle_around4(const double (&p)[4], double a, double b, double ln_b, const double (&x)[4],
                    const BetaIncWithStep (&at_x)[4], const bool (&active)[4],
                    Settled (&out)[4]) {
    std::optional<RootWalk> walks[4];
    for (std::size_t lane = 0; lane < 4; ++lane)
        if (active[lane]) walks[lane] = lower_walk(p[lane], a, b, x[lane], at_x[lane], 0.0, 1.0);
    for (;;) {
        double points[4];
        std::size_t owners[4];
        std::size_t count = 0;
        for (std::size_t lane = 0; lane < 4; ++lane) {
            if (!walks[lane]) continue;
            if (const std::optional<double> t = walks[lane]->next()) {
                owners[count] = lane;
                points[count++] = *t;
            }
        }
        if (count == 0) break;
        BetaIncWithStep at_points[4];
        beta_inc_reg_and_step_with4(a, b, points, ln_b, count, at_points);
        for (std::size_t k = 0; k < count; ++k)
            walks[owners[k]]->take(lower_point(a, points[k], at_points[k]));
    }
    // Up to eight sides, in two groups of four.
    SidesToTry sides[4];
    double points[2][4] = {};
    std::size_t count = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (!walks[lane]) continue;
        sides[lane] = sides_to_try(p[lane], a, b, walks[lane]->result(), 0.0, 1.0);
        for (const std::optional<double>& side : {sides[lane].below, sides[lane].above}) {
            if (!side) continue;
            points[count / 4][count % 4] = *side;
            ++count;
        }
    }
    BetaIncWithStep at_points[2][4];
    beta_inc_reg_and_step_with4(a, b, points[0], ln_b, std::min<std::size_t>(count, 4), at_points[0]);
    if (count > 4) beta_inc_reg_and_step_with4(a, b, points[1], ln_b, count - 4, at_points[1]);
    std::size_t k = 0;
    const auto next_side = [&] {
        const BetaIncWithStep at = at_points[k / 4][k % 4];
        ++k;
        return at;
    };
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (!walks[lane]) continue;
        const BetaIncWithStep at_below = sides[lane].below ? next_side() : BetaIncWithStep{};
        const BetaIncWithStep at_above = sides[lane].above ? next_side() : BetaIncWithStep{};
        out[lane] = keep_sides(p[lane], sides[lane], at_below, at_above);
    }
}

// The same for p ≥ ¾ from the upper tail Q_x = 1 − I_x, which the
// quadrature computes itself above the mean, where I_x is 1 − Q_x rounded:
// the same steps on ln Q_x − ln(target), kept above the mean, then the points
// either side, each kept only if 1 − Q_x, with Q_x moved by twice the margin
// towards p, still rounds to the same side of p. Below the mean I_x is within
// its error of at most ½ + 1/(3√(2π·1e4)), under p.
Settled settle_upper_around(double p, double a, double b, double ln_b, double x, double lo,
                            double hi) {
    const double mean = a / (a + b);
    const auto upper = [&](double t) { return detail::beta_tails_large(a, b, t, 1 - t).upper; };
    const auto point = [&](double t) {
        return TailPoint{upper(t),
                         std::exp(a * std::log(t) + b * std::log1p(-t) - ln_b) / (t * (1 - t))};
    };
    // I_x < p once 1 − Q_x rounds below p, that is once Q_x passes 1 − p by
    // half the doubles' spacing below 1 (exact: 1 − p is a multiple of 2⁻⁵³).
    const double target = (1 - p) + 0x1p-54;
    const std::optional<Approach> root =
        approach_root(point, -1.0, target, x, point(x), std::max(lo, mean), hi, false);
    if (!root) return {};
    const double reach = std::max(settle_reach(root->x, settle_margin * target / root->density),
                                  2 * std::fabs(root->change));
    Settled settled;
    const double below = root->x - reach;
    if (below > lo && below > mean && 1 - upper(below) * (1 - 2 * settle_margin) < p)
        settled.below = below;
    const double above = root->x + reach;
    if (above < hi && 1 - upper(above) * (1 + 2 * settle_margin) >= p) settled.above = above;
    return settled;
}

// A first approximation of x with I_x(a, b) = p (Majumder and Bhattacharjee,
// Applied Statistics algorithm AS 64/AS 109): the normal quantile mapped
// through Cornish–Fisher-type corrections when both shapes exceed 1, a
// chi-square approximation otherwise; worked on the lower tail of the
// smaller probability, so for p above ½ with the shapes exchanged. Anywhere
// in (0, 1) is a usable start; NaN or an end means none.
double quantile_start(double p, double a, double b, double ln_b) {
    const bool upper = p > 0.5;
    const double tail = upper ? 1 - p : p;
    const double pp = upper ? b : a;
    const double qq = upper ? a : b;
    const double r0 = std::sqrt(-2 * std::log(tail));
    const double y = r0 - (2.30753 + 0.27061 * r0) / (1 + (0.99229 + 0.04481 * r0) * r0);
    double x;
    if (pp > 1 && qq > 1) {
        const double r = (y * y - 3) / 6;
        const double s = 1 / (pp + pp - 1);
        const double t = 1 / (qq + qq - 1);
        const double h = 2 / (s + t);
        const double w = y * std::sqrt(h + r) / h - (t - s) * (r + 5.0 / 6 - 2 / (3 * h));
        x = pp / (pp + qq * std::exp(w + w));
    } else {
        const double r = qq + qq;
        double t = 1 / (9 * qq);
        t = r * std::pow(1 - t + y * std::sqrt(t), 3);
        if (t <= 0) {
            x = 1 - std::exp((std::log1p(-tail) + std::log(qq) + ln_b) / qq);
        } else {
            t = (4 * pp + r - 2) / t;
            x = t <= 1 ? std::exp((std::log(tail * pp) + ln_b) / pp) : 1 - 2 / (t + 1);
        }
    }
    return upper ? 1 - x : x;
}

}  // namespace

namespace {

// The iterations the fraction may take: ⌊12·√max(a, b)⌋ + 300, a NaN maximum
// counting as a.
std::uint64_t fraction_cap(double a, double b) {
    const double larger = b > a ? b : a;
    return saturating_add(saturating_count(12 * std::sqrt(larger)), 300);
}

// The fraction's coefficients d_2m and d_2m+1 of
// 1/(1 + d₁/(1 + d₂/(1 + …))). Shapes near the largest doubles overflow the
// products; their ratios, or b·x, do not.
double even_coefficient(double a, double b, double x, double md, double m2) {
    const double d = md * (b - md) * x / ((a - 1 + m2) * (a + m2));
    return std::isfinite(d) ? d : md * ((b - md) * x) / ((a - 1 + m2) * (a + m2));
}

double odd_coefficient(double a, double b, double x, double md, double m2) {
    const double d = -(a + md) * (a + b + md) * x / ((a + m2) * (a + 1 + m2));
    return std::isfinite(d) ? d : -((a + md) / (a + m2)) * ((a + b + md) / (a + 1 + m2)) * x;
}

}  // namespace

double beta_cf(double a, double b, double x) {
    const std::uint64_t cap = fraction_cap(a, b);
    // The fraction's even part, 1/(1 + d₁ − d₁d₂/(1 + d₂ + d₃ − d₃d₄/(1 + …))),
    // whose convergents are the fraction's own at every second step, by the
    // modified Lentz method: one step of it where the fraction takes two, so
    // half the divisions that follow one another.
    double odd_before = -(a + b) * x / (a + 1);
    // The first step's c is then its partial denominator exactly.
    double c = INFINITY;
    double d = reciprocal_or_huge(1 + odd_before);
    double h = d;
    for (std::uint64_t m = 1; m <= cap; ++m) {
        const double md = static_cast<double>(m);
        const double m2 = 2 * md;
        const double even = even_coefficient(a, b, x, md, m2);
        const double odd = odd_coefficient(a, b, x, md, m2);
        const double numerator = -odd_before * even;
        const double denominator = 1 + even + odd;
        d = reciprocal_or_huge(denominator + numerator * d);
        c = or_tiny(denominator + numerator / c);
        const double delta = d * c;
        h *= delta;
        odd_before = odd;
        // "Not ≥" so that a NaN ends the loop instead of running to the cap.
        if (!(std::fabs(delta - 1) >= 1e-15)) break;
    }
    return h;
}

BetaPoint beta_point(double x) {
    return {x, std::log(x), std::log1p(-x)};
}

namespace {

#if defined(__x86_64__)

// The lane by lane forms of reciprocal_or_huge and or_tiny, |v|, and whether
// |v| < ∞ (false for NaN).
#define SORVELT_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline
SORVELT_AVX2 __m256d abs4(__m256d v) {
    return _mm256_and_pd(v, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff)));
}
SORVELT_AVX2 __m256d small4(__m256d v) {
    return _mm256_cmp_pd(abs4(v), _mm256_set1_pd(fpmin), _CMP_LT_OQ);
}
SORVELT_AVX2 __m256d reciprocal_or_huge4(__m256d v) {
    return _mm256_blendv_pd(_mm256_div_pd(_mm256_set1_pd(1.0), v), _mm256_set1_pd(1 / fpmin), small4(v));
}
SORVELT_AVX2 __m256d or_tiny4(__m256d v) {
    return _mm256_blendv_pd(v, _mm256_set1_pd(fpmin), small4(v));
}
SORVELT_AVX2 __m256d finite4(__m256d v) {
    return _mm256_cmp_pd(abs4(v), _mm256_set1_pd(INFINITY), _CMP_LT_OQ);
}
#undef SORVELT_AVX2

// beta_cf in the four lanes of AVX2 vectors: each lane's operations are
// beta_cf's, in its order, and a lane stops changing at the iteration where
// beta_cf would stop, so each gives beta_cf's double; the loop runs until
// every lane has stopped.
[[gnu::target("avx2")]] void beta_cf4_vectors(const double (&a_in)[4], const double (&b_in)[4],
                                              const double (&x_in)[4], double (&out)[4]) {
    std::uint64_t caps[4];
    std::uint64_t longest = 0;
    for (int lane = 0; lane < 4; ++lane) {
        caps[lane] = fraction_cap(a_in[lane], b_in[lane]);
        longest = std::max(longest, caps[lane]);
    }
    const __m256d a = _mm256_loadu_pd(a_in);
    const __m256d b = _mm256_loadu_pd(b_in);
    const __m256d x = _mm256_loadu_pd(x_in);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d negative = _mm256_set1_pd(-0.0);
    const __m256d a_minus_1 = _mm256_sub_pd(a, one);
    const __m256d a_plus_1 = _mm256_add_pd(a, one);
    const __m256d a_plus_b = _mm256_add_pd(a, b);

    __m256d odd_before =
        _mm256_xor_pd(_mm256_div_pd(_mm256_mul_pd(a_plus_b, x), a_plus_1), negative);
    __m256d c = _mm256_set1_pd(INFINITY);
    __m256d d = reciprocal_or_huge4(_mm256_add_pd(one, odd_before));
    __m256d h = d;
    __m256d running = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    for (std::uint64_t m = 1; m <= longest; ++m) {
        const double md = static_cast<double>(m);
        const double m2 = 2 * md;
        // Lanes past their cap stop as beta_cf's loop does.
        for (int lane = 0; lane < 4; ++lane)
            if (m > caps[lane]) running = _mm256_and_pd(running, _mm256_castsi256_pd(
                                    _mm256_set_epi64x(lane == 3 ? 0 : -1, lane == 2 ? 0 : -1,
                                                      lane == 1 ? 0 : -1, lane == 0 ? 0 : -1)));
        if (_mm256_movemask_pd(running) == 0) break;
        const __m256d vmd = _mm256_set1_pd(md);
        const __m256d vm2 = _mm256_set1_pd(m2);
        const __m256d even_denominator =
            _mm256_mul_pd(_mm256_add_pd(a_minus_1, vm2), _mm256_add_pd(a, vm2));
        const __m256d b_minus_m = _mm256_sub_pd(b, vmd);
        __m256d even = _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(vmd, b_minus_m), x), even_denominator);
        // The divider is the loop's bottleneck: the overflow-safe forms are
        // computed only when a lane needs one.
        if (const __m256d finite = finite4(even); _mm256_movemask_pd(finite) != 0xF) {
            const __m256d even_wide =
                _mm256_div_pd(_mm256_mul_pd(vmd, _mm256_mul_pd(b_minus_m, x)), even_denominator);
            even = _mm256_blendv_pd(even_wide, even, finite);
        }
        const __m256d a_plus_m = _mm256_add_pd(a, vmd);
        const __m256d a_plus_b_plus_m = _mm256_add_pd(a_plus_b, vmd);
        const __m256d a_plus_m2 = _mm256_add_pd(a, vm2);
        const __m256d a_plus_1_plus_m2 = _mm256_add_pd(a_plus_1, vm2);
        __m256d odd = _mm256_div_pd(
            _mm256_mul_pd(_mm256_mul_pd(_mm256_xor_pd(a_plus_m, negative), a_plus_b_plus_m), x),
            _mm256_mul_pd(a_plus_m2, a_plus_1_plus_m2));
        if (const __m256d finite = finite4(odd); _mm256_movemask_pd(finite) != 0xF) {
            const __m256d odd_wide = _mm256_mul_pd(
                _mm256_mul_pd(_mm256_xor_pd(_mm256_div_pd(a_plus_m, a_plus_m2), negative),
                              _mm256_div_pd(a_plus_b_plus_m, a_plus_1_plus_m2)),
                x);
            odd = _mm256_blendv_pd(odd_wide, odd, finite);
        }
        const __m256d numerator = _mm256_mul_pd(_mm256_xor_pd(odd_before, negative), even);
        const __m256d denominator = _mm256_add_pd(_mm256_add_pd(one, even), odd);
        d = reciprocal_or_huge4(_mm256_add_pd(denominator, _mm256_mul_pd(numerator, d)));
        c = or_tiny4(_mm256_add_pd(denominator, _mm256_div_pd(numerator, c)));
        const __m256d delta = _mm256_mul_pd(d, c);
        h = _mm256_blendv_pd(h, _mm256_mul_pd(h, delta), running);
        odd_before = odd;
        // "Not ≥" so that a NaN ends the lane's loop instead of running to its cap.
        const __m256d going_on = _mm256_cmp_pd(abs4(_mm256_sub_pd(delta, one)), _mm256_set1_pd(1e-15),
                                               _CMP_GE_OQ);
        running = _mm256_and_pd(running, going_on);
    }
    _mm256_storeu_pd(out, h);
}

bool has_avx2() {
    return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

void beta_cf4(const double (&a)[4], const double (&b)[4], const double (&x)[4], double (&out)[4]) {
#if defined(__x86_64__)
    if (has_avx2()) return beta_cf4_vectors(a, b, x, out);
#endif
    for (int lane = 0; lane < 4; ++lane) out[lane] = beta_cf(a[lane], b[lane], x[lane]);
}

BetaIncWithStep beta_inc_reg_and_step_with(double a, double b, double x, double ln_beta) {
    if (!(x >= 0 && x <= 1)) fail_precondition("beta_inc_reg requires x in [0, 1]");
    if (x == 0) return {0.0, 0.0};
    if (x == 1) return {1.0, 0.0};
    return beta_inc_reg_and_step_at(a, b, beta_point(x), ln_beta);
}

namespace {

// I_x(a, b) up to its continued fraction: the answer itself where none is
// needed, otherwise the fraction's arguments and how to finish from it.
struct BetaIncPlan {
    bool done;
    BetaIncWithStep answer;  // when done; its step always
    bool direct;             // the fraction of (a, b, x), else of (b, a, 1 − x)
    double bt;
};

BetaIncPlan plan_beta_inc(double a, double b, const BetaPoint& at, double ln_beta) {
    const double x = at.x;
    if (!(x >= 0 && x <= 1)) fail_precondition("beta_inc_reg requires x in [0, 1]");
    if (x == 0) return {true, {0.0, 0.0}, false, 0.0};
    if (x == 1) return {true, {1.0, 0.0}, false, 0.0};
    const double x_term = a * at.ln_x;
    const double y_term = b * at.ln_1m_x;
    const double log_factor = x_term + y_term - ln_beta;
    const double bt = std::exp(log_factor);
    if (std::min(a, b) >= detail::large_beta_shape) {
        if (far_above_the_mean(a, b, x)) return {true, {1.0, bt / a}, false, bt};
        const double scale = std::fabs(x_term) + std::fabs(y_term) + std::fabs(ln_beta);
        if (far_below_the_mode(a, b, x, log_factor, scale)) return {true, {0.0, bt / a}, false, bt};
        return {true, {detail::beta_tails_large(a, b, x, 1 - x).lower, bt / a}, false, bt};
    }
    const bool direct = x < (a + 1) / (a + b + 2);
    // A factor that underflows leaves the side's own tail at 0 whatever the
    // fraction, which at extreme shapes (1e-300 against 1e300) is not even
    // finite.
    if (bt == 0) return {true, {direct ? 0.0 : 1.0, 0.0}, direct, bt};
    // Past the switch with x below 2⁻⁵³ the complement's fraction would see
    // 1 − x as 1 and never converge; b then exceeds 1e16·(a + 1), where the
    // law of b·X is the gamma law to double precision:
    // I_x(a, b) = P(a, (b + (a − 1)/2)·x).
    if (!direct && 1 - x == 1)
        return {true, {std::clamp(gamma_inc_reg(a, (b + (a - 1) / 2) * x), 0.0, 1.0), bt / a},
                direct, bt};
    return {false, {0.0, bt / a}, direct, bt};
}

// The value from the fraction. At shapes of 1e-300 the tail computed
// directly can round a few units of 1e-14 outside [0, 1]; a value inside is
// kept as it stands.
double finish_beta_inc(const BetaIncPlan& plan, double a, double b, double fraction) {
    const double value = plan.direct ? fraction * plan.bt / a : 1 - fraction * plan.bt / b;
    return std::clamp(value, 0.0, 1.0);
}

}  // namespace

BetaIncWithStep beta_inc_reg_and_step_at(double a, double b, const BetaPoint& at, double ln_beta) {
    const BetaIncPlan plan = plan_beta_inc(a, b, at, ln_beta);
    if (plan.done) return plan.answer;
    const double fraction = plan.direct ? beta_cf(a, b, at.x) : beta_cf(b, a, 1 - at.x);
    return {finish_beta_inc(plan, a, b, fraction), plan.answer.step};
}

void beta_inc_reg_and_step_at4(const double (&a)[4], double b, const BetaPoint& at,
                               const double (&ln_betas)[4], std::size_t count,
                               BetaIncWithStep (&out)[4]) {
    BetaIncPlan plans[4];
    double cf_a[4], cf_b[4], cf_x[4], fractions[4];
    for (std::size_t lane = 0; lane < 4; ++lane) {
        // A lane beyond the count, or without a fraction, still runs one, on
        // harmless arguments.
        plans[lane] = lane < count ? plan_beta_inc(a[lane], b, at, ln_betas[lane])
                                   : BetaIncPlan{true, {0.0, 0.0}, true, 0.0};
        const bool direct = plans[lane].done || plans[lane].direct;
        cf_a[lane] = plans[lane].done ? 1.0 : direct ? a[lane] : b;
        cf_b[lane] = plans[lane].done ? 1.0 : direct ? b : a[lane];
        cf_x[lane] = plans[lane].done ? 0.5 : direct ? at.x : 1 - at.x;
    }
    beta_cf4(cf_a, cf_b, cf_x, fractions);
    for (std::size_t lane = 0; lane < count; ++lane) {
        out[lane] = plans[lane].done
                        ? plans[lane].answer
                        : BetaIncWithStep{finish_beta_inc(plans[lane], a[lane], b, fractions[lane]),
                                          plans[lane].answer.step};
    }
}

void beta_inc_reg_at4(const double (&a)[4], double b, const BetaPoint& at, double (&out)[4]) {
    if (!(b > 0)) fail_precondition("beta_inc_reg requires a, b > 0");
    for (const double shape : a)
        if (!(shape > 0)) fail_precondition("beta_inc_reg requires a, b > 0");
    double ln_betas[4];
    for (std::size_t lane = 0; lane < 4; ++lane) ln_betas[lane] = ln_beta(a[lane], b);
    BetaIncWithStep values[4];
    beta_inc_reg_and_step_at4(a, b, at, ln_betas, 4, values);
    for (std::size_t lane = 0; lane < 4; ++lane) out[lane] = values[lane].value;
}

double beta_inc_reg(double a, double b, double x) {
    if (!(a > 0 && b > 0)) fail_precondition("beta_inc_reg requires a, b > 0");
    return beta_inc_reg_and_step_with(a, b, x, ln_beta(a, b)).value;
}

void beta_inc_reg4(double a, double b, const double (&x)[4], double (&out)[4]) {
    if (!(a > 0 && b > 0)) fail_precondition("beta_inc_reg requires a, b > 0");
    BetaIncWithStep values[4];
    beta_inc_reg_and_step_with4(a, b, x, ln_beta(a, b), 4, values);
    for (std::size_t lane = 0; lane < 4; ++lane) out[lane] = values[lane].value;
}

double beta_inc_reg_at(double a, double b, const BetaPoint& at) {
    if (!(a > 0 && b > 0)) fail_precondition("beta_inc_reg requires a, b > 0");
    return beta_inc_reg_and_step_at(a, b, at, ln_beta(a, b)).value;
}

namespace {

void beta_inc_reg_and_step_with4(double a, double b, const double (&x)[4], double ln_b,
                                 std::size_t count, BetaIncWithStep (&out)[4]) {
    if (count == 0) return;
    BetaIncPlan plans[4];
    double cf_a[4], cf_b[4], cf_x[4], fractions[4];
    for (std::size_t lane = 0; lane < 4; ++lane) {
        plans[lane] = lane < count ? plan_beta_inc(a, b, beta_point(x[lane]), ln_b)
                                   : BetaIncPlan{true, {0.0, 0.0}, true, 0.0};
        const bool direct = plans[lane].done || plans[lane].direct;
        cf_a[lane] = plans[lane].done ? 1.0 : direct ? a : b;
        cf_b[lane] = plans[lane].done ? 1.0 : direct ? b : a;
        cf_x[lane] = plans[lane].done ? 0.5 : direct ? x[lane] : 1 - x[lane];
    }
    beta_cf4(cf_a, cf_b, cf_x, fractions);
    for (std::size_t lane = 0; lane < count; ++lane) {
        out[lane] = plans[lane].done
                        ? plans[lane].answer
                        : BetaIncWithStep{finish_beta_inc(plans[lane], a, b, fractions[lane]),
                                          plans[lane].answer.step};
    }
}

// The halving's midpoints between the settled points, evaluated four at a
// time. The halving there follows the side of the root Newton's method
// found, except within the fraction's error of it, so the next four
// midpoints along that path are evaluated together, their fractions in one
// beta_cf4 at about the cost of one; each value is used only when the
// halving reaches that very point, so the steps stay those of evaluating
// every midpoint alone.
class MidpointsAhead {
public:
    MidpointsAhead(double a, double b, double ln_b, double root)
        : a_(a), b_(b), ln_b_(ln_b), root_(root) {}

    // I_x at mid, the midpoint of (lo, hi), with the settled points given.
    BetaIncWithStep at(double mid, double lo, double hi, const Settled& settled) {
        for (std::size_t k = 0; k < count_; ++k)
            if (points_[k] == mid) return values_[k];
        count_ = 0;
        double m = mid;
        while (count_ < 4) {
            points_[count_++] = m;
            if (m < root_) {
                lo = m;
            } else {
                hi = m;
            }
            m = (lo + hi) / 2;
            // Beyond the settled points, or on an end, the halving evaluates nothing.
            if (!(m > lo && m < hi) || m <= settled.below || m >= settled.above) break;
        }
        beta_inc_reg_and_step_with4(a_, b_, points_, ln_b_, count_, values_);
        return values_[0];
    }

private:
    double a_;
    double b_;
    double ln_b_;
    double root_;
    double points_[4] = {};
    BetaIncWithStep values_[4] = {};
    std::size_t count_ = 0;
};

// The halving of quantile_search from what Newton's method settled from
// the classical start (nothing without settling or at the large shapes).
double halve_from(double p, double a, double b, double ln_b, bool settling, Settled settled) {
    double lo = 0.0;
    double hi = 1.0;
    const auto below = [&](double x) {
        return beta_inc_reg_and_step_with(a, b, x, ln_b).value < p;
    };
    const bool large = std::min(a, b) >= detail::large_beta_shape;
    // Where the start settled nothing, Newton's method is tried from up to
    // three evaluated midpoints: from one
    // far from the root its first step may leave the bracket.
    const bool started = settled.below > -INFINITY || settled.above < INFINITY;
    int attempts = settling && !started && (!large || p <= 0.5 || p >= 0.75) ? 3 : 0;
    std::optional<MidpointsAhead> midpoints_ahead;
    for (int step = 0; step < 120; ++step) {
        const double mid = (lo + hi) / 2;
        // Once the midpoint rounds onto an end the bracket cannot shrink; an
        // evaluation there could only move lo onto hi, which leaves the
        // final midpoint where it is.
        if (!(mid > lo && mid < hi)) break;
        bool is_below;
        if (mid <= settled.below) {
            is_below = true;
        } else if (mid >= settled.above) {
            is_below = false;
        } else {
            // Four at a time once Newton's method has found the root, below
            // the large shapes, whose quadrature takes no fraction.
            const bool ahead = !large && attempts == 0 && std::isfinite(settled.root);
            if (ahead && !midpoints_ahead) midpoints_ahead.emplace(a, b, ln_b, settled.root);
            const BetaIncWithStep at_mid = ahead ? midpoints_ahead->at(mid, lo, hi, settled)
                                                 : beta_inc_reg_and_step_with(a, b, mid, ln_b);
            is_below = at_mid.value < p;
            if (attempts > 0 && at_mid.value > 0 && at_mid.value < 1 &&
                (!large || p <= 0.5 || mid > a / (a + b))) {
                --attempts;
                const double from = is_below ? mid : lo;
                const double to = is_below ? hi : mid;
                settled = !large || p <= 0.5
                              ? settle_around(p, a, b, ln_b, mid, at_mid, from, to)
                              : settle_upper_around(p, a, b, ln_b, mid, from, to);
                if (settled.below > -INFINITY || settled.above < INFINITY) attempts = 0;
            }
        }
        if (is_below) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    if (lo > 0) return (lo + hi) / 2;
    // A quantile below 2⁻¹²⁰ (a mean below 1e-36, as the F law's with a
    // denominator of 1e100 degrees of freedom has) keeps no digit in
    // [0, hi]. With both shapes from 1e4, b is then above 1e16·(a + 1), where
    // the gamma limit is exact to double precision: x = z/(b + (a − 1)/2)
    // with P(a, z) = p, a chi-square quantile at 2a degrees of freedom, in
    // place of some 50 quadratures. Otherwise the bracket is halved on in
    // the doubles' own order, their bit patterns, which rise with the
    // positive doubles, down to two neighbours (at most 64 more
    // evaluations, each of the fraction or the gamma limit).
    if (std::min(a, b) >= detail::large_beta_shape && b > 1e16 * (a + 1)) {
        return chi2_quantile(p, 2 * a) / 2 / (b + (a - 1) / 2);
    }
    std::uint64_t low = 0;
    std::uint64_t high = std::bit_cast<std::uint64_t>(hi);
    while (high - low > 1) {
        const std::uint64_t mid = low + (high - low) / 2;
        if (below(std::bit_cast<double>(mid))) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return (std::bit_cast<double>(low) + std::bit_cast<double>(high)) / 2;
}

// The quantile search, with the Newton steps that settle the halving or
// (the reference they are tested against) without.
double quantile_search(double p, double a, double b, bool settling) {
    if (!(p > 0 && p < 1)) fail_precondition("beta_quantile_reg requires 0 < p < 1", p);
    if (!(a > 0 && b > 0)) fail_precondition("beta_quantile_reg requires a, b > 0");
    const double ln_b = ln_beta(a, b);
    // The halving needs some fifty evaluations, each a continued fraction or,
    // where both shapes reach 1e4, a quadrature of microseconds. A few Newton
    // steps find points where I_x provably lies on either side of p, so that
    // the halving decides every midpoint beyond them without an evaluation
    // and takes the same steps: at the large shapes for p ≤ ½ or p ≥ ¾, and
    // below them wherever the fraction's stated error allows a margin
    // (fraction_margin), where some fifteen evaluations remain.
    Settled settled;
    const bool large = std::min(a, b) >= detail::large_beta_shape;
    // Below the large shapes Newton's method starts from the classical
    // approximation of the quantile, usually a few digits from the root.
    if (settling && !large) {
        const double start = quantile_start(p, a, b, ln_b);
        if (start > 0 && start < 1) {
            const BetaIncWithStep at_start = beta_inc_reg_and_step_with(a, b, start, ln_b);
            if (at_start.value > 0 && at_start.value < 1)
                settled = settle_around(p, a, b, ln_b, start, at_start, 0.0, 1.0);
        }
    }
    return halve_from(p, a, b, ln_b, settling, settled);
}

}  // namespace

double beta_quantile_reg(double p, double a, double b) {
    return quantile_search(p, a, b, true);
}

double beta_upper_quantile_reg(double q, double a, double b) {
    if (!(q > 0 && q < 1)) fail_precondition("beta_upper_quantile_reg requires 0 < q < 1", q);
    if (!(a > 0 && b > 0)) fail_precondition("beta_upper_quantile_reg requires a, b > 0");
    // 1 − X is Beta(b, a), and its q-quantile w is the complement of X's.
    // Where x = 1 − w is small, the rounding of w near 1 costs x about
    // 1e-16/x of itself: Newton's steps on the upper tail recover those
    // digits, the tail taken where its continued fraction runs at the point
    // given, never at one formed as 1 minus it: below the switch
    // x = (a + 1)/(a + b + 2) as 1 − I_x(a, b), at least about ½ there,
    // above it as I_{1−x}(b, a) directly.
    const double ln_b = ln_beta(a, b);
    const double below = (a + 1) / (a + b + 2);
    double x = 1 - beta_quantile_reg(q, b, a);
    for (int step = 0; step < 3 && x > 0 && x < 0.5; ++step) {
        const double ln_x = std::log(x);
        const double ln_w = std::log1p(-x);
        const bool lower_side = x < below;
        const BetaIncWithStep at = lower_side ? beta_inc_reg_and_step_at(a, b, {x, ln_x, ln_w}, ln_b)
                                              : beta_inc_reg_and_step_at(b, a, {1 - x, ln_w, ln_x}, ln_b);
        const double tail = lower_side ? 1 - at.value : at.value;
        // The density x^(a−1)·(1 − x)^(b−1)/B from the step, x^a·(1 − x)^b
        // over a·B (or b·B on the other side).
        const double density = (lower_side ? a : b) * at.step / (x * (1 - x));
        if (!(density > 0 && std::isfinite(density))) break;
        const double next = x + (tail - q) / density;
        if (!(next > 0 && next < 1)) break;
        const bool settled = std::fabs(next - x) <= 1e-15 * x;
        x = next;
        if (settled) break;
    }
    return x;
}

void beta_quantiles_reg4(const double (&p)[4], double a, double b, double (&out)[4]) {
    for (const double level : p)
        if (!(level > 0 && level < 1)) fail_precondition("beta_quantile_reg requires 0 < p < 1", level);
    if (!(a > 0 && b > 0)) fail_precondition("beta_quantile_reg requires a, b > 0");
    if (std::min(a, b) >= detail::large_beta_shape) {
        for (std::size_t lane = 0; lane < 4; ++lane) out[lane] = beta_quantile_reg(p[lane], a, b);
        return;
    }
    const double ln_b = ln_beta(a, b);
    // quantile_search's start and settling, lane by lane, the tails at the
    // starts and along the walks taken four at a time.
    double starts[4];
    double points[4];
    std::size_t owners[4];
    std::size_t count = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        starts[lane] = quantile_start(p[lane], a, b, ln_b);
        if (starts[lane] > 0 && starts[lane] < 1) {
            owners[count] = lane;
            points[count++] = starts[lane];
        }
    }
    BetaIncWithStep at_points[4];
    beta_inc_reg_and_step_with4(a, b, points, ln_b, count, at_points);
    BetaIncWithStep at_starts[4] = {};
    bool active[4] = {};
    for (std::size_t k = 0; k < count; ++k) {
        at_starts[owners[k]] = at_points[k];
        active[owners[k]] = at_points[k].value > 0 && at_points[k].value < 1;
    }
    Settled settled[4];
    settle_around4(p, a, b, ln_b, starts, at_starts, active, settled);
    for (std::size_t lane = 0; lane < 4; ++lane)
        out[lane] = halve_from(p[lane], a, b, ln_b, true, settled[lane]);
}

namespace detail {
double beta_quantile_by_halving(double p, double a, double b) {
    return quantile_search(p, a, b, false);
}
}  // namespace detail

}  // namespace sorvelt::dist
