#include "methods/proportions/fisher_exact.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::proportions::fisher {
namespace {

// The window keeps tables down to this share of the mode's probability.
constexpr double window_share = 1e-25;
// Below this level every total is decided on its whole support.
constexpr double small_level = 1e-8;
// Tables whose probabilities differ by less than this factor are equally
// probable for the two-sided ordering.
constexpr double equal_factor = 1.000000001;
// The tail walk leaves out tables holding at most this share of the level
// beyond its start, far inside its decisions' guard.
constexpr double omitted_share = 1e-15;
// The walk and the step from the previous total leave a sum within this
// share of the level to the window, far outside the roundings of any
// table's probability: ln C(N, m) is a difference of ln-factorials up to
// ln 2000! ≈ 13,200, so h carries up to about 3e-12 of itself. Outside it,
// their decisions are those of the whole support; inside it, the window
// decides as it does without them.
constexpr double walk_guard = 1e-10;
// Neighbouring tables of the walk more than this factor apart lie in
// different groups of the two-sided ordering, whatever the roundings of
// their probabilities.
constexpr double distinct_factor = 1.000001;
// Totals with fewer tables than this are left to the window.
constexpr std::uint64_t min_walk_support = 8;
// A tail carried from total to total is walked again after this many steps,
// which keeps its roundings (a few per step, on terms under nine times the
// level) under 1e-13 of the level.
constexpr int max_tail_steps = 16;

// A sum the window cannot tell from α.
bool at_level(double sum, double alpha) {
    return std::fabs(sum - alpha) <= 1e-12 * alpha;
}

}  // namespace

Tables::Tables(std::uint64_t n_treatment, std::uint64_t n_control)
    : n_t_(n_treatment), n_c_(n_control) {
    ln_factorial_.resize(n_t_ + n_c_ + 1);
    for (std::uint64_t k = 0; k <= n_t_ + n_c_; ++k)
        ln_factorial_[k] = dist::ln_factorial(k);
    ln_choose_t_.resize(n_t_ + 1);
    for (std::uint64_t x = 0; x <= n_t_; ++x)
        ln_choose_t_[x] = ln_choose(n_t_, x);
    ln_choose_c_.resize(n_c_ + 1);
    for (std::uint64_t y = 0; y <= n_c_; ++y)
        ln_choose_c_[y] = ln_choose(n_c_, y);
    const auto ratios = [](std::uint64_t n, std::vector<double>& below, std::vector<double>& above) {
        below.assign(n + 1, 0.0);
        above.assign(n + 1, 0.0);
        const double size = static_cast<double>(n);
        for (std::uint64_t k = 0; k <= n; ++k) {
            const double count = static_cast<double>(k);
            if (k > 0) below[k] = count / (size - count + 1);
            if (k < n) above[k] = (size - count) / (count + 1);
        }
    };
    ratios(n_t_, below_t_, above_t_);
    ratios(n_c_, below_c_, above_c_);
    const std::uint64_t support = std::min(n_t_, n_c_) + 1;
    h_.resize(support);
    rejected_.resize(support);
    order_.reserve(support);
}

double Tables::ln_choose(std::uint64_t a, std::uint64_t b) const {
    return ln_factorial_[a] - ln_factorial_[b] - ln_factorial_[a - b];
}

std::uint64_t Tables::lo(std::uint64_t m) const {
    return m > n_c_ ? m - n_c_ : 0;
}

std::uint64_t Tables::hi(std::uint64_t m) const {
    return std::min(n_t_, m);
}

double Tables::conditional(std::uint64_t x) const {
    return std::exp(ln_choose_t_[x] + ln_choose_c_[m_ - x] - ln_choose_total_);
}

void Tables::reject_outside(std::uint64_t keep_from, std::uint64_t keep_to) {
    const auto first = rejected_.begin();
    const auto kept = first + static_cast<std::ptrdiff_t>(keep_from - lo_);
    const auto after = first + static_cast<std::ptrdiff_t>(keep_to + 1 - lo_);
    std::fill(first, kept, std::uint8_t{1});
    std::fill(kept, after, std::uint8_t{0});
    std::fill(after, first + static_cast<std::ptrdiff_t>(hi(m_) + 1 - lo_), std::uint8_t{1});
}

