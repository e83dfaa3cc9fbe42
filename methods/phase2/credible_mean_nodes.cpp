#include "methods/phase2/credible_mean_nodes.hpp"

#include <cmath>

#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::credible_mean {

std::vector<dist::QuadraturePoint> mixed_nodes(double n, double prior_shape, double prior_rate) {
    const double c = n * (n - 1) / (2 * prior_rate);
    const double half_df = (n - 1) / 2;
    std::vector<dist::QuadraturePoint> out;
    out.reserve(96);
    for (const dist::QuadraturePoint& point : dist::gauss_legendre_rule(96)) {
        const double u = (point.node + 1) / 2;
        const double w = (1 - point.node) / 2;
        const double g = u * u * u;
        const double l = w * w * w;
        const double t = g + l;
        const double v = g / t;
        double q = 0;
        double complement = 0;
        if (v < 0.5) {
            q = dist::beta_quantile_reg(v, prior_shape, half_df);
            complement = 1 - q;
        } else {
            complement = dist::beta_quantile_reg(l / t, half_df, prior_shape);
            q = 1 - complement;
        }
        const double value = std::sqrt(c * q / complement);
        const double weight = point.weight * 0.5 * 3 * (u * w) * (u * w) / (t * t);
        out.push_back({value, weight});
    }
    return out;
}

}  // namespace sorvelt::credible_mean
