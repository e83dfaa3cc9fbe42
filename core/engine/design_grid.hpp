#pragma once
// The sensitivity grid of a request: the request computed again over one or
// two assumption axes, every cell a complete computation with the axis values
// written into its entered values, so that a cell shows what the user would
// have got had they typed those values. Cells run one after another on the
// calling thread in row-major order; a cell's failure stays in that cell,
// while a cancellation ends the grid without a partial answer.
//
// Limits: an axis is a real or integer parameter of the effective schema
// with 1 to 50 finite values, the two axes differ, and a grid holds at most
// 400 cells. A simulated design is swept on the preview budget,
// min(R, max(1000, floor(R / 10))) replications for R requested (10000 when
// the request names none), without a target standard error; the cell whose
// values are the request's own is the base result, the answer on the sheet.

#include <expected>
#include <functional>
#include <optional>
#include <span>

#include "core/contract/progress_hooks.hpp"
#include "core/engine/grid_records.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

// One full computation of a request that differs from the grid's only in its
// values and simulation settings (the catalogue facade runs the method and
// modifiers it prepared once for the grid).
using GridCompute = std::function<std::expected<ComputeResult, ComputeError>(const ComputeRequest&,
                                                                             const ProgressHooks&)>;

// The axis as the grid reports it, or its refusal (invalid_parameter on the
// axis's parameter): not a parameter of the schema, not numeric, no values,
// more than 50 values, a value that is not finite, in that order.
std::expected<GridAxisReport, ComputeError> check_axis(std::span<const ParamSpec> params,
                                                       const GridAxis& axis);

// The base computation and each cell receive the hooks' cancellation query
// and no progress sink; the sink receives one record (phase "grid") after
// each cell. The base computation's error is the grid's.
std::expected<DesignGrid, ComputeError> design_grid(
    const GridCompute& compute, const EffectiveSchema& schema, const ComputeRequest& request,
    const GridAxis& axis_a, const std::optional<GridAxis>& axis_b, const ProgressHooks& hooks = {});

}  // namespace sorvelt::engine
