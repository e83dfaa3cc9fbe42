#pragma once
// The one gate through which the engine evaluates a method's power,
// half-width or assurance. Every search, curve and final evaluation comes
// here, so that cancellation is polled before the method is called, the
// modifiers' effect scale reaches the effect parameter, and a value that
// cannot be what it claims (a power outside [0, 1], a half-width that is not
// finite) is refused with a sentence instead of being solved for.
//
// Nothing is kept: the maps are borrowed for the call. The values are copied
// only when an effect scale below 1 applies to an effect parameter that the
// values hold; the copy lives for that one call.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

class EffectDependents;

// Everything an evaluation reads except the sizes, which a search moves.
struct Evaluation {
    // The method after every admitted modifier has wrapped it.
    const Method& kernel;
    const IdMap<double>& nums;
    const IdMap<std::string>& choices;
    const IdMap<std::vector<double>>& vectors;
    // The product of the modifiers' effect scales, in (0, 1]; 1 leaves the
    // effect as entered.
    double effect_scale = 1.0;
    Analysis analysis;
    // The run's Monte Carlo context; null where nothing is simulated.
    sim::Simulation* simulation = nullptr;
    // The job's cancel query; null or empty when the run cannot be
    // cancelled. The simulation record's own query is asked as well.
    const CancelCheck* cancel = nullptr;
    // The groups worked out from the effect's entries, which a search for
    // the effect converts again at each effect it tries; null when none.
    const EffectDependents* dependents = nullptr;
    // One of the many evaluations of a search or a curve (PowerContext).
    bool repeated = false;

    // The method's view at these sizes, over the values as entered.
    PowerContext context(const IdMap<double>& sizes) const {
        return {nums, choices, vectors, sizes, analysis, simulation, cancel, repeated};
    }
    // The same gate over other numbers, which must outlive it.
    Evaluation with_nums(const IdMap<double>& other) const {
        return {kernel,     other,  choices, vectors, effect_scale, analysis,
                simulation, cancel, nullptr, repeated};
    }
    // True once either cancel query answers yes.
    bool cancelled() const;
};

// The power at these sizes: `cancelled` without calling the method when the
// job is to stop; the level refused when its critical values cannot be
// computed (usable_alpha); otherwise the method's power, its error unchanged,
// through checked_power.
std::expected<double, ComputeError> power_at(const Evaluation& at, const IdMap<double>& sizes);

// Where the method proves the upward scan for target_power along the axis may
// start (Method::scan_start), asked over the same numbers as power_at, the
// effect diluted by the modifiers' scale; absent when it offers no start.
std::optional<std::int64_t> scan_start_at(const Evaluation& at, const IdMap<double>& sizes,
                                          std::string_view axis, double target_power);

// A finite value in [-1e-9, 1.000000001] clamped into [0, 1]; anything else
// is no_solution "power" naming the method and showing the value.
std::expected<double, ComputeError> checked_power(const Method& kernel, double value);

// The no_solution "power" that checked_power answers for a value that is not
// a probability, for a wrapper that evaluates its inner method itself.
ComputeError not_a_probability(const Method& kernel, double value);

// The half-width at these sizes, polled and level-checked as power_at, the
// effect unscaled; a finite value of any sign is returned as it is, another
// refused as no_solution "half_width".
std::expected<double, ComputeError> half_width_at(const Evaluation& at,
                                                  const IdMap<double>& sizes);

// The assurance at these sizes through checked_power (so refused under the
// target "power"), the effect unscaled. Polled and level-checked like a
// power: an assurance averages powers over a prior and may cost as much as
// many of them.
std::expected<double, ComputeError> assurance_at(const Evaluation& at,
                                                 const IdMap<double>& sizes);

}  // namespace sorvelt::engine
