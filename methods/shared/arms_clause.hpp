#pragma once
// The arms clause of a two-arm design's justification: "64 participants per
// arm (128 in all)", or with unequal allocation "50 participants in the
// control arm and 100 in the treatment arm (150 in all)", with the numbers to
// recruit after dropout inflation when there are any.

#include <cstdint>
#include <optional>
#include <string>

namespace sorvelt::sentence {

// per_arm is the analysed count of the axis "participants_per_arm" (the
// control arm), recruited its recruited count, allocation_ratio treatment to
// control (1 for a method without one). The arms are unequal when the ratio is
// finite and more than 1e-12 away from 1; the treatment arm then holds
// ⌈ratio·per_arm − 1e-9⌉ (the 1e-9 keeps 1.1·50 at 55), and only the control
// arm's recruited number is stated.
std::string arms_clause(std::int64_t per_arm, std::optional<std::int64_t> recruited,
                        double allocation_ratio);

}  // namespace sorvelt::sentence
