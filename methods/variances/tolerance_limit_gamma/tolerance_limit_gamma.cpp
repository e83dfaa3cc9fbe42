/*
 * Computes, from chi-square quantiles, how likely a one-sided gamma tolerance limit is to keep its
 * coverage within the margin, and the factor that multiplies the sample mean. Both power and
 * derived_extras turn their raw inputs into a Design through Design::read and a size through
 * size_of, then call below_margin or factor, which check nothing again. The difference is in
 * failure: power hands the first error on, while derived_extras answers with no rows. Quantiles
 * are passed about as a probability and degrees of freedom, not as numbers, so that the arithmetic
 * can move to logarithms when a value is too small for a double.
 */
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/tolerance_criterion.hpp"

namespace sorvelt::variances {

namespace tolerance_gamma {

// Returns the first failure it meets, so the order of the statements is the order in which a user
// sees the refusals. The α is a parameter because power and derived_extras take it from different
// places.
std::expected<Design, ComputeError> Design::read(const IdMap<double>& nums, std::string_view limit,
                                                 double alpha) {
    // The three are looked up before the shape is checked.
    const auto shape = inputs::required(nums, "gamma_shape");
    if (!shape) return std::unexpected(shape.error());
    const auto p = inputs::required(nums, "population_coverage");
    if (!p) return std::unexpected(p.error());
    const auto delta = inputs::required(nums, tolerance::coverage_margin);
    if (!delta) return std::unexpected(delta.error());
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // together with zero and negative shapes; isfinite then stops infinity.
    if (!(*shape > 0) || !std::isfinite(*shape)) {
        return std::unexpected(inputs::refused(
            "gamma_shape", i18n::render("kernel.tolerance-limit-gamma.refusal.gamma_shape",
                                        "the gamma shape must be positive")));
    }
    // Looks at P and δ in the same map again, this time for their ranges, and checks α with them.
    // It comes after the shape check, so a bad shape is reported before a bad coverage.
    const auto read = tolerance::read_coverage(
        "kernel.tolerance-limit-gamma",
        "the margin must be positive and leave P + δ below one: no limit covers more than the "
        "whole population",
        nums, alpha);
    if (!read) return std::unexpected(read.error());
    return Design{*shape, read->p, read->delta, alpha, limit != "upper"};
}

namespace {

// A chi-square quantile, by its probability and degrees of freedom: the
// lower p-quantile, or the upper one taken from its own tail p (never as the
// lower quantile of 1 − p, which would round away the digits of a small α).
struct Quantile {
    // The area below the quantile, or above it when upper is set: {0.05, 240, true} and {0.95,
    // 240} name the same point.
    double p;
    double df;
    bool upper = false;
};

double value_of(const Quantile& q) {
    return q.upper ? dist::chi2_upper_quantile(q.p, q.df) : dist::chi2_quantile(q.p, q.df);
}

// Whether the quantiles are all doubles of full precision, as they are from
// shapes of about 0.05 up; below, the population's lower quantiles fall
// under the smallest double (e^-2995 at a shape of 0.001) though their ratio
// and the limit it gives are ordinary numbers.
bool all_normal(std::initializer_list<Quantile> quantiles) {
    // isnormal is false for zero, subnormal, infinite and NaN values alike, so a single quantile
    // that has underflowed sends the whole expression to logarithms.
    return std::ranges::all_of(quantiles,
                               [](const Quantile& q) { return std::isnormal(value_of(q)); });
}

// An upper quantile is an ordinary number wherever the lower ones are not.
double log_of(const Quantile& q) {
    // A lower quantile's logarithm is computed directly, not as the log of its value, which may
    // already have become zero and would give minus infinity.
    return q.upper ? std::log(value_of(q)) : dist::chi2_log_quantile(q.p, q.df);
}

// P(χ²_ν ≤ a·b/c): the product and ratio of the quantiles themselves while
// they are doubles, of their logarithms otherwise.
double cdf_at_ratio(const Quantile& a, const Quantile& b, const Quantile& c, double nu) {
    if (all_normal({a, b, c})) {
        return dist::chi2_cdf(value_of(a) * value_of(b) / value_of(c), nu);
    }
    return dist::chi2_cdf_at_log(log_of(a) + log_of(b) - log_of(c), nu);
}

// n·a/b, likewise.
double times_ratio(double n, const Quantile& a, const Quantile& b) {
    if (all_normal({a, b}))
        return n * value_of(a) / value_of(b);
    // The logarithms are subtracted before exp is taken, so a quantile too small for a double
    // never has to be formed on its own.
    return n * std::exp(log_of(a) - log_of(b));
}

}  // namespace

// W = 2n·x̄/scale is chi-square on ν = 2nR degrees of freedom, and a single observation scales
// likewise to a = 2R. A lower limit covers at most P + δ when k·W/n ≥ q(1 − P − δ; a), hence the
// complement; an upper limit does when k·W/n ≤ q(P + δ; a). Putting in k from factor cancels n and
// leaves the ratio of quantiles. At R 1, P 0.9, δ 0.05, α 0.05 and n 22, the bound on W is
// 0.1026·60.48/0.2107 ≈ 29.4 with ν = 44, and the result is just above 0.95.
double Design::below_margin(double n) const {
    const double a = 2 * shape;
    const double nu = 2 * n * shape;
    if (lower) {
        return 1 - cdf_at_ratio({1 - coverage - margin, a}, {alpha, nu, true}, {1 - coverage, a}, nu);
    }
    return cdf_at_ratio({coverage + margin, a}, {alpha, nu}, {coverage, a}, nu);
}

// The sample's quantile is taken from the side that makes the limit cautious: a large divisor
// pulls a lower limit down, a small one pushes an upper limit up. At α 0.05, P 0.9 and R 1, 22
// observations give 22·0.2107/60.48 ≈ 0.0767; at R 2.5, an upper limit from 19 gives
// 19·9.236/73.52 ≈ 2.387.
double Design::factor(double n) const {
    const double a = 2 * shape;
    const double nu = 2 * n * shape;
    if (lower) return times_ratio(n, {1 - coverage, a}, {alpha, nu, true});
    return times_ratio(n, {coverage, a}, {alpha, nu});
}

std::expected<double, ComputeError> size_of(const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The negated comparison refuses NaN as well as sizes below one.
    if (!(*n >= 1) || !std::isfinite(*n)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.tolerance-limit-gamma.refusal.participants",
                                    "a tolerance limit needs at least one observation")));
    }
    return *n;
}

}  // namespace tolerance_gamma

