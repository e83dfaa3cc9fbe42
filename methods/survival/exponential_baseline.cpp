/*
 * Turns a control arm entered in one of three ways into a single constant hazard, and gives
 * nothing when a median or a survival entry can't be used.
 */
#include "methods/survival/exponential_baseline.hpp"

#include <cmath>
#include <numbers>

namespace sorvelt::survival::exponential_baseline {

bool is_variant(std::string_view variant) {
    return variant == "hazard" || variant == "median" || variant == "survival";
}

std::optional<double> hazard_from_survival(std::optional<double> s, std::optional<double> tau) {
    // The comparisons are negated so that NaN is turned away too. S 0.5 at τ 2 gives 0.6931 / 2,
    // about 0.347.
    if (!s || !(*s > 0 && *s < 1) || !tau || !(*tau > 0)) return std::nullopt;
    return -std::log(*s) / *tau;
}

std::optional<double> control_hazard(std::string_view variant, const Values& values) {
    if (variant == "median") {
        const auto median = values.num("median_control");
        if (!median || !(*median > 0)) return std::nullopt;
        return std::numbers::ln2 / *median;
    }
    if (variant == "survival")
        return hazard_from_survival(values.num("survival_control"), values.num("survival_time"));
    return values.num("hazard_control");
}

}  // namespace sorvelt::survival::exponential_baseline
