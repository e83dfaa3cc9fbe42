#include "core/engine/curve_range.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

#include "core/base/saturate.hpp"
#include "core/engine/size_floor.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {
namespace {

// The widest range a curve may cover.
constexpr double range_ceiling = 536870912.0;  // 2^29

bool is_cancelled(const ComputeError& e) {
    return std::holds_alternative<ComputeError::Cancelled>(e.kind);
}

// The curve's quantity at one size, through the gate, remembered by the
// exact bit pattern of the size unless the method simulates.
class QuantityAt {
public:
    explicit QuantityAt(const CurveSampling& curve)
        : curve_(curve), sizes_(curve.sizes), cached_(curve.kind != SizeSearch::monte_carlo) {
        slot_ = &sizes_[curve.axis.id];
    }
    QuantityAt(const QuantityAt&) = delete;
    QuantityAt& operator=(const QuantityAt&) = delete;

    SizeValue operator()(double x) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
        if (cached_) {
            if (const auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
        }
        *slot_ = x;
        SizeValue value = evaluate();
        if (value && cached_) cache_.emplace(key, *value);
        return value;
    }

private:
    SizeValue evaluate() const {
        switch (curve_.quantity) {
            case CurveQuantity::half_width:
                return half_width_at(curve_.at, sizes_);
            case CurveQuantity::assurance:
                return assurance_at(curve_.at, sizes_);
            case CurveQuantity::power:
                break;
        }
        return power_at(curve_.at, sizes_);
    }

    const CurveSampling& curve_;
    IdMap<double> sizes_;
    double* slot_;
    bool cached_;
    std::map<std::uint64_t, double> cache_;
};

struct Range {
    double lo;
    double hi;
};

// The quantity at x when it is a finite number; nothing when the method does
// not answer there; the error when the evaluation was cancelled.
std::expected<std::optional<double>, ComputeError> probe(QuantityAt& q, double x) {
    auto value = q(x);
    if (value) {
        if (std::isfinite(*value)) return *value;
        return std::nullopt;
    }
    if (is_cancelled(value.error())) return std::unexpected(std::move(value).error());
    return std::nullopt;
}

// Moves the ends outwards while the quantity keeps growing with the size:
// up while it is below 0.95 (until it flattens above 0.5), down while it is
// above 0.4. A failure at an end leaves that end where it is.
std::expected<Range, ComputeError> whole_curve_range(QuantityAt& q, bool continuous, Range range,
                                                     double minimum, double maximum) {
    auto top = probe(q, range.hi);
    if (!top) return std::unexpected(top.error());
    if (std::optional<double> v = *top) {
        while (*v < 0.95 && range.hi < maximum) {
            const double x =
                std::min(continuous ? 1.5 * range.hi : std::ceil(1.5 * range.hi), maximum);
            auto next = probe(q, x);
            if (!next) return std::unexpected(next.error());
            if (!*next || **next <= *v + 1e-9) break;
            range.hi = x;
            if (*v >= 0.5 && **next - *v < 0.002) break;
            v = *next;
        }
    }
    auto bottom = probe(q, range.lo);
    if (!bottom) return std::unexpected(bottom.error());
    if (std::optional<double> l = *bottom) {
        while (range.lo > minimum && *l > 0.4) {
            const double x =
                std::max(continuous ? 0.5 * range.lo : std::floor(0.5 * range.lo), minimum);
            auto next = probe(q, x);
            if (!next) return std::unexpected(next.error());
            if (!*next || **next >= *l - 1e-9) break;
            range.lo = x;
            l = *next;
        }
    }
    return range;
}

// The range before any span or extension, and the floor it rests on.
struct Defaults {
    double floor;
    Range range;
};

Defaults default_range(const CurveSampling& curve, bool continuous, double floor_size) {
    const double n = curve.n_op;
    if (continuous) return {floor_size, {std::max(0.2 * n, floor_size), std::max(2 * n, n + 10)}};
    const double m = std::max(std::ceil(n - 1e-9), 2.0);
    return {floor_size, {std::max(std::trunc(0.2 * n), floor_size), std::max(2 * m, m + 10)}};
}

std::expected<Range, ComputeError> drawn_range(const CurveSampling& curve, QuantityAt& q,
                                               bool continuous, const Defaults& d) {
    if (curve.kind == SizeSearch::monte_carlo || curve.kind == SizeSearch::design) return d.range;
    if (curve.span) {
        const double hi_limit =
            curve.kind == SizeSearch::exhaustive ? 8 * curve.n_op : range_ceiling;
        double span_lo = curve.span->lo;
        double span_hi = curve.span->hi;
        if (!continuous) {
            span_lo = std::floor(span_lo);
            span_hi = std::ceil(span_hi);
        }
        return Range{std::min(std::max(span_lo, d.floor), d.range.lo),
                     std::max(std::min(span_hi, hi_limit), d.range.hi)};
    }
    if (curve.precision_target) return d.range;
    const double reach = !continuous && curve.kind == SizeSearch::continuous ? 1024.0 : 8.0;
    const double maximum = std::min(std::max(reach * curve.n_op, d.range.hi), range_ceiling);
    return whole_curve_range(q, continuous, d.range, d.floor, maximum);
}

// The answer when fewer than two sizes answered without an error to report.
ComputeError fewer_than_two(const Range& range) {
    return ComputeError::no_solution(
        "design_curve",
        i18n::render("core.curve.refusal.fewer-than-two",
                     "the method answers at fewer than two sizes between {lo} and {hi}",
                     {{"lo", i18n::Arg::real(range.lo)}, {"hi", i18n::Arg::real(range.hi)}}));
}

}  // namespace

