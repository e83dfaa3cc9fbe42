#pragma once
// The simulation model the reference-scaled bioequivalence methods share: the
// three replicate crossover designs, how subjects are spread over their
// sequences, and one simulated study analysed by within-subject contrasts,
// drawn directly from the sampling distributions of its summary statistics
// (no subject-level data): the estimated log ratio, its standard error and
// the estimated within-subject variances of reference and test.
//
// A model is built once per power evaluation and then only read: a draw
// allocates nothing, consumes its random numbers in a fixed order (so a
// seeded run reproduces on any number of threads) and costs the same for any
// number of subjects.
//
// Accuracy: the chi-square sampler is Marsaglia and Tsang's exact gamma
// method; its mean and variance agree with the law's to within the Monte
// Carlo error of 10⁶ draws (tests/reference/scaled_be_reference.inc).

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::sim {
class Rng;
}  // namespace sorvelt::sim

namespace sorvelt::pharma::scaled_be {

// ln 1.25: the unscaled limits 80.00–125.00% and the range 0.80–1.25 the
// estimated ratio must meet.
inline constexpr double ln_125 = 0.22314355131420976;

// No design has more sequences or periods than these.
inline constexpr std::size_t max_sequences = 3;
inline constexpr std::size_t max_periods = 4;

struct Design {
    std::string_view id;
    std::array<std::string_view, max_sequences> sequences;
    std::size_t count = 0;  // sequences in use
};

// "trtr_rtrt", "trr_rtr_rrt" and "trt_rtr", in the order of the choice.
inline constexpr std::array<Design, 3> designs = {{
    {"trtr_rtrt", {"TRTR", "RTRT", ""}, 2},
    {"trr_rtr_rrt", {"TRR", "RTR", "RRT"}, 3},
    {"trt_rtr", {"TRT", "RTR", ""}, 2},
}};

// The design of that id (compared byte for byte), or invalid_parameter on
// "design".
std::expected<const Design*, ComputeError> design_id(std::string_view id);

// How N subjects are spread over a design's sequences.
struct Layout {
    const Design* design = nullptr;
    std::array<double, max_sequences> sizes{};
    std::array<double, max_sequences> test_doses{};
    std::array<double, max_sequences> reference_doses{};
    std::size_t count = 0;
    double total = 0;

    // The design checked, then n (before any rounding) finite and at least two
    // subjects a sequence, else invalid_parameter on "participants"; n is
    // rounded to the nearest whole number and the remainder goes to the
    // first sequences (25 in three: 9, 8, 8).
    static std::expected<Layout, ComputeError> make(std::string_view design, double n);

    std::size_t periods() const { return design->sequences[0].size(); }
    // The degrees of freedom of the reference's variance in the guideline's
    // analysis of the reference data alone: N − 2 when every sequence gives
    // the reference twice, else Σ (n_s − 1) over those that do.
    double df_anova_reference() const;
};

// Three numbers drawn ahead of one chi-square draw.
struct PreDraw {
    double z = 0;  // standard normal
    double u = 0;  // uniform on (0, 1)
    double w = 0;  // uniform on (0, 1), for shapes below 1
};

// The draws in the order a replicate makes them: normal, uniform, uniform.
PreDraw pre_draw(sim::Rng& rng);

// A chi-square variate with df degrees of freedom, twice a Marsaglia–Tsang
// gamma of shape df/2 started from the pre-drawn triple (shapes below 1
// raised by one and brought back by w^(1/a)); further normals and uniforms
// come from rng only when the acceptance test rejects. df ≤ 0 gives 0 and
// draws nothing.
double chi_square(const PreDraw& pre, sim::Rng& rng, double df);

// The summary of one simulated study.
struct Draw {
    double estimate = 0;  // estimated log ratio
    double se = 0;        // its estimated standard error
    double s2_wr = 0;     // estimated reference within-subject variance
    double s2_wt = 0;     // estimated test within-subject variance, 0 when not wanted
};

// One study analysed by subject contrasts: per sequence, each subject's mean
// of its T values minus the mean of its R values; the estimate is the
// unweighted mean of the sequence means, so period effects cancel.
struct ContrastModel {
    std::array<double, max_sequences> contrast_variance{};
    std::array<double, max_sequences> sequence_df{};
    std::size_t count = 0;
    double mean = 0;
    double se = 0;         // true standard error of the estimate
    double df = 0;         // N − sequences
    double se_factor = 0;  // (Σ 1/n_s)/m²
    double sigma_wr = 0;
    double df_wr = 0;  // Σ (n_s − 1) over the sequences giving R at least twice
    double sigma_wt = 0;
    double df_wt = 0;  // likewise for T when the test variance is wanted, else 0

    static ContrastModel make(const Layout& layout, bool with_test_variance, double mean,
                              double sigma_wt, double sigma_wr, double sigma_d);

    // z0, one pre-draw a sequence, then those of R and of T (T's drawn even
    // when its variance is not wanted), then the chi-square draws in that
    // order.
    Draw draw(sim::Rng& rng) const;
};

// The factor b with which the least-squares treatment estimate, fixed subject
// and period effects and one common within-subject variance σ², has variance
// b·σ²: 1/N for TRTR | RTRT and 1.5/N for the three-period designs at equal
// sequence sizes.
double ols_variance_factor(const Layout& layout);

struct Quantiles {
    double t = 0;    // t at 1 − α on df_t degrees of freedom
    double chi = 0;  // χ² at 1 − α on df_chi degrees of freedom
};
Quantiles quantiles(double alpha, double df_t, double df_chi);

// Howe's approximate upper (1 − α) confidence bound of the linearised
// reference-scaled criterion (μT − μR)² − θσ²_WR for a study's estimate d,
// its standard error se and the reference variance s²_WR on df_wr degrees of
// freedom, with t and χ² the (1 − α) quantiles of the interval's and the
// variance's laws. The criterion passes when the bound is at most 0.
struct ScaledCriterion {
    double t = 0;
    double chi = 0;
    double df_wr = 0;
    double theta = 0;

    double howe_bound(const Draw& draw) const;
};

// The largest probability, over every standard error, that an estimate
// centred on the true log ratio falls inside ±ln 1.25; none while the true
// ratio lies strictly inside 0.80–1.25. No criterion here passes a study
// whose estimated ratio lies outside, so this bounds every power.
std::optional<double> point_estimate_ceiling(double log_ratio);

}  // namespace sorvelt::pharma::scaled_be
