#pragma once
// "agreement-bland-altman": n subjects are measured once by each of two
// methods and the n paired differences are analysed. Agreement is shown when
// the limits of agreement D̄ ± z·S (z the normal quantile of the central
// proportion P*) lie within ±δ: by the classic route, each limit's two-sided
// confidence interval within ±δ (Lu et al. 2016, noncentral t); by the exact
// route, Shieh's test with a critical constant calibrated to hold its size.
// The precision target sizes the half-width of Jan and Shieh's exact
// tolerance interval for the range of agreement, in expectation or with an
// assurance probability.
//
// Every integral is the same fixed rule: 8 equal panels of 64 Gauss–Legendre
// nodes, 512 evaluations, less the nodes too small to move the sum. Accuracy: against R's adaptive integrate and
// uniroot, from 3 to 2000 subjects, Shieh's constant agrees within 5e-15
// relative and the tolerance factor within 7e-14, the exact powers within
// 2e-13, the classic powers within 1e-12 (against R's pt) and both
// half-widths within 1e-12 relative (tests/reference/bland_altman_reference.inc).

#include <array>
#include <cmath>
#include <cstddef>
#include <expected>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/contract/method.hpp"
#include "core/numeric/dist/incomplete_gamma_many.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::correlation {

namespace bland_altman {

inline constexpr std::string_view size_axis = "participants";

// What a power or half-width evaluation reads, checked in this order.
struct Inputs {
    double mean_difference;     // μ
    double sd_difference;       // σ
    double maximum_difference;  // δ
    double central_proportion;  // P*
    double participants;        // n, real during a search
    bool exact;                 // Shieh's exact test rather than the classic limits
};

// "mean_difference", "sd_difference" (above 0), "maximum_difference" (above
// 0), "central_proportion" (strictly inside (0, 1)), the subjects (at least 3)
// and the choice "method" ("classic" when absent).
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// The panels of the rule below, and its i-th node of panel j, the panels of
// width h from lo.
inline constexpr int rule_panels = 8;

inline double rule_node(double lo, double h, int j, std::size_t i) {
    const double centre = lo + j * h + h / 2;
    return centre + (h / 2) * dist::gauss_legendre_64().nodes[i];
}

// The rule on [lo, hi]: 8 equal panels of width h, the 64 nodes of each at
// its centre ± (h/2)·x, every product added into one sum in panel order and
// node order, times h/2. Nothing when hi ≤ lo.
//
// With a bound — bound(x) ≥ f(x) ≥ 0 as computed, as φ(t) bounds φ(t) times
// a probability — a node whose weight times its bound falls below half the
// spacing of the doubles above the running sum is not evaluated: its product
// would be below that too, and adding it would round back to the same sum.
// The result is the same double as the full rule's.
template <class Integrand, class Bound>
double integrate_over(double lo, double hi, const Integrand& f, const Bound& bound) {
    if (!(hi > lo)) return 0;
    const auto& rule = dist::gauss_legendre_64();
    const double h = (hi - lo) / rule_panels;
    double sum = 0;
    for (int j = 0; j < rule_panels; ++j) {
        for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
            const double x = rule_node(lo, h, j, i);
            if constexpr (!std::is_same_v<Bound, std::nullptr_t>) {
                if (rule.weights[i] * bound(x) < (std::nextafter(sum, INFINITY) - sum) / 2)
                    continue;
            }
            sum += rule.weights[i] * f(x);
        }
    }
    return sum * (h / 2);
}

template <class Integrand>
double integrate_over(double lo, double hi, const Integrand& f) {
    return integrate_over(lo, hi, f, nullptr);
}

// The same rule on [0, upper]; 0 when upper ≤ 0.
template <class Integrand, class Bound = std::nullptr_t>
double integrate(double upper, const Integrand& f, const Bound& bound = nullptr) {
    return integrate_over(0.0, upper, f, bound);
}

// The rule's nodes on [0, upper], panel by panel, and the values a factor
// takes there: an integral over one range weighed by the same factor again
// and again (the searches' constants take some thirty, each at 512 nodes)
// reads them instead of computing them twice a node.
struct FactorAtNodes {
    static constexpr int panels = rule_panels;
    static constexpr std::size_t per_panel = 64;
    double upper = 0;
    std::array<double, panels * per_panel> nodes{};
    std::array<double, panels * per_panel> values{};
};

template <class Factor>
FactorAtNodes factor_at_nodes(double upper, const Factor& factor) {
    FactorAtNodes out;
    out.upper = upper;
    const double h = upper / FactorAtNodes::panels;
    for (int j = 0; j < FactorAtNodes::panels; ++j) {
        for (std::size_t i = 0; i < FactorAtNodes::per_panel; ++i) {
            const double x = rule_node(0.0, h, j, i);
            out.nodes[j * FactorAtNodes::per_panel + i] = x;
            out.values[j * FactorAtNodes::per_panel + i] = factor(x);
        }
    }
    return out;
}

