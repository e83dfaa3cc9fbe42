#include "methods/variances/tolerance_interval_normal/tolerance_factors.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_gamma_many.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/solver/brent.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::variances::tolerance_normal {
namespace {

constexpr std::string_view label = "tolerance_factor";

double phi(double x) {
    return std::exp(-x * x / 2) / std::sqrt(6.283185307179586);
}

// r with Φ(m + r) − Φ(m − r) = γ by Newton's method, at most 100 steps.
double half_width(double m, double gamma) {
    double r = std::max(dist::norm_upper_quantile((1 - gamma) / 2), dist::norm_quantile(gamma) + m);
    if (std::isnan(r)) r = dist::norm_upper_quantile((1 - gamma) / 2);
    for (int step = 0; step < 100; ++step) {
        const double value = dist::norm_cdf(m + r) - dist::norm_cdf(m - r) - gamma;
        const double slope = phi(m + r) + phi(m - r);
        if (!(slope > 0)) break;
        const double quotient = value / slope;
        r -= quotient;
        if (std::fabs(quotient) <= 1e-15 * std::max(r, 1.0)) break;
    }
    return r;
}

// The end reached from start by at most 64 moves to start·e^d, the distance
// d doubling from first_distance (its sign the direction, its size held
// below 300), until done(f(end)) holds; when none does, one move more.
template <class F, class Done>
std::expected<double, ComputeError> grown_end(F& f, double start, double first_distance, Done done) {
    double distance = first_distance;
    for (int step = 0; step < 64; ++step) {
        const double end = start * std::exp(distance);
        const auto value = solver::evaluate(f, label, end);
        if (!value) return std::unexpected(value.error());
        if (done(*value)) return end;
        distance = std::clamp(2 * distance, -300.0, 300.0);
    }
    return start * std::exp(distance);
}

// The exact factors this thread found last, by the bit patterns of n, P and
// α: the power at a size asks for one, and the rows assembled after a size
// search ask for those of its sizes again, each some eleven quadratures.
dist::QuantileMemo<3>& factor_memo() {
    thread_local dist::QuantileMemo<3> memo;
    return memo;
}

}  // namespace

std::vector<Node> exact_nodes(double n, double coverage) {
    const auto rule = dist::gauss_legendre_rule(16);
    std::vector<Node> nodes;
    nodes.reserve(18 * rule.size());
    for (int panel = 0; panel < 18; ++panel) {
        for (const dist::QuadraturePoint& point : rule) {
            const double z = 0.25 * (point.node + 1) + 0.5 * panel;
            nodes.push_back(
                {0.5 * point.weight * phi(z), half_width(std::fabs(z) / std::sqrt(n), coverage)});
        }
    }
    return nodes;
}

double coverage_confidence(const std::vector<Node>& nodes, double n, double k) {
    const double nu = n - 1;
    // The laws of all nodes at once (their fractions side by side), then
    // summed in the nodes' order.
    thread_local std::vector<double> points;
    thread_local std::vector<double> laws;
    points.resize(nodes.size());
    laws.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        points[i] = nu * nodes[i].half_width * nodes[i].half_width / (k * k);
    dist::chi2_cdf_many(points, nu, laws);
    double sum = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) sum += nodes[i].weight * (1 - laws[i]);
    return sum;
}

std::expected<double, ComputeError> nct_quantile(double p, double nu, double lambda) {
    const double s = std::sqrt(lambda * lambda / (2 * nu) + 1);
    const double centre = dist::norm_quantile(p) * s + lambda;
    const auto f = [&](double t) { return dist::nct_cdf(t, nu, lambda) - p; };
    double step = std::max(s, 1.0);
    double lo = centre - step;
    for (int i = 0; i < 64 && f(lo) > 0; ++i) {
        step *= 2;
        lo = centre - step;
    }
    step = std::max(s, 1.0);
    double hi = centre + step;
    for (int i = 0; i < 64 && f(hi) < 0; ++i) {
        step *= 2;
        hi = centre + step;
    }
    return solver::brent(f, label, lo, hi);
}

