#include "methods/means/crossover_parts.hpp"

#include <cmath>
#include <string>

namespace sorvelt::means::crossover {

ParamSpec outcome_param(std::string_view id, std::string_view label, std::string_view help,
                        std::string_view group, std::string_view variant, Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, bounds)
        .in_variant(group, variant);
}

ParamSpec correlation_param(std::string_view help) {
    return ParamSpec::real("correlation", "Within-subject correlation", help,
                           Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
        .with_typical("repeated measures on one subject correlate highly", 0.4, 0.9)
        .in_variant("spread", "correlation");
}

ParameterisationVariant correlation_variant() {
    return ParameterisationVariant::make(
        "correlation", "Measurement SD and correlation",
        "What a parallel-group publication plus a repeatability study gives.",
        {"sd_measurement", "correlation"});
}

namespace {

// √(multiple·(1 − correlation)), absent without a correlation below 1.
std::optional<double> factor(const Values& values, double multiple) {
    const auto rho = values.num("correlation");
    if (!rho || !(*rho < 1)) return std::nullopt;
    return std::sqrt(multiple * (1 - *rho));
}

}  // namespace

std::optional<double> from_measurement(const Values& values, double multiple) {
    const auto sd = values.num("sd_measurement");
    const auto f = factor(values, multiple);
    if (!sd || !f) return std::nullopt;
    return *sd * *f;
}

std::optional<double> to_measurement(const Values& values, double sd, double multiple) {
    const auto f = factor(values, multiple);
    if (!f) return std::nullopt;
    return sd / *f;
}

std::expected<std::optional<double>, ComputeError> standardised_difference(
    const Values& values, SpreadConversion spread, std::string_view default_variant) {
    const auto standardised = values.num("standardised_difference");
    const auto sd = spread(values.variant("spread", default_variant), values);
    if (!sd) return std::unexpected(sd.error());
    if (!standardised || !*sd) return std::nullopt;
    return *standardised * **sd;
}

std::vector<IdValue> one(std::string_view id, double value) {
    return {{std::string(id), value}};
}

}  // namespace sorvelt::means::crossover
