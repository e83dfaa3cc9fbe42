#include "methods/shared/log_ratio.hpp"

#include <cmath>
#include <string>

namespace sorvelt::log_ratio {
namespace {

std::vector<IdValue> one(std::string_view id, double value) {
    return {{std::string(id), value}};
}

}  // namespace

std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values) {
    if (variant == "ratio") {
        const auto ratio = values.num("mean_ratio");
        if (!ratio || !(*ratio > 0)) return std::nullopt;
        return std::log(*ratio);
    }
    if (variant == "percent") {
        const auto percent = values.num("percent_change");
        if (!percent || !(*percent > -100)) return std::nullopt;
        // ln(1 + p/100), without losing the digits of a small change.
        return std::log1p(*percent / 100);
    }
    if (variant == "log_ratio") return values.num("log_ratio");
    return std::unexpected(
        ComputeError::unknown_variant(std::string(group_id), std::string(variant)));
}

std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view variant,
                                                          const Values& values) {
    const auto theta = values.num("log_ratio");
    if (!theta) return std::nullopt;
    if (variant == "ratio") return one("mean_ratio", std::exp(*theta));
    if (variant == "percent") return one("percent_change", 100 * std::expm1(*theta));
    if (variant == "log_ratio") return one("log_ratio", *theta);
    return std::nullopt;
}

std::expected<std::optional<double>, ComputeError> spread_to_canonical(std::string_view variant,
                                                                       const Values& values) {
    if (variant == "cv") {
        const auto cv = values.num("cv");
        if (!cv || !(*cv > 0)) return std::nullopt;
        return sd_log_of_cv(*cv);
    }
    if (variant == "sd_log") return values.num("sd_log");
    return std::unexpected(ComputeError::unknown_variant("spread", std::string(variant)));
}

std::optional<std::vector<IdValue>> spread_from_canonical(std::string_view variant,
                                                          const Values& values) {
    const auto sd = values.num("sd_log");
    if (!sd) return std::nullopt;
    if (variant == "cv") return one("cv", cv_of_sd_log(*sd));
    if (variant == "sd_log") return one("sd_log", *sd);
    return std::nullopt;
}

double sd_log_of_cv(double cv) {
    // √ln(1 + c²) = c·(1 − c²/4 + …): below 1e-150 that is c to the double,
    // where c² would vanish. Below a CV of 0.01, where 1 + c² rounds away more
    // than 1e-12 of ln(1 + c²), log1p keeps those digits; above, the plain
    // form the published examples were computed with stays, within 6e-13.
    if (cv < 1e-150) return cv;
    if (cv < 0.01) return std::sqrt(std::log1p(cv * cv));
    return std::sqrt(std::log(1 + cv * cv));
}

double cv_of_sd_log(double sd_log) {
    return std::sqrt(std::expm1(sd_log * sd_log));
}

}  // namespace sorvelt::log_ratio
