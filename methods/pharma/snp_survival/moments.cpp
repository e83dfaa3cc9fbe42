// The Cox score's moments under the alternative for one SNP: the censoring
// horizon that gives the event rate, then the mean, the null variance, the
// martingale variance and the whole asymptotic variance by an 8-point
// Gauss–Legendre rule on a geometric grid, the running integrals of each
// genotype's path by the same rule.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"

namespace sorvelt::pharma::snp_survival {
namespace {

constexpr double log_horizon_bound = 27.631021115928547;  // ln 10¹²

std::array<double, 3> genotype_shares(double q) {
    return {(1 - q) * (1 - q), 2 * q * (1 - q), q * q};
}

std::array<double, 3> hazards(const Coding& x, double delta) {
    const double log_delta = std::log(delta);
    return {std::exp(x[0] * log_delta), std::exp(x[1] * log_delta), std::exp(x[2] * log_delta)};
}

// (1 − e^(−x))/x without cancellation.
double mean_survival(double x) {
    if (x < 1e-8) return 1 - x / 2;
    return -std::expm1(-x) / x;
}

double share(const std::array<double, 3>& p, const std::array<double, 3>& lambda, double tau) {
    double observed = 1;
    for (int g = 0; g < 3; ++g)
        observed -= p[g] * mean_survival(lambda[g] * tau);
    return observed;
}

double horizon(const std::array<double, 3>& p, const std::array<double, 3>& lambda, double rho) {
    double lo = -log_horizon_bound;
    double hi = log_horizon_bound;
    for (int step = 0; step < 200; ++step) {
        const double mid = (lo + hi) / 2;
        if (rho > share(p, lambda, std::exp(mid))) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return std::exp((lo + hi) / 2);
}

struct Interval {
    double a;
    double b;
};

// Steps growing by a quarter from a quarter of the fastest genotype's mean
// time up to half the slowest's, to τ or to 60 mean times of the slowest.
std::vector<Interval> grid(const std::array<double, 3>& lambda, double tau) {
    const double fastest = std::max({0.0, lambda[0], lambda[1], lambda[2]});
    const double slowest = std::min({lambda[0], lambda[1], lambda[2]});
    const double end = std::isnan(60 / slowest) ? tau : std::min(tau, 60 / slowest);
    double h = 0.25 / fastest;
    const double h_max = 0.5 / slowest;
    std::vector<Interval> out;
    for (double e = 0; e < end;) {
        const double next = std::min(e + h, end);
        out.push_back({e, next});
        e = next;
        h = std::min(1.25 * h, h_max);
    }
    return out;
}

// What the integrands need at a time t.
struct AtRisk {
    std::array<double, 3> s;
    double total;
    // e(t): the at-risk mean of the coding.
    double mean_coding;
    // λ̄(t): the pooled hazard of those at risk.
    double pooled_hazard;
};

AtRisk at_risk(const std::array<double, 3>& p, const std::array<double, 3>& lambda, const Coding& x,
               double t) {
    AtRisk r{};
    double coded = 0;
    double hazard = 0;
    for (int g = 0; g < 3; ++g) {
        r.s[g] = p[g] * std::exp(-lambda[g] * t);
        r.total += r.s[g];
        coded += x[g] * r.s[g];
        hazard += lambda[g] * r.s[g];
    }
    r.mean_coding = coded / r.total;
    r.pooled_hazard = hazard / r.total;
    return r;
}

// The integrands of the running integrals A_g and B_g at u.
void add_running(std::array<double, 3>& a, std::array<double, 3>& b, double w,
                 const std::array<double, 3>& p, const std::array<double, 3>& lambda,
                 const Coding& x, double u) {
    const AtRisk r = at_risk(p, lambda, x, u);
    for (int g = 0; g < 3; ++g) {
        const double centred = x[g] - r.mean_coding;
        a[g] += w * centred * lambda[g];
        b[g] += w * centred * (lambda[g] - r.pooled_hazard);
    }
}

}  // namespace

double event_share(const Coding& coding, double q, double delta, double tau) {
    return share(genotype_shares(q), hazards(coding, delta), tau);
}

ScoreMoments moments(const Coding& x, double q, double delta, double rho) {
    const auto p = genotype_shares(q);
    const auto lambda = hazards(x, delta);
    ScoreMoments m;
    m.horizon = horizon(p, lambda, rho);
    const double tau = m.horizon;
    const auto rule = dist::gauss_legendre_rule(8);
    std::array<double, 3> a_start{};
    std::array<double, 3> b_start{};
    std::array<double, 3> j{};
    std::array<double, 3> u{};
    std::array<double, 3> l{};
    for (const Interval& cell : grid(lambda, tau)) {
        const double mid = (cell.a + cell.b) / 2;
        const double half = (cell.b - cell.a) / 2;
        for (const dist::QuadraturePoint& node : rule) {
            const double t = mid + node.node * half;
            const double w = node.weight * half;
            const AtRisk r = at_risk(p, lambda, x, t);
            const double g_t = 1 - t / tau;
            double hazard_sum = 0;
            double coded_hazard = 0;
            double coded_square = 0;
            double martingale = 0;
            for (int g = 0; g < 3; ++g) {
                hazard_sum += lambda[g] * r.s[g];
                coded_hazard += x[g] * lambda[g] * r.s[g];
                coded_square += x[g] * x[g] * r.s[g];
                const double centred = x[g] - r.mean_coding;
                martingale += lambda[g] * r.s[g] * centred * centred;
            }
            m.mean += w * g_t * (coded_hazard - r.mean_coding * hazard_sum);
            m.null_variance +=
                w * g_t * hazard_sum * (coded_square / r.total - r.mean_coding * r.mean_coding);
            m.martingale_variance += w * g_t * martingale;
            // The running integrals from a to t, on the rule mapped onto [a, t].
            std::array<double, 3> a_t = a_start;
            std::array<double, 3> b_t = b_start;
            const double inner_mid = (cell.a + t) / 2;
            const double inner_half = (t - cell.a) / 2;
            for (const dist::QuadraturePoint& inner : rule) {
                add_running(a_t, b_t, inner.weight * inner_half, p, lambda, x,
                            inner_mid + inner.node * inner_half);
            }
            for (int g = 0; g < 3; ++g) {
                const double c = g_t * std::exp(-lambda[g] * t) * (lambda[g] - r.pooled_hazard) *
                                 (x[g] - r.mean_coding);
                j[g] += w * c;
                u[g] += 2 * w * b_t[g] * c;
                l[g] += w * a_t[g] * c;
            }
        }
        for (const dist::QuadraturePoint& node : rule) {
            add_running(a_start, b_start, node.weight * half, p, lambda, x, mid + node.node * half);
        }
    }
    double second = 0;
    double mean_again = 0;
    for (int g = 0; g < 3; ++g) {
        mean_again += p[g] * j[g];
        second += p[g] * u[g] - 2 * p[g] * l[g];
    }
    m.variance = m.martingale_variance + second - mean_again * mean_again;
    return m;
}

}  // namespace sorvelt::pharma::snp_survival
