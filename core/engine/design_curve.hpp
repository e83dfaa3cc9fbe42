#pragma once
// A design curve: how the quantity a request is about (power, the interval
// half-width for the precision target, assurance for the assurance target)
// changes along the size axis the request solves, drawn around the
// request's operating size. The method is prepared exactly as a computation
// prepares it (canonical values, transforms, analysis settings, wrapping);
// then the operating size is found, by the route of the target:
//
//   sample_size, duration   the size search for the target power
//   power, detectable_effect the entered size on the axis (after solving the
//                           effect for detectable_effect), or the size search
//                           when the axis size is absent or a default
//   precision               the precision search for the target half-width
//   assurance               the assurance search for the target assurance
//   design search           the method's design, along the first size axis
//
// and the curve is sampled around it (curve_range.hpp). Every search failure
// carries the name "design_curve"; the preparation's warnings are dropped.
// Values that take a distribution outside its domain are refused
// (law_stops.hpp).

#include <cstdint>
#include <expected>
#include <optional>
#include <span>

#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_curve.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::engine {

// The arguments of a computation (run.hpp) and the range a caller asks the
// curve to cover at least.
std::expected<DesignCurve, ComputeError> design_curve(
    const Method& kernel, std::span<const Modifier* const> modifiers, const EffectiveSchema& schema,
    InferenceTarget target, const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const std::optional<CurveSpan>& span,
    const ProgressHooks& hooks = {});

}  // namespace sorvelt::engine
