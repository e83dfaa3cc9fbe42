#pragma once
// The parenthesis that follows a per-arm size in the justification of a
// multi-arm design with k equal arms: " (45 in all)", or with the numbers to
// recruit after dropout inflation " (45 in all; 17 per arm and 51 in all
// recruited after dropout inflation)"; and the clause of the numbers recruited
// per group.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/values/design_size.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means::multi_arm {

// The arms' count k rounded to the nearest whole number (halves away from
// zero), 0 when it is not a finite number, times the axis's analysed size
// (0 without one) and, when the axis has a recruited size r, r and k × r,
// said per arm or per group.
std::string arms_note(double arms, const DesignSize& size, std::string_view axis,
                      sentence::Per per = sentence::Per::arm);

// " (17 recruited per group after dropout inflation)" under the calling
// method's key "<prefix>.clause.recruited", or nothing when dropout inflated
// nothing.
std::string recruited_per_group_under(const std::string& prefix,
                                      std::optional<std::int64_t> recruited);

}  // namespace sorvelt::means::multi_arm
