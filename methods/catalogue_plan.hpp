#pragma once
// The whole catalogue as it is to be registered: every method id in its
// fixed registration position, with the method type that serves it, the
// family that builds it and, for the eight types that serve two ids, the
// variant byte of the registered object. The registration list registers the
// methods that exist in this order; the registration tests compare the two.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sorvelt::methods {

// The method families, each named for the folder of this layer that holds
// its methods (methods/<family>/).
enum class Family : std::uint8_t {
    means,
    proportions,
    survival,
    composite,
    rates,
    categorical,
    cluster,
    correlation,
    variances,
    diagnostic,
    regression,
    phase2,
    pharma,
    epidemiology,
    prediction,
    meta,
};

// The family's folder name ("means", "phase2", …).
std::string_view family_folder(Family family);

// The variant byte of a type that serves two ids; none for the others.
enum class Variant : std::uint8_t { none, first, second };

struct PlannedMethod {
    // 1 to 190.
    std::uint16_t position;
    std::string_view id;
    std::string_view type;
    Family family;
    Variant variant;
};

inline constexpr std::size_t planned_method_count = 190;

// In registration order.
const std::array<PlannedMethod, planned_method_count>& catalogue_plan();

// The ids of the nine modifiers, in registration order.
const std::array<std::string_view, 9>& modifier_plan();

}  // namespace sorvelt::methods
