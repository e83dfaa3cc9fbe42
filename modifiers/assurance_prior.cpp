/*
 * Evaluates ten parametric laws and turns a prior, parametric or table, into weighted nodes.
 * cdf_raw and quantile_of hold matching formulas, one the inverse of the other, and the Prior
 * methods join them: probability_range sends truncation bounds through cdf_raw, panel_nodes
 * spreads quadrature points over that range and maps each back through quantile, and mean sums
 * those nodes when a truncation is given. A table bypasses this route and supplies its own pairs.
 * Parameters are not checked here, so positive scales and ordered ends are preconditions.
 */
#include "modifiers/assurance_prior.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::assurance {
namespace {

// Stands for "no value" where the return type is a plain double. It equals nothing, itself
// included, so a caller must test with isfinite or isnan.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Named {
    Family family;
    std::string_view id;
};

// Serves both directions, family_id and family_of. A family added to the enum needs a row here, an
// entry in in_order and a case in each switch.
constexpr std::array<Named, 10> named = {{
    {Family::normal, "normal"},
    {Family::t, "t"},
    {Family::logistic, "logistic"},
    {Family::uniform, "uniform"},
    {Family::triangle, "triangle"},
    {Family::beta, "beta"},
    {Family::gamma, "gamma"},
    {Family::inverse_gamma, "inverse_gamma"},
    {Family::lognormal, "lognormal"},
    {Family::weibull, "weibull"},
}};

constexpr std::array<Family, 10> in_order = {
    Family::normal, Family::t,     Family::logistic,      Family::uniform,   Family::triangle,
    Family::beta,   Family::gamma, Family::inverse_gamma, Family::lognormal, Family::weibull,
};

// The quantile is never asked at 0 or 1, where most families are infinite.
constexpr double p_floor = 1e-15;
// Doubles just below 1 are about 1.1e-16 apart, so this stays distinct from 1 and 1 - u stays
// positive. The logistic quantile here is log(1e15), about 34.5 scales above the location.
constexpr double p_ceiling = 0.999999999999999;

// The bounded families' support, not a number for a missing end.
double lower(const Parametric& p) {
    return p.min.value_or(nan);
}
double upper(const Parametric& p) {
    return p.max.value_or(nan);
}

// Not-a-number fails both comparisons and passes through, so a missing end is not turned into a
// probability of 0 or 1.
double clamp01(double x) {
    return x < 0 ? 0.0 : x > 1 ? 1.0 : x;
}

// Needs u strictly between 0 and 1, which Prior::quantile ensures by clamping. Truncation plays no
// part here; the unbounded families do not read a and b.
double quantile_of(const Parametric& p, double u) {
    const double a = lower(p);
    const double b = upper(p);
    switch (p.family) {
        case Family::normal:
            return p.location + p.scale * dist::norm_quantile(u);
        case Family::t:
            return p.location + p.scale * dist::t_quantile(u, p.shape);
        case Family::logistic:
            return p.location + p.scale * std::log(u / (1 - u));
        case Family::uniform:
            return a + u * (b - a);
        case Family::triangle: {
            const double c = p.shape;
            // (c - a) / (b - a) is the probability below the mode and picks the side to invert. On
            // [0, 10] with mode 4 it is 0.4: u = 0.1 gives sqrt(0.1 * 10 * 4) = 2, and u = 0.85
            // gives 10 - sqrt(0.15 * 10 * 6) = 7.
            if (u < (c - a) / (b - a)) return a + std::sqrt(u * (b - a) * (c - a));
            return b - std::sqrt((1 - u) * (b - a) * (b - c));
        }
        case Family::beta:
            return a + (b - a) * dist::beta_quantile_reg(u, p.location, p.scale);
        case Family::gamma:
            // Twice a gamma variable over its scale is chi-squared with twice the shape as degrees
            // of freedom. Shape 1, scale 3 and u = 0.5 give 3 * 1.386 / 2, about 2.08.
            return p.scale * dist::chi2_quantile(u, 2 * p.location) / 2;
        case Family::inverse_gamma:
            // Taking a reciprocal reverses the order, so the lower probability u belongs to the
            // upper tail of the chi-squared law.
            return 2 * p.scale / dist::chi2_upper_quantile(u, 2 * p.location);
        case Family::lognormal:
            return std::exp(p.location + p.scale * dist::norm_quantile(u));
        case Family::weibull:
            // log1p keeps the digits of a tiny u that forming 1 - u first would round away.
            return p.scale * std::pow(-std::log1p(-u), 1 / p.location);
    }
    return nan;
}