bool Tables::window_upper(std::uint64_t d, std::uint64_t u, double alpha) {
    double sum = 0.0;
    for (std::uint64_t x = u + 1; x-- > d;) {
        sum += stored(x);
        if (at_level(sum, alpha)) return false;
        if (sum > alpha) {
            reject_outside(lo_, x);
            return true;
        }
    }
    return false;
}

bool Tables::window_lower(std::uint64_t d, std::uint64_t u, double alpha) {
    double sum = 0.0;
    for (std::uint64_t x = d; x <= u; ++x) {
        sum += stored(x);
        if (at_level(sum, alpha)) return false;
        if (sum > alpha) {
            reject_outside(x, hi(m_));
            return true;
        }
    }
    return false;
}

bool Tables::window_two_sided(std::uint64_t d, std::uint64_t u, double alpha) {
    // The ends as signed counts, so that the right end may pass the left.
    std::int64_t i = static_cast<std::int64_t>(d);
    std::int64_t j = static_cast<std::int64_t>(u);
    const auto h = [this](std::int64_t x) { return stored(static_cast<std::uint64_t>(x)); };
    // The tables below `faint` hold under a quarter of α between them, so
    // they are all rejected, before any group that can reach α; they are
    // summed end by end (each end rises towards the mode) rather than in
    // their merged order, which moves the sum by roundings only, far inside
    // the 1e-12 the decisions are guarded by.
    const double faint = alpha / (4 * static_cast<double>(u - d + 1));
    double sum = 0.0;
    while (i <= j && h(i) < faint)
        sum += h(i++);
    while (i <= j && h(j) < faint)
        sum += h(j--);
    while (i <= j) {
        const double level = std::min(h(i), h(j)) * equal_factor;
        const std::int64_t left = i;
        const std::int64_t right = j;
        // The group: every end table at or below the level, the smaller end
        // first and the left one on equal values.
        while (i <= j) {
            const bool take_left = h(i) <= h(j);
            const double value = take_left ? h(i) : h(j);
            if (value > level) break;
            sum += value;
            take_left ? ++i : --j;
            if (at_level(sum, alpha)) return false;
        }
        if (sum > alpha) {
            reject_outside(static_cast<std::uint64_t>(left), static_cast<std::uint64_t>(right));
            return true;
        }
    }
    return false;
}

