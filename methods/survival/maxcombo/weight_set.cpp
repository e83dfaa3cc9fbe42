// The MaxCombo test's weights and the joint law of their statistics: the
// one linear identity a set can hold, the common critical value and the
// probability that no statistic reaches it.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"

namespace sorvelt::survival::maxcombo {
namespace {

bool near(double x, double y) {
    return std::fabs(x - y) < 1e-12;
}

std::optional<std::size_t> find(const std::vector<nph::Weight>& pairs, double rho, double gamma) {
    for (std::size_t j = 0; j < pairs.size(); ++j)
        if (near(pairs[j].rho, rho) && near(pairs[j].gamma, gamma)) return j;
    return std::nullopt;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

}  // namespace

// Since S + (1 - S) = 1, the weight (rho, gamma) is the sum of (rho + 1, gamma) and (rho, gamma +
// 1). Its standardised statistic is therefore a * Z_l + b * Z_i, with a and b the ratios of
// standard deviations, and it leaves the joint law as a linear cut. In the set (0,0), (1,0), (0,1)
// the first is dropped and kept becomes {1, 2}. The scan stops at the first such weight; sd and
// correlation follow the order of pairs.
std::expected<Reduced, ComputeError> WeightSet::reduce(const std::vector<double>& sd,
                                                       const std::vector<double>& correlation) const {
    const std::size_t w = pairs.size();
    Reduced out;
    for (std::size_t n = 0; n < w && !out.dropped; ++n) {
        const auto l = find(pairs, pairs[n].rho + 1, pairs[n].gamma);
        const auto i = find(pairs, pairs[n].rho, pairs[n].gamma + 1);
        if (!l || !i) continue;
        out.dropped = Reduced::Dropped{n, sd[*l] / sd[n], sd[*i] / sd[n]};
        // These two must come first: accept_bounds reads their correlation at position 1 of the
        // matrix, and a and b are stored in this order.
        out.kept = {*l, *i};
        for (std::size_t j = 0; j < w; ++j)
            if (j != n && j != *l && j != *i) out.kept.push_back(j);
    }
    if (!out.dropped)
        for (std::size_t j = 0; j < w; ++j)
            out.kept.push_back(j);
    const std::size_t m = out.kept.size();
    out.correlation.resize(m * m);
    for (std::size_t r = 0; r < m; ++r)
        for (std::size_t s = 0; s < m; ++s)
            out.correlation[r * m + s] = correlation[out.kept[r] * w + out.kept[s]];
    // A second dependency would leave the kept matrix singular, so the check runs on the reduced
    // matrix, after the one allowed identity is gone.
    if (!dist::mvn_is_regular(out.correlation, m)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "weight_set",
            i18n::render("kernel.survival-maxcombo.refusal.weight_set.dependent",
                         "the set's statistics are linearly dependent beyond the one identity "
                         "this method reduces (a weight equal to the sum of the two above it); "
                         "choose weights whose functions of the survival are independent")));
    }
    return out;
}

std::vector<sim::survival::Weight> WeightSet::sim_weights() const {
    std::vector<sim::survival::Weight> out;
    for (const nph::Weight& p : pairs)
        out.push_back(sim::survival::Weight::fleming_harrington(p.rho, p.gamma));
    return out;
}

double Reduced::critical(double alpha, bool two_sided) const {
    std::optional<dist::LinearCut> cut;
    if (dropped) cut = dist::LinearCut{dropped->a, dropped->b, -infinity, infinity};
    return dist::mvn_equicoordinate_quantile(correlation, kept.size(), two_sided, cut, 1 - alpha);
}

// Here mu is indexed by the full set, hence kept[r]. Centring moves the limits: with c = 2 and a
// mean of 3 the upper limit is -1, and two-sided the lower is -5.
double Reduced::accept(double c, const std::vector<double>& mu, bool two_sided) const {
    const std::size_t m = kept.size();
    std::vector<double> lower(m);
    std::vector<double> upper(m);
    for (std::size_t r = 0; r < m; ++r) {
        upper[r] = c - mu[kept[r]];
        lower[r] = two_sided ? -c - mu[kept[r]] : -infinity;
    }
    std::optional<dist::LinearCut> cut;
    if (dropped) {
        // The dropped statistic keeps its own mean, so its limits shift by that and not by the
        // means of its two parts.
        const double shift = mu[dropped->index];
        cut = dist::LinearCut{dropped->a, dropped->b, two_sided ? -c - shift : -infinity, c - shift};
    }
    return dist::mvn_probability(lower, upper, correlation, cut);
}

// Brackets the null acceptance probability without integration: the sum of the single tails gives
// the lower bound, the largest tail the upper. Two kept statistics at c = 1.96, two-sided, give
// about 0.90 and 0.95. The lower bound is not clamped and can be negative for small c.
Reduced::Bounds Reduced::accept_bounds(double c, bool two_sided) const {
    const double sides = two_sided ? 2.0 : 1.0;
    // The probability that one coordinate of standard deviation sd leaves c.
    const auto leaves = [&](double sd) { return sides * dist::norm_cdf(-c / sd); };
    const std::size_t m = kept.size();
    double out = static_cast<double>(m) * leaves(1.0);
    double most = leaves(1.0);
    if (dropped) {
        const double r = m >= 2 ? correlation[1] : 0.0;
        const double sd = std::sqrt(dropped->a * dropped->a + dropped->b * dropped->b +
                                    2 * dropped->a * dropped->b * r);
        out += leaves(sd);
        most = std::max(most, leaves(sd));
    }
    return {1 - out, 1 - most};
}

}  // namespace sorvelt::survival::maxcombo
