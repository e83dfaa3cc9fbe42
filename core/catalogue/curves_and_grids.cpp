#include "core/catalogue/ulvarn.hpp"

#include "core/engine/design_curve.hpp"
#include "core/engine/design_grid.hpp"
#include "core/engine/run.hpp"

namespace sorvelt {

std::expected<DesignCurve, ComputeError> Ulvarn::design_curve_over(
    std::string_view method_id, std::span<const ModifierSpec> requested, InferenceTarget target,
    const RawValues& values, std::optional<std::uint64_t> seed,
    const std::optional<SimulationSpec>& simulation, const std::optional<CurveSpan>& span,
    const ProgressHooks& hooks) const {
    const auto prepared = prepare(method_id, requested);
    if (!prepared) return std::unexpected(prepared.error());
    return engine::design_curve(*prepared->method, prepared->modifiers, *prepared->schema, target,
                                values, seed, simulation, span, hooks);
}

std::expected<DesignGrid, ComputeError> Ulvarn::design_grid_with(
    const ComputeRequest& request, const GridAxis& axis_a, const std::optional<GridAxis>& axis_b,
    const ProgressHooks& hooks) const {
    const auto prepared = prepare(request.method_id, request.modifiers);
    if (!prepared) return std::unexpected(prepared.error());
    // Every cell asks for the request's method and modifiers, only with other
    // values: the lookup, resolution and assembly above serve them all. A
    // cell shows its size alone, not the notes of the defaults it read.
    const engine::GridCompute compute = [&prepared](const ComputeRequest& cell,
                                                    const ProgressHooks& cell_hooks) {
        return engine::run(*prepared->method, prepared->modifiers, *prepared->schema, cell.target,
                           cell.values, cell.seed, cell.simulation, cell_hooks,
                           engine::DefaultReads::not_sought);
    };
    return engine::design_grid(compute, *prepared->schema, request, axis_a, axis_b, hooks);
}

}  // namespace sorvelt
