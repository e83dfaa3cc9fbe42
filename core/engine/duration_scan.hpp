#pragma once
// A second look along a duration axis when doubling found no length that
// meets a power target. The power need not rise with the length: under a cure
// model it peaks at a finite follow-up and falls towards its value for an
// unlimited one, and the peak can lie between two doubling probes. The scan
// probes the axis sixteen times per doubling, from 1e-9 up to the cap, then
// climbs each local maximum of those probes that could reach the target
// (golden-section search between its neighbours), in order, so that the
// bracket it gives holds the first length that meets the target.
//
// Every probe is one evaluation of the objective: about 16·log2(cap/1e-9)
// (960 up to 1e9) plus about 45 per climbed maximum. A cancellation passes
// through; any other error of an evaluation ends the scan without an answer.

#include <expected>
#include <optional>

#include "core/engine/size_objective.hpp"
#include "core/numeric/solver/bracket.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

struct DurationScan {
    // Where the objective first changes from below 0 to 0 or more: lo < hi,
    // or lo == hi when it is met at the first probe.
    std::optional<solver::Bracket> reached;
    // The highest objective value seen, and where.
    double best_at = 0;
    double best = 0;
    // The last probe (the cap, or the largest probe below it) and its value.
    double top_at = 0;
    double top = 0;
    // The highest value lies strictly inside the axis, above both its ends
    // by more than 1e-6.
    bool interior_peak = false;
};

// f is 0 or more where the target is met; cap bounds the probes (at most 1e9).
std::expected<DurationScan, ComputeError> scan_duration(SizeObjective f, double cap);

}  // namespace sorvelt::engine
