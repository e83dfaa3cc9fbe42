// The quadrature nodes of one prior of the assured wrapper. The power along
// the prior is probed over its probability range, and the panels of the
// Gauss–Legendre rule are split where that power crosses fixed shares of its
// range (where it rises steeply) and at an interior dip (a two-sided test
// whose power is lowest near the null), so that each panel holds a smooth
// piece of the curve.

#include <algorithm>
#include <array>
#include <cmath>

#include "modifiers/assured_workspace.hpp"

namespace sorvelt::modifiers {
namespace {

using assurance::Node;
using assurance::Prior;

constexpr int bisections = 36;
constexpr int ternary_steps = 36;

std::size_t parametric_count(const std::vector<Slot>& slots) {
    return static_cast<std::size_t>(std::ranges::count_if(
        slots, [](const Slot& s) { return s.prior.parametric() != nullptr; }));
}

// Gauss–Legendre points per panel: fewer as more priors multiply the nodes.
std::size_t points_per_panel(std::size_t parametric) {
    constexpr std::array<std::size_t, 4> by_count = {16, 16, 12, 8};
    return by_count[std::min<std::size_t>(parametric, 3)];
}

// Sorted, each value kept only when it is at least gap above the last kept.
std::vector<double> sorted_apart(std::vector<double> u, double gap) {
    std::ranges::sort(u);
    std::vector<double> kept;
    kept.reserve(u.size());
    for (double x : u)
        if (kept.empty() || x - kept.back() >= gap) kept.push_back(x);
    return kept;
}

// Probabilities spread over [a, b], with points ever closer to both ends,
// where the quantile moves fastest.
std::vector<double> probe_points(double a, double b) {
    const double w = b - a;
    std::vector<double> u;
    u.reserve(53);
    for (int i = 0; i <= 32; ++i)
        u.push_back(a + i * w / 32);
    for (int k = 1; k <= 10; ++k) {
        const double step = w * std::pow(10.0, -k / 2.0);
        u.push_back(a + step);
        u.push_back(b - step);
    }
    return sorted_apart(std::move(u), 1e-12);
}

class Probe {
public:
    Probe(AssuredWorkspace& work, const PowerContext& ctx, const Slot& slot)
        : work_(work), ctx_(ctx), slot_(slot) {}

    // The power with the slot's parameter at the prior's quantile u.
    std::expected<double, ComputeError> operator()(double u) const {
        if (stopped(ctx_)) return std::unexpected(ComputeError::cancelled());
        return work_.power_along(slot_, slot_.prior.quantile(u));
    }

private:
    AssuredWorkspace& work_;
    const PowerContext& ctx_;
    const Slot& slot_;
};

// The probability between lo and hi where the power crosses target.
std::expected<double, ComputeError> crossing(const Probe& power, double lo, double hi,
                                             double power_lo, double target) {
    const bool below_at_lo = target > power_lo;
    for (int i = 0; i < bisections; ++i) {
        const double mid = (lo + hi) / 2;
        const auto at_mid = power(mid);
        if (!at_mid) return at_mid;
        if ((target > *at_mid) == below_at_lo) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

// The probability of the power's minimum between lo and hi.
std::expected<double, ComputeError> minimum(const Probe& power, double lo, double hi) {
    for (int i = 0; i < ternary_steps; ++i) {
        const double d = (hi - lo) / 3;
        const auto left = power(lo + d);
        if (!left) return left;
        const auto right = power(hi - d);
        if (!right) return right;
        if (*left < *right) {
            hi -= d;
        } else {
            lo += d;
        }
    }
    return (lo + hi) / 2;
}

// The break probabilities of a parametric prior.
std::expected<std::vector<double>, ComputeError> breaks_of(const Probe& power, const Prior& prior,
                                                           bool alone) {
    const assurance::ProbabilityRange range = *prior.probability_range();
    const double m = range.hi - range.lo;
    const std::vector<double> u = probe_points(range.lo + 1e-6 * m, range.hi - 1e-6 * m);
    std::vector<double> p;
    p.reserve(u.size());
    for (double x : u) {
        const auto at = power(x);
        if (!at) return std::unexpected(at.error());
        p.push_back(*at);
    }

    std::vector<double> breaks;
    const assurance::Parametric& law = *prior.parametric();
    if (law.family == assurance::Family::triangle)
        breaks.push_back((law.shape - *law.min) / (*law.max - *law.min));

    const auto [lowest, highest] = std::ranges::minmax(p);
    if (!(highest - lowest >= 1e-9) || u.size() < 2) return breaks;

    // With other priors multiplying the nodes, only the middle crossing.
    static constexpr std::array<double, 3> three_levels = {0.1, 0.5, 0.9};
    static constexpr std::array<double, 1> one_level = {0.5};
    const std::span<const double> levels =
        alone ? std::span<const double>(three_levels) : std::span<const double>(one_level);
    for (double level : levels) {
        const double target = lowest + level * (highest - lowest);
        for (std::size_t i = 0; i + 1 < u.size(); ++i) {
            const bool rises = target > p[i] && target <= p[i + 1];
            const bool falls = target <= p[i] && target > p[i + 1];
            if (!rises && !falls) continue;
            const auto at = crossing(power, u[i], u[i + 1], p[i], target);
            if (!at) return std::unexpected(at.error());
            breaks.push_back(*at);
        }
    }

    if (u.size() >= 3) {
        std::size_t dip = 1;
        for (std::size_t i = 2; i + 1 < u.size(); ++i)
            if (p[i] < p[dip]) dip = i;
        if (p[dip] < p[dip - 1] && p[dip] < p[dip + 1]) {
            const auto at = minimum(power, u[dip - 1], u[dip + 1]);
            if (!at) return std::unexpected(at.error());
            breaks.push_back(*at);
        }
    }
    return sorted_apart(std::move(breaks), 1e-9);
}

}  // namespace

std::expected<std::vector<Node>, ComputeError> slot_nodes(const AssuredSetup& setup,
                                                          const Method& inner,
                                                          const PowerContext& ctx,
                                                          const Slot& slot) {
    const std::size_t parametric = parametric_count(setup.slots);
    const std::size_t n = points_per_panel(parametric);
    if (slot.prior.table() != nullptr) return slot.prior.panel_nodes(n, {});
    AssuredWorkspace work(setup, inner, ctx);
    const Probe power(work, ctx, slot);
    auto breaks = breaks_of(power, slot.prior, parametric < 2);
    if (!breaks) return std::unexpected(std::move(breaks).error());
    return slot.prior.panel_nodes(n, *breaks);
}

}  // namespace sorvelt::modifiers
