/*
 * Computes the power of the omnibus F test on covariate-adjusted arm means and converts the effect
 * size between the forms a user may enter. Both the power and the derived rows first turn the
 * inputs and a size per arm into degrees of freedom through one shared layout step, so they refuse
 * the same impossible designs. The power then averages a conditional noncentral F power over the
 * random shrinkage caused by covariate imbalance. The effect conversions all pass through the
 * residual share of the standard deviation, and the power itself sees just the adjusted effect.
 */
#include "methods/means/ancova/ancova.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/means/f_test_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::ancova {

using i18n::Arg;

std::expected<AncovaLayout, ComputeError> layout(const IdMap<double>& nums, double n) {
    const auto groups = inputs::required(nums, "groups");
    if (!groups) return std::unexpected(groups.error());
    // Written as a negation so that NaN, for which every ordering comparison is false, is refused
    // as well.
    if (!(*groups >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups",
            i18n::render("kernel.ancova.refusal.groups", "at least two arms are required")));
    }
    const auto covariates = inputs::required(nums, "covariates");
    if (!covariates) return std::unexpected(covariates.error());
    if (!(*covariates >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "covariates", i18n::render("kernel.ancova.refusal.covariates",
                                       "an analysis of covariance has at least one covariate; "
                                       "with none, use the one-way ANOVA method")));
    }
    const double total = n * *groups;
    // One degree of freedom goes to each arm mean and one to each covariate slope. Three arms, ten
    // covariates and 33 participants leave 33 − 3 − 10 = 20.
    const double df_residual = total - *groups - *covariates;
    // Written so that a size that is not a number is refused too.
    if (!(df_residual >= 1)) {
        // For whole totals, having at least one residual degree of freedom is the same as having
        // more than groups + covariates participants, which is the number quoted: two arms and one
        // covariate need more than 3, and 4 leaves exactly one.
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_group",
            i18n::render(
                "kernel.ancova.refusal.participants_per_group",
                "this design leaves no residual degrees of freedom: {groups} arm{groups||s} and "
                "{covariates} covariate(s) need more than {needed} participant{needed||s} in total",
                {{"groups", Arg::real(*groups)},
                 {"covariates", Arg::real(*covariates)},
                 {"needed", Arg::real(*groups + *covariates)}})));
    }
    return AncovaLayout{*groups, *covariates, total, *groups - 1, df_residual};
}

// Substituting u for the Beta distribution function turns the expectation into the plain integral
// of h at the u-quantile over 0 to 1. The density disappears from the integrand, so its possible
// singularity at an end (for b = 1/2, say) needs no handling of its own. h is called 64 times,
// once per node.
double beta_expectation(double a, double b, const std::function<double(double)>& h) {
    if (!(a > 0 && b > 0)) throw ProgrammingError("beta_expectation requires a, b > 0");
    const auto& rule = dist::gauss_legendre_64();
    double sum = 0;
    for (std::size_t j = 0; j < 64; ++j) {
        // Moves the node from [−1, 1] to (0, 1). Gauss–Legendre nodes lie strictly inside their
        // interval, so the quantile is not asked for at exactly 0 or 1.
        const double u = (rule.nodes[j] + 1) / 2;
        sum += rule.weights[j] * h(dist::beta_quantile_reg(u, a, b));
    }
    // The change of interval halves the weights, which sum to 2; a constant h of 1 therefore comes
    // back as 1.
    return sum / 2;
}

}  // namespace sorvelt::means::ancova

