// The design search of "phase2-three-stage": the enumeration over
// (n, n₁, r₁, n₂, r₂) with the final count r₃ the largest within the type II
// error, in that order, each maximum size's best design kept when it beats
// every smaller size's. What cannot hold a better design is skipped by
// bounds (below), and the search stops once no larger size can beat the
// best; the designs it keeps are the plain enumeration's.
//
// The bounds, each exact (what it skips could not have become a kept design):
//  - Rejection under p₀. A design with n participants in all rejects the
//    treatment on a set of the n responses; among the sets whose probability
//    under p₁ is at most beta, none has more probability under p₀ than a
//    lower tail of the total count with its last count taken in part (the
//    Neyman–Pearson lemma; stage_bounds.hpp). So a maximum size whose bound
//    B[n] misses 1 − alpha holds no design. Within the paths that a first
//    look (n₁, r₁) lets go on, the same holds: the two-look rule at n with
//    its final count taken in part bounds every design with that first
//    look; a larger r₁ stops more paths, so the bound only falls as r₁
//    grows and the first r₁ that misses 1 − alpha ends the r₁ loop.
//    Likewise the final count taken in part after a second look r₂ bounds
//    every design with that r₂ or a larger one: the first r₂ that misses
//    ends the r₂ loop.
//  - Expected size under p₀. Through looks (n₁, r₁) and n₂ it is
//    n₁ + (1 − u)(n₂ − n₁) + (1 − stop₀)(n − n₂), u and stop₀ the
//    probabilities of stopping by the first and by the second look. No rule
//    stops by the second look more often under p₀ than B[n₂], nor, given the
//    first look, than D(n₁, r₁, n₂), the two-look rule at n₂ taken in part
//    within beta (it does not depend on n, so it is kept for later sizes). A
//    look whose bound cannot beat the level is passed over.
//  - Larger sizes. A design at n' > n whose second look comes before n has
//    an expected size of at least its looks' bound at n (the third stage
//    only grows with n'); one whose second look is at n or later has at
//    least n₁ + (1 − u)(n − n₁). Once every such bound reaches the best, or
//    the coarser bound over B alone does, no larger size can beat it.
//
// Within a second look the final count and the type I error are first read
// from rejection probabilities carried from one r₂ to the next (FinalPair)
// or formed from the first look's two-look rule (FirstLookTails), both
// within 1e-12 of reject_at's sums; a decision is taken from them only when
// they stand farther than that from beta or 1 − alpha, and from reject_at's
// own values otherwise, so every decision is the plain enumeration's.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/phase2/largest_within.hpp"
#include "methods/phase2/stage_bounds.hpp"
#include "methods/phase2/three_stage/three_stage.hpp"

