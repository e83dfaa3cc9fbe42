// DoseChoice, the switch points of a CRM model's dose choice
// (dose_finding_model.hpp).
#include <algorithm>
#include <cmath>
#include <limits>

#include "methods/pharma/dose_finding_model.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

// How far apart the distances closest compares must be for its choice to be
// exact arithmetic's: a thousand times the rounding of exponentials of
// arguments up to 700 (about 1e-13).
constexpr double margin = 1e-10;

// How decided closest's choice is at â: the runner-up's distance from the
// target less the chosen dose's (probabilities, or labels on the
// hyperbolic-tangent scale, against the model's dose at θ). NaN compares
// below any margin.
double runner_up_gap(const Crm& crm, double a) {
    const std::size_t k = crm.doses();
    double best = std::numeric_limits<double>::infinity();
    double second = best;
    const auto distance = [&](double d) {
        if (d < best) {
            second = best;
            best = d;
        } else if (d < second) {
            second = d;
        }
    };
    if (!crm.tanh_rule()) {
        for (std::size_t i = 0; i < k; ++i)
            distance(std::fabs(std::exp(a * crm.log_skeleton()[i]) - crm.target()));
        return second - best;
    }
    const double y = 2 * std::exp(std::log(crm.target()) / a) - 1;
    // Beyond the ends closest takes the end dose, as the labels nearest a
    // dose far out on either side are.
    if (!(std::fabs(y) < 1)) return std::isnan(y) ? y : std::numeric_limits<double>::infinity();
    const double x = std::atanh(y);
    for (const double label : crm.labels())
        distance(std::fabs(label - x));
    return second - best;
}

bool clear(const Crm& crm, double mean) {
    return runner_up_gap(crm, crm.estimate_of(mean)) >= margin;
}

// The mean at which the model puts dose i's probability at θ, where the
// chosen dose passes from one side of the target to the other.
double crossing(const Crm& crm, std::size_t i) {
    const double a = std::log(crm.target()) / crm.log_skeleton()[i];
    return crm.prior().kind == CrmPrior::Kind::normal ? std::log(a) : a;
}

// Whether the exact choice at â has passed from dose i to dose i + 1: the
// two doses' probabilities sum to less than 2θ, or on the
// hyperbolic-tangent scale the model's dose at θ lies past the middle of
// their labels (a tie keeps the lower dose). Both only become true as â
// rises, and for a higher i only later.
double switch_function(const Crm& crm, std::size_t i, double a) {
    if (!crm.tanh_rule()) {
        const double p = std::exp(a * crm.log_skeleton()[i]);
        const double q = std::exp(a * crm.log_skeleton()[i + 1]);
        return 2 * crm.target() - (p + q);
    }
    const double y = 2 * std::exp(std::log(crm.target()) / a) - 1;
    return std::atanh(y) - (crm.labels()[i] + crm.labels()[i + 1]) / 2;
}

}  // namespace

DoseChoice::DoseChoice(const Crm& crm) {
    const auto choice = [&](double mean) { return crm.closest(crm.estimate_of(mean)); };
    const auto passed = [&](std::size_t i, double mean) {
        return switch_function(crm, i, crm.estimate_of(mean)) > 0;
    };
    // The means of the grid's range, drawn in from both ends while the
    // probabilities there round too close to 1 or to 0 to be told apart.
    const std::vector<double>& grid = crm.grid();
    if (grid.size() < 2 || crm.doses() < 2) return;
    const double front = grid.front();
    const double back = grid.back();
    double lo = front;
    double hi = back;
    // Each end drawn in by steps doubling from a tiny share of the range to
    // the first point that is clear, then back by halving towards the last
    // that was not: near an end the probabilities only crowd further
    // together.
    const auto draw_in = [&](double end, double sign) {
        double unclear = end;
        for (int j = 0; j <= 60; ++j) {
            const double at = end + sign * (back - front) * std::ldexp(1.0, j - 60);
            if (clear(crm, at)) {
                double a = unclear;
                double b = at;
                while (true) {
                    const double middle = a + (b - a) / 2;
                    if (!(middle != a && middle != b)) break;
                    (clear(crm, middle) ? b : a) = middle;
                }
                return b;
            }
            unclear = at;
        }
        return std::numeric_limits<double>::quiet_NaN();
    };
    if (!clear(crm, lo)) lo = draw_in(front, 1.0);
    if (!clear(crm, hi)) hi = draw_in(back, -1.0);
    if (!(lo < hi) || !clear(crm, lo) || !clear(crm, hi)) return;

    // The switches passed at the lower end, and those within the range, each
    // found by halving on its own function and guarded to where the choice
    // is clear again.
    std::size_t first = 0;
    std::vector<Switch> switches;
    for (std::size_t i = 0; i + 1 < crm.doses(); ++i) {
        if (passed(i, lo)) {
            ++first;
            continue;
        }
        if (!passed(i, hi)) continue;
        double a = lo;
        double b = hi;
        while (true) {
            const double middle = a + (b - a) / 2;
            if (!(middle > a && middle < b)) break;
            (passed(i, middle) ? b : a) = middle;
        }
        double guard = 1e-9 * std::max(1.0, std::fabs(b));
        int grown = 0;
        while (grown < 80 && !(clear(crm, b - guard) && clear(crm, b + guard))) {
            guard *= 2;
            ++grown;
        }
        if (grown == 80) return;
        switches.push_back({b, guard});
    }
    const auto table = [&](double m) {
        std::size_t dose = first;
        for (const Switch& s : switches)
            if (m > s.at) ++dose;
        return dose;
    };
    const auto guarded = [&](double m) {
        for (const Switch& s : switches)
            if (std::fabs(m - s.at) <= s.guard) return true;
        return false;
    };
    // Between these points every part of the runner-up's gap is monotone
    // (the pair that straddles the target) or rises then falls (two
    // neighbouring probabilities on one side), so it is least at one of
    // them: the range's ends, the guards' edges and the crossings of the
    // target. All clear, and the table's dose closest's at each, the table is
    // exact wherever it answers.
    std::vector<double> checks = {lo, hi};
    for (const Switch& s : switches) {
        checks.push_back(s.at - s.guard);
        checks.push_back(s.at + s.guard);
    }
    for (std::size_t i = 0; i < crm.doses(); ++i) {
        const double m = crossing(crm, i);
        if (m > lo && m < hi && !guarded(m)) checks.push_back(m);
    }
    for (const double m : checks)
        if (!(m >= lo && m <= hi) || !clear(crm, m) || table(m) != choice(m)) return;
    lowest_ = lo;
    highest_ = hi;
    first_ = first;
    switches_ = std::move(switches);
}

bool DoseChoice::answers(double mean, std::size_t& dose) const {
    if (!(mean >= lowest_ && mean <= highest_)) return false;
    std::size_t passed = 0;
    for (const Switch& s : switches_) {
        if (std::fabs(mean - s.at) <= s.guard) return false;
        if (mean > s.at) ++passed;
    }
    dose = first_ + passed;
    return true;
}

}  // namespace sorvelt::pharma::dose_finding