bool Tables::tail_walk(Sides sides, double alpha) {
    const bool two_sided = sides == Sides::two_sided;
    const std::uint64_t last = hi(m_);
    if ((two_sided && n_t_ != n_c_) || last - lo_ < min_walk_support) return false;
    // Two-sided with equal arms, h(x) = h(m − x): the least probable tables
    // come in mirror pairs, so the rejected tables are an upper tail whose
    // probability is within α/2 and its mirror.
    const bool up = sides != Sides::lower;
    const double level = two_sided ? alpha / 2 : alpha;
    const std::uint64_t total = n_t_ + n_c_;
    const std::uint64_t mode = std::clamp((m_ + 1) * (n_t_ + 1) / (total + 2), lo_, last);
    const auto outward = [&](std::uint64_t x) {
        return up ? above_t_[x] * below_c_[m_ - x] : below_t_[x] * above_c_[m_ - x];
    };
    // The walk begins where the tail beyond holds at most omitted_share of
    // the level: the hypergeometric law is log-concave, so the ratios of
    // neighbouring tables fall outward and the tables beyond a start s sum to
    // at most h(s)·r/(1 − r), r = h(s ± 1)/h(s). The first try lies as far
    // from the mode as a normal tail of that mass, in the law's standard
    // deviations; each further try one deviation beyond.
    const double n_t = static_cast<double>(n_t_);
    const double n_c = static_cast<double>(n_c_);
    const double m = static_cast<double>(m_);
    const double n = static_cast<double>(total);
    const double sd = std::sqrt(m * n_t * n_c * (n - m) / (n * n * (n - 1)));
    const double omitted = omitted_share * level;
    const auto step = saturate_cast<std::uint64_t>(std::ceil(sd)) + 1;
    if (level != walk_level_) {
        walk_level_ = level;
        walk_deviations_ = std::sqrt(-2 * std::log(omitted));
    }
    auto reach = saturate_cast<std::uint64_t>(std::ceil(walk_deviations_ * sd)) + 1;
    const std::uint64_t end = up ? last : lo_;
    std::uint64_t start = 0;
    double value = 0;
    for (;;) {
        start = up ? std::min(last, mode + reach) : (mode - lo_ > reach ? mode - reach : lo_);
        value = conditional(start);
        if (start == end) break;
        const double r = outward(start);
        if (r < 1 && value * r <= omitted * (1 - r)) break;
        reach += step;
    }
    // From the far end inward: the tables passed are rejected until the
    // tail's sum exceeds the level; the table that makes it exceed is kept,
    // with every table between it and the mode. A sum within walk_guard of
    // the level, a tail reaching the mode, or (two-sided) a kept table not
    // clearly more probable than the last rejected one, which the ordering
    // would take in one group with it, is left to the window. Each step
    // multiplies the ratios of the arms' coefficients toward the mode,
    // C(n_T, x − 1)/C(n_T, x) and C(n_C, y + 1)/C(n_C, y) going down.
    const std::ptrdiff_t inward = up ? -1 : 1;
    const double* treatment_ratio = (up ? below_t_ : above_t_).data() + start;
    const double* control_ratio = (up ? above_c_ : below_c_).data() + (m_ - start);
    const double guard = walk_guard * level;
    const auto steps_to_mode = static_cast<std::ptrdiff_t>(up ? start - mode : mode - start);
    std::ptrdiff_t steps = 0;
    double sum = value;
    double rejected_value = 0;
    // Two tables a turn while the pair keeps the sum below the level, each
    // from the table before them, so that the next turn waits on one
    // product and one sum; the turn that would reach the level is taken
    // table by table below.
    while (steps + 2 <= steps_to_mode) {
        const double ratio = treatment_ratio[0] * control_ratio[0];
        const double first = value * ratio;
        const double second = value * (ratio * (treatment_ratio[inward] * control_ratio[-inward]));
        const double pair_sum = sum + (first + second);
        if (!(level - pair_sum > guard)) break;
        rejected_value = first;
        value = second;
        sum = pair_sum;
        treatment_ratio += 2 * inward;
        control_ratio -= 2 * inward;
        steps += 2;
    }
    while (level - sum > guard) {
        if (steps == steps_to_mode) return false;
        rejected_value = value;
        value *= *treatment_ratio * *control_ratio;
        treatment_ratio += inward;
        control_ratio -= inward;
        ++steps;
        sum += value;
    }
    if (sum - level <= guard) return false;
    const std::uint64_t x =
        up ? start - static_cast<std::uint64_t>(steps) : start + static_cast<std::uint64_t>(steps);
    // The tail's sum from the first rejected count, for the next total.
    const std::uint64_t first_rejected = up ? x + 1 : m_ - x + 1;
    if (!reject_tail(sides, first_rejected, value, rejected_value)) return false;
    tail_ = {true, m_, sides, alpha, first_rejected, sum - value, value, 0};
    return true;
}

bool Tables::reject_tail(Sides sides, std::uint64_t first_rejected, double kept_value,
                         double rejected_value) {
    const std::uint64_t last = hi(m_);
    if (sides == Sides::lower) {
        reject_outside(m_ - (first_rejected - 1), last);
        return true;
    }
    if (sides == Sides::upper) {
        reject_outside(lo_, first_rejected - 1);
        return true;
    }
    const std::uint64_t mode = std::clamp((m_ + 1) * (n_t_ + 1) / (n_t_ + n_c_ + 2), lo_, last);
    const std::uint64_t kept = first_rejected - 1;
    if (kept <= mode + 1 || !(kept_value > rejected_value * distinct_factor)) return false;
    reject_outside(m_ - kept, kept);
    return true;
}

