/*
 * Computes the power of a test of one correlation against a reference, and the half-width of a
 * confidence interval for it. The members power and half_width both pass through
 * pearson_one::read, which turns the request into checked Inputs or the first refusal it meets;
 * power then takes either the exact law of the sample correlation or a normal approximation on
 * Fisher's z. derived_extras works from plain values without read, so it repeats the range checks
 * itself and answers with no rows when they fail. The effect is held as a difference from the
 * reference, and the shared difference_effect code converts it in both directions.
 */
#include "methods/correlation/pearson_one/pearson_one.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/sample_correlation.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using pearson_one::size_axis;

// Both to_canonical and from_canonical pass this one constant, so the two directions of the
// conversion cannot drift apart in the ids they use.
constexpr difference_effect::Anticipated anticipated_correlation{"correlation", "correlation",
                                                                 "correlation_null"};

// True selects the exact law and false Fisher's z. Any other option is refused by name rather than
// falling back to a default; the default for an absent choice is supplied by read.
std::expected<bool, ComputeError> exact_route(std::string_view option) {
    if (option == "exact") return true;
    if (option == "fisher_z") return false;
    return std::unexpected(inputs::refused(
        "method",
        i18n::render("kernel.correlation-pearson-one.refusal.method",
                     "`{other}` is not one of the methods", {{"other", Arg::from(option)}})));
}

// The exact power from the law of r: the critical correlations under ρ₀, the
// rejection probability under ρ₁; one-sided in the direction of ρ₁ − ρ₀.
double exact_power(const pearson_one::Inputs& in, double alpha) {
    const double n = in.pairs;
    const double r0 = in.reference;
    const double r1 = in.anticipated;
    if (!in.one_sided) {
        // The level is split evenly: at alpha 0.05 the critical correlations are the 0.025 and
        // 0.975 quantiles under ρ₀. They need not lie symmetrically about ρ₀, so each is computed
        // separately.
        const double low = dist::sample_correlation_quantile(alpha / 2, n, r0);
        const double high = dist::sample_correlation_quantile(1 - alpha / 2, n, r0);
        // P(r below low) plus P(r above high), both under ρ₁, so rejections in the direction
        // opposite to the effect count as well. With ρ₁ = ρ₀ and alpha 0.05 this is 0.025 + 1 −
        // 0.975 = 0.05, the level itself.
        return (dist::sample_correlation_cdf(low, n, r1) + 1) -
               dist::sample_correlation_cdf(high, n, r1);
    }
    // Equal correlations take the upper tail, where the power comes out as alpha.
    if (r1 >= r0) {
        return 1 - dist::sample_correlation_cdf(dist::sample_correlation_quantile(1 - alpha, n, r0),
                                                n, r1);
    }
    // For an effect downwards, such as ρ₀ 0.5 and ρ₁ 0.2, the whole level sits in the lower tail
    // and the power is the probability under ρ₁ of falling below that quantile.
    return dist::sample_correlation_cdf(dist::sample_correlation_quantile(alpha, n, r0), n, r1);
}

}  // namespace

namespace pearson_one {

// The checks run in a fixed order and the first failure is returned, so a request with several
// faults reports just one: reference, difference, size, method, then tails. On success both
// correlations lie strictly between −1 and 1 and there are at least 4 pairs, which the formulas
// below rely on.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto reference = inputs::required(ctx.nums, "correlation_null");
    if (!reference) return std::unexpected(reference.error());
    if (auto checked = check_correlation("correlation_null", *reference); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double anticipated = *reference + *difference;
    // The reference has already passed its own check, so a sum out of range is charged to the
    // difference: 0.5 plus 0.6 gives 1.1 and is refused. The negated comparison also catches a sum
    // that is not a number.
    if (!(std::fabs(anticipated) < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.correlation-pearson-one.refusal.difference",
                         "the reference correlation {rho0} plus the difference is {rho1}, which "
                         "is not a correlation",
                         {{"rho0", Arg::real(*reference)}, {"rho1", Arg::real(anticipated)}})));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 4)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.correlation-pearson-one.refusal.participants",
                                    "at least four pairs are needed: the exact distribution "
                                    "wants two degrees of freedom and Fisher's z wants n − 3 "
                                    "positive")));
    }
    // An absent method means the exact test, the same default that derived_extras uses; the two
    // must agree or the critical value shown would belong to another test.
    const auto exact = exact_route(ctx.choice("method", "exact"));
    if (!exact) return std::unexpected(exact.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Inputs{*reference, anticipated, *n, *exact, *one_sided};
}

// The interval is built on the z scale, where its half-width e does not depend on rho, and its
// ends are carried back by tanh. The result is not symmetric about rho, so half of the full width
// is returned. Needs n above 3 and rho strictly inside ±1. With rho 0, n 103 and alpha 0.05, e is
// 1.96 / 10 = 0.196 and the half-width about 0.1935.
double half_width(double rho, double n, double alpha) {
    const double e = dist::norm_upper_quantile(alpha / 2) / std::sqrt(n - 3);
    const double z = fisher_z(rho);
    return (std::tanh(z + e) - std::tanh(z - e)) / 2;
}

}  // namespace pearson_one

std::string_view PearsonOne::id() const {
    return ids::pearson_one;
}

