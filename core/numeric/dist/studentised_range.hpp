#pragma once
// Tukey's studentised range: the range of k independent standard normals
// divided by an independent s = √(χ²_df/df).

#include <array>
#include <cstdint>
#include <span>

namespace sorvelt::dist {

struct StudentisedRange {
    // Builds the 64 chi nodes of df. Stops unless groups ≥ 2 and df > 0.
    StudentisedRange(std::uint32_t groups, double df);

    // P(range of k standard normals ≤ w) = k·∫ φ(x)·(Φ(x) − Φ(x − w))^(k−1) dx by
    // the two-panel 128-point normal rule on [−8, 8]; 0 for w ≤ 0. About
    // 5e-15 absolute.
    double range_cdf(double w) const;

    // P(Q ≤ q) = Σ_i chi_weights_i·range_cdf(q·s_i); 0 for q ≤ 0. About
    // 1e-13 absolute against nested adaptive quadrature for df ≥ 5 (2e-10 at
    // q = 40); for df ≤ 3 the same in the bulk, but a large q makes
    // range_cdf(q·s) climb within the first few chi nodes near s = 0 and the
    // error grows to about 1e-6 at q = 40.
    double cdf(double q) const;

    // q with P(Q ≤ q) = p: for two groups √2·t_quantile(1 − (1 − p)/2, df)
    // exactly; otherwise safeguarded Halley steps between that value and the
    // Bonferroni bound √2·t_quantile(1 − (1 − p)/(k(k − 1)), df), to about
    // 1e-13 relative of the computed law: about 1e-13 relative for df ≥ 5,
    // up to 5e-4 for the 0.99 quantile of 20 groups with 2 df. Each thread
    // remembers the quantiles it found last, the same doubles. The tail
    // 1 − p is only as exact as p: below about 1e-13 its rounding next to 1
    // moves the level itself by a percent (upper_quantile takes the tail).
    // Stops unless 0 < p < 1.
    double quantile(double p) const;

    // q with P(Q > q) = tail: for two groups √2·t_upper_quantile(tail/2, df),
    // from the tail itself, so exact at any level Student's t reaches;
    // otherwise quantile(1 − tail), whose law is known only to about 1e-13
    // absolute, beside which the rounding of 1 − tail (about 1e-16) is
    // nothing. Stops unless 0 < tail < 1.
    double upper_quantile(double tail) const;

    // P(Q ≤ w and s ≤ b): a simultaneous interval that both covers and is
    // narrow enough. 0 when w ≤ 0 or b ≤ chi_lo, cdf(w) when b ≥ chi_hi,
    // otherwise a fresh 64-point rule over s in [chi_lo, b] with the chi
    // density divided by `mass`, so that b → chi_hi meets cdf(w).
    double coverage_and_narrowness(double w, double b) const;

    // A law's value with its density and the density's slope (both 0 when
    // not asked for).
    struct LawPoint {
        double value = 0;
        double density = 0;
        double density_slope = 0;
    };
    LawPoint range_law(double w, bool derivatives) const;
    LawPoint law(double q, bool derivatives) const;

    // The smallest level whose critical value keeps the power within 1e-6:
    // the law is known to about 1e-13 absolute (engine::level_within_reach;
    // below 5 degrees of freedom it is coarser at any level).
    static constexpr double smallest_level = 1e-7;

    // Terms and chi nodes below this weight are left out of the sums.
    static constexpr double negligible_weight = 1e-20;

    std::array<double, 64> chi_nodes;
    std::array<double, 64> chi_weights;
    double df;
    double ln_const;
    double mass;
    double chi_lo;
    double chi_hi;
    std::uint32_t groups;
    std::array<double, 128> least_inside;
    std::uint32_t first_range_node;

private:
    double halley_root(double lo, double hi, double p) const;
    LawPoint coarse_law(double q, std::span<const double> s, std::span<const double> c) const;
};

}  // namespace sorvelt::dist
