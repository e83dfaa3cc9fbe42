#pragma once
// What the two randomised selection designs share: the size limit they
// declare on their one axis, and their "effect" group, the better
// treatment entered as its advantage over a base rate ("difference", the
// canonical variant) or as its own rate.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::phase2 {

// selection_cap on own_axis, with the cap refusal's text; none on another axis.
std::optional<SizeNote> selection_size_limit(std::string_view axis, std::string_view own_axis);

// The ids of the base rate and of the better treatment's rate; the variant
// entering the better rate bears the rate's id.
struct SelectionEffect {
    std::string_view base;
    std::string_view better;

    // "difference" as entered, or the better rate less the base (absent when
    // either is); another group or variant is unknown.
    std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const;
    // The variant's value from the canonical difference (and the base rate).
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const;
};

}  // namespace sorvelt::phase2
