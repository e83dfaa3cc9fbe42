#pragma once
// The largest trial a survival method's simulated route draws, declared as
// the size limit of its participants axis so that a size search stops there
// instead of asking for a trial the harness refuses: at most
// SurvivalTrial::max_participants participants, both arms together.

#include <optional>
#include <string_view>

#include "core/contract/method_records.hpp"

namespace sorvelt::survival {

// The limit on an axis counting the participants of both arms.
SizeNote simulated_total_limit();

// The limit on an axis counting the control arm's participants, the
// treatment arm holding ⌈r·n − 1e-9⌉ of them: the largest n whose two arms
// fit; 0 when not even one per arm does.
SizeNote simulated_per_arm_limit(double allocation_ratio);

// The limit on `axis` when it is `participants_axis` and the route chosen
// is "simulation"; none otherwise (the formula has no cap).
std::optional<SizeNote> simulated_route_limit(std::string_view route, std::string_view axis,
                                              std::string_view participants_axis,
                                              const SizeNote& limit);

}  // namespace sorvelt::survival
