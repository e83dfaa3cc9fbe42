#pragma once
// What one computation holds from the request to the result: the inputs it
// borrows, the canonical values it changes in place (modifier transforms,
// then whatever a design or effect search writes), the sizes at which the
// design is evaluated, the quantities achieved, the analysis settings, the
// running method and the simulation record every evaluation shares. run
// fills it up to the solved state; assemble_result turns it into the result.
// Everything is released when the call returns.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/engine/effect_dependents.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/solved_size.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

struct SearchedPower {
    IdMap<double> sizes;
    double power = 0.0;
};

struct RunState {
    // Borrowed from the caller for the call.
    const Method& kernel;
    std::span<const Modifier* const> modifiers;
    const EffectiveSchema& schema;
    InferenceTarget target;
    // The request's own seed and settings, as the fingerprint records them.
    std::optional<std::uint64_t> seed;
    const std::optional<SimulationSpec>& requested_simulation;
    const ProgressHooks& hooks;
    // The values as the request holds them, for the refusals that name what
    // the user entered and the notes of how they were read.
    const RawValues& entered;

    Canonicalised canonical{};
    // Size-axis id -> the size the design is evaluated at, entered or solved.
    IdMap<double> sizes{};
    // Size-axis id -> the unrounded solution, for the axis a search solved.
    IdMap<double> exact_sizes{};
    AchievedQuantities achieved{};
    Analysis analysis{};
    double effect_scale = 1.0;
    // The kernel wrapped by every modifier; every method operation after the
    // wrapping goes to it.
    std::unique_ptr<Method> running{};
    // The request's settings or the defaults, its seed or the default seed.
    sim::Simulation simulation{};
    // The number under "power_target", when there is one.
    std::optional<double> power_target{};
    // The power a size search found at the sizes it settled on, for the
    // result's final evaluation at those very sizes.
    std::optional<SearchedPower> searched_power{};
    // What a simulated size search showed below the size it settled on.
    std::optional<SearchedBelow> searched_below{};
    // The same request computed again over other values, with no recompute
    // of its own: how a precision result tells which of its defaults its
    // answer reads (width_reads.hpp). Empty for any other computation.
    std::function<std::expected<ComputeResult, ComputeError>(const RawValues&)> recompute{};
    // Under the detectable-effect target, the groups worked out from the
    // effect's entries (effect_dependents.hpp); none otherwise.
    std::optional<EffectDependents> dependents{};

    // The evaluation gate over the running method and the current values;
    // every target but the power is a search, which repeats it.
    Evaluation evaluation() {
        return Evaluation{*running,          canonical.values.nums, canonical.values.choices,
                          canonical.values.vectors, effect_scale,   analysis,
                          &simulation,       &hooks.cancelled,      dependents ? &*dependents : nullptr,
                          target != InferenceTarget::power};
    }
    // The method's view of the current values at these sizes.
    PowerContext context(const IdMap<double>& at_sizes) {
        return evaluation().context(at_sizes);
    }
};

// no_solution naming the target: the result would hold a number that is not
// finite at place ("achieved.power", "size.components[0].exact").
ComputeError unwritable_number(InferenceTarget target, std::string_view place);

// Stores an achieved quantity; a number that is not finite cannot be written
// into a result that reads back, so it is refused as no_solution naming the
// target and the quantity.
std::expected<void, ComputeError> record_achieved(RunState& state, std::string_view name,
                                                  double value);

}  // namespace sorvelt::engine
