#include "core/catalogue/ulvarn.hpp"

#include "core/engine/design_curve.hpp"
#include "core/engine/design_grid.hpp"

namespace sorvelt {

std::expected<DesignCurve, ComputeError> Ulvarn::design_curve_over(
    std::string_view method_id, std::span<const ModifierSpec> requested, InferenceTarget target,
    const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const std::optional<CurveSpan>& span,
    const ProgressHooks& hooks) const {
    const auto prepared = prepare(method_id, requested);
    if (!prepared) return std::unexpected(prepared.error());
    return engine::design_curve(*prepared->method, prepared->modifiers, prepared->schema, target,
                                values, seed, simulation, span, hooks);
}

std::expected<DesignGrid, ComputeError> Ulvarn::design_grid_with(
    const ComputeRequest& request, const GridAxis& axis_a, const std::optional<GridAxis>& axis_b,
    const ProgressHooks& hooks) const {
    const auto prepared = prepare(request.method_id, request.modifiers);
    if (!prepared) return std::unexpected(prepared.error());
    const engine::GridCompute compute = [this](const ComputeRequest& cell,
                                               const ProgressHooks& cell_hooks) {
        return compute_with(cell, cell_hooks);
    };
    return engine::design_grid(compute, prepared->schema, request, axis_a, axis_b, hooks);
}

}  // namespace sorvelt