namespace sorvelt::phase2::three_stage {
namespace {

using i18n::Arg;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double tie = 1e-12;

double size(std::uint64_t m) {
    return static_cast<double>(m);
}

// The level and the rates as entered; β, computed as 1 − power, in the
// engine's number form rather than with the last digits of its subtraction.
ComputeError no_design(std::uint64_t top, Rates rates, double alpha, double beta) {
    return ComputeError::no_solution(
        "sample_size",
        i18n::render("kernel.phase2-three-stage.refusal.no-design",
                     "no three-stage design with a maximum size up to {n_top} meets a type I "
                     "error of {alpha} and a type II error of {beta} for p₀ {p0} against p₁ {p1}",
                     {{"n_top", Arg::integer(static_cast<std::int64_t>(top))},
                      {"alpha", Arg::real(alpha)},
                      {"beta", Arg::num(beta)},
                      {"p0", Arg::real(rates.poor)},
                      {"p1", Arg::real(rates.good)}}));
}

// The largest r₁ whose first-stage stop under p₁ stays within beta (only 0
// under Ensign's form), or nothing.
std::optional<std::int64_t> largest_first_count(const BinomTable& good, std::uint64_t n1,
                                                bool ensign, double beta) {
    if (good.cdf_at(n1, 0) > beta) return std::nullopt;
    if (ensign) return 0;
    std::int64_t r1 = 0;
    while (good.cdf_at(n1, r1 + 1) <= beta)
        ++r1;
    return r1;
}

// The probability of rejecting the treatment with final count r₃, given the
// paths that go on past the second look at its count r₂ and the probability
// of having stopped by then.
double reject_at(const Continuing& c, const BinomTable& table, double stopped, std::uint64_t n2,
                 std::uint64_t rest, std::int64_t r2, std::int64_t r3) {
    const std::span<const double> mass = c.mass();
    double sum = stopped;
    const std::int64_t last = std::min(static_cast<std::int64_t>(n2), r3);
    for (std::int64_t s = r2 + 1; s <= last; ++s)
        sum += mass[static_cast<std::size_t>(s)] * table.cdf_at(rest, r3 - s);
    return std::min(sum, 1.0);
}

// The rejection probabilities of two adjacent final counts, r and r + 1,
// under p₁ (good) and p₀ (poor), for one second-look count r₂. Carried to
// the next r₂ by adding the paths that look then stops (those at the new r₂
// whose final count would exceed r), a value stays within about 1e-14 of
// reject_at's; the search trusts a carried value only where it is far from
// the limit it is compared with, and otherwise computes it afresh.
struct FinalPair {
    std::int64_t count;
    std::array<double, 2> good;
    std::array<double, 2> poor;
    // All four computed by reject_at rather than carried.
    bool exact;
};

// How far a carried value may be from reject_at's: the two sum the same
// table entries in another order, about 500 terms at most.
constexpr double carried_error = 1e-12;
// A carried value this far from its limit decides as reject_at's would.
constexpr double carried_slack = 1e-10;

// From r₂ − 1 to r₂: the paths at count r₂ by the second look stop now
// instead of going on to a final count above r, which they reach with the
// probability 1 − cdf[r − r₂] of the rest (cdf the rest's cumulative row at
// each rate; none beyond the rest).
void stop_at_second_look(FinalPair& pair, double mass_good, double mass_poor,
                         std::span<const double> good_cdf, std::span<const double> poor_cdf,
                         std::int64_t r2) {
    const auto rest = static_cast<std::int64_t>(good_cdf.size()) - 1;
    for (std::size_t k = 0; k < 2; ++k) {
        const std::int64_t left = pair.count + static_cast<std::int64_t>(k) - r2;
        if (left >= rest) break;
        pair.good[k] += mass_good * (1.0 - good_cdf[static_cast<std::size_t>(left)]);
        pair.poor[k] += mass_poor * (1.0 - poor_cdf[static_cast<std::size_t>(left)]);
    }
    pair.exact = false;
}

// The reach of a pair's final count taken in part (fractional_beyond over
// its two counts) and how far it may be from reject_at's: from carried
// values the share g of the step to r + 1 is off by up to 2e/step under p₁,
// so the reach by up to 2e(1 + 2·step₀/step₁), e the carried values' error.
// Without a step under p₁ worth the name, the error is not bounded here.
struct Reach {
    double value;
    double off;
};
Reach reach_of(const FinalPair& pair, double beta) {
    const double step1 = pair.good[1] - pair.good[0];
    const double step0 = pair.poor[1] - pair.poor[0];
    if (!(step1 > 0.0)) return {pair.poor[0], pair.exact ? 0.0 : inf};
    const double g = std::clamp((beta - pair.good[0]) / step1, 0.0, 1.0);
    const double off = pair.exact      ? 0.0
                       : step1 >= 1e-6 ? 2.0 * carried_error * (1.0 + 2.0 * std::abs(step0) / step1)
                                       : inf;
    return {pair.poor[0] + g * step0, off};
}

// The rejection probabilities, under p₁ and p₀, of the two-look rule of a
// first look (n₁, r₁) at maximum size n by final count t, computed as asked.
// With a second look at n₂ and r₂ ≥ r₁, the rule rejects besides the paths
// at s = r₁ + 1 … r₂ by the second look whose final count would exceed t:
//   R(r₂, t) = R(r₁, t) + Σ mass[s]·P(X₃ > t − s),
// a sum of positive terms over the few lowest counts, which the search
// uses to find the final count before it computes anything from the top.
class FirstLookTails {
public:
    FirstLookTails(const BinomTable& good, const BinomTable& poor, std::uint64_t n1,
                   std::int64_t r1, std::uint64_t n)
        : good_(good), poor_(poor), n1_(n1), r1_(r1), n_(n) {}

