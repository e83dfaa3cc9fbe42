/*
 * Range checks and one transform for correlation-like inputs: each check returns nothing on
 * success or an invalid-parameter error with a translated message.
 */
#include "methods/correlation/correlation_check.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::correlation {

std::expected<void, ComputeError> check_correlation(std::string_view param_id, double r) {
    // Written so that a value that is not a number is refused too.
    if (std::fabs(r) < 1) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id),
        i18n::render("methods.correlation.check_correlation.refusal",
                     "a correlation must lie strictly between −1 and 1; got {r}",
                     {{"r", i18n::Arg::real(r)}})));
}

// The comparison refuses NaN as well as ±1 and beyond.
std::expected<void, ComputeError> check_alpha(std::string_view param_id, double alpha) {
    if (std::fabs(alpha) < 1) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id),
        i18n::render("methods.correlation.check_alpha.refusal",
                     "a coefficient alpha must lie below 1 (and above −1); got {a}",
                     {{"a", i18n::Arg::real(alpha)}})));
}

// Needs a value strictly inside ±1, so `check_correlation` belongs before it: `atanh` gives
// infinity at ±1 and NaN beyond.
double fisher_z(double rho) {
    return std::atanh(rho);
}

}  // namespace sorvelt::correlation
