/*
 * Computes the power of a z test on the average log odds ratio of a multisite trial, converts the
 * effect between its three input scales, and derives the extra rows shown with a result. Both
 * power and power_ceiling take their inputs through multisite_proportions::read and their
 * multiplier from factor, so the limit and the curve approaching it rest on the same assumptions.
 * Reading the sizes and the variance across sites, and the final step from standard error to
 * power, are left to multisite_means. The log odds ratio is the common currency: to_canonical
 * produces it, from_canonical undoes that, and nothing here holds state between calls.
 */
#include "methods/cluster/multisite_proportions/multisite_proportions.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::cluster {

namespace {

using multisite_means::per_site_axis_id;
using multisite_means::sites_axis_id;

// The render keys in derived_extras spell this name out as literals, so changing it here leaves
// them as they are.
constexpr std::string_view kernel_id = "cluster-multisite-proportions";

// p_E, the treatment proportion the odds ratio exp(β) implies at p_C.
double treatment_proportion(double beta, double p_control) {
    // Multiplying the control odds by the odds ratio gives the treatment odds, which the next line
    // turns back into a proportion. With an odds ratio of 0.5 and a control proportion of 0.3 the
    // odds are 0.5 × 0.3 / 0.7 = 0.214, so the proportion is 0.214 / 1.214 = 0.176. A control
    // proportion of 1 would divide by zero.
    const double odds = std::exp(beta) * p_control / (1 - p_control);
    return odds / (odds + 1);
}

// σ²_w, the within-site variance of the log odds ratio.
double within_site_variance(double p_treatment, double p_control) {
    // Both proportions must lie strictly between 0 and 1, as either end makes a denominator zero.
    // For 0.075 and 0.15 the terms are 14.41 and 7.84, and half their sum is 11.13.
    return (1 / ((1 - p_treatment) * p_treatment) + 1 / ((1 - p_control) * p_control)) * 0.5;
}

// NaN fails both comparisons and so counts as outside.
bool strictly_inside(double p) {
    return p > 0 && p < 1;
}

}  // namespace

namespace multisite_proportions {

// The first failing input decides the error returned, so reordering the checks changes which
// message a user with several bad inputs sees.
std::expected<Effect, ComputeError> read(const PowerContext& ctx) {
    const auto beta = inputs::required(ctx.nums, "log_odds_ratio");
    if (!beta) return std::unexpected(beta.error());
    const auto p_control = inputs::required(ctx.nums, "p_control");
    if (!p_control) return std::unexpected(p_control.error());
    // The range check comes before any arithmetic because the callers divide by p_control and by 1
    // − p_control.
    if (auto checked = z_approx::check_proportion("p_control", *p_control); !checked)
        return std::unexpected(checked.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Effect{*beta, *p_control, *one_sided};
}

double factor(const PowerContext& ctx) {
    return ctx.choice("estimation", "pql2") == "mql1" ? 1.0 : 1.1;
}

}  // namespace multisite_proportions

std::string_view ClusterMultisiteProportions::id() const {
    return kernel_id;
}

MethodMeta ClusterMultisiteProportions::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two proportions in a multisite trial with a treatment effect that varies by site",
        "Sizes a trial that randomises participants within each of several sites, with a binary "
        "outcome and an odds ratio that is expected to differ from site to site. The average log "
        "odds ratio is tested against its variation across sites, so the number of sites decides "
        "the power; solves for the sites or the participants per site.",
        {"multisite", "multi-site", "multicentre", "multicenter", "random treatment effect",
         "treatment-by-site interaction", "odds ratio", "logistic", "sites"},
        {"clustered", "proportions", "binary", "multisite", "multilevel"},
        Maturity::beta,
    };
}

std::span<const std::string_view> ClusterMultisiteProportions::admitted_modifiers() const {
    return admitted::crossover;
}

// This must stay the name that read looks up and that to_canonical produces.
std::string_view ClusterMultisiteProportions::effect_param() const {
    return "log_odds_ratio";
}

std::expected<double, ComputeError> ClusterMultisiteProportions::power(
    const PowerContext& ctx) const {
    const auto effect = multisite_proportions::read(ctx);
    if (!effect) return std::unexpected(effect.error());
    const auto variance = multisite_means::read_heterogeneity(ctx);
    if (!variance) return std::unexpected(variance.error());
    const auto sizes = multisite_means::read_sizes(ctx);
    if (!sizes) return std::unexpected(sizes.error());
    const double p_treatment = treatment_proportion(effect->log_odds_ratio, effect->p_control);
    const double within = within_site_variance(p_treatment, effect->p_control);
    const double n = sizes->per_site;
    // This is sqrt((σ²_τ + 4σ²_w/n)/J) with n/4 factored out. For a variance of 0.1, 40 per site,
    // 15 sites and σ²_w 11.13 it gives sqrt((1 + 11.13) × 4 / 600) = 0.284, or 0.313 after the 1.1
    // factor.
    const double se = std::sqrt((*variance * n * 0.25 + within) * 4 / (n * sizes->sites)) *
                      multisite_proportions::factor(ctx);
    return multisite_means::power_at(false, effect->one_sided, ctx.analysis, effect->log_odds_ratio,
                                     se, std::nullopt);
}

