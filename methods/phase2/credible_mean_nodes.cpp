#include "methods/phase2/credible_mean_nodes.hpp"

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::credible_mean {

namespace {

// A node's probability level v = g/(g + l) and its complement l/(g + l).
struct Level {
    double u;
    double w;
    double t;
    double v;
    double complement;
};

Level level_of(double node) {
    const double u = (node + 1) / 2;
    const double w = (1 - node) / 2;
    const double g = u * u * u;
    const double l = w * w * w;
    const double t = g + l;
    return {u, w, t, g / t, l / t};
}

// The quantiles at the given probabilities of one beta law, four at a time
// (their fractions evaluated together), the rest one by one.
void quantiles_of(const std::vector<double>& levels, double a, double b,
                  std::vector<double>& out) {
    out.resize(levels.size());
    std::size_t k = 0;
    for (; k + 4 <= levels.size(); k += 4) {
        const double p[4] = {levels[k], levels[k + 1], levels[k + 2], levels[k + 3]};
        double q[4];
        dist::beta_quantiles_reg4(p, a, b, q);
        for (std::size_t lane = 0; lane < 4; ++lane) out[k + lane] = q[lane];
    }
    for (; k < levels.size(); ++k) out[k] = dist::beta_quantile_reg(levels[k], a, b);
}

}  // namespace

std::vector<dist::QuadraturePoint> mixed_nodes(double n, double prior_shape, double prior_rate) {
    const double c = n * (n - 1) / (2 * prior_rate);
    const double half_df = (n - 1) / 2;
    const std::span<const dist::QuadraturePoint> rule = dist::gauss_legendre_rule(96);
    // Below ½ the quantile q of Beta(α₀, (n − 1)/2) at v, otherwise the
    // complement 1 − q as the quantile of Beta((n − 1)/2, α₀) at 1 − v.
    std::vector<double> lower_levels;
    std::vector<double> upper_levels;
    for (const dist::QuadraturePoint& point : rule) {
        const Level level = level_of(point.node);
        if (level.v < 0.5) {
            lower_levels.push_back(level.v);
        } else {
            upper_levels.push_back(level.complement);
        }
    }
    std::vector<double> lower_quantiles;
    std::vector<double> upper_complements;
    quantiles_of(lower_levels, prior_shape, half_df, lower_quantiles);
    quantiles_of(upper_levels, half_df, prior_shape, upper_complements);
    std::vector<dist::QuadraturePoint> out;
    out.reserve(rule.size());
    std::size_t lower = 0;
    std::size_t upper = 0;
    for (const dist::QuadraturePoint& point : rule) {
        const Level level = level_of(point.node);
        double q = 0;
        double complement = 0;
        if (level.v < 0.5) {
            q = lower_quantiles[lower++];
            complement = 1 - q;
        } else {
            complement = upper_complements[upper++];
            q = 1 - complement;
        }
        const double value = std::sqrt(c * q / complement);
        const double weight =
            point.weight * 0.5 * 3 * (level.u * level.w) * (level.u * level.w) / (level.t * level.t);
        out.push_back({value, weight});
    }
    return out;
}

}  // namespace sorvelt::credible_mean