MethodMeta PearsonOne::metadata() const {
    return MethodMeta{
        std::string(ids::pearson_one),
        "M6",
        "One Pearson correlation against a reference value",
        "Tests whether a correlation differs from a reference — zero, or any other value — using "
        "the exact distribution of the sample correlation (PASS, Zar, Graybill) or Fisher's z "
        "approximation (Vuvez's tables), one- or two-sided; and sizes a study to estimate a "
        "correlation to a confidence-interval half-width by Fisher's z (Virevi and Wright).",
        {"correlation", "Pearson", "product-moment correlation", "correlation coefficient",
         "association", "Fisher z", "bivariate normal", "confidence interval for a correlation"},
        {"correlation", "continuous", "single-group", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PearsonOne::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The id that read requires and adds to the reference, not the correlation itself.
std::string_view PearsonOne::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> PearsonOne::power(const PowerContext& ctx) const {
    const auto in = pearson_one::read(ctx);
    if (!in) return std::unexpected(in.error());
    if (in->exact) {
        // The level is checked before exact_power asks for quantiles at it, and a refusal is
        // returned as the method's error. The Fisher route does not pass through this check.
        if (auto refused = engine::level_within_reach(ctx.analysis.alpha,
                                                      dist::sample_correlation_smallest_level))
            return std::unexpected(std::move(*refused));
        return exact_power(*in, ctx.analysis.alpha);
    }
    // On the z scale the standard error depends on the size alone, 0.1 at 103 pairs, so the
    // function handed over ignores its argument and returns the same value for every effect. At
    // the smallest admitted size, 4, it is 1.
    const double se = 1 / std::sqrt(in->pairs - 3);
    const double effect = fisher_z(in->anticipated) - fisher_z(in->reference);
    return z_approx::two_se_frame_power([se](double) { return se; }, in->one_sided, ctx.analysis,
                                        effect, se, 0.0);
}

// The interval is centred on the anticipated correlation and always uses Fisher's z and alpha / 2,
// whatever the method and tails choices say. Since read still checks those, an unknown method is
// refused here too.
std::expected<double, ComputeError> PearsonOne::half_width(const PowerContext& ctx) const {
    const auto in = pearson_one::read(ctx);
    if (!in) return std::unexpected(in.error());
    return pearson_one::half_width(in->anticipated, in->pairs, ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> PearsonOne::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_correlation);
}

std::optional<std::vector<IdValue>> PearsonOne::from_canonical(std::string_view group,
                                                               std::string_view variant,
                                                               const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_correlation);
}

std::vector<DerivedExtra> PearsonOne::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    const auto reference = values.num("correlation_null");
    const auto difference = values.num("difference");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    // A missing value gives an empty list, not an error: these rows only accompany a result.
    if (!reference || !difference || !alpha || size == sizes.end()) return {};
    const double rho0 = *reference;
    const double rho1 = rho0 + *difference;
    const double a = *alpha;
    // Keeps fisher_z finite and n − 3 positive for the rows below; a value that is not a number
    // fails the comparisons and also ends here.
    if (!(std::fabs(rho0) < 1 && std::fabs(rho1) < 1 && a > 0 && a < 1 && size->second >= 4))
        return {};
    // The whole size the result reports.
    const double n = arm_counts::whole_count(size->second);
    std::vector<DerivedExtra> rows;
    rows.push_back({"fisher_z_alternative",
                    i18n::render("kernel.correlation-pearson-one.derived.fisher_z_alternative",
                                 "Fisher's z of the anticipated correlation"),
                    fisher_z(rho1)});
    // The row appears for the exact method alone, since the critical value is a quantile of the
    // exact law.
    if (values.choice("method", "exact") == "exact") {
        // The upper critical value, also for a one-sided test downwards.
        const double tail = values.choice("tails", "two_sided") == "two_sided" ? a / 2 : a;
        rows.push_back({"critical_correlation",
                        i18n::render("kernel.correlation-pearson-one.derived.critical_correlation",
                                     "Sample correlation beyond which the reference is rejected "
                                     "(upper critical value, exact)"),
                        dist::sample_correlation_quantile(1 - tail, n, rho0)});
    }
    // Taken at ρ₁ and two-sided even when the test is one-sided, as in the half_width member. An
    // alpha of 0.05 labels the row 95%.
    rows.push_back({"half_width_at_size",
                    i18n::render("kernel.correlation-pearson-one.derived.half_width_at_size",
                                 "Half the width of the {level}% Fisher-z confidence interval at "
                                 "this size",
                                 {{"level", Arg::num((1 - a) * 100)}}),
                    pearson_one::half_width(rho1, n, a)});
    return rows;
}

std::vector<Reference> PearsonOne::references() const {
    return {
        {"pass800",
         "NCSS. PASS 2026 Sample Size Software, chapter 800: Pearson's Correlation Tests; chapter "
         "801: Confidence Intervals for Pearson's Correlation."},
        {"guenther1977b",
         "Guenther WC. Desk calculation of probabilities for the distribution of the sample "
         "correlation coefficient. Am Stat. 1977;31(1):45-48."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale, NJ: "
         "Lawrence Erlbaum; 1988. Chapter 3."},
        {"zar1999",
         "Zar JH. Biostatistical Analysis. 4th ed. Upper Saddle River: Prentice Hall; 1999. "
         "§19.3–19.4 (the edition on disk; PASS 800 restates the 2nd edition's p. 312)."},
        {"virevi2000",
         "Virevi DG, Wright TA. Sample size requirements for estimating Pearson, Kendall and "
         "Spearman correlations. Psychometrika. 2000;65(1):23-28."},
        {"fisher1921",
         "Fisher RA. On the probable error of a coefficient of correlation deduced from a small "
         "sample. Metron. 1921;1(4):1-32."},
    };
}

}  // namespace sorvelt::correlation
