#pragma once
// The explanation of a target power that no size reaches. A failed power
// search says only how it failed (no sign change up to the cap, the discrete
// cap, a walk that did not settle); the cause is nearly always in the entered
// values. The diagnosis looks at the power at the floor (lo) and at a very
// large size (top) and names the cause:
//
//   at-level-discrete  exact test, power at top no more than the level
//   at-level-limit     the same, where top is the largest size the method
//                      admits: an effect too small for it looks no different
//                      from one on the null, so the explanation names all
//                      three causes and the limit
//   at-null            power the same at lo and top, at the level: the effect
//                      sits on the value the test compares against
//   falling            power at the level at top and lower than at lo: the
//                      effect points the wrong way
//   too-small          power at top above the level (or rising to it) but
//                      short of the target
//
// top is the largest lo·2^k up to 1e9 (50,000 for an exact test), and never
// beyond the search's own cap: a size the method does not admit is not
// looked at. The diagnosis never makes things worse: when one of its
// evaluations fails, when lo exceeds the cap, when the power at top does meet
// the target (the search failed for another reason), or when an exact test's
// power at top is above the level, the search's own error is returned.
// Only no_solution errors are explained. Along a duration axis the
// explanations speak of lengths, not sizes; where its power peaks inside the
// axis, the peak is named instead (peak_unreached).

#include <cstdint>
#include <string_view>

#include "core/contract/analysis.hpp"
#include "core/contract/method_records.hpp"
#include "core/engine/duration_scan.hpp"
#include "core/engine/size_objective.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// What the failed search knew.
struct UnreachedTarget {
    // The target power.
    double goal;
    SizeSearch kind;
    const Analysis& analysis;
    // The solved axis's label, in the thread's language.
    std::string_view axis_label;
    // The target of the explanation's no_solution.
    std::string_view failure_name;
    // The search's whole-number size cap.
    std::int64_t cap;
    // The solved axis is a duration.
    bool duration = false;
};

// f is the search's power objective (power − goal).
ComputeError diagnose_unreached(SizeObjective f, const UnreachedTarget& search,
                                ComputeError search_error);

// The explanation when a scan along a duration axis found the power highest
// strictly inside the axis and short of the target there: the peak and where,
// and the power at the scan's last length.
ComputeError peak_unreached(const DurationScan& scan, double goal, std::string_view axis_label,
                            std::string_view failure_name);

// The axis label as a sentence names it: cut before its first " (", in lower
// case ("Clusters sampled (m)" -> "clusters sampled").
std::string along_axis(std::string_view label);

}  // namespace sorvelt::engine