using tolerance_gamma::Design;

std::string_view ToleranceLimitGamma::id() const {
    return "tolerance-limit-gamma";
}

MethodMeta ToleranceLimitGamma::metadata() const {
    return MethodMeta{
        "tolerance-limit-gamma",
        "M16",
        "Tolerance limit for gamma or exponential data (Guenther)",
        "Sizes a sample for a one-sided tolerance limit k·x̄ on gamma data of known shape — "
        "exponential lifetimes at shape one — that covers a proportion P of the population with "
        "confidence 1 − α, so that the coverage it achieves exceeds P + δ with probability at "
        "most α′.",
        {"tolerance limit", "tolerance interval", "exponential", "gamma", "lifetime", "reliability",
         "Guenther"},
        {"variances", "interval", "exponential", "one-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ToleranceLimitGamma::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ToleranceLimitGamma::effect_param() const {
    return tolerance::coverage_margin;
}

// The design is read before the size, so a bad parameter is reported ahead of a bad or missing
// size.
std::expected<double, ComputeError> ToleranceLimitGamma::power(const PowerContext& ctx) const {
    const auto design = Design::read(ctx.nums, ctx.choice("limit", "lower"), ctx.analysis.alpha);
    if (!design) return std::unexpected(design.error());
    const auto n = tolerance_gamma::size_of(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    return design->below_margin(*n);
}

TargetStatement ToleranceLimitGamma::target_statement() const {
    return TargetStatement::none;
}

std::expected<std::optional<double>, ComputeError> ToleranceLimitGamma::to_canonical(
    std::string_view group, std::string_view, const Values&) const {
    // There are no groups to convert, so the variant and the values are ignored and the group's
    // name alone goes into the answer.
    return tolerance::no_groups(group);
}

std::vector<DerivedExtra> ToleranceLimitGamma::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    const auto alpha = values.num("alpha");
    if (!alpha) return {};
    const auto design = Design::read(values.nums, values.choice("limit", "lower"), *alpha);
    const auto n = tolerance_gamma::size_of(sizes);
    // Why a design or size was refused is dropped here; the same refusal reaches the user through
    // power.
    if (!design || !n) return {};
    // At R 1, P 0.9, δ 0.025 and 120 observations the three rows are about 0.0912, 0.925 and 0.05.
    // The last is the complement of what power returns for the same inputs.
    return {
        {"tolerance_factor",
         i18n::render("kernel.tolerance-limit-gamma.derived.tolerance_factor",
                      "Tolerance factor k (the limit is k x̄)"),
         design->factor(*n)},
        {"coverage_upper",
         i18n::render("kernel.tolerance-limit-gamma.derived.coverage_upper",
                      "Upper bound on the coverage, P + δ"),
         design->coverage + design->margin},
        {"coverage_exceedance",
         i18n::render("kernel.tolerance-limit-gamma.derived.coverage_exceedance",
                      "Probability the coverage exceeds P + δ, α′"),
         1 - design->below_margin(*n)},
    };
}

std::vector<Reference> ToleranceLimitGamma::references() const {
    return {
        {"pass832",
         "PASS Sample Size Software, chapter 832: Tolerance Intervals for Exponential Data. NCSS."},
        {"pass833",
         "PASS Sample Size Software, chapter 833: Tolerance Intervals for Gamma Data. NCSS."},
        {"guenther1977",
         "Guenther, W.C. (1977). Sampling Inspection in Statistical Quality Control. Griffin's "
         "Statistical Monographs 37 (through PASS 832)."},
        {"guenther1972",
         "Guenther, W.C. (1972). Tolerance intervals for univariate distributions. Naval Research "
         "Logistics Quarterly 19, 309–333."},
    };
}

}  // namespace sorvelt::variances
