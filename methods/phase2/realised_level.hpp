#pragma once
// The realised type I error of an exact single-arm design, as its sentence
// and its warnings state it. A design the sample-size search found keeps its
// level; an entered design may not, its boundaries being rounded, and then
// its level is stated as what it is rather than as "at most" the nominal one.

#include <string>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2::realised_level {

// A realised level within this share of alpha keeps it. The realised levels
// are sums of the paths that accept the treatment, which hold their digits
// relative to a small level, so the allowance for their rounding is relative
// too: an absolute one would be the whole of a level of 1e-12.
inline constexpr double tie = 1e-12;

// Whether a realised level keeps alpha, or exceeds it, beyond that
// allowance; neither for a level that is not a number.
inline bool keeps(double realised, double alpha) {
    return realised <= alpha * (1 + tie);
}
inline bool exceeds(double realised, double alpha) {
    return realised > alpha * (1 + tie);
}

// "with probability at most 0.05 (realised 0.04)", or "with probability
// 0.053159, above the nominal level of 0.05", from the reported row
// "actual_alpha", under the method's keys "<prefix>.clause.level",
// "<prefix>.clause.level-exceeded" and "<prefix>.clause.realised" (prefix
// "kernel.<method id>").
std::string clause(const std::string& prefix, const CanonicalSet& values, const Reported& reported);

// The warning that the design at the context's sizes exceeds the level, read
// from the method's own derived row "actual_alpha"; none when it keeps it.
std::vector<Warning> warnings(const Method& method, const PowerContext& ctx);

}  // namespace sorvelt::phase2::realised_level
