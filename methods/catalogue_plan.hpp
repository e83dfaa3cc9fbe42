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

// The method families, each one folder of this layer.
enum class Family : std::uint8_t {
    means,
    proportions,
    logrank_survival,
    multi_arm_means,
    paired_stratified_proportions,
    survival_beyond_hazards,
    rates_and_tables,
    cluster,
    multilevel,
    correlation_agreement,
    variances_intervals,
    diagnostic,
    regression,
    phase2_pilot_bayesian,
    bioequivalence_qt,
    dose,
    bridging_genetic,
    epidemiology_survey,
    prediction,
    meta_analysis,
};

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
