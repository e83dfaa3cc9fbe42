/*
 * Builds the errors with which the bracket searches and Brent's method end. Each function copies
 * `what` into an owned string and renders its message at once, so the result doesn't rely on the
 * caller's view. The searches wrap it in std::unexpected.
 */
#include "core/numeric/solver/failures.hpp"

#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::solver {

using i18n::Arg;

// Reached through finite(), so `value` is an infinity or not a number; failures the objective
// returns itself bypass this.
ComputeError not_finite(std::string_view what, double x, double value) {
    return ComputeError::no_solution(
        std::string(what),
        i18n::render("core.solver.not-finite",
                     "the function is not a finite number at {x} (got {value}); check the inputs "
                     "for an impossible combination",
                     {{"x", Arg::real(x)}, {"value", Arg::real(value)}}));
}

// brent returns early on a zero at either end, so `fa` and `fb` are both nonzero here, for example
// 2 and 5. The ends keep the caller's order, so `a` may exceed `b`.
ComputeError no_sign_change(std::string_view what, double a, double b, double fa, double fb) {
    return ComputeError::no_solution(
        std::string(what),
        i18n::render("core.solver.no-sign-change",
                     "no sign change over the search bracket [{a}, {b}] (f = {fa} and {fb})",
                     {{"a", Arg::real(a)},
                      {"b", Arg::real(b)},
                      {"fa", Arg::real(fa)},
                      {"fb", Arg::real(fb)}}));
}

ComputeError no_convergence(std::string_view what, std::int64_t iterations) {
    return ComputeError::no_solution(
        std::string(what),
        i18n::render("core.solver.no-convergence", "no convergence within {max} iteration{max||s}",
                     {{"max", Arg::integer(iterations)}}));
}

ComputeError bad_start(std::string_view what, double start) {
    return ComputeError::no_solution(
        std::string(what), i18n::render("core.solver.bad-start",
                                        "bracket search needs a positive finite start, got {start}",
                                        {{"start", Arg::real(start)}}));
}

// A start equal to the cap passes the caller's check: with a cap of 8, 8 is accepted and 9 ends
// here.
ComputeError bad_start_below_cap(std::string_view what, double start) {
    return ComputeError::no_solution(
        std::string(what),
        i18n::render("core.solver.bad-start-below-cap",
                     "bracket search needs a positive start below the cap, got {start}",
                     {{"start", Arg::real(start)}}));
}

// `cap` is the limit given, not necessarily a point tried: from 1 with cap 10, bracket_upward
// stops after 8, while bracket_upward_within also tries 10.
ComputeError no_sign_change_to_cap(std::string_view what, double cap) {
    return ComputeError::no_solution(
        std::string(what),
        i18n::render("core.solver.no-sign-change-to-cap",
                     "no sign change found while expanding the bracket up to {cap}",
                     {{"cap", Arg::real(cap)}}));
}

}  // namespace sorvelt::solver
