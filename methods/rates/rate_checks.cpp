/*
 * Validates the inputs of the rate methods through a single test, finite and above 0, and differs
 * between its functions only in the wording of the refusal and the parameter it is attached to.
 * Success carries a value only for the allocation ratio.
 */
#include "methods/rates/rate_checks.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "core/i18n/render.hpp"

namespace sorvelt::rates {
namespace {

// The finiteness test is what stops infinity, which would pass x > 0; a NaN fails either
// condition.
bool finite_positive(double x) {
    return std::isfinite(x) && x > 0;
}

}  // namespace

std::expected<double, ComputeError> allocation(const IdMap<double>& nums) {
    const auto it = nums.find("allocation_ratio");
    // An absent ratio means equal groups, so only a ratio that was actually supplied can be
    // refused.
    if (it == nums.end()) return 1.0;
    if (finite_positive(it->second)) return it->second;
    return std::unexpected(ComputeError::invalid_parameter(
        "allocation_ratio",
        i18n::render("methods.rates.allocation.refusal", "the allocation ratio must be positive")));
}

std::expected<void, ComputeError> check_positive(std::string_view param_id, std::string_view what,
                                                 double x) {
    if (finite_positive(x)) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id),
        i18n::render("methods.rates.check_positive.refusal",
                     "{what} must be a positive number, got {x}",
                     {{"what", i18n::Arg::from(what)}, {"x", i18n::Arg::real(x)}})));
}

std::expected<void, ComputeError> check_rate(std::string_view param_id, double x) {
    if (finite_positive(x)) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id),
        i18n::render("methods.rates.check_rate.refusal",
                     "a rate must be a positive number, got {x}", {{"x", i18n::Arg::real(x)}})));
}

}  // namespace sorvelt::rates