bool Tables::tail_step(Sides sides, double alpha) {
    // Drawing the (m + 1)-th participant's response adds a responder on
    // treatment with probability (n_T − x)/(N − m) given x of the m, so
    //   T_{m+1}(u) = T_m(u) + h_m(u − 1)·(n_T − u + 1)/(N − m),
    // a sum of positive terms, and h_{m+1}(x) = h_m(x)·C(n_C, m + 1 − x)/
    // C(n_C, m − x)·(m + 1)/(N − m); on the lower side the same holds of
    // the control arm's count, arms exchanged. The first rejected count
    // moves up by at most one from total to total (the tail at u + 1 at
    // m + 1 is at most that at u at m); when it moves, the tail loses
    // h_{m+1}(u), taken only while it is under eight times the level. Sums
    // within walk_guard of the level are left to the walk, as are totals
    // whose kept count lies within two of the support's ends.
    const std::uint64_t previous = tail_.m;
    if (!tail_.known || m_ != previous + 1 || tail_.sides != sides || tail_.alpha != alpha ||
        tail_.steps >= max_tail_steps)
        return false;
    const bool up = sides != Sides::lower;
    const std::uint64_t n_tail = up ? n_t_ : n_c_;
    const double* tail_above = (up ? above_t_ : above_c_).data();
    const double* other_above = (up ? above_c_ : above_t_).data();
    const double* other_below = (up ? below_c_ : below_t_).data();
    const std::uint64_t first = up ? lo_ : m_ - hi(m_);
    const std::uint64_t last = up ? hi(m_) : m_ - lo_;
    std::uint64_t u = tail_.first_rejected;
    if (u < first + 3 || u + 2 > last) return false;
    const double level = sides == Sides::two_sided ? alpha / 2 : alpha;
    const double guard = walk_guard * level;
    const double remaining = static_cast<double>(n_t_ + n_c_ - previous);
    double sum = tail_.sum + tail_.kept * (static_cast<double>(n_tail - u + 1) / remaining);
    double kept = tail_.kept * other_above[previous - (u - 1)] *
                  (static_cast<double>(previous + 1) / remaining);
    const auto next_up = [&](double value, std::uint64_t z) {
        return value * tail_above[z] * other_below[m_ - z];
    };
    double rejected = next_up(kept, u - 1);
    if (sum - level > guard) {
        if (rejected > 8 * level) return false;
        sum -= rejected;
        kept = rejected;
        ++u;
        rejected = next_up(kept, u - 1);
    }
    if (!(level - sum > guard && sum + kept - level > guard)) return false;
    if (!reject_tail(sides, u, kept, rejected)) return false;
    tail_ = {true, m_, sides, alpha, u, sum, kept, tail_.steps + 1};
    return true;
}

void Tables::whole(Sides sides, double alpha) {
    const std::uint64_t last = hi(m_);
    const std::uint64_t count = last - lo_ + 1;
    std::fill_n(rejected_.begin(), count, std::uint8_t{0});
    for (std::uint64_t x = lo_; x <= last; ++x)
        stored(x) = conditional(x);
    double sum = 0.0;
    switch (sides) {
        case Sides::upper:
            for (std::uint64_t x = last + 1; x-- > lo_;) {
                sum += stored(x);
                if (sum > alpha) break;
                rejected_[x - lo_] = 1;
            }
            return;
        case Sides::lower:
            for (std::uint64_t x = lo_; x <= last; ++x) {
                sum += stored(x);
                if (sum > alpha) break;
                rejected_[x - lo_] = 1;
            }
            return;
        case Sides::two_sided:
            break;
    }
    // Ascending probability, equal probabilities in ascending x.
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), std::uint64_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::uint64_t a, std::uint64_t b) { return h_[a] < h_[b]; });
    for (std::uint64_t start = 0; start < count;) {
        const double level = h_[order_[start]] * equal_factor;
        std::uint64_t end = start;
        while (end < count && h_[order_[end]] <= level)
            sum += h_[order_[end++]];
        if (sum > alpha) return;
        for (; start < end; ++start)
            rejected_[order_[start]] = 1;
    }
}

