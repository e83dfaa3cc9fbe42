// Equicoordinate normal quantile: 48 halvings over the rectangle probability, asked only
// between two points found by Illinois steps (or Newton steps from the last root), remembered per thread.
#include "core/numeric/dist/equicoordinate_quantile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/tables/equicoordinate_memo.hpp"

namespace sorvelt::dist {

namespace {

std::vector<std::uint64_t> memo_key(std::span<const double> correlation, std::size_t d, bool two_sided,
                                    const std::optional<LinearCut>& cut, double p) {
    using equicoordinate_memo::key_word;
    std::vector<std::uint64_t> key;
    key.reserve(6 + correlation.size());
    key.push_back(key_word(p));
    key.push_back(d);
    key.push_back(two_sided ? 1 : 0);
    key.push_back(cut ? 1 : 0);
    if (cut) {
        key.push_back(key_word(cut->a));
        key.push_back(key_word(cut->b));
    }
    for (double entry : correlation) key.push_back(key_word(entry));
    return key;
}

// The probability is a fixed quadrature: smooth in c, but not monotone in
// its last bit (around the roots of four dimensions with a cut it falls back
// by at most 2.2e-16 from one point to the next), so a point is known to lie
// on its side of the root only where the probability clears p by more than
// this, some fifty times that; nearer the root, where the halvings' answers
// rest on those bits, every midpoint is asked.
constexpr double clear_of_p = 1e-14;

// Two points of [0, 12] around the root of probability(c) = p, the first
// where the probability is under p − clear_of_p and the second where it is
// over p + clear_of_p, each asked of the same function the halvings ask; and
// the probability's slope between them (not a number when a side has no
// clear point).
struct Bracket {
    bool found = false;
    double below = 0;
    double above = 0;
    double slope = NAN;
};

// The clear points asked so far on either side of the root and their
// probabilities less p.
struct ClearPoints {
    double below = -INFINITY;
    double above = INFINITY;
    double g_below = NAN;
    double g_above = NAN;

