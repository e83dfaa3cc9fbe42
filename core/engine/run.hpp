#pragma once
// One computation, from a request to its result: the engine's single entry
// for the compute command, each cell of a design grid and the replay of the
// published examples. In order:
//
//   1. the simulation settings (10000 replications and the seed 20260915
//      when the request gives none);
//   2. the target, declared and available in the effective schema;
//   3. the canonical values (canonicalise);
//   4. the modifiers' transforms, their warnings and derived ids;
//   5-8. the significance level, the direction, the analysis settings each
//      modifier adjusts, the effect scale;
//   9. the kernel wrapped by the modifiers (every later operation goes to the
//      wrapped method);
//   10-13. the refusals of targets a route or a modifier cannot serve: a
//      design search or a simulated power asked for an effect, a precision or
//      a duration, the assurance modifier with a duration, a precision or an
//      effect, and the precision target with the fdr, frame, nonadherence or
//      group_sequential modifier;
//   14-15. the solving route of the target: nothing for power, the effect
//      search, the method's design search, the size search along the solved
//      axis (after the power ceiling), the precision search (after the size
//      limit), or the assurance search (after the assurance ceiling);
//
// then the result (result_assembly.hpp). The first error ends the call, an
// answer that would show a number that is not finite is refused
// (finite_shown.hpp), and so are values that take a distribution outside its
// domain (law_stops.hpp).
// Re-entrant: the catalogue's objects are only read, messages are rendered
// in the calling thread's language, and the cancel query may be answered
// from another thread.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>

#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::engine {

// The seed a run without one uses; the fingerprint still records none.
inline constexpr std::uint64_t default_seed = 20260915;

// Whether a precision result finds out which of its defaults its answer
// reads by computing the request again with each one moved (width_reads.hpp).
// The cells of a grid, which show their size alone, need not: their notes
// name every default left in the request.
enum class DefaultReads { sought, not_sought };

// kernel: the method as registered; modifiers: those resolved for it, in
// registration order; schema: their effective schema. Without hooks no
// progress is sent and the job is never cancelled.
std::expected<ComputeResult, ComputeError> run(const Method& kernel,
                                               std::span<const Modifier* const> modifiers,
                                               const EffectiveSchema& schema,
                                               InferenceTarget target, const RawValues& values,
                                               std::optional<std::uint64_t> seed,
                                               const std::optional<SimulationSpec>& simulation,
                                               const ProgressHooks& hooks = {},
                                               DefaultReads default_reads = DefaultReads::sought);

}  // namespace sorvelt::engine