std::span<const std::uint8_t> Tables::rejected_tables(std::uint64_t m, Sides sides, double alpha,
                                                      bool whole_support) {
    m_ = m;
    lo_ = lo(m);
    const std::uint64_t last = hi(m);
    const std::uint64_t count = last - lo_ + 1;
    ln_choose_total_ = ln_choose(n_t_ + n_c_, m);
    const std::span<const std::uint8_t> answer(rejected_.data(), count);
    if (whole_support || alpha < small_level) {
        tail_.known = false;
        whole(sides, alpha);
        return answer;
    }
    if (tail_step(sides, alpha)) return answer;
    tail_.known = false;
    if (tail_walk(sides, alpha)) return answer;
    tail_.known = false;

    const std::uint64_t total = n_t_ + n_c_;
    const std::uint64_t mode = std::clamp((m + 1) * (n_t_ + 1) / (total + 2), lo_, last);
    stored(mode) = conditional(mode);
    const double floor = stored(mode) * window_share;
    // Away from the mode each table is its neighbour's times the ratios of
    // the two arms' coefficients: three roundings a step, under 1e-13
    // relative over the window's reach, no more than the exponentials' own
    // rounding of logarithms near 1,400, so every sum decided outside 1e-12
    // of α falls on the same side. Mirror tables of equal arms multiply the
    // same two ratios, keeping h(x) = h(m − x) bit for bit for an even total
    // (an odd one's middle ratio is rounded, and may part a mirror pair by a
    // unit in the last place). Two products
    // instead of an exponential.
    std::uint64_t d = mode;
    for (double value = stored(mode); d > lo_ && value >= floor;) {
        value *= below_t_[d] * above_c_[m - d];
        stored(--d) = value;
    }
    std::uint64_t u = mode;
    for (double value = stored(mode); u < last && value >= floor;) {
        value *= above_t_[u] * below_c_[m - u];
        stored(++u) = value;
    }
    bool decided = false;
    switch (sides) {
        case Sides::upper:
            decided = window_upper(d, u, alpha);
            break;
        case Sides::lower:
            decided = window_lower(d, u, alpha);
            break;
        case Sides::two_sided:
            decided = window_two_sided(d, u, alpha);
            break;
    }
    if (!decided) whole(sides, alpha);
    return answer;
}