std::vector<double> curve_sizes(bool continuous, double lo, double hi, double lo_default,
                                double hi_default) {
    const bool logarithmic = hi / lo > 12 && (lo != lo_default || hi != hi_default);
    std::vector<double> sizes;
    sizes.reserve(62);
    if (continuous) {
        for (int i = 0; i <= 60; ++i) {
            if (!logarithmic) {
                sizes.push_back(lo + i * ((hi - lo) / 60));
            } else {
                sizes.push_back(i < 60 ? lo * std::pow(hi / lo, i / 60.0) : hi);
            }
        }
        return sizes;
    }
    if (logarithmic) {
        for (int i = 0; i < 60; ++i)
            sizes.push_back(std::round(lo * std::pow(hi / lo, i / 60.0)));
        sizes.push_back(std::trunc(hi));
    } else {
        const double a = std::trunc(lo);
        const double b = std::trunc(hi);
        const double step = std::max((b - a) / 60, 1.0);
        for (int k = 0;; ++k) {
            const double x = std::trunc(a + k * step);
            if (x > b) break;
            sizes.push_back(x);
        }
        sizes.push_back(b);
    }
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

std::expected<SampledCurve, ComputeError> sample_curve(const CurveSampling& curve) {
    if (sim::Simulation* simulation = curve.at.simulation) {
        simulation->phase = "curve";
        simulation->size.reset();
        simulation->preview = curve.kind == SizeSearch::monte_carlo;
    }
    const bool continuous = curve.axis.kind == SizeKind::duration;
    QuantityAt q(curve);

    // A count or events axis is drawn from its own smallest size, as it is
    // searched.
    const std::int64_t start = curve.axis.kind != SizeKind::duration ? curve.axis.smallest : 2;
    const double m = std::max(std::ceil(curve.n_op - 1e-9), static_cast<double>(start));
    const auto floor_size = size_floor(q, start, saturate_cast<std::int64_t>(m));
    if (!floor_size) {
        // The floor's later probes do not report a cancellation: ask again.
        if (curve.at.cancelled()) return std::unexpected(ComputeError::cancelled());
        return std::unexpected(floor_size.error());
    }
    const Defaults defaults = default_range(curve, continuous, static_cast<double>(*floor_size));
    const auto range = drawn_range(curve, q, continuous, defaults);
    if (!range) return std::unexpected(range.error());

    SampledCurve out;
    std::optional<ComputeError> first_error;
    // The last size that answered, and the first of the run of failing sizes
    // that follows it, while the list ends in such a run.
    double last_good = 0;
    double failing_from = 0;
    bool failing = false;
    for (double x :
         curve_sizes(continuous, range->lo, range->hi, defaults.range.lo, defaults.range.hi)) {
        auto value = q(x);
        std::optional<CurvePoint> point;
        if (value) {
            point = CurvePoint::make(x, *value);
        } else if (is_cancelled(value.error())) {
            return std::unexpected(std::move(value).error());
        } else if (!first_error) {
            first_error = std::move(value).error();
        }
        if (point) {
            out.points.push_back(*point);
            last_good = x;
            failing = false;
        } else if (!failing) {
            failing_from = x;
            failing = true;
        }
    }

    // The edge of the method's domain, between the last size that answered
    // and the first of the failing run that ends the list.
    if (!continuous && !out.points.empty() && failing) {
        double good = last_good;
        double bad = failing_from;
        std::optional<CurvePoint> edge;
        while (bad - good > 1) {
            const double t = std::floor(good + (bad - good) / 2);
            auto value = probe(q, t);
            if (!value) return std::unexpected(value.error());
            std::optional<CurvePoint> point;
            if (*value) point = CurvePoint::make(t, **value);
            if (point) {
                good = t;
                edge = point;
            } else {
                bad = t;
            }
        }
        if (edge) out.points.push_back(*edge);
    }

    if (out.points.size() < 2) {
        if (first_error) return std::unexpected(std::move(*first_error));
        return std::unexpected(fewer_than_two(*range));
    }

    const auto at_operating = q(curve.n_op);
    if (!at_operating) return std::unexpected(at_operating.error());
    // The gate answers finite values only; a point that still cannot be
    // drawn is refused as the curve would be.
    const auto operating = CurvePoint::make(curve.n_op, *at_operating);
    if (!operating) return std::unexpected(fewer_than_two(*range));
    out.operating = *operating;
    return out;
}

}  // namespace sorvelt::engine