    // R(r₂, t) at both rates for t ≥ r₂, given the paths that passed the
    // first look grown to n₂ (rest = n − n₂).
    std::array<double, 2> at(std::int64_t t, std::int64_t r2, std::uint64_t rest,
                             const Continuing& c0, const Continuing& c1) {
        std::array<double, 2> r = two_look(t);
        // A path at s goes on beyond t only when t − s < rest.
        const std::int64_t from = std::max(r1_ + 1, t - static_cast<std::int64_t>(rest) + 1);
        const std::span<const double> good_cdf = good_.cdf(rest);
        const std::span<const double> poor_cdf = poor_.cdf(rest);
        const std::span<const double> good_mass = c1.mass();
        const std::span<const double> poor_mass = c0.mass();
        for (std::int64_t s = from; s <= r2; ++s) {
            const auto k = static_cast<std::size_t>(s);
            const auto left = static_cast<std::size_t>(t - s);
            r[0] += good_mass[k] * (1.0 - good_cdf[left]);
            r[1] += poor_mass[k] * (1.0 - poor_cdf[left]);
        }
        return r;
    }

    // at(t, …) and at(t + 1, …) in one pass: {good(t), good(t + 1)} and
    // {poor(t), poor(t + 1)}.
    std::array<std::array<double, 2>, 2> pair_at(std::int64_t t, std::int64_t r2,
                                                 std::uint64_t rest, const Continuing& c0,
                                                 const Continuing& c1) {
        const std::array<double, 2> low = two_look(t);
        const std::array<double, 2> high = two_look(t + 1);
        std::array<std::array<double, 2>, 2> r{{{low[0], high[0]}, {low[1], high[1]}}};
        const auto rest_counts = static_cast<std::int64_t>(rest);
        const std::span<const double> good_cdf = good_.cdf(rest);
        const std::span<const double> poor_cdf = poor_.cdf(rest);
        const std::span<const double> good_mass = c1.mass();
        const std::span<const double> poor_mass = c0.mass();
        for (std::int64_t s = std::max(r1_ + 1, t - rest_counts + 1); s <= r2; ++s) {
            const auto k = static_cast<std::size_t>(s);
            const auto left = static_cast<std::size_t>(t - s);
            r[0][0] += good_mass[k] * (1.0 - good_cdf[left]);
            r[1][0] += poor_mass[k] * (1.0 - poor_cdf[left]);
        }
        for (std::int64_t s = std::max(r1_ + 1, t - rest_counts + 2); s <= r2; ++s) {
            const auto k = static_cast<std::size_t>(s);
            const auto left = static_cast<std::size_t>(t + 1 - s);
            r[0][1] += good_mass[k] * (1.0 - good_cdf[left]);
            r[1][1] += poor_mass[k] * (1.0 - poor_cdf[left]);
        }
        return r;
    }

    // The final count the last second look settled on: where the next one
    // starts its search.
    std::optional<std::int64_t> last_count;

private:
    // R(r₁, t) at both rates.
    std::array<double, 2> two_look(std::int64_t t) {
        const auto index = static_cast<std::size_t>(t - r1_);
        if (good_at_.size() <= index) {
            good_at_.resize(index + 1, -1.0);
            poor_at_.resize(index + 1, -1.0);
        }
        if (good_at_[index] < 0.0) {
            good_at_[index] = two_look_reject(good_, n1_, r1_, n_, t);
            poor_at_[index] = two_look_reject(poor_, n1_, r1_, n_, t);
        }
        return {good_at_[index], poor_at_[index]};
    }

    const BinomTable& good_;
    const BinomTable& poor_;
    std::uint64_t n1_;
    std::int64_t r1_;
    std::uint64_t n_;
    std::vector<double> good_at_;
    std::vector<double> poor_at_;
};

// D(n₁, r₁, n₂) for one first look by n₂ from n₁ + 1, raised by the
// rounding's margin, as far as it has been computed (−1 where it has not).
using SecondLookStops = std::vector<double>;

// D from the paths that passed the first look, grown to n₂: u plus the most
// probability under p₀ of a lower tail of the count at n₂ among them whose
// probability under p₁ is within beta − s₁, its last count taken in part.
double second_look_stop(Continuing& c0, Continuing& c1, std::int64_t r1, double u, double s1,
                        double beta) {
    const auto last = static_cast<std::int64_t>(c1.mass().size()) - 1;
    std::int64_t r = r1;
    while (r < last && s1 + c1.cumulative(static_cast<std::size_t>(r + 1)) <= beta)
        ++r;
    const auto at = static_cast<std::size_t>(r);
    double stop = u + c0.cumulative(at);
    if (r < last && c1.mass()[at + 1] > 0.0) {
        const double g = std::clamp((beta - s1 - c1.cumulative(at)) / c1.mass()[at + 1], 0.0, 1.0);
        stop += g * c0.mass()[at + 1];
    }
    return std::min(1.0, stop + bound_margin);
}

struct Search {
    bool fixed;
    bool ensign;
    const CancelHook& cancelled;
    double alpha;
    double beta;
    BinomTable poor;
    BinomTable good;
    // B[m], and B[m] raised by the margin of the rounding so that 1 − that
    // bound never overstates the share of participants that go on.
    std::vector<double> bound;
    std::vector<double> stop_ceiling;
    // By m: the largest count of a single look at m whose rejection under p₁
    // is within beta and the rounding's margin. No rule with a look at m or
    // later goes beyond it at m: each rejects at least the single look's
    // lower tail.
    std::vector<std::int64_t> single_top;
    // By n₁ and r₁.
    std::vector<std::vector<SecondLookStops>> second_stops;
    // The paths past each first look in turn, at p₀ and p₁, in rows reused
    // from one first look to the next.
    Continuing past0;
    Continuing past1;

