#include "methods/composite/hierarchical_trial.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/base/saturate.hpp"

// Four pairs a vector; the default clone makes the same comparisons two at
// a time. Comparisons are exact, so either path counts the same pairs. Clang
// (the fuzzing build) gets the default only: its clones left inline members of
// std::vector undefined at the link.
#if defined(__x86_64__) && !defined(__clang__)
#define PAIR_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define PAIR_VECTOR_CLONES
#endif

namespace sorvelt::composite::win {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

__extension__ typedef __int128 int128;

typedef double D4 __attribute__((vector_size(4 * sizeof(double))));
typedef long long I4 __attribute__((vector_size(4 * sizeof(long long))));

// Helpers take and give vectors by reference and are always inlined, so no
// vector crosses a call boundary whatever the instruction set of the caller.
template <class V, class T>
[[gnu::always_inline]] inline void load(V& v, const T* at) {
    std::memcpy(&v, at, sizeof v);
}

template <class V, class T>
[[gnu::always_inline]] inline void store(T* at, const V& v) {
    std::memcpy(at, &v, sizeof v);
}

// One time-to-event layer of treated against control within the shared
// follow-up tau, lane by lane: the masks of a decided pair, of a win and of
// a loss for the treated (an earlier observed event is worse, an equal one a
// tie, and an event exactly at tau is observed).
[[gnu::always_inline]] inline void layer(const D4& treated, const D4& control, const D4& tau,
                                         I4& decided, I4& win, I4& loss) {
    const I4 t_seen = treated <= tau;
    const I4 c_seen = control <= tau;
    const I4 both = t_seen & c_seen;
    decided = t_seen | c_seen;
    win = (c_seen & ~t_seen) | (both & (treated > control));
    loss = (t_seen & ~c_seen) | (both & (treated < control));
}

// The pairs of four treated participants against four control ones: the
// layers in order, the first that decides a pair ending it.
struct Lanes {
    D4 death, event, follow_up, score;
};

template <bool scored>
[[gnu::always_inline]] inline void outcomes(const Lanes& t, const Lanes& c, I4& win, I4& loss) {
    const D4 tau = c.follow_up < t.follow_up ? c.follow_up : t.follow_up;
    I4 decided, event_decided, w, l;
    layer(t.death, c.death, tau, decided, win, loss);
    layer(t.event, c.event, tau, event_decided, w, l);
    if constexpr (scored) {
        w |= ~event_decided & (t.score > c.score);
        l |= ~event_decided & (t.score < c.score);
    }
    win |= ~decided & w;
    loss |= ~decided & l;
}

// A participant that ties with everyone: with a shared follow-up of −∞ no
// event is observed, and a score that is not a number is neither above nor
// below another. The arms' lists are padded with it to whole vectors.
constexpr Participant padding{infinity, infinity, -infinity,
                              std::numeric_limits<double>::quiet_NaN()};

// One arm as four lists of times and a score, padded to a multiple of four,
// with each participant's two counts against the other arm.
struct Arm {
    std::vector<double> death, event, follow_up, score;
    // Treated: the controls it beats and those that beat it. Control: the
    // treated that beat it and those it beats.
    std::vector<long long> first, second;
    std::size_t size = 0;

    void clear() { size = 0; }

    void append(const Participant& p, long long a, long long b) {
        if (size + 4 > death.size()) {
            const std::size_t n = std::max<std::size_t>(64, 2 * death.size());
            death.resize(n, padding.death_time);
            event.resize(n, padding.event_time);
            follow_up.resize(n, padding.follow_up);
            score.resize(n, padding.score);
            first.resize(n, 0);
            second.resize(n, 0);
        }
        death[size] = p.death_time;
        event[size] = p.event_time;
        follow_up[size] = p.follow_up;
        score[size] = p.score;
        first[size] = a;
        second[size] = b;
        ++size;
        // The slots up to the next multiple of four hold padding.
        for (std::size_t i = size; i % 4 != 0; ++i) {
            death[i] = padding.death_time;
            event[i] = padding.event_time;
            follow_up[i] = padding.follow_up;
            score[i] = padding.score;
            first[i] = 0;
            second[i] = 0;
        }
    }

