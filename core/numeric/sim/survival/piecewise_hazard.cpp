/*
 * Validates a hazard that changes in steps and converts between time and cumulative hazard in both
 * directions. Input is checked in make(), which constant() also goes through; invert() and
 * cumulative() then walk the pieces from time 0, counting on strictly increasing starts and one
 * hazard per start. Survival trials feed −ln u to invert() to draw event and loss times.
 */
#include "core/numeric/sim/survival/piecewise_hazard.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/i18n/render.hpp"

namespace sorvelt::sim::survival {

using i18n::Arg;

std::expected<PiecewiseHazard, ComputeError> PiecewiseHazard::make(
    std::span<const double> cut_points, std::span<const double> hazards) {
    if (hazards.size() != cut_points.size() + 1) {
        return std::unexpected(ComputeError::invalid_parameter(
            "hazards",
            i18n::render("core.simulation.refusal.hazards-count",
                         "{hazards} hazard{hazards||s} for {cuts} cut point{cuts||s}; there must "
                         "be one more hazard "
                         "than cuts",
                         {{"hazards", Arg::integer(static_cast<std::int64_t>(hazards.size()))},
                          {"cuts", Arg::integer(static_cast<std::int64_t>(cut_points.size()))}})));
    }
    // Starting from 0 refuses a first cut of 0, which would repeat the start pushed below and
    // leave an empty piece.
    double last = 0;
    for (const double c : cut_points) {
        if (!std::isfinite(c) || !(c > last)) {
            return std::unexpected(ComputeError::invalid_parameter(
                "cut_points",
                i18n::render("core.simulation.refusal.cut-points",
                             "cut points must be positive and increasing; got {c} after {last}",
                             {{"c", Arg::real(c)}, {"last", Arg::real(last)}})));
        }
        last = c;
    }
    for (const double h : hazards) {
        if (!std::isfinite(h) || h < 0) {
            return std::unexpected(ComputeError::invalid_parameter(
                "hazards", i18n::render("core.simulation.refusal.hazard",
                                        "a hazard must be finite and non-negative; got {bad}",
                                        {{"bad", Arg::real(h)}})));
        }
    }
    PiecewiseHazard out;
    out.starts.reserve(hazards.size());
    out.starts.push_back(0);
    out.starts.insert(out.starts.end(), cut_points.begin(), cut_points.end());
    out.hazards.assign(hazards.begin(), hazards.end());
    return out;
}

std::expected<PiecewiseHazard, ComputeError> PiecewiseHazard::constant(double rate) {
    return make({}, std::span<const double>(&rate, 1));
}

// Spends x piece by piece. With a cut at 2 and hazards {0.5, 0.1}, x = 1.3 uses up the first
// piece's mass of 1 and leaves 0.3, so the time is 2 + 0.3/0.1 = 5.
double PiecewiseHazard::invert(double x) const {
    // Reached at once; also keeps 0/0 away from a first piece without hazard.
    if (x <= 0) return 0;
    const std::size_t last = hazards.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const double mass = (starts[i + 1] - starts[i]) * hazards[i];
        // x is still positive here, so a piece of hazard 0, whose mass is 0, is passed over
        // without a division by 0.
        if (x <= mass) return starts[i] + x / hazards[i];
        x -= mass;
    }
    if (hazards[last] > 0) return starts[last] + x / hazards[last];
    return std::numeric_limits<double>::infinity();
}

double PiecewiseHazard::cumulative(double t) const {
    if (std::isnan(t)) return t;
    double sum = 0;
    for (std::size_t i = 0; i < hazards.size(); ++i) {
        const bool last = i + 1 == hazards.size();
        const double end = last ? t : std::min(t, starts[i + 1]);
        if (end <= starts[i]) break;
        // At t = +∞ a last hazard of 0 would otherwise add ∞ · 0, which is NaN.
        if (hazards[i] > 0) sum += (end - starts[i]) * hazards[i];
    }
    return sum;
}

// draw_arm takes loss draws only when this holds for the loss hazard, so the answer changes how
// many uniforms each participant uses.
bool PiecewiseHazard::any_positive() const {
    for (const double h : hazards)
        if (h > 0) return true;
    return false;
}

}  // namespace sorvelt::sim::survival
