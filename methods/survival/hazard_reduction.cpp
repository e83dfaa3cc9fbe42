#include "methods/survival/hazard_reduction.hpp"

#include <cmath>

namespace sorvelt::survival::hazard_reduction {

bool is_plain(std::string_view variant) {
    return variant == "hazard_ratio" || variant == "log_reduction";
}

std::optional<double> to_canonical(std::string_view variant, const Values& values) {
    if (variant == "log_reduction") return values.num("log_hazard_reduction");
    const auto hr = values.num("hazard_ratio");
    if (variant != "hazard_ratio" || !hr || !(*hr > 0)) return std::nullopt;
    return -std::log(*hr);
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view variant, double delta) {
    if (variant == "hazard_ratio") return std::vector<IdValue>{{"hazard_ratio", std::exp(-delta)}};
    if (variant == "log_reduction") return std::vector<IdValue>{{"log_hazard_reduction", delta}};
    return std::nullopt;
}

}  // namespace sorvelt::survival::hazard_reduction