    [[gnu::always_inline]] inline void lanes(Lanes& out, std::size_t i) const {
        load(out.death, death.data() + i);
        load(out.event, event.data() + i);
        load(out.follow_up, follow_up.data() + i);
        load(out.score, score.data() + i);
    }
};

[[gnu::always_inline]] inline Lanes broadcast(const Participant& p) {
    return {D4{} + p.death_time, D4{} + p.event_time, D4{} + p.follow_up, D4{} + p.score};
}

[[gnu::always_inline]] inline long long lane_sum(const I4& v) {
    return (v[0] + v[1]) + (v[2] + v[3]);
}

// The exact sums over the participants of their counts, their squares and
// their products, from which every statistic follows.
struct Sums {
    long long wins = 0, losses = 0;
    int128 treated_wins2 = 0, treated_losses2 = 0, treated_cross = 0;
    int128 control_wins2 = 0, control_losses2 = 0, control_cross = 0;
};

// A trial growing by one participant at a time, each compared with every
// participant of the other arm already in.
struct Growth {
    Arm treated, control;
    Sums sums;

    void clear() {
        treated.clear();
        control.clear();
        sums = {};
    }

    // The new control participant against every treated one: a treated win
    // raises that participant's wins by one, and its square by 2W + 1.
    template <bool scored>
    [[gnu::always_inline]] inline void add_control(const Participant& p) {
        const Lanes c = broadcast(p);
        I4 beaten_by{}, beats{}, wins2{}, losses2{}, cross{};
        Lanes t;
        I4 win, loss, w, l;
        for (std::size_t i = 0; i < treated.size; i += 4) {
            treated.lanes(t, i);
            outcomes<scored>(t, c, win, loss);
            load(w, treated.first.data() + i);
            load(l, treated.second.data() + i);
            wins2 += (w + w + 1) & win;
            losses2 += (l + l + 1) & loss;
            cross += (l & win) + (w & loss);
            store(treated.first.data() + i, w - win);
            store(treated.second.data() + i, l - loss);
            beaten_by -= win;
            beats -= loss;
        }
        const long long b = lane_sum(beaten_by);
        const long long a = lane_sum(beats);
        sums.treated_wins2 += lane_sum(wins2);
        sums.treated_losses2 += lane_sum(losses2);
        sums.treated_cross += lane_sum(cross);
        sums.control_wins2 += int128{b} * b;
        sums.control_losses2 += int128{a} * a;
        sums.control_cross += int128{b} * a;
        sums.wins += b;
        sums.losses += a;
        control.append(p, b, a);
    }

    // The new treated participant against every control one.
    template <bool scored>
    [[gnu::always_inline]] inline void add_treated(const Participant& p) {
        const Lanes t = broadcast(p);
        I4 wins{}, losses{}, wins2{}, losses2{}, cross{};
        Lanes c;
        I4 win, loss, b, a;
        for (std::size_t j = 0; j < control.size; j += 4) {
            control.lanes(c, j);
            outcomes<scored>(t, c, win, loss);
            load(b, control.first.data() + j);
            load(a, control.second.data() + j);
            wins2 += (b + b + 1) & win;
            losses2 += (a + a + 1) & loss;
            cross += (a & win) + (b & loss);
            store(control.first.data() + j, b - win);
            store(control.second.data() + j, a - loss);
            wins -= win;
            losses -= loss;
        }
        const long long w = lane_sum(wins);
        const long long l = lane_sum(losses);
        sums.control_wins2 += lane_sum(wins2);
        sums.control_losses2 += lane_sum(losses2);
        sums.control_cross += lane_sum(cross);
        sums.treated_wins2 += int128{w} * w;
        sums.treated_losses2 += int128{l} * l;
        sums.treated_cross += int128{w} * l;
        sums.wins += w;
        sums.losses += l;
        treated.append(p, w, l);
    }

