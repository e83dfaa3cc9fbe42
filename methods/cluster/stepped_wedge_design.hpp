#pragma once
// The stepped-wedge design of one power evaluation, as the three
// stepped-wedge methods share it. A method turns its own inputs into the
// variance σ_y² of one observation and the effect δ on the analysis scale;
// here the design is read from the request and checked, σ_y² is split into
// its between- and within-cluster parts, the assignment of least variance is
// searched under the chosen correlation over periods, and the power of the
// Wald test follows, or the power left when the participants per
// cluster-period grow without bound.
//
// Reads: the sizes "clusters" (K) and "participants_per_cluster_period" (m,
// unrounded), the numbers "steps" (S), "icc" (ρ), "cluster_autocorrelation"
// and "individual_autocorrelation", and the choices "variance_is",
// "correlation_structure" and "cohort".

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "methods/cluster/stepped_wedge_variance.hpp"

namespace sorvelt::cluster::stepped_wedge {

inline constexpr std::string_view clusters_axis_id = "clusters";
inline constexpr std::string_view per_period_axis_id = "participants_per_cluster_period";
inline constexpr unsigned max_steps = 20;

struct WedgeDesign {
    std::uint64_t clusters = 0;
    unsigned steps = 0;
    double participants_per_cluster_period = 0.0;
    double within_cluster_variance = 0.0;
    double between_cluster_variance = 0.0;
    PeriodCorrelation correlation;
};

// The two parts of σ_y² as "variance_is" reads it (default "total").
struct VarianceSplit {
    double between;
    double within;
};
VarianceSplit split_variance(std::string_view variance_is, double outcome_variance, double icc);

// The structure ("exchangeable" by default; the cluster autocorrelation in
// (0, 1] is read for any other, and any other than "exponential_decay" is
// block exchangeable) and the cohort ("cross_sectional" by default; a
// "closed_cohort" reads the individual autocorrelation in [0, 1)).
std::expected<PeriodCorrelation, ComputeError> read_correlation(const PowerContext& ctx);

// The sizes and numbers missing first, then 0 ≤ ρ < 1, K ≥ 2 and whole,
// 1 ≤ S ≤ 20 and whole, m ≥ 1, σ_y² > 0 (refused on "variance_is"), then the
// correlation; K and S rounded to the nearest whole number.
std::expected<WedgeDesign, ComputeError> read_design(const PowerContext& ctx,
                                                     double outcome_variance);

// The power of the normal test of the effect at the best assignment: the
// closed form over every arrangement for the exchangeable and
// block-exchangeable structures (τ'² = π·τ² + ι·σ², σ'² = (1 − π)·τ² +
// (1 − ι)·σ², σ² = σ_w²/m), generalised least squares capped at
// assignment_cap arrangements for the decay. One step never separates the
// treatment from the periods and is refused as not estimable.
std::expected<double, ComputeError> power(const PowerContext& ctx, double outcome_variance,
                                          double effect);

// On "participants_per_cluster_period" only: the power as m grows without
// bound at the given clusters, when 0 < ρ < 1 and the cluster autocorrelation
// is below 1 (so that the drift or decay of the cluster between periods
// leaves variance), with its note; none otherwise or when the design cannot
// be read.
std::optional<SizeNote> power_ceiling(const PowerContext& ctx, std::string_view axis,
                                      double outcome_variance, double effect);

}  // namespace sorvelt::cluster::stepped_wedge
