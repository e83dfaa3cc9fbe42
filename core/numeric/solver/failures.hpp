#pragma once
// The failures the root searches raise themselves, every one a no_solution
// naming the quantity being solved for, its detail rendered in the calling
// thread's language.

#include <cstdint>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::solver {

// The objective was not a finite number at x.
ComputeError not_finite(std::string_view what, double x, double value);
// The values at the two ends of Brent's bracket have the same sign.
ComputeError no_sign_change(std::string_view what, double a, double b, double fa, double fb);
// Brent's method met no stop test within `iterations`.
ComputeError no_convergence(std::string_view what, std::int64_t iterations);
// bracket_upward was given a start that is not positive and finite.
ComputeError bad_start(std::string_view what, double start);
// bracket_upward_within was given a start that is not positive, finite and at
// most the cap.
ComputeError bad_start_below_cap(std::string_view what, double start);
// Doubling reached the cap without the sign changing.
ComputeError no_sign_change_to_cap(std::string_view what, double cap);

}  // namespace sorvelt::solver