std::optional<SizeNote> ClusterMultisiteProportions::power_ceiling(const PowerContext& ctx,
                                                                   std::string_view axis) const {
    // Adding participants per site shrinks just the 4σ²_w/n term, so the standard error levels off
    // at factor × sqrt(σ²_τ/J): 0.090 for a variance of 0.1, 15 sites and the 1.1 factor. Adding
    // sites divides the whole variance, so that axis has no such limit.
    if (axis != per_site_axis_id) return std::nullopt;
    const auto effect = multisite_proportions::read(ctx);
    // A failed read yields no note here, while power reports the same failure as an error.
    if (!effect) return std::nullopt;
    const auto variance = multisite_means::read_heterogeneity(ctx);
    if (!variance) return std::nullopt;
    const auto sites = ctx.sizes.find(sites_axis_id);
    // Written as a negated comparison so that a NaN number of sites is turned away along with
    // values below 2.
    if (sites == ctx.sizes.end() || !(sites->second >= 2)) return std::nullopt;
    return multisite_means::per_site_ceiling(false, effect->one_sided, ctx.analysis,
                                             effect->log_odds_ratio, *variance, sites->second,
                                             std::nullopt, multisite_proportions::factor(ctx));
}

// Three outcomes are kept apart: an error for an unknown group or variant, an empty optional for
// values that are absent or out of range, and otherwise the log odds ratio.
std::expected<std::optional<double>, ComputeError> ClusterMultisiteProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "log_odds_ratio") return values.num("log_odds_ratio");
    if (variant == "odds_ratio") {
        const auto odds_ratio = values.num("odds_ratio");
        // The logarithm needs a positive ratio; the negated test also catches NaN.
        if (!odds_ratio || !(*odds_ratio > 0)) return std::nullopt;
        return std::log(*odds_ratio);
    }
    if (variant == "proportion") {
        const auto p_treatment = values.num("p_treatment");
        const auto p_control = values.num("p_control");
        if (!p_treatment || !p_control || !strictly_inside(*p_treatment) ||
            !strictly_inside(*p_control))
            return std::nullopt;
        // The difference of the two logits is the inverse of treatment_proportion: 0.075 against
        // 0.15 gives −2.512 + 1.735 = −0.778, an odds ratio of 0.459.
        return std::log(*p_treatment / (1 - *p_treatment)) -
               std::log(*p_control / (1 - *p_control));
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> ClusterMultisiteProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto beta = values.num("log_odds_ratio");
    if (group != "effect" || !beta) return std::nullopt;
    if (variant == "odds_ratio") return std::vector<IdValue>{{"odds_ratio", std::exp(*beta)}};
    if (variant == "log_odds_ratio") return std::vector<IdValue>{{"log_odds_ratio", *beta}};
    const auto p_control = values.num("p_control");
    // The proportion depends on the control proportion as well as the effect, so without a usable
    // one there is no conversion and the call falls through to the empty result.
    if (variant == "proportion" && p_control && strictly_inside(*p_control)) {
        return std::vector<IdValue>{{"p_treatment", treatment_proportion(*beta, *p_control)}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterMultisiteProportions::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto beta = values.num("log_odds_ratio");
    const auto p_control = values.num("p_control");
    const auto variance = values.num("treatment_by_site_variance");
    if (!beta || !p_control || !variance) return {};
    const double p_treatment = treatment_proportion(*beta, *p_control);
    // The 97.5% normal quantile, not the 1.96 the labels round it to.
    const double spread = dist::norm_quantile(0.975) * std::sqrt(*variance);
    // The two range ends are symmetric about the average on the log scale, not on the ratio scale.
    // At −0.778 with a variance of 0.1 the spread is 0.620, giving 0.247 and 0.854; a variance of
    // zero makes both ends equal the average odds ratio. The range describes the sites themselves,
    // so it does not narrow as sites are added.
    std::vector<DerivedExtra> rows = {
        {"p_treatment",
         i18n::render("kernel.cluster-multisite-proportions.derived.p_treatment",
                      "Treatment proportion the average odds ratio implies"),
         p_treatment},
        {"within_site_variance",
         i18n::render("kernel.cluster-multisite-proportions.derived.within_site_variance",
                      "Within-site variance on the log-odds scale, ½(1/(p_C(1 − p_C)) + 1/(p_E(1 "
                      "− p_E)))"),
         within_site_variance(p_treatment, *p_control)},
        {"site_odds_ratio_lower",
         i18n::render("kernel.cluster-multisite-proportions.derived.site_odds_ratio_lower",
                      "Lower end of the range holding 95% of the sites' odds ratios, exp(γ₁₀ − "
                      "1.96σ_τ)"),
         std::exp(*beta - spread)},
        {"site_odds_ratio_upper",
         i18n::render("kernel.cluster-multisite-proportions.derived.site_odds_ratio_upper",
                      "Upper end of that range, exp(γ₁₀ + 1.96σ_τ)"),
         std::exp(*beta + spread)},
    };
    const auto sites = sizes.find(sites_axis_id);
    const auto per_site = sizes.find(per_site_axis_id);
    if (sites != sizes.end() && per_site != sizes.end()) {
        // The number of sites may be fractional and is rounded up before multiplying: 14.3 sites
        // of 40 count as 15 × 40 = 600. Subtracting 1e-9 first keeps a value a hair above 15 from
        // becoming 16.
        rows.push_back(
            {"participants_total",
             i18n::render("kernel.cluster-multisite-proportions.derived.participants_total",
                          "Participants in total, J·n"),
             counts::total(per_site->second * std::ceil(sites->second - 1e-9))});
    }
    return rows;
}

std::vector<Reference> ClusterMultisiteProportions::references() const {
    return {
        {"riredezu2016",
         "Riredezu M, Zavuzizava S. Power Analysis of Trials with Multilevel Data. Boca Raton: "
         "Chapman & Hall/CRC; 2016. §6.4, sample size calculations for dichotomous outcomes in "
         "multisite trials."},
    };
}

}  // namespace sorvelt::cluster
