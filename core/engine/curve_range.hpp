#pragma once
// The sampling of a design curve once its axis and operating size are known:
// which sizes to draw, the quantity at each, the gaps where the method does
// not answer, and the operating point.
//
//   range    around the operating size n_op: from a fifth of it (never below
//            the smallest size the method answers at) to twice it (at least
//            n_op + 10); a requested span may only widen that, and without a
//            span the ends move outwards while the quantity still grows
//            there (up while it is below 0.95 and still rising, down while it
//            is above 0.4), within 1024·n_op (8·n_op on a duration axis or
//            for an exhaustive search) and 2^29
//   sizes    61 on a duration axis, at most 62 whole sizes otherwise, evenly
//            spaced, or logarithmically once the range is more than twelve
//            times wider at the top than at the bottom and not the default
//   points   one per size where the method answers; a failing size leaves a
//            gap, and on whole-number axes a trailing run of failures is
//            narrowed by halving to the last size that answers
//
// Every evaluation goes through the gate (evaluation.hpp), so cancellation is
// polled before each one; a cancelled evaluation ends the call at once.
// Except for Monte Carlo methods, every distinct size is evaluated once per
// call: the range, the sizes, the halving and the operating point share one
// cache keyed by the bit pattern of the size. Monte Carlo methods are never
// cached, run every size on their preview budget, and keep the default range.

#include <expected>
#include <optional>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/engine/evaluation.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_curve.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::engine {

struct CurveSampling {
    // The running method and its values; its simulation record, when
    // present, is switched to the phase "curve" for the rest of the call.
    const Evaluation& at;
    // The entered sizes; the curve's axis is set on a copy.
    const IdMap<double>& sizes;
    const SizeAxis& axis;
    // Whole on count and event axes.
    double n_op;
    CurveQuantity quantity;
    SizeSearch kind;
    std::optional<CurveSpan> span;
    // The precision target keeps the default range when no span is given.
    bool precision_target = false;
};

struct SampledCurve {
    std::vector<CurvePoint> points;
    CurvePoint operating;
};

// The points and the operating point, or the first error of the sampling
// when fewer than two sizes answer (no_solution "design_curve" naming the
// range when none failed), or the error of the size floor or the operating
// point, or `cancelled`.
std::expected<SampledCurve, ComputeError> sample_curve(const CurveSampling& curve);

// The sizes to draw over [lo, hi], in increasing order: see above. The
// default ends decide whether logarithmic spacing may apply.
std::vector<double> curve_sizes(bool continuous, double lo, double hi, double lo_default,
                                double hi_default);

}  // namespace sorvelt::engine
