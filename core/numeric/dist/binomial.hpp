#pragma once
// The binomial law, summed in log space over a ±16 standard deviation window.

#include <cstdint>
#include <vector>

namespace sorvelt::dist {

// The mass function of Bin(n, p), prepared for many evaluations. It does not
// check p; p = 0 and p = 1 are answered exactly (their logarithms are never
// used).
struct BinomMass {
    std::uint64_t n;
    double p;
    double ln_p;
    double ln_q;

    BinomMass(std::uint64_t n, double p);

    // P(X = k) = exp(ln n! − ln k! − ln (n − k)! + k ln p + (n − k) ln(1 − p));
    // 0 for k > n. Relative error about (ln n!)·4e-16, from the cancelling
    // logarithms: about 1e-13 at n = 100, 2e-12 at n = 1000.
    double pmf(std::uint64_t k) const;

    // pmf(k) for every k from lo to hi (lo ≤ hi ≤ n) appended to out in
    // order: the same doubles, their exponentials taken together
    // (exp_in_place).
    void append_pmfs(std::uint64_t lo, std::uint64_t hi, std::vector<double>& out) const;
};

// ln C(n, k) from ln factorials; −∞ when k > n.
double ln_binom_coeff(std::uint64_t n, std::uint64_t k);

// P(X = k) for X ~ Bin(n, p).
double binom_pmf(std::uint64_t k, std::uint64_t n, double p);

// P(X ≤ k): 1 when k ≥ n, else the masses from ⌊min(np, k) − 16·sd − 1⌋ (or
// 0) up to k, capped at 1; past the mode the sum ends at the first mass that
// cannot change it (all later ones are smaller), which changes no digit.
// Accuracy of the masses. From sd = 200 on, where the masses would number
// ten thousand and more (n near 2⁵³ has sd near 5e7), the
// incomplete beta 1 − I_p(k + 1, n − k) instead, the complement of the beta's
// own tail when both shapes reach 1e4 (about 1e-15), otherwise of the
// continued fraction (accurate in absolute terms).
double binom_cdf(std::uint64_t k, std::uint64_t n, double p);

// P(X ≥ k): 1 when k = 0, 0 when k > n, else the masses from
// ⌈max(np, k) + 16·sd + 1⌉ (or n) down to k, capped at 1, ending below the
// mode at the first mass that cannot change the sum; from sd = 200 on,
// I_p(k, n − k + 1).
double binom_upper_tail(std::uint64_t k, std::uint64_t n, double p);

}  // namespace sorvelt::dist