// The formula's mean of the untruncated law.
std::optional<double> untruncated_mean(const Parametric& p) {
    switch (p.family) {
        case Family::normal:
        case Family::logistic:
            return p.location;
        case Family::t:
            if (p.shape > 1) return p.location;
            return std::nullopt;
        case Family::uniform:
            return (lower(p) + upper(p)) / 2;
        case Family::triangle:
            return (lower(p) + upper(p) + p.shape) / 3;
        case Family::beta:
            // The mean on [0, 1] is stretched to the support: shapes 2 and 3 on [10, 20] give 10 +
            // 10 * 2 / 5 = 14.
            return lower(p) + (upper(p) - lower(p)) * p.location / (p.location + p.scale);
        case Family::gamma:
            return p.location * p.scale;
        case Family::inverse_gamma:
            if (p.location > 1) return p.scale / (p.location - 1);
            return std::nullopt;
        case Family::lognormal:
            return std::exp(p.location + p.scale * p.scale / 2);
        case Family::weibull:
            return p.scale * std::exp(dist::ln_gamma(1 + 1 / p.location));
    }
    return std::nullopt;
}

}  // namespace

std::span<const Family> families() {
    return in_order;
}

std::string_view family_id(Family family) {
    for (const Named& n : named)
        if (n.family == family) return n.id;
    return {};
}

std::optional<Family> family_of(std::string_view id) {
    for (const Named& n : named)
        if (n.id == id) return n.family;
    return std::nullopt;
}

bool is_bounded(Family family) {
    return family == Family::uniform || family == Family::triangle || family == Family::beta;
}

double cdf_raw(const Parametric& p, double x) {
    const double a = lower(p);
    const double b = upper(p);
    switch (p.family) {
        case Family::normal:
            return dist::norm_cdf((x - p.location) / p.scale);
        case Family::t:
            return dist::t_cdf((x - p.location) / p.scale, p.shape);
        case Family::logistic:
            return 1 / (1 + std::exp(-(x - p.location) / p.scale));
        case Family::uniform:
            return clamp01((x - a) / (b - a));
        case Family::triangle: {
            const double c = p.shape;
            // The order of these tests keeps the denominators nonzero when the mode sits on an
            // end: with c equal to a the rising branch is not reached, and with c equal to b the
            // falling one is not.
            if (x <= a) return 0;
            if (x < c) return (x - a) * (x - a) / ((c - a) * (b - a));
            if (x < b) return 1 - (b - x) * (b - x) / ((b - a) * (b - c));
            return 1;
        }
        case Family::beta:
            return dist::beta_inc_reg(p.location, p.scale, clamp01((x - a) / (b - a)));
        case Family::gamma:
            return x <= 0 ? 0.0 : dist::gamma_inc_reg(p.location, x / p.scale);
        case Family::inverse_gamma:
            // The variable is at most x when its reciprocal is at least 1 / x, hence the
            // complement. Testing x <= 0 first avoids dividing by zero.
            return x <= 0 ? 0.0 : 1 - dist::gamma_inc_reg(p.location, p.scale / x);
        case Family::lognormal:
            return x <= 0 ? 0.0 : dist::norm_cdf((std::log(x) - p.location) / p.scale);
        case Family::weibull:
            // expm1 keeps a small lower tail that 1 - exp(-z) would round to 0.
            return x <= 0 ? 0.0 : -std::expm1(-std::pow(x / p.scale, p.location));
    }
    return nan;
}