namespace {

// The counts of one arm whose probability is at least 1e-25 of the arm's
// most probable count's: the tables outside them hold less than 1e-21 of
// the power between them, so their totals need not be decided.
struct Reach {
    std::uint64_t first;
    std::uint64_t last;
};

// One arm's masses b(k) over its reach, from its likeliest count outward
// instead of over every count: the law is unimodal, and from two counts
// beyond its mode ⌊(n + 1)p⌋ on the masses fall by at least 1% at each
// count up to 1,000 participants, against their relative error of 2e-12, so
// the likeliest count lies within two of the mode and every count past the
// first one outward under the cut is under it as well: the reach and the
// masses of a scan of every count. The counts outside the reach are never
// read and are left at 0.
struct ArmMasses {
    std::vector<double> mass;
    Reach reach;
    double likeliest;
};

ArmMasses arm_masses(std::uint64_t n, double p) {
    ArmMasses out{std::vector<double>(n + 1, 0.0), {}, 0.0};
    const dist::BinomMass law(n, p);
    const auto mode = std::min(n, saturate_cast<std::uint64_t>(static_cast<double>(n + 1) * p));
    const std::uint64_t near_first = mode > 2 ? mode - 2 : 0;
    const std::uint64_t near_last = std::min(n, mode + 2);
    double& likeliest = out.likeliest;
    for (std::uint64_t k = near_first; k <= near_last; ++k) {
        out.mass[k] = law.pmf(k);
        likeliest = std::max(likeliest, out.mass[k]);
    }
    const double cut = likeliest * window_share;
    const auto mass = [&](std::uint64_t k) {
        return k >= near_first && k <= near_last ? out.mass[k] : law.pmf(k);
    };
    Reach& r = out.reach;
    r = {mode, mode};
    for (double value; r.first > 0 && (value = mass(r.first - 1)) >= cut;)
        out.mass[--r.first] = value;
    for (double value; r.last < n && (value = mass(r.last + 1)) >= cut;)
        out.mass[++r.last] = value;
    for (std::uint64_t k = near_first; k <= near_last; ++k) {
        if (k < r.first || k > r.last) out.mass[k] = 0;
    }
    return out;
}

// sum plus the masses b_T(t)·b_C(m − t) of the rejected tables, in ascending
// t from the flags' first table: `treatment` points at its b_T, `control` at
// its b_C. Kept out of line so that the sum stays in a register across the
// total (no vector register survives the call that decides the next one).
[[gnu::noinline]] double add_rejected(double sum, std::span<const std::uint8_t> rejected,
                                      const double* treatment, const double* control) {
    for (std::size_t k = 0; k < rejected.size(); ++k) {
        if (rejected[k]) sum += treatment[k] * *(control - k);
    }
    return sum;
}

}  // namespace

double rejection_probability(std::uint64_t n_treatment, std::uint64_t n_control, Sides sides,
                             double p_treatment, double p_control, double alpha) {
    const ArmMasses treatment = arm_masses(n_treatment, p_treatment);
    const ArmMasses control = arm_masses(n_control, p_control);
    const std::vector<double>& b_t = treatment.mass;
    const std::vector<double>& b_c = control.mass;
    const Reach x = treatment.reach;
    const Reach y = control.reach;

    Tables tables(n_treatment, n_control);
    double power = 0.0;
    // The counts of each arm that may still count: those at either end
    // whose mass times the other arm's likeliest is negligible are dropped
    // for good, as the sum only grows.
    Reach live_x = x;
    Reach live_y = y;
    const auto narrow = [](Reach& live, const std::vector<double>& mass, double cut) {
        while (live.first < live.last && mass[live.first] < cut)
            ++live.first;
        while (live.last > live.first && mass[live.last] < cut)
            --live.last;
    };
    for (std::uint64_t m = x.first + y.first; m <= x.last + y.last; ++m) {
        // A mass under 2⁻⁵⁵ of the sum is less than half the sum's last
        // place, so adding it rounds back to the sum: the masses at either
        // end of the total's reach that small are left out, and the total
        // is not decided when every one is. The sum only grows, so those
        // after the others are as negligible.
        const double negligible = power * 0x1p-55;
        narrow(live_x, b_t, negligible / control.likeliest);
        narrow(live_y, b_c, negligible / treatment.likeliest);
        if (m < live_y.first) continue;
        const std::uint64_t lo = tables.lo(m);
        std::uint64_t from = std::max({lo, live_x.first, m > live_y.last ? m - live_y.last : 0});
        std::uint64_t to = std::min({tables.hi(m), live_x.last, m - live_y.first});
        while (from <= to && b_t[from] * b_c[m - from] < negligible)
            ++from;
        while (from <= to && b_t[to] * b_c[m - to] < negligible)
            --to;
        if (from > to) continue;
        const std::span<const std::uint8_t> rejected = tables.rejected_tables(m, sides, alpha);
        power = add_rejected(power, rejected.subspan(from - lo, to - from + 1), &b_t[from],
                             &b_c[m - from]);
    }
    return std::min(power, 1.0);
}