namespace sorvelt::means {
namespace {

using i18n::Arg;

using ancova::size_axis;

// √(1 − R²), the residual SD's share of the outcome's; absent without R² or
// for R² of 1 or more.
std::optional<double> residual_share(const Values& values) {
    const auto r2 = values.num("r_squared");
    // The negated comparison also drops NaN. At R² of 1 no residual variance would remain and the
    // conversions to the residual scale would divide by zero.
    if (!r2 || !(*r2 < 1)) return std::nullopt;
    // R² of 0.36 gives 0.8, and R² of 0.25 gives about 0.866.
    return std::sqrt(1 - *r2);
}

}  // namespace

std::string_view Ancova::id() const {
    return "ancova";
}

MethodMeta Ancova::metadata() const {
    return MethodMeta{
        "ancova",
        "M1",
        "ANCOVA — group means adjusted for covariates",
        "Sizes a parallel trial of two or more arms whose analysis adjusts for baseline "
        "covariates, using Shieh's exact random-covariate distribution rather than the "
        "conventional fixed-covariate approximation, which over-states power and under-sizes the "
        "trial. Equal allocation across arms.",
        {"ANCOVA", "analysis of covariance", "baseline adjustment", "covariate adjustment",
         "adjusted means", "change from baseline", "R-squared", "Shieh"},
        {"means", "parallel", "continuous", "ancova", "covariate", "anova"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Ancova::admitted_modifiers() const {
    // Multiplicity and false discoveries act on the level that reaches the
    // method; dropout on the size. The method has no code of its own for them.
    return admitted::level_and_dropout;
}

// The same key that power() reads and that from_canonical() starts from, so the three have to
// change together.
std::string_view Ancova::effect_param() const {
    return "effect_f";
}

std::expected<double, ComputeError> Ancova::power(const PowerContext& ctx) const {
    // Checked before any input is read, so a margin frame gets this message even when other inputs
    // are missing too.
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.ancova.refusal.frame",
                                  "the omnibus F tests only whether the adjusted arm means "
                                  "differ; a margin frame has no meaning for it")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const auto design = ancova::layout(ctx.nums, *n);
    if (!design) return std::unexpected(design.error());
    const auto f = inputs::required(ctx.nums, "effect_f");
    if (!f) return std::unexpected(f.error());
    const double df1 = design->df_effect;
    const double df2 = design->df_residual;
    // The critical value depends on the level and the degrees of freedom but not on the shrinkage,
    // so it is found once, outside the averaged function.
    const double critical = f_test::critical_value(ctx.analysis.alpha, df1, df2);
    // The noncentrality with perfectly balanced covariates. For 48 participants and f² of 0.2222
    // it is about 10.67; the averaging below scales it down.
    const double full = design->total * *f * *f;
    // layout() has ensured at least one residual degree of freedom and one covariate, so both Beta
    // parameters are positive as beta_expectation() demands. With N 48, three arms and one
    // covariate they are 22.5 and 0.5. The covariate count is a double, so halving 1 gives 0.5 and
    // not 0.
    return ancova::beta_expectation((df2 + 1) / 2, design->covariates / 2, [&](double shrinkage) {
        return f_test::power_beyond(critical, df1, df2, full * shrinkage);
    });
}

// Separates two kinds of failure: an unknown group or variant is an error, while a missing or
// unusable input is an empty optional, meaning there is no effect yet.
std::expected<std::optional<double>, ComputeError> Ancova::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "standardised") return values.num("effect_f");
    if (variant == "standardised_unadjusted" || variant == "sd_of_means") {
        const auto k = residual_share(values);
        // Both remaining variants divide by the share, so it must be present and above zero.
        if (!k || !(*k > 0)) return std::nullopt;
        if (variant == "standardised_unadjusted") {
            const auto unadjusted = values.num("effect_f_unadjusted");
            if (!unadjusted) return std::nullopt;
            // An unadjusted f of 0.25 at R² 0.36 becomes 0.25 / 0.8 = 0.3125: the covariates
            // remove noise, so the same spread counts for more.
            return *unadjusted / *k;
        }
        const auto spread = values.num("sd_of_means");
        const auto sd = values.num("sd");
        if (!spread || !sd || !(*sd > 0)) return std::nullopt;
        // The product is the residual standard deviation. A spread of 0.3 with sd 1.2 and R² 0.25
        // gives 0.3 / 1.0392, about 0.2887.
        return *spread / (*sd * *k);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The inverse of to_canonical(), multiplying where that one divides. Unlike it, an unknown group
// or variant gives an empty result here and not an error.
std::optional<std::vector<IdValue>> Ancova::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    const auto f = values.num("effect_f");
    if (group != "effect" || !f) return std::nullopt;
    // Answered before R² is looked at, since the canonical form needs no conversion.
    if (variant == "standardised") return std::vector<IdValue>{{"effect_f", *f}};
    const auto k = residual_share(values);
    if (!k) return std::nullopt;
    if (variant == "standardised_unadjusted")
        return std::vector<IdValue>{{"effect_f_unadjusted", *f * *k}};
    const auto sd = values.num("sd");
    if (variant == "sd_of_means" && sd) return std::vector<IdValue>{{"sd_of_means", *f * *k * *sd}};
    return std::nullopt;
}

std::vector<DerivedExtra> Ancova::derived_extras(const Values& values,
                                                 const IdMap<double>& sizes) const {
    const auto f = values.num("effect_f");
    const auto size = sizes.find(size_axis);
    if (!f || size == sizes.end()) return {};
    // The rows describe a size that can be recruited, so a fractional size per arm is rounded up
    // first: 47.5 becomes 48, and two arms show a total of 96.
    const auto design =
        ancova::layout(values.nums, static_cast<double>(whole_size(size->second)));
    // A design that layout() refuses yields no rows at all; the reason is not passed on.
    if (!design) return {};
    const double df2 = design->df_residual;
    std::vector<DerivedExtra> rows{
        {"participants_total",
         i18n::render("kernel.ancova.derived.participants_total",
                      "Total participants analysed (all arms)"),
         counts::total(design->total)},
        {"df_residual",
         i18n::render("kernel.ancova.derived.df_residual", "Residual degrees of freedom (N - G - P)"),
         df2},
    };
    const auto sd = values.num("sd");
    // This row appears only when both sd and a usable R² are there; the other rows do not depend
    // on them.
    if (const auto k = residual_share(values); sd && k) {
        rows.push_back({"sd_residual",
                        i18n::render("kernel.ancova.derived.sd_residual",
                                     "Residual standard deviation after the covariates"),
                        *sd * *k});
    }
    // The mean of the Beta distribution that power() averages over, a / (a + b) with the halves
    // cancelled. One covariate and 44 degrees of freedom give 45/46, about 0.978; ten covariates
    // and 20 give 21/31, about 0.677.
    rows.push_back({"covariate_imbalance_factor",
                    i18n::render("kernel.ancova.derived.covariate_imbalance_factor",
                                 "Expected shrinkage of the noncentrality from covariate imbalance"),
                    (df2 + 1) / (design->covariates + df2 + 1)});
    if (const auto alpha = values.num("alpha")) {
        // Uses the whole noncentrality with no shrinkage, so that the reader can set it beside the
        // exact power.
        rows.push_back({"power_fixed_covariate_approximation",
                        i18n::render("kernel.ancova.derived.power_fixed_covariate_approximation",
                                     "Power the conventional fixed-covariate formula would report"),
                        f_test::power(*alpha, design->df_effect, df2, design->total * *f * *f)});
    }
    return rows;
}

std::vector<Reference> Ancova::references() const {
    return {
        {"shieh2020",
         "Shieh G. Power analysis and sample size planning in ANCOVA designs. Psychometrika. "
         "2020;85(1):101-120. Equations 28-29 and Tables 1-6."},
        {"borm2007",
         "Borm GF, Fransen J, Lemmens WAJG. A simple sample size formula for analysis of "
         "covariance in randomized clinical trials. J Clin Epidemiol. 2007;60(12):1234-1238."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale: "
         "Lawrence Erlbaum; 1988. pp. 379-380 (the fixed-covariate approximation)."},
        {"keppel1991",
         "Keppel G. Design and Analysis: A Researcher's Handbook. 3rd ed. Englewood Cliffs: "
         "Prentice Hall; 1991. pp. 323-324."},
    };
}

}  // namespace sorvelt::means
