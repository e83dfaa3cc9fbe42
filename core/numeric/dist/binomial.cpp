// Binomial law: masses in log space from the ln-factorial table, sums over a ±16 standard deviation window; the incomplete beta from a standard deviation of 200.
#include "core/numeric/dist/binomial.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/exp_grid.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_beta_large.hpp"
#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::dist {

BinomMass::BinomMass(std::uint64_t n_, double p_) : n(n_), p(p_), ln_p(std::log(p_)), ln_q(std::log(1 - p_)) {}

double BinomMass::pmf(std::uint64_t k) const {
    if (k > n) return 0.0;
    if (p == 0) return k == 0 ? 1.0 : 0.0;
    if (p == 1) return k == n ? 1.0 : 0.0;
    const double kd = static_cast<double>(k);
    const double rest = static_cast<double>(n - k);
    return std::exp(ln_factorial(n) - ln_factorial(k) - ln_factorial(n - k) + kd * ln_p + rest * ln_q);
}

void BinomMass::append_pmfs(std::uint64_t lo, std::uint64_t hi, std::vector<double>& out) const {
    const std::size_t first = out.size();
    if (p == 0 || p == 1) {
        for (std::uint64_t k = lo; k <= hi; ++k) out.push_back(pmf(k));
        return;
    }
    const double ln_n = ln_factorial(n);
    for (std::uint64_t k = lo; k <= hi; ++k) {
        const double kd = static_cast<double>(k);
        const double rest = static_cast<double>(n - k);
        out.push_back(ln_n - ln_factorial(k) - ln_factorial(n - k) + kd * ln_p + rest * ln_q);
    }
    exp_in_place(std::span<double>(out).subspan(first));
}

double ln_binom_coeff(std::uint64_t n, std::uint64_t k) {
    if (k > n) return -std::numeric_limits<double>::infinity();
    return ln_factorial(n) - ln_factorial(k) - ln_factorial(n - k);
}

double binom_pmf(std::uint64_t k, std::uint64_t n, double p) {
    return BinomMass(n, p).pmf(k);
}

namespace {

// From this standard deviation on the masses would number ten thousand and
// more, each losing (ln n!)·4e-16 (7e-10 here) and costing three log-gammas
// once n passes the table: the tails come from the incomplete beta.
constexpr double beta_route_sd = 200;

// Whether adding a mass cannot change a positive sum: below half a unit in
// its last place.
bool negligible(double mass, double sum) {
    return mass < sum * 0x1p-54;
}

// I_p(a, b) with p the smaller tail's argument kept exact: P(X ≥ a) for
// b = n − a + 1, and (upper) P(X ≤ a − 1).
double beta_tail(double a, double b, double p, bool upper) {
    if (std::min(a, b) >= detail::large_beta_shape) {
        const detail::BetaTails tails = detail::beta_tails_large(a, b, p, 1 - p);
        return upper ? tails.upper : tails.lower;
    }
    const double lower = beta_inc_reg(a, b, p);
    return upper ? 1 - lower : lower;
}

}  // namespace

double binom_cdf(std::uint64_t k, std::uint64_t n, double p) {
    if (k >= n) return 1.0;
    const BinomMass mass(n, p);
    const double np = static_cast<double>(n) * p;
    const double sd = std::sqrt(np * (1 - p));
    if (sd >= beta_route_sd) {
        const double kd = static_cast<double>(k);
        return std::clamp(beta_tail(kd + 1, static_cast<double>(n - k), p, true), 0.0, 1.0);
    }
    const double start = std::floor(std::min(np, static_cast<double>(k)) - 16 * sd - 1);
    const auto first = saturate_cast<std::uint64_t>(start);
    double sum = 0.0;
    for (std::uint64_t j = first; j <= k; ++j) {
        const double term = mass.pmf(j);
        // Past the mode the masses only fall: once one leaves the sum
        // unchanged, so do all that follow.
        if (static_cast<double>(j) > np && negligible(term, sum)) break;
        sum += term;
    }
    return std::min(sum, 1.0);
}

double binom_upper_tail(std::uint64_t k, std::uint64_t n, double p) {
    if (k == 0) return 1.0;
    if (k > n) return 0.0;
    const BinomMass mass(n, p);
    const double np = static_cast<double>(n) * p;
    const double sd = std::sqrt(np * (1 - p));
    if (sd >= beta_route_sd) {
        const double kd = static_cast<double>(k);
        return std::clamp(beta_tail(kd, static_cast<double>(n - k) + 1, p, false), 0.0, 1.0);
    }
    const double end = std::ceil(std::max(np, static_cast<double>(k)) + 16 * sd + 1);
    const std::uint64_t last = std::min(saturate_cast<std::uint64_t>(end), n);
    double sum = 0.0;
    for (std::uint64_t j = last;; --j) {
        const double term = mass.pmf(j);
        // Below the mode the masses only fall as j does.
        if (static_cast<double>(j) < np && negligible(term, sum)) break;
        sum += term;
        if (j == k) break;
    }
    return std::min(sum, 1.0);
}

}  // namespace sorvelt::dist