    WinStatistics statistics() const;
};

PAIR_VECTOR_CLONES void add_control(Growth& g, const Participant& p, bool scored) {
    scored ? g.add_control<true>(p) : g.add_control<false>(p);
}

PAIR_VECTOR_CLONES void add_treated(Growth& g, const Participant& p, bool scored) {
    scored ? g.add_treated<true>(p) : g.add_treated<false>(p);
}

// The sample covariance of x and y over m participants, each divided by
// scale (divisor m − 1; 0 below two): (m·Σxy − Σx·Σy) / (m(m − 1)·scale²),
// the numerator exact.
double covariance(int128 cross, long long sum_x, long long sum_y, std::size_t m, double scale) {
    if (m < 2) return 0.0;
    const int128 numerator = static_cast<int128>(m) * cross - int128{sum_x} * sum_y;
    const double md = static_cast<double>(m);
    return static_cast<double>(numerator) / (md * (md - 1)) / (scale * scale);
}

WinStatistics Growth::statistics() const {
    const double n0 = static_cast<double>(control.size);
    const double n1 = static_cast<double>(treated.size);
    WinStatistics s;
    s.p_win = static_cast<double>(sums.wins) / n0 / n1;
    s.p_loss = static_cast<double>(sums.losses) / n0 / n1;
    s.p_tie = 1 - s.p_win - s.p_loss;
    // Treated participant i: aᵢ = Wᵢ/n₀, bᵢ = Lᵢ/n₀; control j: cⱼ = L′ⱼ/n₁
    // (the treated that beat it), dⱼ = W′ⱼ/n₁.
    const std::size_t m1 = treated.size;
    const std::size_t m0 = control.size;
    const double var_a = covariance(sums.treated_wins2, sums.wins, sums.wins, m1, n0);
    const double var_b = covariance(sums.treated_losses2, sums.losses, sums.losses, m1, n0);
    const double cov_ab = covariance(sums.treated_cross, sums.wins, sums.losses, m1, n0);
    const double var_c = covariance(sums.control_wins2, sums.wins, sums.wins, m0, n1);
    const double var_d = covariance(sums.control_losses2, sums.losses, sums.losses, m0, n1);
    const double cov_cd = covariance(sums.control_cross, sums.wins, sums.losses, m0, n1);
    const double v_win = var_a / n1 + var_c / n0;
    const double v_loss = var_b / n1 + var_d / n0;
    const double cov = cov_ab / n1 + cov_cd / n0;
    s.se_log_win_ratio = std::numeric_limits<double>::quiet_NaN();
    if (s.p_win > 0 && s.p_loss > 0) {
        const double v_log = v_win / (s.p_win * s.p_win) + v_loss / (s.p_loss * s.p_loss) -
                             2 * cov / (s.p_win * s.p_loss);
        if (v_log > 0) {
            s.se_log_win_ratio = std::sqrt(v_log);
            s.z_log_win_ratio = std::log(s.p_win / s.p_loss) / s.se_log_win_ratio;
        }
    }
    const double v_nb = v_win + v_loss - 2 * cov;
    s.se_net_benefit = std::numeric_limits<double>::quiet_NaN();
    if (v_nb > 0) {
        s.se_net_benefit = std::sqrt(v_nb);
        s.z_net_benefit = (s.p_win - s.p_loss) / s.se_net_benefit;
    }
    return s;
}

// The thread's growing trial, reused from one replicate to the next.
Growth& thread_growth() {
    thread_local Growth growth;
    return growth;
}

}  // namespace

WinStatistics win_statistics(const std::vector<Participant>& control,
                             const std::vector<Participant>& treated, bool scored) {
    Growth g;
    for (const Participant& p : control)
        add_control(g, p, scored);
    for (const Participant& p : treated)
        add_treated(g, p, scored);
    return g.statistics();
}

std::uint64_t HierarchicalTrial::treated_at(std::uint64_t n) const {
    if (n == 0) return 0;
    const double treated = std::round(allocation_ratio * static_cast<double>(n));
    return treated > 1 ? saturate_cast<std::uint64_t>(treated) : 1;
}

Participant HierarchicalTrial::draw_participant(int arm, sim::Rng& rng) const {
    const double end = accrual_period + follow_up_period;
    const double entry = accrual_period > 0 ? rng.uniform() * accrual_period : 0.0;
    const double loss = loss_hazard > 0 ? rng.exponential(loss_hazard) : infinity;
    Participant p;
    p.event_time = event_hazard[arm] > 0 ? rng.exponential(event_hazard[arm]) : infinity;
    p.score = score_shift ? rng.normal() + (arm == 1 ? *score_shift : 0.0) : 0.0;
    p.death_time = rng.exponential(death_hazard[arm]);
    p.follow_up = std::min(end - entry, loss);
    return p;
}

void HierarchicalTrial::statistics_by_size(sim::Rng& rng, std::uint64_t largest,
                                           const AtSize& at) const {
    Growth& g = thread_growth();
    g.clear();
    const bool scored = score_shift.has_value();
    for (std::uint64_t n = 1; n <= largest; ++n) {
        add_control(g, draw_participant(0, rng), scored);
        for (std::uint64_t t = g.treated.size, until = treated_at(n); t < until; ++t)
            add_treated(g, draw_participant(1, rng), scored);
        at(n, g.statistics());
    }
}

WinStatistics HierarchicalTrial::statistics(sim::Rng& rng) const {
    WinStatistics out;
    statistics_by_size(rng, n_control, [&](std::uint64_t n, const WinStatistics& s) {
        if (n == n_control) out = s;
    });
    return out;
}

}  // namespace sorvelt::composite::win