double fisher_power(std::uint64_t n_treatment, std::uint64_t n_control, bool one_sided,
                    double p_treatment, double p_control, double alpha) {
    const Sides sides = !one_sided                 ? Sides::two_sided
                        : p_treatment >= p_control ? Sides::upper
                                                   : Sides::lower;
    return rejection_probability(n_treatment, n_control, sides, p_treatment, p_control, alpha);
}

namespace {

// One arm's counts over ten standard deviations either side of both its
// laws' means (the mass beyond is far below the bound's margin), with each
// law's masses.
struct ArmLaws {
    std::uint64_t lo = 0;
    std::vector<double> null, alternative;
};

ArmLaws arm_laws(std::uint64_t n, double p_null, double p) {
    const double nd = static_cast<double>(n);
    const double reach = 10 * std::sqrt(nd / 4) + 1;
    const double lo = std::max(0.0, std::floor(nd * std::min(p_null, p) - reach));
    const double hi = std::min(nd, std::ceil(nd * std::max(p_null, p) + reach));
    ArmLaws out;
    out.lo = saturate_cast<std::uint64_t>(lo);
    const dist::BinomMass null(n, p_null);
    const dist::BinomMass alternative(n, p);
    for (auto k = out.lo; k <= saturate_cast<std::uint64_t>(hi); ++k) {
        out.null.push_back(null.pmf(k));
        out.alternative.push_back(alternative.pmf(k));
    }
    return out;
}

double logit(double p) {
    return std::log(p / (1 - p));
}

// The power at (p_T, p_C) of the most powerful test of the common rate p̄
// against it at `level`, on n_T and n_C participants (p_T ≠ p_C, both
// strictly between 0 and 1).
double most_powerful(std::uint64_t n_t, std::uint64_t n_c, double p_t, double p_c, double level) {
    const double p_bar = (static_cast<double>(n_t) * p_t + static_cast<double>(n_c) * p_c) /
                         static_cast<double>(n_t + n_c);
    const double a = logit(p_t) - logit(p_bar);
    const double b = logit(p_c) - logit(p_bar);
    const ArmLaws x = arm_laws(n_t, p_bar, p_t);
    const ArmLaws y = arm_laws(n_c, p_bar, p_c);
    const std::size_t size = y.null.size();
    // Each law's masses of y summed from either end: a count's rejected y
    // are a run at the end b points to.
    std::vector<double> null_run(size), alternative_run(size);
    double null_sum = 0, alternative_sum = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const std::size_t j = b < 0 ? k : size - 1 - k;
        null_sum += y.null[j];
        alternative_sum += y.alternative[j];
        null_run[j] = null_sum;
        alternative_run[j] = alternative_sum;
    }
    struct Mass {
        double null, alternative;
        // How many tables of the arms' windows it holds.
        std::size_t tables;
    };
    // The masses of a·x + b·y ≥ t.
    const auto rejected = [&](double t) {
        Mass m{0, 0, 0};
        for (std::size_t i = 0; i < x.null.size(); ++i) {
            const double ax = a * static_cast<double>(x.lo + i);
            std::size_t j;
            if (b == 0) {
                // p̄ equals p_C to the last place (p_T and p_C a few units in
                // the last place apart): y takes no part, and x alone
                // rejects all of its tables or none.
                if (ax < t) continue;
                j = 0;
            } else {
                // The edge count of y, as an offset into its window.
                const double edge =
                    (b < 0 ? std::floor((ax - t) / -b) : std::ceil((t - ax) / b)) -
                    static_cast<double>(y.lo);
                if (b < 0) {
                    if (edge < 0) continue;
                    j = std::min(saturate_cast<std::size_t>(edge), size - 1);
                } else {
                    if (edge > static_cast<double>(size - 1)) continue;
                    j = saturate_cast<std::size_t>(edge);
                }
            }
            m.null += x.null[i] * null_run[j];
            m.alternative += x.alternative[i] * alternative_run[j];
            m.tables += b < 0 ? j + 1 : size - j;
        }
        return m;
    };
    const auto extreme = [](double c, std::uint64_t lo, std::size_t count, bool largest) {
        const double first = c * static_cast<double>(lo);
        const double last = c * static_cast<double>(lo + count - 1);
        return largest ? std::max(first, last) : std::min(first, last);
    };
    double t_lo = extreme(a, x.lo, x.null.size(), false) + extreme(b, y.lo, size, false) - 1;
    double t_hi = extreme(a, x.lo, x.null.size(), true) + extreme(b, y.lo, size, true) + 1;
    // The halving begins one standard deviation of a·x + b·y under p̄ either
    // side of the normal approximation's threshold when the level lies
    // between those ends, else on the whole range: it ends on the same two
    // regions either way, in fewer halvings.
    const double treatment_size = static_cast<double>(n_t);
    const double control_size = static_cast<double>(n_c);
    const double spread =
        std::sqrt((a * a * treatment_size + b * b * control_size) * p_bar * (1 - p_bar));
    const double guess =
        (a * treatment_size + b * control_size) * p_bar + dist::norm_upper_quantile(level) * spread;
    Mass at_lo = rejected(guess - spread);
    Mass at_hi = rejected(guess + spread);
    if (at_lo.null >= level && at_hi.null < level && guess - spread > t_lo &&
        guess + spread < t_hi) {
        t_lo = guess - spread;
        t_hi = guess + spread;
    } else {
        at_lo = rejected(t_lo);
        at_hi = rejected(t_hi);
    }
    // Once the thresholds' regions differ by one table, the halvings that
    // remain find the same two regions, the same sums.
    for (int halving = 0; halving < 64 && at_lo.null >= level && at_hi.null < level &&
                          at_lo.tables > at_hi.tables + 1;
         ++halving) {
        const double t = t_lo + (t_hi - t_lo) / 2;
        if (t == t_lo || t == t_hi) break;
        const Mass at = rejected(t);
        if (at.null >= level) {
            t_lo = t;
            at_lo = at;
        } else {
            t_hi = t;
            at_hi = at;
        }
    }
    // Randomised between the two edges so that its size is the level.
    const double share = at_lo.null > at_hi.null
                             ? std::clamp((level - at_hi.null) / (at_lo.null - at_hi.null), 0.0, 1.0)
                             : 1.0;
    return std::min(at_hi.alternative + share * (at_lo.alternative - at_hi.alternative), 1.0);
}

}  // namespace

