/*
 * Computes the power of a two-arm trial that must succeed on every endpoint, and supplies the
 * descriptive texts and derived rows around that number. Power reads and checks its inputs, turns
 * the effects into shifts of the z statistics, and hands these with one critical value and the
 * common correlation to the orthant probability. Derived rows work from the same effects, size and
 * allocation ratio, but leave out what they cannot compute where power returns an error. No state
 * is kept between calls.
 */
#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;

using co_primary_endpoints::size_axis;

}  // namespace

std::string_view CoPrimaryEndpoints::id() const {
    return "means-co-primary-endpoints";
}

MethodMeta CoPrimaryEndpoints::metadata() const {
    return MethodMeta{
        "means-co-primary-endpoints",
        "M1",
        "Co-primary continuous endpoints — all must succeed",
        "Sizes a two-arm trial that is a success only if every one of several continuous "
        "endpoints reaches significance. Each is tested at the full level, because requiring all "
        "of them costs no alpha; what it costs is power, and correlation between the endpoints "
        "buys some of it back.",
        {"co-primary", "coprimary", "multiple primary endpoints", "all endpoints",
         "intersection-union", "conjunctive power", "Sozu", "correlated endpoints"},
        {"means", "continuous", "parallel", "multiple-endpoints"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CoPrimaryEndpoints::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view CoPrimaryEndpoints::effect_param() const {
    // No schema parameter bears it: the detectable-effect target is refused.
    return "standardised_effect_common";
}

// Missing inputs are reported before out-of-range ones, and the first failure ends the call. The
// number of endpoints is the length of the effect vector; the "endpoints" parameter is not read
// here.
std::expected<double, ComputeError> CoPrimaryEndpoints::power(const PowerContext& ctx) const {
    const auto effects = ctx.vector("standardised_effect");
    if (!effects) return std::unexpected(effects.error());
    const auto rho = inputs::required(ctx.nums, "endpoint_correlation");
    if (!rho) return std::unexpected(rho.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(*rho >= 0 && *rho <= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "endpoint_correlation",
            i18n::render("kernel.means-co-primary-endpoints.refusal.endpoint_correlation",
                         "a correlation must lie in [0, 1]; got {rho}",
                         {{"rho", Arg::num(*rho)}})));
    }
    // The size need not be whole: fractional values from 1 upward pass, so a continuous root can
    // be evaluated.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-co-primary-endpoints.refusal.participants_per_group",
                         "at least one participant per group is required")));
    }
    const double r = reads::allocation_ratio(ctx.nums);
    // Must come before the standard error, which divides by r · n.
    if (!(r > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.means-co-primary-endpoints.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());

    // Standard error of a difference in SD units, with n controls and r · n treated. At r = 1 and
    // n = 516 it is √(2/516) ≈ 0.0623, so an effect of 0.2 shifts its z statistic by about 3.21.
    const double se = std::sqrt(1 / (r * *n) + 1 / *n);
    // Each endpoint is tested in the direction of its own effect.
    std::vector<double> means(effects->size());
    std::ranges::transform(*effects, means.begin(),
                           [se](double effect) { return std::fabs(effect) / se; });
    const double alpha = ctx.analysis.alpha;
    // One-sided at 0.025 and two-sided at 0.05 give the same value, about 1.96. Alpha is not
    // divided by the number of endpoints, since all of them must succeed.
    const double z = dist::norm_upper_quantile(*one_sided ? alpha : alpha / 2);
    return dist::equicorrelated_upper_orthant(means, z, *rho);
}

std::vector<DerivedExtra> CoPrimaryEndpoints::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    if (const auto effects = values.vector("standardised_effect")) {
        // Starting from infinity lets the finite check below drop the row when the vector is empty
        // or holds nothing but NaN.
        double weakest = std::numeric_limits<double>::infinity();
        for (const double effect : *effects)
            weakest = std::fmin(weakest, effect);  // fmin passes over a not-a-number
        if (std::isfinite(weakest)) {
            rows.push_back(
                {"weakest_endpoint",
                 i18n::render("kernel.means-co-primary-endpoints.derived.weakest_endpoint",
                              "Smallest standardised effect, which tends to decide the trial"),
                 weakest});
        }
    }
    const auto size = sizes.find(size_axis);
    // Without a size the arm counts cannot be formed, so at most the weakest-endpoint row is
    // returned.
    if (size == sizes.end()) return rows;
    const double n = size->second;
    const double r = values.num("allocation_ratio").value_or(1.0);
    // Rounds up to whole participants; the 1e-9 stops rounding noise from adding one, so
    // 60.0000000001 stays 60. With r = 1.5 and n = 41, 61.5 becomes 62.
    const double treatment = std::ceil(r * n - 1e-9);
    // At equal allocation this row would repeat the control size. The treatment count still enters
    // the total below.
    if (std::fabs(r - 1) > 1e-12) {
        rows.push_back(
            {"participants_treatment",
             i18n::render("kernel.means-co-primary-endpoints.derived.participants_treatment",
                          "Treatment-arm participants (implied by the allocation ratio)"),
             treatment});
    }
    // The arms are rounded up separately and then added, so the total matches the arm counts: 41 +
    // 62 = 103. Rounding the sum 102.5 would agree here, but two fractional arms could come out
    // one short.
    rows.push_back({"participants_total",
                    i18n::render("kernel.means-co-primary-endpoints.derived.participants_total",
                                 "Total participants"),
                    counts::total(std::ceil(n - 1e-9) + treatment)});
    return rows;
}

std::vector<Reference> CoPrimaryEndpoints::references() const {
    return {
        {"sozu2011",
         "Sozu T, Sugimoto T, Hamasaki T. Sample size determination in clinical trials with "
         "multiple co-primary endpoints including mixed continuous and binary variables. J "
         "Biopharm Stat. 2011;21(4):650-668."},
        {"sozu2015",
         "Sozu T, Sugimoto T, Hamasaki T, Evans SR. Sample Size Determination in Clinical Trials "
         "with Multiple Endpoints. SpringerBriefs in Statistics. Cham: Springer; 2015."},
    };
}

}  // namespace sorvelt::means