    void note(double x, double g) {
        if (g < -clear_of_p && x > below) {
            below = x;
            g_below = g;
        }
        if (g > clear_of_p && x < above) {
            above = x;
            g_above = g;
        }
    }
    // Asks x of the probability, g its value less p; false when that is not
    // a number.
    template <class Probability>
    bool ask(Probability& probability, double p, double x, double& g) {
        g = probability(x) - p;
        if (std::isnan(g)) return false;
        note(x, g);
        return true;
    }
    bool both() const { return below > -INFINITY && above < INFINITY; }
    double slope() const { return both() ? (g_above - g_below) / (above - below) : NAN; }
};

// Illinois steps from the one-coordinate quantile, where the joint
// probability cannot exceed p, and Bonferroni's, where it cannot fall short of
// it once the cut is counted as one more coordinate (each asked like any
// other point; an end of [0, 12] is asked only when neither lands on its
// side), until the bracket is within 1e-13 of its upper end or after 40
// steps, or until one lands within the clearance of p and two points beside
// it are asked. Not found when p is reached at 0 or missed at 12, or when a
// probability is not a number: the halvings then ask every midpoint.
template <class Probability>
Bracket narrow_bracket(Probability&& probability, double p, std::size_t coordinates, bool two_sided) {
    double lo = 0.0;
    double hi = 12.0;
    double g_lo = NAN;
    double g_hi = NAN;
    ClearPoints clear;
    const auto ask = [&](double x, double& g) { return clear.ask(probability, p, x, g); };
    const double sides = two_sided ? 2.0 : 1.0;
    const double single = norm_upper_quantile((1 - p) / sides);
    const double bonferroni = norm_upper_quantile((1 - p) / (sides * static_cast<double>(coordinates)));
    for (double x : {single, bonferroni}) {
        if (!(x > lo && x < hi)) continue;
        double g = 0;
        if (!ask(x, g)) return Bracket{};
        if (g < 0) {
            lo = x;
            g_lo = g;
        } else {
            hi = x;
            g_hi = g;
        }
    }
    if (std::isnan(g_lo) && !ask(lo, g_lo)) return Bracket{};
    if (std::isnan(g_hi) && !ask(hi, g_hi)) return Bracket{};
    if (!(g_lo < 0) || !(g_hi >= 0)) return Bracket{};
    // The ends' own values, which the Illinois halving of g_lo and g_hi leaves.
    double f_lo = g_lo;
    double f_hi = g_hi;
    enum class Moved { none, lo, hi } previous = Moved::none;
    for (int step = 0; step < 40 && hi - lo > 1e-13 * hi; ++step) {
        double x = lo - (hi - lo) * g_lo / (g_hi - g_lo);
        if (!(x > lo && x < hi)) x = (lo + hi) / 2;
        double g = 0;
        if (!ask(x, g)) return Bracket{};
        if (std::fabs(g) <= clear_of_p) {
            // Within the probability's last bits of p, further steps rest on
            // those bits (an end exactly at p stops its side's steps, and the
            // rest halve the bracket one probability at a time): two points
            // eight times the clearance away along the bracket's secant
            // settle both sides instead.
            const double slope = (f_hi - f_lo) / (hi - lo);
            if (slope > 0) {
                const double offset = 8 * clear_of_p / slope;
                for (double y : {x - offset, x + offset}) {
                    double g_y = 0;
                    if (y > clear.below && y < clear.above && !ask(y, g_y)) return Bracket{};
                }
            }
            break;
        }
        if (g < 0) {
            lo = x;
            g_lo = f_lo = g;
            if (previous == Moved::lo) g_hi /= 2;
            previous = Moved::lo;
        } else {
            hi = x;
            g_hi = f_hi = g;
            if (previous == Moved::hi) g_lo /= 2;
            previous = Moved::hi;
        }
    }
    // Without a clear point on a side, that side's midpoints are all asked.
    return Bracket{true, clear.below, clear.above, clear.slope()};
}

// The same two points from a root solved before, at a correlation near this
// one (the last step of a search over effects): Newton steps from it with
// its slope, then the secant of the last two points, until the probability
// is within the clearance of p, and a point one and a half clearances' worth
// either side of the root that step points to, unless a closer clear one is
// known (the slope is known to about 1%, which leaves them clear). Three to five probabilities where
// the Illinois steps from the normal quantiles take a dozen; not found (and
// those steps then run) when a step leaves (0, 12), a probability is not a
// number, eight steps pass, or a side has no clear point. The halvings give
// the same double from either bracket.
template <class Probability>
Bracket warm_bracket(Probability&& probability, double p, double start, double slope) {
    constexpr int max_steps = 8;
    ClearPoints clear;
    const auto ask = [&](double x, double& g) { return clear.ask(probability, p, x, g); };
    double x = start;
    double g = 0;
    double x_before = NAN;
    double g_before = NAN;
    for (int step = 0;; ++step) {
        if (step == max_steps || !(x > 0 && x < 12)) return Bracket{};
        if (!ask(x, g)) return Bracket{};
        if (std::fabs(g) <= clear_of_p) break;
        if (!std::isnan(x_before) && x != x_before) {
            const double secant = (g - g_before) / (x - x_before);
            if (secant > 0) slope = secant;
        }
        x_before = x;
        g_before = g;
        x -= g / slope;
    }
    // Around the root the last step points to, so that the clearance of the
    // two points does not rest on where in it x fell.
    const double root = x - g / slope;
    const double offset = 1.5 * clear_of_p / slope;
    for (const double y : {root - offset, root + offset}) {
        double g_y = 0;
        if (y > clear.below && y < clear.above && !ask(y, g_y)) return Bracket{};
    }
    if (!clear.both()) return Bracket{};
    return Bracket{true, clear.below, clear.above, clear.slope()};
}

// The leading words of a memo key that name the problem rather than its
// correlation: p, the dimension, the sidedness and whether there is a cut.
constexpr std::size_t shape_words = 4;

}  // namespace

double mvn_equicoordinate_quantile(std::span<const double> correlation, std::size_t d, bool two_sided,
                                   std::optional<LinearCut> cut, double p) {
    if (!(p > 0 && p < 1)) fail_precondition("mvn_equicoordinate_quantile needs 0 < p < 1");
    auto key = memo_key(correlation, d, two_sided, cut, p);
    if (const auto remembered = equicoordinate_memo::lookup(key)) return *remembered;
    std::vector<double> lower(d);
    std::vector<double> upper(d);
    const auto probability = [&](double c) {
        const double low = two_sided ? -c : -INFINITY;
        std::fill(lower.begin(), lower.end(), low);
        std::fill(upper.begin(), upper.end(), c);
        std::optional<LinearCut> bounded = cut;
        if (bounded) {
            bounded->lower = low;
            bounded->upper = c;
        }
        return mvn_probability(lower, upper, correlation, bounded);
    };
    const auto below = [&](double c) { return probability(c) < p; };
    Bracket known;
    const equicoordinate_memo::Entry* last = equicoordinate_memo::last_entry();
    if (last != nullptr && last->slope > 0 &&
        last->key.size() >= shape_words &&
        std::equal(key.begin(), key.begin() + shape_words, last->key.begin())) {
        known = warm_bracket(probability, p, last->quantile, last->slope);
    }
    if (!known.found) known = narrow_bracket(probability, p, d + (cut ? 1 : 0), two_sided);
    const double quantile = known.found ? bisect_between(0.0, 12.0, 48, known.below, known.above, below)
                                        : bisect(0.0, 12.0, 48, below);
    equicoordinate_memo::store(std::move(key), quantile, known.slope);
    return quantile;
}

}  // namespace sorvelt::dist
