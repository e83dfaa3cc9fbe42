#pragma once
// The factors of the patients still followed in a time-to-event CRM trial,
// tabulated once per design. Patients arrive every Δ and are followed for W,
// so at an arrival a patient who came ℓ intervals before has seen the share
// ℓΔ/W of the window and, until a DLT is seen, weights the likelihood by
// 1 − (ℓΔ/W)·sᵢ^a at every node. The lags are taken four at a time: for each
// dose and each group of four lags, the 16 products of the factors of any
// subset of them, node by node. An estimate then multiplies each node by one
// row per dose and group that has patients in follow-up, instead of by one
// factor per patient.
//
// Accuracy: a row is the product of its factors in increasing lag order, so
// a node's weight differs from the product taken patient by patient only by
// the rounding of a few multiplications (a few units in the last place); the
// posterior mean moves by about 1e-15 of itself.

#include <cstddef>
#include <span>
#include <vector>

#include "methods/pharma/dose_finding_model.hpp"

namespace sorvelt::pharma::dose_finding {

class PendingFactors {
public:
    static constexpr std::size_t lags_per_group = 4;

    // 0 < arrival_interval ≤ window; lags 1 to ⌈W/Δ⌉ + 1 are tabulated, which
    // covers every patient whose follow-up, as the trial reckons it, falls
    // short of the window.
    PendingFactors(const Crm& crm, double arrival_interval, double window);

    std::size_t lags() const { return lags_; }
    std::size_t groups() const { return groups_; }

    // The product over the lags ℓ = 4·group + b + 1 whose bit b is set in the
    // mask (below 16) of 1 − (ℓΔ/W)·sᵈ^a, at each node.
    const double* row(std::size_t dose, std::size_t group, unsigned mask) const {
        return table_.data() + ((dose * groups_ + group) * 16 + mask) * nodes_;
    }

private:
    std::size_t nodes_ = 0;
    std::size_t lags_ = 0;
    std::size_t groups_ = 0;
    std::vector<double> table_;
};

}  // namespace sorvelt::pharma::dose_finding
