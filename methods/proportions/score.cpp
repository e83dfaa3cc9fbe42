/*
 * Solves in closed form for the rates that fit two groups best under a null difference or ratio,
 * the first through a cubic and the second through a quadratic. Each checks that its equation can
 * be solved before it takes a root, and a failed check comes back as one shared refusal with the
 * scale's name filled in.
 */
#include "methods/proportions/score.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::proportions::score {

using i18n::Arg;

ComputeError unsolvable(std::string_view scale, double null_value) {
    return ComputeError::invalid_parameter(
        "variance",
        i18n::render("methods.proportions.unsolvable.refusal",
                     "the constrained maximum-likelihood fit has no solution at a null {scale} of "
                     "{null_value}; choose another variance form, or check that the rates and the "
                     "margin describe a design that can happen",
                     {{"scale", Arg::from(scale)}, {"null_value", Arg::real(null_value)}}));
}

namespace {

ComputeError unsolvable_difference(double null_difference) {
    return unsolvable(i18n::render("methods.proportions.unsolvable.difference", "difference"),
                      null_difference);
}

ComputeError unsolvable_ratio(double null_ratio) {
    return unsolvable(i18n::render("methods.proportions.unsolvable.ratio", "ratio"), null_ratio);
}

}  // namespace

std::expected<Rates, ComputeError> constrained_difference(double p_treatment, double p_control,
                                                          double n_treatment, double n_control,
                                                          double null_difference) {
    const double d = null_difference;
    const double n = n_treatment + n_control;
    const double x_t = n_treatment * p_treatment;
    const double x_c = n_control * p_control;
    // The likelihood equation in the control rate: n·p³ + l2·p² + l1·p + l0 = 0.
    const double l2 = (n_treatment + 2 * n_control) * d - n - x_t - x_c;
    const double l1 = x_t + x_c + (n_control * d - n - 2 * x_c) * d;
    const double l0 = x_c * d * (1 - d);

    // With 100 a group, rates 0.6 and 0.4 and d = 0, l2 = -300, l1 = 100 and l0 = 0, so u = 1/12
    // and v = 0. The angle is then π/2, its cosine 0, and control = 300/600 = 0.5.
    const double u = l2 * l2 / (9 * n * n) - l1 / (3 * n);
    // Written so that a u that is not a number passes both tests and
    // propagates.
    if (u < 0) return std::unexpected(unsolvable_difference(d));
    const double r = std::sqrt(u);
    // The cube of s, which is ±r, divides v below, so an r of 0 has to stop here.
    if (r == 0) return std::unexpected(unsolvable_difference(d));
    const double v = l2 * l2 * l2 / (27 * n * n * n) - l1 * l2 / (6 * n * n) + l0 / (2 * n);
    const double s = v >= 0 ? r : -r;
    // Rounding can carry the quotient just past 1, where acos would answer NaN.
    const double c = std::clamp(v / (s * s * s), -1.0, 1.0);
    // The angle lies between π/3 and 2π/3, which picks the middle one of the cubic's three real
    // roots: 0, 0.5 and 1 in the example above.
    const double a = (std::numbers::pi + std::acos(c)) / 3;
    const double control = 2 * s * std::cos(a) - l2 / (3 * n);
    return Rates{d + control, control};
}

std::expected<double, ComputeError> score_se_ratio(double p1, double p2, double n1, double n2,
                                                   double null_ratio) {
    const double phi = null_ratio;
    // A phi of 0 would make a zero, and the root below divides by 2a.
    if (phi <= 0) return std::unexpected(unsolvable_ratio(phi));
    const double x1 = n1 * p1;
    const double x2 = n2 * p2;
    const double a = (n1 + n2) * phi;
    const double b = n1 * phi + x1 + n2 + x2 * phi;
    const double c = x1 + x2;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::unexpected(unsolvable_ratio(phi));
    // With 100 a group, rates 0.6 and 0.4 and phi = 1, a = 200, b = 300 and c = 100, so q2 = (300
    // - 100)/400 = 0.5; the larger root would be 1.
    const double q2 = (b - std::sqrt(discriminant)) / (2 * a);
    const double q1 = phi * q2;
    return std::sqrt(q1 * (1 - q1) / n1 + phi * phi * q2 * (1 - q2) / n2);
}

}  // namespace sorvelt::proportions::score
