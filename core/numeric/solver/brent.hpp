#pragma once
// Brent's method for a zero of f between two points where it changes sign.
//
// The variant kept here carries a bisection flag and uses exactly three
// bisection conditions (no tolerance test on the step size); it stops when no
// double lies strictly between the bracket's ends, when the bracket is
// narrower than 1e-9, or when |f| at the best point is below 1e-12. The order
// of the tests and of the arithmetic is fixed: searches built on it must give
// the same digits on every platform and run.
//
// At most 202 evaluations: the two ends and one per iteration. A root is
// returned to within 1e-9 in x or 1e-12 in f, whichever is met first.

#include <cmath>
#include <expected>
#include <string_view>
#include <utility>

#include "core/numeric/solver/objective.hpp"

namespace sorvelt::solver {

inline constexpr int brent_max_iterations = 200;

// A point where f is zero or within the tolerances above, from the ends a and
// b in either order; no_solution when f has the same sign at both ends, when
// 200 iterations meet no stop test, or when f is not finite at a point tried.
template <Objective F>
std::expected<double, ComputeError> brent(F&& f, std::string_view what, double a, double b) {
    const auto fa_value = evaluate(f, what, a);
    if (!fa_value) return std::unexpected(fa_value.error());
    const auto fb_value = evaluate(f, what, b);
    if (!fb_value) return std::unexpected(fb_value.error());
    const double fa = *fa_value;
    const double fb = *fb_value;
    if (fa == 0) return a;
    if (fb == 0) return b;
    if ((fa > 0) == (fb > 0)) return std::unexpected(no_sign_change(what, a, b, fa, fb));

    // B is the best point so far, A the contrapoint across the sign change, C
    // the previous best point and D the one before it.
    double A = a, FA = fa, B = b, FB = fb;
    if (!(std::abs(fb) <= std::abs(fa))) {
        std::swap(A, B);
        std::swap(FA, FB);
    }
    double C = A, FC = FA;
    double D = C;  // read only once the flag has been cleared, by then assigned
    bool bisected = true;

    for (int iteration = 0; iteration < brent_max_iterations; ++iteration) {
        const double M = A + (B - A) * 0.5;
        if (M == A || M == B) return B;
        if (std::abs(B - A) < 1e-9) return B;
        if (std::abs(FB) < 1e-12) return B;

        double S;
        if (FA != FC && FB != FC) {
            S = A * FB * FC / ((FA - FB) * (FA - FC)) + B * FA * FC / ((FB - FA) * (FB - FC)) +
                C * FA * FB / ((FC - FA) * (FC - FB));
        } else {
            S = B - FB * (B - A) / (FB - FA);
        }

        const double Q = (3 * A + B) * 0.25;
        const bool between = (Q < S && S < B) || (B < S && S < Q);
        if (!between || (bisected && std::abs(S - B) >= std::abs(B - C) * 0.5) ||
            (!bisected && std::abs(S - B) >= std::abs(C - D) * 0.5)) {
            S = (A + B) * 0.5;
            bisected = true;
        } else {
            bisected = false;
        }

        const auto fs_value = evaluate(f, what, S);
        if (!fs_value) return std::unexpected(fs_value.error());
        const double FS = *fs_value;

        D = C;
        C = B;
        FC = FB;
        if (FS != 0 && (FA > 0) != (FS > 0)) {
            B = S;
            FB = FS;
        } else {
            A = S;
            FA = FS;
        }
        if (std::abs(FB) > std::abs(FA)) {
            std::swap(A, B);
            std::swap(FA, FB);
        }
    }
    return std::unexpected(no_convergence(what, brent_max_iterations));
}

}  // namespace sorvelt::solver