std::expected<double, ComputeError> Design::howe_factor(double coverage, double alpha, double n) {
    const double nu = n - 1;
    const double c = dist::chi2_quantile(alpha, nu);
    const double u = dist::norm_upper_quantile((1 - coverage) / 2);
    const double w = 1 + (n - 3 - c) / (2 * (n + 1) * (n + 1));
    if (!(w > 0)) {
        return std::unexpected(inputs::refused(
            "alpha",
            i18n::render("kernel.tolerance-interval-normal.refusal.alpha.howe",
                         "Howe's two-sided tolerance factor has no value at a confidence "
                         "of {confidence} with {n} observation{n||s}; a tolerance interval is "
                         "stated at a confidence such as 0.90 or 0.95",
                         {{"confidence", i18n::Arg::num(1 - alpha)}, {"n", i18n::Arg::num(n)}})));
    }
    return std::sqrt(w) * u * std::sqrt((n + 1) / n) * std::sqrt(nu / c);
}

std::expected<double, ComputeError> Design::exact_factor(double n) const {
    const dist::QuantileMemo<3>::Key key{n, coverage, alpha};
    if (const double* k = factor_memo().find(key)) return *k;
    const auto k = solved_exact_factor(n);
    if (k) factor_memo().store(key, *k);
    return k;
}

std::expected<double, ComputeError> Design::solved_exact_factor(double n) const {
    const std::vector<Node> nodes = exact_nodes(n, coverage);
    const auto howe = howe_factor(coverage, alpha, n);
    const double start = howe ? *howe : 2 * dist::norm_upper_quantile((1 - coverage) / 2);
    // Each value costs 288 χ² laws; Brent's method starts by evaluating the
    // bracket's ends again, which the last four values kept here answer
    // (each end is mostly one step from Howe's factor).
    struct Kept {
        double k = std::numeric_limits<double>::quiet_NaN();
        double value = 0;
    };
    std::array<Kept, 4> kept{};
    std::size_t next = 0;
    const auto f = [&](double k) {
        for (const Kept& entry : kept)
            if (entry.k == k) return entry.value;
        const double value = coverage_confidence(nodes, n, k) - (1 - alpha);
        kept[next] = {k, value};
        next = (next + 1) % kept.size();
        return value;
    };
    // The confidence rises from 0 to 1 within about 1/√(2ν) of the root in
    // ln k, and Howe's factor lies well inside that: ends first taken that
    // far on either side keep Brent's method where the confidence has a
    // slope, instead of on its flat ends, where it can only halve.
    const double reach = 1 / std::sqrt(2 * std::max(n - 1, 0.5));
    const auto lo = grown_end(f, start, -reach, [](double v) { return v <= 0; });
    if (!lo) return std::unexpected(lo.error());
    const auto hi = grown_end(f, start, reach, [](double v) { return v >= 0; });
    if (!hi) return std::unexpected(hi.error());
    return solver::brent(f, label, *lo, *hi);
}

std::expected<double, ComputeError> Design::one_sided_factor(double n) const {
    const auto t = nct_quantile(1 - alpha, n - 1, dist::norm_quantile(coverage) * std::sqrt(n));
    if (!t) return std::unexpected(t.error());
    return *t / std::sqrt(n);
}

std::expected<double, ComputeError> Design::below_margin(double n) const {
    const double nu = n - 1;
    if (!two_sided) {
        const auto t = nct_quantile(1 - alpha, nu, dist::norm_quantile(coverage) * std::sqrt(n));
        if (!t) return std::unexpected(t.error());
        return 1 - dist::nct_cdf(*t, nu, std::sqrt(n) * dist::norm_quantile(coverage + margin));
    }
    if (exact) {
        const auto k = exact_factor(n);
        if (!k) return std::unexpected(k.error());
        return 1 - coverage_confidence(exact_nodes(n, coverage + margin), n, *k);
    }
    const double rho = dist::norm_upper_quantile((1 - coverage - margin) / 2) /
                       dist::norm_upper_quantile((1 - coverage) / 2);
    return dist::chi2_cdf(rho * rho * dist::chi2_quantile(alpha, nu), nu);
}

std::expected<bool, ComputeError> exact_choice(std::string_view option) {
    if (option == "exact") return true;
    if (option == "howe_relation") return false;
    return std::unexpected(inputs::refused(
        "two_sided_computation",
        i18n::render("kernel.tolerance-interval-normal.refusal.two_sided_computation",
                     "`{other}` is not one of the two-sided computations",
                     {{"other", i18n::Arg::from(std::string(option))}})));
}

}  // namespace sorvelt::variances::tolerance_normal