// integrate(upper, f, factor) for f(x) = factor(x)·L(x), the factor given at
// the nodes and bounding f there, with L(x) the chi-square law
// F_ν(point(x)), or 1 − F_ν(point(x)) when upper_tail: the same double, the
// laws of up to sixteen nodes computed together (incomplete_gamma_many.hpp).
// Nodes are gathered while the running sum lets them count; one that the
// sum, grown by those gathered before it, no longer lets count is left out
// as the rule leaves it out (the spacing of the doubles only widens as the
// sum grows).
template <class Point>
double integrate_law(const FactorAtNodes& factor, double nu, bool upper_tail, const Point& point) {
    if (!(factor.upper > 0)) return 0;
    constexpr std::size_t batch = 16;
    const auto& rule = dist::gauss_legendre_64();
    const double h = factor.upper / FactorAtNodes::panels;
    double sum = 0;
    // Whether a node whose weight times its bound is `bounded` moves the sum.
    const auto counts = [&](double bounded) {
        return !(bounded < (std::nextafter(sum, INFINITY) - sum) / 2);
    };
    double weights[batch];
    double values[batch];
    double bounded[batch];
    double points[batch];
    double laws[batch];
    std::size_t gathered = 0;
    const auto add_gathered = [&] {
        dist::chi2_cdf_many(std::span<const double>(points, gathered), nu,
                            std::span<double>(laws, gathered));
        for (std::size_t k = 0; k < gathered; ++k) {
            if (!counts(bounded[k])) continue;
            sum += weights[k] * (values[k] * (upper_tail ? 1 - laws[k] : laws[k]));
        }
        gathered = 0;
    };
    for (std::size_t node = 0; node < factor.nodes.size(); ++node) {
        const std::size_t i = node % FactorAtNodes::per_panel;
        const double weighted_bound = rule.weights[i] * factor.values[node];
        if (!counts(weighted_bound)) continue;
        bounded[gathered] = weighted_bound;
        weights[gathered] = rule.weights[i];
        values[gathered] = factor.values[node];
        points[gathered] = point(factor.nodes[node]);
        if (++gathered == batch) add_gathered();
    }
    add_gathered();
    return sum * (h / 2);
}

// Shieh's critical constant c: the size of the exact test at the boundary of
// the null (μ = 0, δ = z·σ), R(c) = 2∫₀ᵁ φ(t)·F_ν(ν(U − t)²/c²) dt with
// U = z√n and ν = n − 1, equals α. The upper end of the bracket is doubled
// from 1 up to 2²⁰ (no_solution when even that end has R above α), and the
// bracket from 0.000001 is halved down to adjacent doubles. Most midpoints
// are settled without an integral (settled_halving.hpp), and each thread
// remembers its recent constants by the bit patterns of the arguments;
// neither changes a digit.
std::expected<double, ComputeError> shieh_constant(double n, double central, double alpha);

// The factor k of the exact tolerance interval D̄ ± k·S that contains the
// range of agreement μ ± z·σ with probability 1 − α. The upper end of the
// bracket is doubled from 4z up to 1000 (no_solution when even that end
// covers less than 1 − α), and the bracket from z/2 is halved; settled and
// remembered as Shieh's constant is.
std::expected<double, ComputeError> tolerance_factor(double n, double central, double alpha);

namespace detail {
// The two constants by the halving that evaluates every midpoint, never
// remembered: the reference the settled halving is tested against.
std::expected<double, ComputeError> shieh_constant_by_halving(double n, double central,
                                                              double alpha);
std::expected<double, ComputeError> tolerance_factor_by_halving(double n, double central,
                                                                double alpha);
}  // namespace detail

// The exact test's power at the inputs and Shieh's constant c.
double exact_power(const Inputs& in, double c);

// The classic limits' power at level α, clamped to [0, 1].
double classic_power(const Inputs& in, double alpha);

// z = Φ⁻¹((1 + P*)/2).
double limit_quantile(double central);

}  // namespace bland_altman

// The method's published examples in their published order.
std::vector<Fixture> bland_altman_examples();

class BlandAltman final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in bland_altman_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The classic or the exact route at the frame's level; the exact route
    // calibrates Shieh's constant at the evaluation's size.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Where the truth lies in the test's null, no number of subjects shows
    // agreement more often than the classic test's α/2 (an expected limit of
    // agreement outside ±δ puts its confidence limit's noncentrality at or
    // below 0) or the exact test's level (±δ covers no more than P* of the
    // differences).
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // The tolerance interval's half-width, expected or assured.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The limits, the share ±δ covers, the constants at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (bland_altman_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in bland_altman_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
