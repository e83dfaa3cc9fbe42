#include "methods/composite/hierarchical_trial.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorvelt::composite::win {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

enum class Outcome { win, loss, tie, undecided };

// One time-to-event layer within the shared follow-up tau: an earlier
// observed event is worse, an equal one a tie.
Outcome by_event(double treated, double control, double tau) {
    const bool t_seen = treated <= tau;
    const bool c_seen = control <= tau;
    if (t_seen && !c_seen) return Outcome::loss;
    if (c_seen && !t_seen) return Outcome::win;
    if (!t_seen) return Outcome::undecided;
    if (treated > control) return Outcome::win;
    if (treated < control) return Outcome::loss;
    return Outcome::tie;
}

Outcome compare(const Participant& t, const Participant& c, bool scored) {
    const double tau = std::min(t.follow_up, c.follow_up);
    const Outcome death = by_event(t.death_time, c.death_time, tau);
    if (death != Outcome::undecided) return death;
    const Outcome event = by_event(t.event_time, c.event_time, tau);
    if (event != Outcome::undecided) return event;
    if (scored) {
        if (t.score > c.score) return Outcome::win;
        if (t.score < c.score) return Outcome::loss;
    }
    return Outcome::tie;
}

// Sample variance and covariance of x and y (divisor count − 1); 0 below two.
struct Moments {
    double var_x = 0, var_y = 0, cov = 0;
};

Moments moments(const std::vector<std::uint64_t>& xs, const std::vector<std::uint64_t>& ys,
                double scale) {
    const std::size_t n = xs.size();
    if (n < 2) return {};
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += static_cast<double>(xs[i]) / scale;
        my += static_cast<double>(ys[i]) / scale;
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    Moments m;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = static_cast<double>(xs[i]) / scale - mx;
        const double dy = static_cast<double>(ys[i]) / scale - my;
        m.var_x += dx * dx;
        m.var_y += dy * dy;
        m.cov += dx * dy;
    }
    const double d = static_cast<double>(n - 1);
    m.var_x /= d;
    m.var_y /= d;
    m.cov /= d;
    return m;
}

}  // namespace

std::vector<Participant> HierarchicalTrial::draw_arm(int arm, sim::Rng& rng) const {
    const std::uint64_t n = arm == 0 ? n_control : n_treated;
    const double end = accrual_period + follow_up_period;
    std::vector<Participant> out;
    out.reserve(n);
    for (std::uint64_t i = 0; i < n; ++i) {
        const double entry = accrual_period > 0 ? rng.uniform() * accrual_period : 0.0;
        const double loss = loss_hazard > 0 ? rng.exponential(loss_hazard) : infinity;
        Participant p;
        p.event_time = event_hazard[arm] > 0 ? rng.exponential(event_hazard[arm]) : infinity;
        p.score = score_shift ? rng.normal() + (arm == 1 ? *score_shift : 0.0) : 0.0;
        p.death_time = rng.exponential(death_hazard[arm]);
        p.follow_up = std::min(end - entry, loss);
        out.push_back(p);
    }
    return out;
}

WinStatistics HierarchicalTrial::statistics(sim::Rng& rng) const {
    const std::vector<Participant> control = draw_arm(0, rng);
    const std::vector<Participant> treated = draw_arm(1, rng);
    return win_statistics(control, treated, score_shift.has_value());
}

WinStatistics win_statistics(const std::vector<Participant>& control,
                             const std::vector<Participant>& treated, bool scored) {
    // Per treated participant: wins and losses; per control participant: the
    // treated participants that beat it and that it beats.
    std::vector<std::uint64_t> w(treated.size(), 0), l(treated.size(), 0);
    std::vector<std::uint64_t> beaten_by(control.size(), 0), beats(control.size(), 0);
    std::uint64_t wins = 0, losses = 0;
    for (std::size_t i = 0; i < treated.size(); ++i) {
        std::uint64_t wi = 0, li = 0;
        for (std::size_t j = 0; j < control.size(); ++j) {
            const Outcome o = compare(treated[i], control[j], scored);
            if (o == Outcome::win) {
                ++wi;
                ++beaten_by[j];
            } else if (o == Outcome::loss) {
                ++li;
                ++beats[j];
            }
        }
        w[i] = wi;
        l[i] = li;
        wins += wi;
        losses += li;
    }
    const double n0 = static_cast<double>(control.size());
    const double n1 = static_cast<double>(treated.size());
    WinStatistics s;
    s.p_win = static_cast<double>(wins) / n0 / n1;
    s.p_loss = static_cast<double>(losses) / n0 / n1;
    s.p_tie = 1 - s.p_win - s.p_loss;
    const Moments t = moments(w, l, n0);
    const Moments c = moments(beaten_by, beats, n1);
    const double v_win = t.var_x / n1 + c.var_x / n0;
    const double v_loss = t.var_y / n1 + c.var_y / n0;
    const double cov = t.cov / n1 + c.cov / n0;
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
    if (v_nb > 0) s.z_net_benefit = (s.p_win - s.p_loss) / std::sqrt(v_nb);
    return s;
}

}  // namespace sorvelt::composite::win