    // Where D(n₁, r₁, n₂) is kept (−1 until computed).
    SecondLookStops& kept_stops(std::uint64_t n1, std::int64_t r1) {
        if (second_stops.size() <= n1) second_stops.resize(n1 + 1);
        auto& by_count = second_stops[n1];
        const auto at = static_cast<std::size_t>(r1);
        if (by_count.size() <= at) by_count.resize(at + 1);
        return by_count[at];
    }
    double& kept_stop(std::uint64_t n1, std::int64_t r1, std::uint64_t n2) {
        SecondLookStops& stops = kept_stops(n1, r1);
        const std::size_t index = n2 - n1 - 1;
        // Room for every second look up to the cap at once.
        if (stops.size() <= index) stops.resize(std::max(index + 1, enumeration_cap - n1), -1.0);
        return stops[index];
    }

    bool cancel() const { return cancelled && cancelled(); }

    void grow(std::uint64_t n) {
        poor.ensure(n);
        good.ensure(n);
        while (bound.size() <= n) {
            const std::uint64_t m = bound.size();
            bound.push_back(lower_tail_bound(poor, good, m, beta));
            stop_ceiling.push_back(std::min(1.0, bound.back() + bound_margin));
            // It only grows with m: a larger total only lowers each tail.
            std::int64_t k = single_top.empty() ? 0 : single_top.back();
            while (k < static_cast<std::int64_t>(m) && good.cdf_at(m, k + 1) <= beta + bound_margin)
                ++k;
            single_top.push_back(k);
        }
    }

    std::uint64_t smallest_first() const { return ensign ? 5 : 1; }

    // Whether a design of maximum size n might meet alpha at all.
    bool may_meet_alpha(std::uint64_t n) const { return bound[n] >= 1.0 - alpha - bound_margin; }

    // What a first look (n₁, r₁) leaves the later looks at maximum size n:
    // the most any of its designs can reject under p₀ within beta (the
    // two-look rule with its final count taken in part), and a final count
    // that no design with this first look, or a larger r₁, goes beyond (the
    // two-look rule's largest count within beta, with the rounding's
    // margin). Its count is searched at or below top.
    struct FirstLook {
        double reach;
        std::int64_t top;
    };
    FirstLook first_look(std::uint64_t n1, std::int64_t r1, std::uint64_t n,
                         std::int64_t top) const {
        const auto reject1 = [&](std::int64_t r) { return two_look_reject(good, n1, r1, n, r); };
        const auto reject0 = [&](std::int64_t r) { return two_look_reject(poor, n1, r1, n, r); };
        const auto last = static_cast<std::int64_t>(n);
        const std::int64_t r =
            largest_within(r1, top, [&](std::int64_t c) { return reject1(c) <= beta; });
        FirstLook look{fractional_beyond(r, last, beta, reject1, reject0, reject0(r)), r};
        while (look.top < last && reject1(look.top + 1) <= beta + bound_margin)
            ++look.top;
        return look;
    }

    // D(n₁, r₁, n₂), kept or computed from the binomial rows.
    double second_look_ceiling(std::uint64_t n1, std::int64_t r1, std::uint64_t n2);

    // The least expected size under p₀ of a design with the looks (n₁, r₁)
    // and n₂ at maximum size n, by D.
    double looks_floor(std::uint64_t n1, std::int64_t r1, double u, std::uint64_t n2,
                       std::uint64_t n);

