#pragma once
// The random-effects model of a comparative variability study: each
// observation of a test (T) or reference (R) product carries a subject's
// between-subject effect and a within-subject error, in a parallel design with
// m replicates, a 2×2m replicated crossover or (for totals) a standard 2×2
// crossover. It reads the five variance components, derives the test
// product's between-subject SD from the canonical reduction, and gives the
// power of Ruda's modified large-sample (MLS) test of the between-subject
// variances (σ²_BT against σ²_BR) or of the total variances (σ²_TT = σ²_BT +
// σ²_WT against σ²_TR = σ²_BR + σ²_WR) under the run's frame.

#include <array>
#include <expected>
#include <optional>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::variances::components {

inline constexpr std::string_view parallel = "parallel_replicates";
inline constexpr std::string_view crossover_2x2 = "crossover_2x2";
inline constexpr std::string_view replicated_crossover = "replicated_crossover";

// sd_between_control, sd_between_treatment (entered in the variant of the same
// name of group "effect"), sd_within_treatment, sd_within_control and
// correlation, in that order.
std::array<ParamSpec, 5> component_params();

// "design": the parallel design, the standard 2×2 crossover (offered for
// totals only) and the replicated crossover, in that order.
ParamSpec design_spec(bool total);

// Ruda's η, the difference of the two variances at the margin factor x, and
// σ*, the standard deviation of its estimator on one effective subject.
struct Mls {
    double eta;
    double sigma_star;
};

struct Components {
    double sd_between_treatment;
    double sd_between_control;
    double sd_within_treatment;
    double sd_within_control;
    // Replicates per subject and product.
    double m;
    // The correlation of a subject's two between-subject effects.
    double rho;

    // At the variance ratio x (test over reference) the null places on its
    // boundary. Only parallel_replicates and, for totals, crossover_2x2
    // select their own formula; any other design is a replicated crossover.
    Mls eta_and_sigma_star(bool total, std::string_view design, double x) const;

    // Φ of the MLS statistic on n_s effective subjects: under equality (x =
    // 1) one- or two-sided; under superiority (x = e^(−|margin|)) and
    // non-inferiority (x = e^(|margin|)) Φ(−η√n_s/σ* − z(1 − α)). The
    // equivalence frame is refused on "frame". Expects m ≥ 2 outside the
    // 2×2 crossover and n_s ≥ 1 (the caller checks both).
    std::expected<double, ComputeError> power(bool total, std::string_view design, bool one_sided,
                                              double n_s, const Analysis& analysis) const;
};

// σ_BT from the reduction x0: σ_BR·e^(−x0/2) for the between-subject
// variances; for totals √W with W = e^(−x0)(σ²_BR + σ²_WR) − σ²_WT, absent
// when W is not positive.
std::optional<double> treatment_between_sd(bool total, double x0, double sd_between_control,
                                           double sd_within_treatment, double sd_within_control);

// The components from the canonical numbers, in this order: the reduction
// (under reduction_id), sd_between_control, sd_within_treatment and
// sd_within_control, each missing_parameter when absent; replicates (1 when
// absent) and correlation (0 when absent); the three SDs refused when not
// positive, in that order; then a total reduction that leaves no positive
// σ²_BT, refused on reduction_id.
std::expected<Components, ComputeError> read(const IdMap<double>& nums, bool total,
                                             std::string_view reduction_id);

}  // namespace sorvelt::variances::components
