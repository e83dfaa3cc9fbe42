// The requests the facade hands to the engine: it turns ids into objects,
// refuses what cannot be resolved, and passes everything else through.

#include "core/catalogue/ulvarn.hpp"
#include "core/engine/derived_values.hpp"
#include "core/engine/run.hpp"

namespace sorvelt {

std::expected<ComputeResult, ComputeError> Ulvarn::compute_with(const ComputeRequest& request,
                                                                const ProgressHooks& hooks) const {
    // An unknown method, or a modifier that is unknown, not admitted or in conflict, is refused
    // here, before the engine starts.
    const auto prepared = prepare(request.method_id, request.modifiers);
    if (!prepared) return std::unexpected(prepared.error());
    // The schema used here is held through prepared, which has to stay alive until run returns.
    return engine::run(*prepared->method, prepared->modifiers, *prepared->schema, request.target,
                       request.values, request.seed, request.simulation, hooks);
}

std::expected<ComputeResult, ComputeError> Ulvarn::compute(const ComputeRequest& request) const {
    // Default hooks send this request down the same path as one that reports progress.
    return compute_with(request, ProgressHooks{});
}

std::expected<std::vector<AssumptionRow>, ComputeError> Ulvarn::derived_values(
    std::string_view method_id, std::span<const ModifierSpec> requested, const RawValues& values,
    std::optional<InferenceTarget> target) const {
    const auto prepared = prepare(method_id, requested);
    if (!prepared) return std::unexpected(prepared.error());
    // Seed, simulation settings and hooks play no part in this pass; it gets the raw values and a
    // target that may be absent.
    return engine::derived_pass(*prepared->method, prepared->modifiers, *prepared->schema, values,
                                target);
}

}  // namespace sorvelt
