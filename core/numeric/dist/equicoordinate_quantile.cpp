// Equicoordinate normal quantile: 48 halvings over the rectangle probability, asked only
// between two points found by Illinois steps, remembered per thread.
#include "core/numeric/dist/equicoordinate_quantile.hpp"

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
// over p + clear_of_p, each asked of the same function the halvings ask.
struct Bracket {
    bool found = false;
    double below = 0;
    double above = 0;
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
    Bracket known{false, 0.0, 12.0};
    bool clear_below = false;
    bool clear_above = false;
    // Asks x; false when its probability is not a number.
    const auto ask = [&](double x, double& g) {
        g = probability(x) - p;
        if (std::isnan(g)) return false;
        if (g < -clear_of_p && x > known.below) {
            known.below = x;
            clear_below = true;
        }
        if (g > clear_of_p && x < known.above) {
            known.above = x;
            clear_above = true;
        }
        return true;
    };
    const double sides = two_sided ? 2.0 : 1.0;
    const double single = norm_quantile(1 - (1 - p) / sides);
    const double bonferroni = norm_quantile(1 - (1 - p) / (sides * static_cast<double>(coordinates)));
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
                    if (y > known.below && y < known.above && !ask(y, g_y)) return Bracket{};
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
    if (!clear_below) known.below = -INFINITY;
    if (!clear_above) known.above = INFINITY;
    known.found = true;
    return known;
}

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
    const Bracket known = narrow_bracket(probability, p, d + (cut ? 1 : 0), two_sided);
    const double quantile = known.found ? bisect_between(0.0, 12.0, 48, known.below, known.above, below)
                                        : bisect(0.0, 12.0, 48, below);
    equicoordinate_memo::store(std::move(key), quantile);
    return quantile;
}

}  // namespace sorvelt::dist