    // The best design at n whose expected size is below level, or nothing;
    // cancelled when the hook answers true.
    std::expected<std::optional<Candidate>, ComputeError> best_at(std::uint64_t n, double level);

    // The designs with the first look (n₁, r₁) and the second at n₂, in
    // increasing r₂, whose expected size is below level: the best of them
    // replaces found and lowers level. u and s₁ are the first look's
    // stopping probabilities under p₀ and p₁, base the expected size
    // through the second look, top a final count no design here goes beyond.
    void second_look(std::uint64_t n, std::uint64_t n1, std::int64_t r1, std::uint64_t n2, double u,
                     double s1, double base, std::int64_t top, Continuing& c0, Continuing& c1,
                     FirstLookTails& tails, double& level, std::optional<Candidate>& found) const;

    // Whether no design at a size above n can have an expected size below
    // best − 1e-12.
    bool nothing_beyond(std::uint64_t n, double best);

    // The coarser bound: over B[n₂] and the largest first count alone.
    double lower_bound(std::uint64_t n) const;
};

double Search::second_look_ceiling(std::uint64_t n1, std::int64_t r1, std::uint64_t n2) {
    double& kept = kept_stop(n1, r1, n2);
    if (kept >= 0.0) return kept;
    const auto reject1 = [&](std::int64_t r) { return two_look_reject(good, n1, r1, n2, r); };
    const auto reject0 = [&](std::int64_t r) { return two_look_reject(poor, n1, r1, n2, r); };
    const auto last = static_cast<std::int64_t>(n2);
    const std::int64_t r = largest_within(r1, std::max(r1, single_top[n2]),
                                          [&](std::int64_t c) { return reject1(c) <= beta; });
    kept = std::min(1.0,
                    fractional_beyond(r, last, beta, reject1, reject0, reject0(r)) + bound_margin);
    return kept;
}

double Search::looks_floor(std::uint64_t n1, std::int64_t r1, double u, std::uint64_t n2,
                           std::uint64_t n) {
    const double base = size(n1) + (1.0 - u) * size(n2 - n1);
    return base + (1.0 - second_look_ceiling(n1, r1, n2)) * size(n - n2);
}

std::expected<std::optional<Candidate>, ComputeError> Search::best_at(std::uint64_t n,
                                                                      double level) {
    std::optional<Candidate> found;
    if (!may_meet_alpha(n)) return found;
    const bool bounded = level < inf;
    for (std::uint64_t n1 = smallest_first(); n1 + 2 <= n; ++n1) {
        const std::optional<std::int64_t> r1_max = largest_first_count(good, n1, ensign, beta);
        if (!r1_max) continue;
        std::int64_t first_top = single_top[n];
        for (std::int64_t r1 = 0; r1 <= *r1_max; ++r1) {
            const double u = poor.cdf_at(n1, r1);
            if (!(size(n1) + (1.0 - u) < level - tie)) continue;
            // The last second look whose bound can beat the level; with
            // none, this r₁ is passed over.
            std::uint64_t last_n2 = n - 1;
            if (bounded) {
                // Past n₁ + (level − n₁)/(1 − u) the expected size through the
                // second look alone reaches the level; the scan starts there.
                if (u < 1.0) {
                    const double reach = size(n1) + (level - size(n1)) / (1.0 - u);
                    if (reach < size(n - 1)) last_n2 = saturate_cast<std::uint64_t>(reach) + 1;
                }
                const SecondLookStops& kept = kept_stops(n1, r1);
                for (; last_n2 > n1; --last_n2) {
                    const double base = size(n1) + (1.0 - u) * size(last_n2 - n1);
                    const double rest = size(n - last_n2);
                    if (base + (1.0 - stop_ceiling[last_n2]) * rest >= level - tie) continue;
                    const std::size_t index = last_n2 - n1 - 1;
                    if (index < kept.size() && kept[index] >= 0.0 &&
                        base + (1.0 - kept[index]) * rest >= level - tie)
                        continue;
                    break;
                }
                if (last_n2 == n1) continue;
            }
            const FirstLook look = first_look(n1, r1, n, first_top);
            if (look.reach < 1.0 - alpha - bound_margin) break;
            first_top = look.top;
            const double s1 = good.cdf_at(n1, r1);
            // No count above the final count's bound (nor r₂, which stays
            // below it) is read.
            Continuing& c0 = past0;
            Continuing& c1 = past1;
            c0.restart(poor, n1, r1, look.top + 1);
            c1.restart(good, n1, r1, look.top + 1);
            FirstLookTails tails(good, poor, n1, r1, n);
            for (std::uint64_t n2 = n1 + 1; n2 <= last_n2; ++n2) {
                // Polled here, not only once per maximum size: one n at a
                // few hundred participants takes long when no design
                // exists, and a cancel must stop it at once.
                if (cancel()) return std::unexpected(ComputeError::cancelled());
                const double base = size(n1) + (1.0 - u) * size(n2 - n1);
                if (base >= level - tie) break;
                c0.add_participant();
                c1.add_participant();
                if (bounded) {
                    const double rest = size(n - n2);
                    if (base + (1.0 - stop_ceiling[n2]) * rest >= level - tie) continue;
                    double& stop = kept_stop(n1, r1, n2);
                    if (stop < 0.0) stop = second_look_stop(c0, c1, r1, u, s1, beta);
                    if (base + (1.0 - stop) * rest >= level - tie) continue;
                }
                second_look(n, n1, r1, n2, u, s1, base, look.top, c0, c1, tails, level, found);
            }
        }
    }
    return found;
}

void Search::second_look(std::uint64_t n, std::uint64_t n1, std::int64_t r1, std::uint64_t n2,
                         double u, double s1, double base, std::int64_t top, Continuing& c0,
                         Continuing& c1, FirstLookTails& tails, double& level,
                         std::optional<Candidate>& found) const {
    const std::uint64_t rest = n - n2;
    const auto last = static_cast<std::int64_t>(n);
    const std::span<const double> good_cdf = good.cdf(rest);
    const std::span<const double> poor_cdf = poor.cdf(rest);
    std::optional<FinalPair> pair;
    const std::int64_t last_r2 = std::min(static_cast<std::int64_t>(n2), top + 1);
    // The loop below goes on while the stop by the second look is within
    // beta and skips a r₂ whose expected size does not beat the level; both
    // only change once as r₂ grows, so the first r₂ where either changes is
    // found by galloping and bisection rather than a step at a time.
    const auto settles = [&](std::int64_t r2) {
        const auto at = static_cast<std::size_t>(r2);
        return s1 + c1.cumulative(at) > beta ||
               base + (1.0 - (u + c0.cumulative(at))) * size(rest) < level - tie;
    };
    std::int64_t first_r2 = r1;
    if (!settles(r1)) {
        std::int64_t fails = r1;
        std::int64_t step = 1;
        while (fails + step <= last_r2 && !settles(fails + step)) {
            fails += step;
            step *= 2;
        }
        if (fails + step > last_r2 && !settles(last_r2)) return;
        std::int64_t holds = std::min(fails + step, last_r2);
        while (holds - fails > 1) {
            const std::int64_t mid = fails + (holds - fails) / 2;
            (settles(mid) ? holds : fails) = mid;
        }
        first_r2 = holds;
    }
    for (std::int64_t r2 = first_r2; r2 <= last_r2; ++r2) {
        const auto at = static_cast<std::size_t>(r2);
        const double stop1 = s1 + c1.cumulative(at);
        if (stop1 > beta) break;
        const double stop0 = u + c0.cumulative(at);
        if (pair && pair->count < r2) pair.reset();
        if (pair) stop_at_second_look(*pair, c1.mass()[at], c0.mass()[at], good_cdf, poor_cdf, r2);
        const double expected = base + (1.0 - stop0) * size(rest);
        if (!(expected < level - tie)) continue;
        const auto reject1 = [&](std::int64_t r) {
            return reject_at(c1, good, stop1, n2, rest, r2, r);
        };
        const auto reject0 = [&](std::int64_t r) {
            return reject_at(c0, poor, stop0, n2, rest, r2, r);
        };
        // The final count: the largest within beta, at most top. A larger r₂
        // only adds rejections, so it is at or below the previous r₂'s
        // count; the first r₂ starts from the previous second look's. The
        // carried values move the count while they are certainly on one
        // side of beta; near beta, reject_at's own values decide.
        const auto carried_at = [&](std::int64_t r) { return tails.at(r, r2, rest, c0, c1); };
        if (!pair) {
            const std::int64_t start = std::clamp(tails.last_count.value_or(top), r2, top);
            const auto [good_pair, poor_pair] = tails.pair_at(start, r2, rest, c0, c1);
            pair = FinalPair{start, good_pair, poor_pair, false};
            while (pair->count < top && pair->good[1] <= beta - carried_slack) {
                const std::array<double, 2> next = carried_at(pair->count + 2);
                *pair = FinalPair{
                    pair->count + 1, {pair->good[1], next[0]}, {pair->poor[1], next[1]}, false};
            }
        }
        while (pair->count > r2 && pair->good[0] > beta + carried_slack) {
            const std::int64_t r = pair->count - 1;
            const std::array<double, 2> below = carried_at(r);
            *pair = FinalPair{r, {below[0], pair->good[0]}, {below[1], pair->poor[0]}, false};
        }
        const bool settled = pair->good[0] <= beta - carried_slack &&
                             (pair->count >= top || pair->good[1] > beta + carried_slack);
        if (!settled) {
            const std::int64_t r =
                largest_within(r2, top, [&](std::int64_t c) { return reject1(c) <= beta; });
            pair = FinalPair{r, {reject1(r), reject1(r + 1)}, {reject0(r), reject0(r + 1)}, true};
        }
        tails.last_count = pair->count;
        const std::int64_t r3 = pair->count;
        top = r3;
        double met = pair->poor[0];
        if (!pair->exact && std::abs(met - (1.0 - alpha)) <= carried_slack) met = reject0(r3);
        if (met >= 1.0 - alpha) {
            found = Candidate{n, n1, n2, r1, r2, r3, expected};
            level = expected;
            continue;
        }
        // No design with this r₂ or a larger one meets alpha once the final
        // count taken in part misses it; a reach from carried values decides
        // only with its error to spare, and otherwise points to the values
        // worth computing.
        const double miss = 1.0 - alpha - bound_margin;
        const Reach reach = reach_of(*pair, beta);
        if (reach.value < miss - reach.off ||
            (reach.off == inf && reach.value < miss &&
             fractional_beyond(r3, last, beta, reject1, reject0, reject0(r3)) < miss))
            break;
    }
}

bool Search::nothing_beyond(std::uint64_t n, double best) {
    if (lower_bound(n) >= best - tie) return true;
    if (size(n) < best - tie) return false;
    for (std::uint64_t n1 = smallest_first(); n1 < n; ++n1) {
        const std::optional<std::int64_t> r1_max = largest_first_count(good, n1, ensign, beta);
        if (!r1_max) continue;
        for (std::int64_t r1 = 0; r1 <= *r1_max; ++r1) {
            const double u = poor.cdf_at(n1, r1);
            // A second look at n or later.
            if (size(n1) + (1.0 - u) * size(n - n1) < best - tie) return false;
            for (std::uint64_t n2 = n1 + 1; n2 < n; ++n2) {
                if (size(n1) + (1.0 - u) * size(n2 - n1) >= best - tie) break;
                if (size(n1) + (1.0 - u) * size(n2 - n1) + (1.0 - stop_ceiling[n2]) * size(n - n2) <
                        best - tie &&
                    looks_floor(n1, r1, u, n2, n) < best - tie)
                    return false;
            }
        }
    }
    return true;
}

double Search::lower_bound(std::uint64_t n) const {
    double lowest = inf;
    for (std::uint64_t n1 = smallest_first(); n1 + 2 <= n; ++n1) {
        const std::optional<std::int64_t> r1_max = largest_first_count(good, n1, ensign, beta);
        if (!r1_max) continue;
        const double u = poor.cdf_at(n1, *r1_max);
        for (std::uint64_t n2 = n1 + 1; n2 < n; ++n2) {
            lowest = std::min(
                lowest, size(n1) + (1.0 - u) * size(n2 - n1) + (1.0 - bound[n2]) * size(n - n2));
        }
    }
    return lowest;
}

}  // namespace

std::vector<double> continuation_masses(const BinomTable& table, std::uint64_t n1,
                                        std::int64_t r1) {
    std::vector<double> masses(n1 + 1, 0.0);
    const std::span<const double> row = table.pmf(n1);
    for (std::uint64_t x = 0; x <= n1; ++x) {
        if (static_cast<std::int64_t>(x) > r1) masses[x] = row[x];
    }
    return masses;
}

namespace {

// out[s] = p·in[s − 1] + q·in[s] for s in [lo, hi), four counts at a time in
// AVX2 vectors where the processor has them; each entry goes through the
// same IEEE operations on either path (the build never contracts them), so
// both give the same doubles as one count at a time.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void grow_counts(const double* __restrict in, double* __restrict out, std::size_t lo,
                 std::size_t hi, double p, double q) {
    using Lanes = double __attribute__((vector_size(32)));
    const Lanes ps = {p, p, p, p};
    const Lanes qs = {q, q, q, q};
    std::size_t s = lo;
    for (; s + 4 <= hi; s += 4) {
        Lanes below;
        Lanes at;
        std::memcpy(&below, in + s - 1, sizeof below);
        std::memcpy(&at, in + s, sizeof at);
        const Lanes grown = ps * below + qs * at;
        std::memcpy(out + s, &grown, sizeof grown);
    }
    for (; s < hi; ++s)
        out[s] = p * in[s - 1] + q * in[s];
}

}  // namespace

