// Upper orthants of one- and two-factor normal vectors by Gauss–Legendre rules over the factors.
#include "core/numeric/dist/normal_orthant.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/normal_nodes.hpp"

namespace sorvelt::dist {

namespace {

double independent_orthant(std::span<const double> means, double c) {
    double product = 1;
    for (double mean : means) product *= norm_cdf(mean - c);
    return product;
}

// ∫ φ(w)·g(w) dw over the pieces between the sorted, deduplicated points,
// each piece on the 64-point Gauss–Legendre rule.
template <class Integrand>
double factor_integral(std::vector<double> points, const Integrand& g) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto& rule = gauss_legendre_64();
    double total = 0;
    for (std::size_t piece = 1; piece < points.size(); ++piece) {
        const double half = (points[piece] - points[piece - 1]) / 2;
        const double mid = (points[piece] + points[piece - 1]) / 2;
        double sum = 0;
        for (std::size_t i = 0; i < 64; ++i) {
            const double w = mid + half * rule.nodes[i];
            sum += rule.weights[i] * normal_density(w) * g(w);
        }
        total += half * sum;
    }
    return total;
}

}  // namespace

double equicorrelated_upper_orthant(std::span<const double> means, double c, double rho) {
    if (!(rho >= 0 && rho <= 1)) fail_precondition("equicorrelated_upper_orthant: rho must be in [0, 1]", rho);
    if (means.empty()) fail_precondition("equicorrelated_upper_orthant: no means given");
    if (rho == 0) return independent_orthant(means, c);
    if (rho == 1) {
        double smallest = std::numeric_limits<double>::infinity();
        for (double mean : means) smallest = std::fmin(smallest, mean);
        return norm_cdf(smallest - c);
    }
    const double root = std::sqrt(rho);
    const double residual = std::sqrt(1 - rho);
    // Coordinate i's conditional probability climbs from 0 to 1 within ±8
    // residual standard deviations of W = (c − mean_i)/√ρ.
    std::vector<double> points = {-8.0, 8.0};
    const double spread = 8 * residual / root;
    for (double mean : means) {
        const double centre = (c - mean) / root;
        for (double point : {centre - spread, centre + spread}) {
            if (std::fabs(point) < 8) points.push_back(point);
        }
    }
    return factor_integral(std::move(points), [&](double w) {
        double product = 1;
        for (double mean : means) product *= norm_cdf((mean + root * w - c) / residual);
        return product;
    });
}

double equicorrelated_maximum_exceedance(std::size_t k, double c, double rho) {
    if (!(rho >= 0 && rho <= 1))
        fail_precondition("equicorrelated_maximum_exceedance: rho must be in [0, 1]", rho);
    if (k == 0) fail_precondition("equicorrelated_maximum_exceedance: no coordinates");
    const double kd = static_cast<double>(k);
    // 1 − Φ(a)^k from Φ(−a) itself, so that a small exceedance keeps its digits.
    const auto some_exceed = [&](double a) { return -std::expm1(kd * std::log1p(-norm_cdf(-a))); };
    if (rho == 0) return some_exceed(c);
    if (rho == 1) return norm_cdf(-c);
    const double root = std::sqrt(rho);
    const double residual = std::sqrt(1 - rho);
    // Given W = w the coordinates exceed c with the conditional chance
    // 1 − Φ(a)^k, a = (c − √ρ·w)/√(1 − ρ): it turns from a normal tail to
    // 1 within ±8 residual standard deviations of w = c/√ρ, and, times φ(w),
    // it peaks about c·√ρ with width √(1 − ρ) while it is still a tail. W
    // runs from −8, below which nothing exceeds, to 12, beyond which lies
    // Φ(−12), below 2e-33; every piece takes the 64-point rule.
    std::vector<double> points = {-8.0, 12.0};
    const double turn = c / root;
    const double spread = 8 * residual / root;
    const double peak = c * root;
    for (double point : {turn - spread, turn + spread, peak - 8 * residual, peak + 8 * residual}) {
        if (point > -8 && point < 12) points.push_back(point);
    }
    return factor_integral(std::move(points),
                           [&](double w) { return some_exceed((c - root * w) / residual); });
}

double two_factor_upper_orthant(std::span<const double> means, std::span<const double> loadings, double c,
                                double rho) {
    if (!(rho >= 0 && rho < 1)) fail_precondition("two_factor_upper_orthant: rho must be in [0, 1)", rho);
    if (means.empty()) fail_precondition("two_factor_upper_orthant: no means given");
    if (means.size() != loadings.size()) {
        fail_precondition("two_factor_upper_orthant: " + std::to_string(means.size()) + " means but " +
                          std::to_string(loadings.size()) + " loadings");
    }
    for (double loading : loadings) {
        if (!(loading >= 0 && loading <= 1)) fail_precondition("two_factor_upper_orthant: every loading must be in [0, 1]");
    }
    if (rho == 0) return independent_orthant(means, c);
    const bool equal = std::all_of(loadings.begin(), loadings.end(),
                                   [&](double loading) { return std::fabs(loading - loadings[0]) <= 1e-12; });
    if (equal) return equicorrelated_upper_orthant(means, c, rho);
    if (means.size() == 2) {
        const double shared = loadings[0] * loadings[1] +
                              std::sqrt(1 - loadings[0] * loadings[0]) * std::sqrt(1 - loadings[1] * loadings[1]);
        return equicorrelated_upper_orthant(means, c, std::clamp(rho * shared, 0.0, 1.0));
    }
    std::vector<double> complements(loadings.size());
    for (std::size_t k = 0; k < loadings.size(); ++k) {
        complements[k] = std::sqrt(std::max(0.0, 1 - loadings[k] * loadings[k]));
    }
    const double root = std::sqrt(rho);
    const double residual = std::sqrt(1 - rho);
    const auto& nodes = normal_nodes();
    double total = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        for (std::size_t j = 0; j < 64; ++j) {
            double product = 1;
            for (std::size_t k = 0; k < means.size(); ++k) {
                product *= norm_cdf(((loadings[k] * nodes.nodes[i] + complements[k] * nodes.nodes[j]) * root +
                                     means[k] - c) / residual);
            }
            total += nodes.weights[i] * nodes.weights[j] * product;
        }
    }
    return total;
}

}  // namespace sorvelt::dist
