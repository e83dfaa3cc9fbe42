#include "methods/shared/exponential_entry.hpp"

#include <cmath>

namespace sorvelt::exponential_entry {

double event_probability(double lambda, double eta, double gamma, double accrual, double total) {
    const double theta = lambda + eta;
    const double f = (theta - gamma) * accrual;
    const double g = std::exp(-theta * total);
    // h = −e^(−θT)·(e^((θ−γ)R) − 1)/(θ − γ): minus the chance of being still
    // at risk at T, before the entry density's normalisation.
    double h = 0.0;
    if (std::fabs(f) < 0.001) {
        const double s = std::fabs(f) < 1e-12 ? 1.0 : std::expm1(f) / f;
        h = -accrual * g * s;
    } else {
        h = (g - std::exp(-theta * (total - accrual) - gamma * accrual)) / (theta - gamma);
    }
    // R·m = (1 − e^(−γR))/γ, and R as γ goes to 0.
    const double c = -gamma * accrual;
    const double m = std::fabs(c) < 1e-12 ? 1.0 : std::expm1(c) / c;
    h /= accrual * m;
    return lambda / theta * (1 + h);
}

}  // namespace sorvelt::exponential_entry