Continuing::Continuing(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                       std::int64_t last) {
    restart(table, n1, r1, last);
}

void Continuing::restart(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                         std::int64_t last) {
    p_ = table.p();
    first_ = static_cast<std::size_t>(
        std::clamp<std::int64_t>(r1 + 1, 0, static_cast<std::int64_t>(n1) + 1));
    last_ = static_cast<std::size_t>(std::max<std::int64_t>(last, 0));
    counts_ = n1 + 1;
    // The rows reach last + 1 counts at most; room for them at once when
    // that is known.
    hold(last_ < static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max())
             ? std::max(counts_, last_ + 2)
             : counts_ + 1);
    // Both rows, and the running sums, are 0 below first_ from here on.
    const std::span<const double> row = table.pmf(n1);
    for (std::size_t x = 0; x < counts_; ++x) {
        mass_[x] = x < first_ ? 0.0 : row[x];
        grown_[x] = 0.0;
        cumulative_[x] = 0.0;
    }
    summed_ = std::min(first_, counts_);
}

void Continuing::hold(std::size_t counts) {
    if (mass_.size() >= counts) return;
    const std::size_t room = std::max(counts, 2 * mass_.size());
    mass_.resize(room, 0.0);
    grown_.resize(room, 0.0);
    cumulative_.resize(room, 0.0);
}