double Prior::quantile(double p) const {
    const Parametric* law = parametric();
    if (law == nullptr) return nan;
    // p is a probability of the untruncated law, so a caller wanting a truncated prior must first
    // map into probability_range, as panel_nodes does.
    return quantile_of(*law, std::clamp(p, p_floor, p_ceiling));
}

std::optional<ProbabilityRange> Prior::probability_range() const {
    const Parametric* law = parametric();
    if (law == nullptr) return std::nullopt;
    if (is_bounded(law->family)) return ProbabilityRange{0, 1};
    // A normal with mean 10 truncated below 10 gives lo = 0.5 and hi = 1.
    return ProbabilityRange{law->min ? cdf_raw(*law, *law->min) : 0.0,
                            law->max ? cdf_raw(*law, *law->max) : 1.0};
}

std::optional<double> Prior::mean() const {
    if (const Table* t = table()) {
        const std::size_t n = std::min(t->values.size(), t->probabilities.size());
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += t->values[i] * t->probabilities[i];
        return sum;
    }
    const Parametric& law = *parametric();
    if (is_bounded(law.family)) {
        if (!law.min || !law.max) return std::nullopt;
        return untruncated_mean(law);
    }
    if (law.min || law.max) {
        // Panels graded toward both ends of the mass, where the quantile of
        // an unbounded side grows without limit.
        const ProbabilityRange range = *probability_range();
        const double m = range.hi - range.lo;
        std::vector<double> breaks;
        // k counts down here and up in the next loop so that the breaks come out ascending, as
        // panel_nodes expects. For the range [0.5, 1], m is 0.5 and they run 0.5 + 5e-13 up to
        // 0.55, then 0.95 up to 1 - 5e-13.
        for (int k = 12; k >= 1; --k)
            breaks.push_back(range.lo + m * std::pow(10.0, -k));
        for (int k = 1; k <= 12; ++k)
            breaks.push_back(range.hi - m * std::pow(10.0, -k));
        double sum = 0;
        // The weights are already divided by the mass, so the sum is the truncated mean with no
        // further division.
        for (const Node& node : panel_nodes(16, breaks))
            sum += node.value * node.weight;
        return sum;
    }
    return untruncated_mean(law);
}

std::vector<Node> Prior::panel_nodes(std::size_t n, std::span<const double> breaks) const {
    std::vector<Node> nodes;
    if (const Table* t = table()) {
        const std::size_t count = std::min(t->values.size(), t->probabilities.size());
        for (std::size_t i = 0; i < count; ++i)
            nodes.push_back({t->values[i], t->probabilities[i]});
        return nodes;
    }
    const ProbabilityRange range = probability_range().value_or(ProbabilityRange{0, 1});
    std::vector<double> edges{range.lo};
    // A break on an end of the range would only add a panel of zero width.
    for (double b : breaks)
        if (b > range.lo && b < range.hi) edges.push_back(b);
    edges.push_back(range.hi);

    const std::span<const dist::QuadraturePoint> rule = dist::gauss_legendre_rule(n);
    const double mass = range.hi - range.lo;
    nodes.reserve(rule.size() * (edges.size() - 1));
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double u0 = edges[i];
        const double h = edges[i + 1] - u0;
        if (h < 1e-14) continue;
        for (const dist::QuadraturePoint& point : rule) {
            // The rule lives on [-1, 1] with weights summing to 2, so node and weight are both
            // halved and scaled by h. With u0 = 0.5 and h = 0.25, node 0 lands at 0.625; dividing
            // by mass makes each panel count by its share of the range.
            nodes.push_back({quantile(u0 + (point.node + 1) * h / 2), point.weight / 2 * h / mass});
        }
    }
    return nodes;
}

}  // namespace sorvelt::assurance
