#pragma once
// The work a survival method's simulated route may do in one evaluation,
// 1e8 participants drawn over all its trials, and the largest trial that
// follows from it, declared as the size limit of its participants axis so
// that a size search stops there instead of asking for a trial the power
// refuses: the full budget's share of the bound, both arms together, and
// never more than SurvivalTrial::max_participants. The log-rank draws about
// 30 million participants a second on one core, MaxCombo with its four
// weights about 8 million, so an evaluation at the bound takes one to two
// seconds on eight cores.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"
#include "core/numeric/sim/work_bound.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::survival {

inline constexpr sim::WorkBound simulated_work{1e8};

// The replicates a full evaluation of the run runs: its settings' budget, the
// default budget where the context has no simulation.
std::uint64_t full_budget(const PowerContext& ctx);

// The limit on an axis counting the participants of both arms, for `trials`
// trials.
SizeNote simulated_total_limit(std::uint64_t trials);

// The limit on an axis counting the control arm's participants, the
// treatment arm holding ⌈r·n − 1e-9⌉ of them, for `trials` trials: the
// largest n whose two arms fit; 0 when not even one per arm does.
SizeNote simulated_per_arm_limit(double allocation_ratio, std::uint64_t trials);

// The limit on `axis` when it is `participants_axis` and the route chosen
// is "simulation"; none otherwise (the formula has no cap).
std::optional<SizeNote> simulated_route_limit(std::string_view route, std::string_view axis,
                                              std::string_view participants_axis,
                                              const SizeNote& limit);

// Refused on `axis` before anything is drawn when the replicates this
// evaluation runs, of the trial's participants each, exceed the work bound.
std::expected<void, ComputeError> within_simulated_work(std::string_view axis,
                                                        const sim::survival::SurvivalTrial& trial,
                                                        const sim::Simulation& simulation);

}  // namespace sorvelt::survival
