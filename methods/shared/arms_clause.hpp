#pragma once
// The arms clause of a two-arm design's justification, in two wordings. Under
// the keys of the means family: "64 participants per arm (128 in all)", or
// with unequal allocation "50 participants in the control arm and 100 in the
// treatment arm (150 in all)", with the numbers to recruit after dropout
// inflation when there are any. Under each method's own keys (the proportion
// methods): "70 participants per arm (140 in all)", with the numbers
// recruited after dropout inflation inside the parentheses, or "50
// participants on the control arm and 100 on the treatment arm (150 in all)",
// with each arm's recruited number and their total inside the parentheses.

#include <cstdint>
#include <optional>
#include <string>

#include "core/values/design_size.hpp"

namespace sorvelt::sentence {

// per_arm is the analysed count of the axis "participants_per_arm" (the
// control arm), recruited its recruited count, allocation_ratio treatment to
// control (1 for a method without one). The arms are unequal when the ratio is
// finite and more than 1e-12 away from 1; the treatment arm then holds
// ⌈ratio·per_arm − 1e-9⌉ (the 1e-9 keeps 1.1·50 at 55), and after dropout
// inflation each arm's recruited number is stated, the treatment arm's
// ⌈ratio·recruited − 1e-9⌉, with their total.
std::string arms_clause(std::int64_t per_arm, std::optional<std::int64_t> recruited,
                        double allocation_ratio);

}  // namespace sorvelt::sentence

namespace sorvelt::arms {

// The numbers of the clause under a method's own keys.
struct Clause {
    // More than 1e-12 away from an allocation ratio of 1.
    bool unequal = false;
    // The analysed control arm (every arm when they are equal).
    std::int64_t n = 0;
    // The control arm's recruited number, when dropout inflated it.
    std::optional<std::int64_t> recruited;
    // Unequal arms: the allocation ratio φ, the treatment arm ⌈φ·n − 1e-9⌉
    // and the two together.
    double ratio = 1.0;
    double n_treatment = 0.0;
    std::int64_t total = 0;
    // Equal arms: " (140 in all)" or " (140 in all; 77 per arm and 154 in all
    // recruited after dropout inflation)", rendered.
    std::string in_all;
};

// For n analysed on the control arm, its recruited number and the
// allocation ratio φ (treatment to control).
Clause clause(std::int64_t n, std::optional<std::int64_t> recruited, double phi);

// The same for the axis "participants_per_arm" of a solved size: its analysed
// count (0 when it has none) and its recruited count.
Clause clause(const DesignSize& size, double phi);

// The clause under the calling method's keys "<prefix>.clause.arms.equal",
// "<prefix>.clause.arms.unequal" and "<prefix>.clause.recruited" (prefix
// "kernel.<method id>").
std::string clause_under(const std::string& prefix, const Clause& c);

}  // namespace sorvelt::arms
