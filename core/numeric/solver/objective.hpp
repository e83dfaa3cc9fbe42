#pragma once
// Objectives of the root searches and the check every value they return
// passes before a search uses it.
//
// An objective is any callable taking a double and returning either a double
// or std::expected<double, ComputeError>. A failure it returns ends the search
// unchanged (a cancelled job thus ends it with `cancelled`); a value that is
// not finite ends it with "core.solver.not-finite".

#include <cmath>
#include <concepts>
#include <expected>
#include <string_view>
#include <type_traits>

#include "core/numeric/solver/failures.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::solver {

// The value when it is finite, else no_solution naming `what`, the point x and
// the value.
inline std::expected<double, ComputeError> finite(std::string_view what, double value, double x) {
    if (std::isfinite(value)) return value;
    return std::unexpected(not_finite(what, x, value));
}

template <class F>
concept Objective = std::invocable<F&, double> &&
    (std::convertible_to<std::invoke_result_t<F&, double>, double> ||
     std::same_as<std::remove_cvref_t<std::invoke_result_t<F&, double>>,
                  std::expected<double, ComputeError>>);

// f(x) passed through finite(): what every search means by evaluating f at x.
template <Objective F>
std::expected<double, ComputeError> evaluate(F& f, std::string_view what, double x) {
    if constexpr (std::convertible_to<std::invoke_result_t<F&, double>, double>) {
        return finite(what, static_cast<double>(f(x)), x);
    } else {
        auto value = f(x);
        if (!value) return std::unexpected(std::move(value).error());
        return finite(what, *value, x);
    }
}

}  // namespace sorvelt::solver
