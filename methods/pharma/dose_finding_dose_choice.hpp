#pragma once
// The dose a CRM model chooses, read from the posterior mean of its
// parameter by where the mean falls among the points at which the choice
// moves from one dose to the next, instead of through an exponential per
// dose.
//
// Under either rule the choice Crm::closest makes from â never falls as â
// rises and moves one dose at a time: by the probabilities sᵢ^â, dose i + 1
// is preferred to dose i once sᵢ^â + sᵢ₊₁^â falls below 2θ; on the
// hyperbolic-tangent scale, once the dose at which the fitted model reaches
// θ passes the middle of the two labels. The switch points are found once
// per model by halving on the choice itself, each with a guard around it
// that reaches to where the pair's margin (the sum's distance from 2θ, or
// the dose's from the middle) is 1e-10, a thousand times the rounding of the
// exponentials; a mean within a guard, or outside the range where the
// probabilities neither round to 1 nor underflow, is answered by
// Crm::closest itself. Everywhere else the pair's comparison cannot come out
// otherwise than in exact arithmetic, so the table gives closest's dose.

#include <cstddef>
#include <vector>

namespace sorvelt::pharma::dose_finding {

class Crm;

class DoseChoice {
public:
    DoseChoice() = default;
    explicit DoseChoice(const Crm& crm);

    // Crm::closest(Crm::estimate_of(mean)), or nothing when the table does
    // not answer for this mean.
    bool answers(double mean, std::size_t& dose) const;

private:
    struct Switch {
        double at;
        double guard;
    };
    // The means the table answers for, and the dose at the lower end.
    double lowest_ = 0;
    double highest_ = -1;
    std::size_t first_ = 0;
    std::vector<Switch> switches_;
};

}  // namespace sorvelt::pharma::dose_finding