std::optional<double> rising_bound(Arms to, bool one_sided, bool equal_arms, double p_treatment,
                                   double p_control, double alpha) {
    if (!(p_treatment > 0 && p_treatment < 1)) return std::nullopt;
    const double level = !one_sided && equal_arms ? alpha / 2 : alpha;
    return p_treatment == p_control
               ? level
               : most_powerful(to.treatment, to.control, p_treatment, p_control, level);
}

double power_bound_with(double rising, Arms from, bool one_sided, bool equal_arms,
                        double p_treatment, double p_control, double alpha) {
    if (one_sided || !equal_arms) return std::min(rising, 1.0);
    const double rho = std::pow(std::sqrt((1 - p_treatment) * (1 - p_control)) +
                                    std::sqrt(p_treatment * p_control),
                                2);
    // The odds ratio or its inverse, whichever is at least 1 (p_T is inside
    // (0, 1), so the larger product is positive).
    const double toward = p_treatment * (1 - p_control);
    const double against = p_control * (1 - p_treatment);
    const double odds = std::max(toward, against) / std::min(toward, against);
    const double away =
        std::min(alpha / 2, std::pow(rho, static_cast<double>(from.control)) / odds);
    return std::min(rising + away, 1.0);
}

std::optional<double> power_bound(Arms from, Arms to, bool one_sided, bool equal_arms,
                                  double p_treatment, double p_control, double alpha) {
    const std::optional<double> rising =
        rising_bound(to, one_sided, equal_arms, p_treatment, p_control, alpha);
    if (!rising) return std::nullopt;
    return power_bound_with(*rising, from, one_sided, equal_arms, p_treatment, p_control, alpha);
}

}  // namespace sorvelt::proportions::fisher
