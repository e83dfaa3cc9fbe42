/*
 * Computes how precisely one subject's data determine the slope of a logistic model, and the
 * average event probability. The entry point picks a closed form for a binary covariate or a
 * numerical integral for a normal one. Both build the 2×2 information matrix and return the slope
 * element of its inverse without checking it, so callers must test the result.
 */
#include "methods/regression/logistic/logistic_information.hpp"

#include <cmath>
#include <numbers>

#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::regression::logistic {
namespace {

Information binary_covariate(double beta0, double beta1, double prevalence) {
    const double q0 = 1 / (1 + std::exp(-beta0));
    const double q1 = 1 / (1 + std::exp(-(beta0 + beta1)));
    const double w0 = (1 - prevalence) * q0 * (1 - q0);
    const double w1 = prevalence * q1 * (1 - q1);
    // The intercept entry is w0 + w1 and the others are w1. If w0 is lost beside w1 in rounding,
    // the denominator becomes zero.
    return {(w0 + w1) / ((w0 + w1) * w1 - w1 * w1), (1 - prevalence) * q0 + prevalence * q1};
}

Information normal_covariate(double beta0, double beta1) {
    const dist::NodeTable<64>& rule = dist::gauss_legendre_64();
    const double root_two_pi = std::sqrt(2 * std::numbers::pi);
    double i00 = 0, i01 = 0, i11 = 0, mean = 0;
    for (int panel = 0; panel < 8; ++panel) {
        // The centres run from −10.5 to 10.5; with a half width of 1.5 the first panel covers −12
        // to −9.
        const double centre = 3.0 * panel - 10.5;
        for (std::size_t k = 0; k < 64; ++k) {
            const double x = centre + 1.5 * rule.nodes[k];
            const double weight = 1.5 * rule.weights[k];
            const double density = std::exp(-x * x / 2) / root_two_pi;
            const double p = 1 / (1 + std::exp(-(beta1 * x + beta0)));
            const double f = weight * density * p * (1 - p);
            i00 += f;
            i01 += x * f;
            i11 += x * x * f;
            mean += weight * density * p;
        }
    }
    return {i00 / (i11 * i00 - i01 * i01), mean};
}

}  // namespace

Information information(bool binary, double beta0, double beta1, double prevalence) {
    return binary ? binary_covariate(beta0, beta1, prevalence) : normal_covariate(beta0, beta1);
}

}  // namespace sorvelt::regression::logistic
