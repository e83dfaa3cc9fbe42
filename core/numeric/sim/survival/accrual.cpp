/*
 * Builds the law by which participants enter a trial and turns a uniform draw into an entry time
 * by inverting it. The factories refuse bad input with an error naming the parameter; uniform
 * entry is the one-rate case of the piecewise form, and a near-zero exponential shape falls back
 * to it. at() picks its formula by the form held and checks nothing itself, so it relies on what
 * the factories established.
 */
#include "core/numeric/sim/survival/accrual.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"

namespace sorvelt::sim::survival {
namespace {

using i18n::Arg;

// NaN and the infinities are refused too; 0 passes, and at() then gives 0 for every draw.
std::expected<void, ComputeError> check_duration(double duration) {
    if (std::isfinite(duration) && duration >= 0) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        "accrual_duration", i18n::render("core.simulation.refusal.accrual-negative",
                                         "the accrual period cannot be negative; got {duration}",
                                         {{"duration", Arg::real(duration)}})));
}

// Finds the segment by its cumulative share, then interpolates inside it. Rates {1, 3} over 10
// give shares {0.25, 1}; u = 0.625 lands in segment 1, halfway from 0.25 to 1, so the entry is 5 ·
// (1 + 0.5) = 7.5. entries_of repeats the one-segment shortcut and must keep giving the same
// doubles.
double piecewise_entry(const Accrual::Piecewise& p, double u) {
    const auto& cumulative = p.cumulative;
    // Uniform entry: one segment whose share is exactly 1, where the
    // formula below comes to duration·u.
    if (cumulative.size() == 1 && u <= cumulative[0]) return p.duration * u;
    // The first segment whose cumulative share reaches u.
    const auto it = std::lower_bound(cumulative.begin(), cumulative.end(), u);
    if (it == cumulative.end()) return p.duration;
    const auto i = static_cast<std::size_t>(it - cumulative.begin());
    const double before = i == 0 ? 0.0 : cumulative[i - 1];
    const double share = *it;
    const double fraction = share > before ? (u - before) / (share - before) : 0.0;
    return (p.duration / static_cast<double>(cumulative.size())) *
           (static_cast<double>(i) + fraction);
}

}  // namespace

std::expected<Accrual, ComputeError> Accrual::piecewise(std::span<const double> rates,
                                                        double duration) {
    if (auto ok = check_duration(duration); !ok) return std::unexpected(ok.error());
    const bool readable = !rates.empty() && std::all_of(rates.begin(), rates.end(), [](double r) {
        return std::isfinite(r) && r >= 0;
    });
    if (!readable) {
        return std::unexpected(ComputeError::invalid_parameter(
            "accrual_pattern",
            i18n::render("core.simulation.refusal.accrual-pattern",
                         "the accrual pattern needs at least one non-negative rate")));
    }
    double sum = 0;
    for (const double r : rates)
        sum += r;
    // With every rate non-negative by now, this catches a list of zeros before the shares divide
    // by sum.
    if (!(sum > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "accrual_pattern", i18n::render("core.simulation.refusal.accrual-empty",
                                            "the accrual pattern must have some entry in some "
                                            "period")));
    }
    Piecewise p{{}, duration};
    p.cumulative.reserve(rates.size());
    double running = 0;
    for (const double r : rates) {
        running += r / sum;
        p.cumulative.push_back(running);
    }
    // Rounded shares can add up to less than 1: ten equal rates reach 0.9999999999999999, and a
    // draw above that would match no segment.
    p.cumulative.back() = 1.0;
    return Accrual(std::move(p));
}

std::expected<Accrual, ComputeError> Accrual::uniform(double duration) {
    const double one = 1.0;
    return piecewise(std::span<const double>(&one, 1), duration);
}

std::expected<Accrual, ComputeError> Accrual::truncated_exponential(double duration, double shape) {
    if (!std::isfinite(shape)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "accrual_shape", i18n::render("core.simulation.refusal.entry-shape",
                                          "the entry shape must be a finite number")));
    }
    // at() divides by the shape, which at 0 would give 0/0. The duration is still checked, inside
    // uniform().
    if (std::abs(shape) < 1e-12) return uniform(duration);
    if (auto ok = check_duration(duration); !ok) return std::unexpected(ok.error());
    return Accrual(TruncatedExponential{duration, shape});
}

double Accrual::duration() const {
    return std::visit([](const auto& f) { return f.duration; }, form_);
}

double Accrual::at(double u) const {
    if (const auto* e = std::get_if<TruncatedExponential>(&form_)) {
        const double scale = std::expm1(-e->shape * e->duration);
        if (std::isfinite(scale)) return -std::log1p(u * scale) / e->shape;
        // Entry so back-loaded that exp(−shape·duration) overflows: the same
        // law seen from the end of the period, which stays within it.
        const double steep = -e->shape;
        // Duration 1 and shape −1000 overflow expm1; u = 0.5 then gives 1 + ln(0.5)/1000 ≈ 0.9993.
        return e->duration + std::log(u + (1 - u) * std::exp(-steep * e->duration)) / steep;
    }
    return piecewise_entry(std::get<Piecewise>(form_), u);
}

}  // namespace sorvelt::sim::survival
