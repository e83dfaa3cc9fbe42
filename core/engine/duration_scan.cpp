#include "core/engine/duration_scan.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvelt::engine {

namespace {

constexpr double scan_start = 1e-9;
constexpr int probes_per_doubling = 16;
// Golden-section steps: the interval of two probe spacings shrinks to 1e-9 of it.
constexpr int climb_steps = 44;

struct Probe {
    double x;
    double f;
};

// The probes from the start up to the cap, the cap itself last when it falls
// between two of them.
std::vector<double> probe_points(double cap) {
    std::vector<double> xs;
    for (int j = 0;; ++j) {
        const double x = scan_start * std::exp2(static_cast<double>(j) / probes_per_doubling);
        if (!(x <= cap)) break;
        xs.push_back(x);
    }
    if (!xs.empty() && xs.back() < cap && std::isfinite(cap)) xs.push_back(cap);
    return xs;
}

// A local maximum of the probes could rise above 0 between its neighbours
// only if a parabola through the three could; its apex lies at most a quarter
// of the drop to the lower neighbour above the middle probe, and four times
// that margin is allowed.
bool may_reach(const Probe& left, const Probe& mid, const Probe& right) {
    return mid.f + (mid.f - std::min(left.f, right.f)) >= 0;
}

struct Climbed {
    Probe best;
    // The first point met where f ≥ 0, if any.
    std::optional<Probe> reached;
};

// Golden-section search for the maximum of f on [a, b].
std::expected<Climbed, ComputeError> climb(SizeObjective f, Probe a, Probe mid, Probe b) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    Climbed out{mid, std::nullopt};
    auto at = [&](double x) -> std::expected<Probe, ComputeError> {
        const auto v = f(x);
        if (!v) return std::unexpected(v.error());
        const Probe p{x, *v};
        if (p.f > out.best.f) out.best = p;
        return p;
    };
    double lo = a.x;
    double hi = b.x;
    auto c = at(hi - ratio * (hi - lo));
    if (!c) return std::unexpected(c.error());
    auto d = at(lo + ratio * (hi - lo));
    if (!d) return std::unexpected(d.error());
    for (int step = 0; step < climb_steps; ++step) {
        for (const Probe& p : {*c, *d}) {
            if (p.f >= 0) {
                out.reached = p;
                return out;
            }
        }
        if (c->f > d->f) {
            hi = d->x;
            d = c;
            c = at(hi - ratio * (hi - lo));
            if (!c) return std::unexpected(c.error());
        } else {
            lo = c->x;
            c = d;
            d = at(lo + ratio * (hi - lo));
            if (!d) return std::unexpected(d.error());
        }
    }
    if (out.best.f >= 0) out.reached = out.best;
    return out;
}

}  // namespace

std::expected<DurationScan, ComputeError> scan_duration(SizeObjective f, double cap) {
    const std::vector<double> xs = probe_points(cap);
    DurationScan scan;
    if (xs.empty()) return scan;

    std::vector<Probe> probes;
    probes.reserve(xs.size());
    std::size_t first_met = xs.size();
    for (std::size_t j = 0; j < xs.size(); ++j) {
        const auto v = f(xs[j]);
        if (!v) return std::unexpected(v.error());
        probes.push_back({xs[j], *v});
        if (*v >= 0) {
            first_met = j;
            break;
        }
    }
    if (first_met == 0) {
        scan.reached = solver::Bracket{xs[0], xs[0]};
        return scan;
    }

    Probe best = probes[0];
    for (const Probe& p : probes) {
        if (p.f > best.f) best = p;
    }
    // A hump narrower than the probes' spacing, before the first probe that
    // meets the target, holds an earlier crossing.
    const std::size_t last = probes.size() - 1;
    for (std::size_t j = 1; j < last; ++j) {
        const Probe& left = probes[j - 1];
        const Probe& mid = probes[j];
        const Probe& right = probes[j + 1];
        if (!(mid.f >= left.f && mid.f > right.f) || !may_reach(left, mid, right)) continue;
        const auto climbed = climb(f, left, mid, right);
        if (!climbed) return std::unexpected(climbed.error());
        if (climbed->best.f > best.f) best = climbed->best;
        if (climbed->reached) {
            scan.reached = solver::Bracket{left.x, climbed->reached->x};
            return scan;
        }
    }
    if (first_met < probes.size()) {
        scan.reached = solver::Bracket{probes[first_met - 1].x, probes[first_met].x};
        return scan;
    }

    // A peak is one that shows: above both ends by more than a power's
    // printed digits (six) can hide.
    const double tolerance = 1e-6;
    scan.best_at = best.x;
    scan.best = best.f;
    scan.top_at = probes.back().x;
    scan.top = probes.back().f;
    scan.interior_peak =
        best.f > probes.back().f + tolerance && best.f > probes.front().f + tolerance;
    return scan;
}

}  // namespace sorvelt::engine
