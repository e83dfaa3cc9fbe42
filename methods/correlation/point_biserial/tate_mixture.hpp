#pragma once
// Tate's law of the point-biserial t statistic when the binary variable is
// observed: given k subjects coded 1 among n, the statistic is noncentral t
// with n − 2 degrees of freedom and noncentrality √(k(n − k)/n)·Δ/σ, so over
// the binomial count it is a binomial mixture of noncentral t laws. The
// mixture is built for one whole n, serves every quantile search and power
// sum of that n, and is dropped after the call.
//
// The components' distribution functions differ only through their scales,
// which lie in a narrow range (at P = ½ within about 64/√n of each other): a
// power condenses the mixture onto a few Chebyshev points of that range
// (Mixture::condensed), so that a sum costs a few noncentral t values at any
// n rather than about 18√(nP(1 − P)) of them.
//
// Accuracy: each component costs one dist::nct_cdf (about 1e-13 absolute).
// The weights are not renormalised: the ones below 1e-15 are dropped, and
// each carries the relative error of dist::binom_pmf's cancelling
// logarithms, which dominates, so their sum misses one by up to about 5e-14
// at n = 100, 1e-11 at 10⁴ and 1.5e-10 at 10⁵, on either side. The
// condensed sums are within 1e-17 of the full ones by the interpolation's
// bound, plus a few 1e-15 of rounding in the points' weights; against the
// full sums they differ by the noise of dist::nct_cdf from one shift to the
// next, 3.3e-14 at worst over n from 10 to 61,604
// (tests/tate_mixture_test.cpp).
// Against a full binomial sum in R the powers agree within 1e-12
// (tests/reference/).

#include <cstdint>
#include <vector>

#include "core/contract/progress_hooks.hpp"

namespace sorvelt::correlation::point_biserial {

struct Mixture {
    struct Component {
        double weight;  // the binomial probability of k, not renormalised
        double scale;   // √(k(n − k)/(nP(1 − P))), 0 at k = 0 and k = n
    };
    std::vector<Component> components;  // in increasing order of k
    double df;                          // n − 2

    // The counts k within nine binomial standard deviations (and one more)
    // of nP, capped at 0 and n, whose probability reaches 1e-15.
    Mixture(std::uint64_t n, double probability);

    // Σ w·P(T ≤ x) over the components, T noncentral t with shift s·θ,
    // summed in component order.
    double cdf(double x, double theta) const;

    // Σ w·P(T > x), each component's upper tail taken apart, so that the
    // weights' own errors stay relative to a small tail rather than adding
    // their sum's miss of one to it; each tail is 1 − nct_cdf, known to
    // about 1e-15 absolute.
    double upper_tail(double x, double theta) const;

    // x with cdf(x, ρ/√(1 − ρ²)) = p: for ρ = 0 the central t quantile;
    // otherwise a bracket one unit either side of the noncentral t's
    // approximation at the mixture's mean shift, widened up to 120 times,
    // then Illinois steps (at most 200 evaluations) until it is narrower
    // than 1e-12. Not a number when p is not strictly inside (0, 1), when
    // the widened bracket does not enclose the root (p beyond the total
    // weight) or when `cancel` answers true between evaluations.
    double quantile(double p, double rho, const CancelCheck* cancel = nullptr) const;

    // The same sums over fewer components, for every standardised effect θ
    // with |θ| ≤ theta_bound: the m Chebyshev points (first kind) σ_j of the
    // scales' range [a, b], weighted by W_j = Σ w·ℓ_j(s), ℓ_j the Lagrange
    // polynomials of the points, in increasing order of σ. Σ W_j·F(σ_j·θ)
    // is then Σ w·p(s), p the polynomial through F at the points, whose
    // distance from F(s·θ) is at most ((b − a)/2)^m·|θ|^m/(2^(m−1)·m!) times
    // the largest m-th derivative of Φ, 0.4335·√((m − 1)!) (Cramér's bound
    // on Hermite functions; every derivative of a noncentral t in its shift
    // is a mean of Φ's). m is the fewest points that bring that below
    // 1e-17; the mixture as it is when they would not be fewer than its
    // components.
    Mixture condensed(double theta_bound) const;

    // x with upper_tail(x, ρ/√(1 − ρ²)) = q, from q itself (never as the
    // quantile of 1 − q): for ρ = 0 the central t's upper quantile;
    // otherwise the same bracket and steps as quantile's, on the upper
    // tail. Not a number as for quantile.
    double upper_quantile(double q, double rho, const CancelCheck* cancel = nullptr) const;
};

// What the power of the random design reads.
struct Hypotheses {
    double reference;    // ρ₀
    double anticipated;  // ρ₁
    double probability;  // P
    bool one_sided;      // in the direction of ρ₁ − ρ₀, ρ₁ = ρ₀ counting as upwards
};

// The rejection probability at n whole subjects (n ≥ 4, 0 < α < 1): the
// critical values from the mixture under ρ₀, the tails under ρ₁, both over
// the mixture condensed for the larger of the two effects; not clamped. Two-sided it is S(c_lo) + 1 − S(c_hi) with the weights as they
// are, so with ρ₁ = ρ₀ = 0 it is 1 − W + W·α, W the total weight. Not a
// number when a critical value is (see Mixture::quantile).
double random_power_whole(std::uint64_t n, const Hypotheses& h, double alpha,
                          const CancelCheck* cancel = nullptr);

}  // namespace sorvelt::correlation::point_biserial