void Continuing::add_participant() {
    // new[s] = p·old[s − 1] + (1 − p)·old[s], old[n₂ + 1] being 0, into the
    // second row; the counts below first_ stay 0 in both rows.
    const double p = p_;
    const double q = 1.0 - p;
    const bool new_count = counts_ <= last_;
    hold(counts_ + 1);
    if (new_count) grown_[counts_] = p * mass_[counts_ - 1];
    grow_counts(mass_.data(), grown_.data(), std::max<std::size_t>(first_, 1), counts_, p, q);
    if (first_ == 0) grown_[0] = mass_[0] * q;
    mass_.swap(grown_);
    if (new_count) ++counts_;
    summed_ = std::min(first_, counts_);
}

std::expected<std::vector<Candidate>, ComputeError> candidates_until(
    std::optional<std::uint64_t> fixed_n, bool ensign, const CancelHook& cancelled, Rates rates,
    double alpha, double beta) {
    const std::uint64_t start = fixed_n && *fixed_n >= 4 ? *fixed_n : 3;
    const std::uint64_t end = fixed_n && *fixed_n < enumeration_cap ? *fixed_n : enumeration_cap;
    if (start > end) return std::unexpected(no_design(end, rates, alpha, beta));
    Search search{fixed_n.has_value(),
                  ensign,
                  cancelled,
                  alpha,
                  beta,
                  BinomTable(start, rates.poor),
                  BinomTable(start, rates.good),
                  {},
                  {},
                  {},
                  {},
                  {},
                  {}};
    double best = inf;
    std::vector<Candidate> found;
    for (std::uint64_t n = start; n <= end; ++n) {
        if (search.cancel()) return std::unexpected(ComputeError::cancelled());
        search.grow(n);
        const auto at_n = search.best_at(n, search.fixed ? inf : best);
        if (!at_n) return std::unexpected(at_n.error());
        if (*at_n) {
            best = std::min(best, (*at_n)->expected_size);
            found.push_back(**at_n);
        }
        if (!search.fixed && !found.empty() && found.front().n < n &&
            search.nothing_beyond(n, best))
            return found;
    }
    if (found.empty()) return std::unexpected(no_design(end, rates, alpha, beta));
    return found;
}

}  // namespace sorvelt::phase2::three_stage
