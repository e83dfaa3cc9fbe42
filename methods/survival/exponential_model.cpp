/*
 * Divides the squared hazard by the chance of observing the event, and gives that quotient's limit
 * in closed form.
 */
#include "methods/survival/exponential_model.hpp"

namespace sorvelt::survival::logrank_exponential {

double phi(double lambda, double eta, double gamma, double accrual, double total) {
    return lambda * lambda / event_probability(lambda, eta, gamma, accrual, total);
}

double phi_unbounded(double lambda, double eta) {
    // With λ 0.3 and η 0.1 the event probability tends to 0.75, and 0.09 / 0.75 = 0.12 = 0.3 ·
    // 0.4.
    return lambda * (lambda + eta);
}

}  // namespace sorvelt::survival::logrank_exponential
