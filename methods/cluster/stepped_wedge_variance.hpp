#pragma once
// The variance of the treatment effect of a stepped-wedge design, estimated
// in a linear mixed model with a fixed effect per period, a fixed treatment
// effect and random cluster effects, for a pattern of clusters over steps:
//
//   variance          Zededa & Dirazu's closed form, for a cluster effect
//                     shared by all periods (variance τ'²) and a residual
//                     per cluster-period mean (σ'²): the exchangeable and
//                     block-exchangeable structures, repeated cross-sections
//                     or a closed cohort
//   general_variance  generalised least squares under any covariance of a
//                     cluster's period means: the decaying structure
//
// and the search of the assignment of least variance under each. The two
// agree for the structures the closed form serves (to rounding).

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

#include "core/values/compute_error.hpp"
#include "methods/cluster/stepped_wedge_assignment.hpp"

namespace sorvelt::cluster::stepped_wedge {

// How a cluster's periods resemble one another.
struct PeriodCorrelation {
    // π (block exchangeable) or r between adjacent periods (decay); exactly 1
    // for the exchangeable structure.
    double cluster_autocorrelation = 1.0;
    // Between two measurements of one participant; 0 for repeated
    // cross-sections.
    double individual_autocorrelation = 0.0;
    // Only for the structure "exponential_decay".
    bool decay = false;

    bool operator==(const PeriodCorrelation&) const = default;
};

// The covariance of a cluster's means in two periods (0-based indices).
using PeriodCovariance = std::function<double(unsigned, unsigned)>;

// A square matrix, row by row.
struct SquareMatrix {
    std::size_t n = 0;
    std::vector<double> a;

    explicit SquareMatrix(std::size_t size) : n(size), a(size * size, 0.0) {}
    double& at(std::size_t i, std::size_t j) { return a[i * n + j]; }
    double at(std::size_t i, std::size_t j) const { return a[i * n + j]; }
};

// no_solution on "power": the design cannot separate the treatment effect
// from the periods.
ComputeError not_estimable();

// I·σ'²·(σ'² + T·τ'²) / [(I·U − W)·σ'² + (U² + I·T·U − T·W − I·V)·τ'²], with
// I the clusters, U the treated cluster-periods, W the sum over periods of
// the squared treated clusters and V the sum over clusters of their squared
// treated periods, all counted from the clusters per step in O(S). Evaluated
// as written: a zero denominator (one step) gives an infinite variance.
double variance(const Pattern& pattern, double sigma2, double tau2);

// The treatment element of M⁻¹ for the (T + 1) × (T + 1) information matrix
// M (the periods, then the treatment), by Cholesky; not_estimable when a
// pivot falls to 1e-14 of its diagonal entry or below.
std::expected<double, ComputeError> treatment_element(SquareMatrix m);

// The information that every cluster of a design contributes under one
// covariance of its period means: the covariance is factored once, and a
// pattern adds one block per start period.
class ClusterInformation {
public:
    // Refuses a covariance that is not positive definite (no_solution on
    // "power").
    static std::expected<ClusterInformation, ComputeError> of(unsigned periods,
                                                              const PeriodCovariance& covariance);

    // The treatment element of the information matrix of the pattern.
    std::expected<double, ComputeError> variance(const Pattern& pattern) const;

private:
    ClusterInformation() = default;

    unsigned periods_ = 0;
    // V⁻¹, T × T.
    std::vector<double> inverse_;
    // For a cluster crossing at step s (row s − 1): Σ_u V⁻¹_tu x_u for every
    // period t, then xᵀV⁻¹x; T + 1 numbers per step.
    std::vector<double> treated_;
};

// The variance by generalised least squares.
std::expected<double, ComputeError> general_variance(const Pattern& pattern,
                                                     const PeriodCovariance& covariance);

// The best assignment by the closed form, over every arrangement; a
// variance that is not a positive finite number is refused as not
// estimable.
std::expected<BestPattern, ComputeError> best_design(std::uint64_t k, unsigned s, double sigma2,
                                                     double tau2);

// The best assignment by generalised least squares under the decaying
// covariance of the correlation (τ² + σ² within a period, r^d·τ² + ι·σ² for
// periods d apart, r its cluster autocorrelation), capped at assignment_cap
// arrangements.
std::expected<BestPattern, ComputeError> design_variance(std::uint64_t k, unsigned s,
                                                         const PeriodCorrelation& correlation,
                                                         double tau2, double sigma2);

}  // namespace sorvelt::cluster::stepped_wedge
