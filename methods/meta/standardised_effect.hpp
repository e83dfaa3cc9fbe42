#pragma once
// The effect group of the reviews of means, two-group and paired alike: the
// standardised difference entered as it is ("standardised", canonical) or as
// a raw difference with the standard deviation it is standardised by ("raw").

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"

namespace sorvelt::meta {

// "standardised_difference" as entered, or difference/sd for sd > 0; nothing
// when an entry is missing, unknown_parameterisation for another variant.
std::expected<std::optional<double>, ComputeError> standardised_to_canonical(
    std::string_view variant, const Values& values);

// The variant's entries for the canonical δ: δ itself, or δ·σ with σ = "sd"
// when it is above 0; nothing without δ or for another variant.
std::optional<std::vector<IdValue>> standardised_from_canonical(std::string_view variant,
                                                                const Values& values);

}  // namespace sorvelt::meta
