#pragma once
// The exact law of the sample correlation coefficient r of n bivariate normal
// pairs with population correlation rho.

#include <array>
#include <cstddef>
#include <vector>

namespace sorvelt::dist {

// The law for ρ ≠ 0 on Fisher's z = atanh r scale, with the density
// f(r) = exp(ln_const + ((n − 4)/2)·ln(1 − r²) − (n − 3/2)·ln(1 − ρr))·
// ₂F₁(½, ½; n − ½; (1 + ρr)/2), the series summed to 1e-17 of its sum (at
// most 20,000 terms). Its terms fall off only like a power of their index as
// ρr nears 1, so few pairs run it to the cap there; where y = (1 − ρr)/2 is
// below 0.01 the series is taken to y instead (Abramowitz & Stegun 15.3.6,
// with m = n − 3/2 and ₂F₁(n − 1, n − 1; n − ½; y) = (1 − y)^(−m)·
// ₂F₁(½, ½; n − ½; y) by Euler's transformation):
//   f(r) = e^(L − m·ln(1 − ρr))·Γ(n − ½)Γ(m)/Γ(n − 1)²·₂F₁(½, ½; 1 − m; y)
//          − e^(L − m·ln(1 + ρr))·₂F₁(½, ½; n − ½; y)/sin(πm),
// L = ln_const + ((n − 4)/2)·ln(1 − r²): two series falling off like powers
// of y, a few terms each. It is used where m lies at least a sixth from a
// whole number (|sin πm| ≥ ½, as at every whole n), so that the terms do not
// cancel; against mpmath's hyp2f1 the density agrees to the rounding of its
// inputs, as the series does where both converge.
// The ratios of successive terms of ₂F₁(½, ½; c; x) without the factor x,
// (k + ½)²/((k + 1)(k + c)), each computed once, when a series first needs it.
class SeriesRatios {
public:
    explicit SeriesRatios(double c) : c_(c) {}

    double at(int k) {
        const auto index = static_cast<std::size_t>(k);
        if (index >= ratios_.size()) extend_to(index);
        return ratios_[index];
    }

private:
    void extend_to(std::size_t index);

    double c_;
    std::vector<double> ratios_;
};

struct CorrelationDensity {
    // Stops with the ln_gamma message unless n − 1 and n − ½ are positive.
    CorrelationDensity(double n, double rho);

    // f(r) for |r| < 1.
    double density(double r) const;

    // f at four r at once, each the same double as density(r): the series
    // run side by side, which overlaps the latency of their products.
    std::array<double, 4> densities(const std::array<double, 4>& r, SeriesRatios& ratios) const;

    static constexpr int series_cap = 20000;

    // f(r) from the sum of its series.
    double density_from_series(double r, double series) const;

    // Whether f(r) is taken through the series in (1 − ρr)/2, and f(r) so.
    bool near_one(double r) const;
    double density_near_one(double r, SeriesRatios& ratios) const;

    // P(atanh r ≤ z): 0 below and 1 above the window z_rho ± half_width (kept
    // within ±18); inside, eight 64-point panels of f(tanh u)·(1 − tanh² u)
    // from the window's lower end. About 2e-13 absolute against Fisher's
    // integral form for n ≥ 5 and |ρ| ≤ 0.99.
    double cdf_z(double z) const;

    double n;
    double rho;
    double ln_const;
    double c;           // n − ½, the third parameter of the series
    double z_rho;       // atanh ρ
    double half_width;  // 14/√(n − 3) for n > 4, else 14
    double m;           // n − 3/2
    double sin_pi_m;    // sin(πm)
    // ln(Γ(n − ½)Γ(m)/Γ(n − 1)²) where the series in (1 − ρr)/2 is used,
    // else not a number.
    double ln_near_one;
};

// P(R ≤ r): 0 for r ≤ −1, 1 for r ≥ 1; through Student's t with n − 2
// degrees of freedom when ρ = 0, otherwise CorrelationDensity::cdf_z.
// Stops unless n > 2 and |ρ| < 1.
double sample_correlation_cdf(double r, double n, double rho);

// r with P(R ≤ r) = p: through the t quantile when ρ = 0, otherwise at most
// 80 safeguarded Newton steps on z = atanh r from Fisher's normal
// approximation, so that the cdf at the result meets p to about 1e-13. A ρ so
// close to ±1 that the window of z holds no start (|atanh ρ| above about 18)
// gives ρ itself: the law lies within a few units in the last place of ±1
// there. Stops unless 0 < p < 1, n > 2 and |ρ| < 1.
double sample_correlation_quantile(double p, double n, double rho);

// The smallest level whose critical value keeps the power within 1e-6: the
// law is known to about 2e-13 absolute (engine::level_within_reach).
inline constexpr double sample_correlation_smallest_level = 1e-6;

}  // namespace sorvelt::dist
