/*
 * Computes the power of a multisite trial from the standard error of the average treatment effect,
 * which joins the effect's variation across sites to the sampling error within them. The power
 * calculation reads and checks its inputs in a fixed order, then hands the standard error and the
 * sites less one to a shared normal or t calculation. Growing the sites shrinks both parts of the
 * error, while growing a site shrinks only the second, so a ceiling is reported for the site size
 * alone. Conversions bring the variation to one canonical variance, which the power, the ceiling
 * and the derived rows all read.
 */
#include "methods/cluster/multisite_means/multisite_means.hpp"

#include <array>
#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::cluster {

namespace {

using multisite_means::per_site_axis_id;
using multisite_means::sites_axis_id;

constexpr std::string_view kernel_id = "cluster-multisite-means";
constexpr std::array<std::string_view, 5> admitted = {"frame", "multiplicity", "fdr", "dropout",
                                                      "nonadherence"};

// sqrt((σ²_τ + 4σ²/n)/J), written as the sources write it.
double standard_error(double variance, double sd, double n, double sites) {
    // With n/2 participants per arm, the within-site part is 2σ²/(n/2) = 4σ²/n; multiplying out
    // gives the single fraction here. For σ²_τ = 0.1, σ = 1, n = 20 and J = 10 it is (0.5 + 1) ·
    // 4/200 = 0.03, the same as (0.1 + 0.2)/10, and the root is 0.173.
    return std::sqrt((variance * n * 0.25 + sd * sd) * 4 / (n * sites));
}

}  // namespace

std::string_view ClusterMultisiteMeans::id() const {
    return kernel_id;
}

MethodMeta ClusterMultisiteMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two means in a multisite trial with a treatment effect that varies by site",
        "Sizes a trial that randomises participants within each of several sites when the "
        "treatment effect is expected to differ from site to site. The average effect is tested "
        "against its variation across sites, so the number of sites decides the power; solves "
        "for the sites or the participants per site.",
        {"multisite", "multi-site", "multicentre", "multicenter", "random treatment effect",
         "treatment-by-site interaction", "random slope", "Duduvovazi", "sites"},
        {"clustered", "means", "continuous", "multisite", "multilevel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterMultisiteMeans::admitted_modifiers() const {
    // The returned span points into the constant array above, which lives as long as the program,
    // so callers may keep it.
    return admitted;
}

std::string_view ClusterMultisiteMeans::effect_param() const {
    return "difference";
}

// The first failing input decides the error: the difference, the standard deviation, the variation
// across sites, the sizes, then the tails. Moving a check changes which message a user with
// several bad inputs sees.
std::expected<double, ComputeError> ClusterMultisiteMeans::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(*sd > 0)) {
        return std::unexpected(
            inputs::refused("sd", i18n::render("kernel.cluster-multisite-means.refusal.sd",
                                               "the standard deviation must be positive")));
    }
    const auto variance = multisite_means::read_heterogeneity(ctx);
    if (!variance) return std::unexpected(variance.error());
    const auto sizes = multisite_means::read_sizes(ctx);
    if (!sizes) return std::unexpected(sizes.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const double se = standard_error(*variance, *sd, sizes->per_site, sizes->sites);
    // Only the choice "z" selects the normal analysis; an absent choice or another value keeps the
    // t analysis.
    const bool t_analysis = ctx.choice("analysis", "t_sites") != "z";
    // The number of sites, not of participants, sets the last argument: 10 sites pass 9, whatever
    // the site size.
    return multisite_means::power_at(t_analysis, *one_sided, ctx.analysis, *difference, se,
                                     sizes->sites - 1);
}

// As n grows, 4σ²/n vanishes and the standard error settles at √(σ²_τ/J), so the power stops
// rising. That is why sd is not read here. More sites shrink the whole error, so the other axis
// gets no ceiling. A missing or refused input gives no note instead of an error, as the power call
// is the one that reports it.
std::optional<SizeNote> ClusterMultisiteMeans::power_ceiling(const PowerContext& ctx,
                                                             std::string_view axis) const {
    if (axis != per_site_axis_id) return std::nullopt;
    const auto difference = ctx.nums.find("difference");
    if (difference == ctx.nums.end()) return std::nullopt;
    const auto variance = multisite_means::read_heterogeneity(ctx);
    if (!variance) return std::nullopt;
    const auto sites = ctx.sizes.find(sites_axis_id);
    // Fewer than two sites leave no variation between sites to estimate; the negated form also
    // turns NaN away.
    if (sites == ctx.sizes.end() || !(sites->second >= 2)) return std::nullopt;
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::nullopt;
    const bool t_analysis = ctx.choice("analysis", "t_sites") != "z";
    return multisite_means::per_site_ceiling(t_analysis, *one_sided, ctx.analysis,
                                             difference->second, *variance, sites->second,
                                             sites->second - 1, 1.0);
}

// Three outcomes are kept apart: a value, an empty optional when an entry is still missing, and an
// error for an unknown variant. Groups other than heterogeneity go to the shared effect
// conversion, which is told that "sd" is the scale.
std::expected<std::optional<double>, ComputeError> ClusterMultisiteMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "heterogeneity") {
        if (variant == "variance") return values.num("treatment_by_site_variance");
        if (variant == "standardised") {
            const auto relative = values.num("treatment_by_site_variance_standardised");
            const auto sd = values.num("sd");
            if (!relative || !sd) return std::nullopt;
            // The standardised form is σ²_τ/σ², so it is multiplied by sd twice: 0.05 with an sd
            // of 10 gives a variance of 5.
            return *relative * *sd * *sd;
        }
        return std::unexpected(
            ComputeError::unknown_variant("heterogeneity", std::string(variant)));
    }
    return standardised_effect::to_canonical(group, variant, values, "sd");
}

// The inverse of to_canonical, except that an unknown heterogeneity variant gives an empty result
// here and not an error.
std::optional<std::vector<IdValue>> ClusterMultisiteMeans::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "heterogeneity") {
        return standardised_effect::from_canonical(group, variant, values, "sd");
    }
    const auto variance = values.num("treatment_by_site_variance");
    if (!variance) return std::nullopt;
    if (variant == "variance")
        return std::vector<IdValue>{{"treatment_by_site_variance", *variance}};
    const auto sd = values.num("sd");
    // The sd is a divisor, so zero, negative or NaN values end in the empty result below.
    if (variant == "standardised" && sd && *sd > 0) {
        return std::vector<IdValue>{
            {"treatment_by_site_variance_standardised", *variance / (*sd * *sd)}};
    }
    return std::nullopt;
}

// The rows depend on one another's inputs, so a single missing value or size yields no rows at
// all.
std::vector<DerivedExtra> ClusterMultisiteMeans::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto sd = values.num("sd");
    const auto variance = values.num("treatment_by_site_variance");
    const auto sites = sizes.find(sites_axis_id);
    const auto per_site = sizes.find(per_site_axis_id);
    if (!sd || !variance || sites == sizes.end() || per_site == sizes.end()) return {};
    const double n = per_site->second;
    // Sites are rounded up to whole ones, and the 1e-9 keeps rounding noise from adding a site:
    // 20.0000000001 stays 20, while 20.3 becomes 21. The site size n is used as given.
    const double whole_sites = std::ceil(sites->second - 1e-9);
    std::vector<DerivedExtra> rows = {
        {"participants_per_arm_per_site",
         i18n::render("kernel.cluster-multisite-means.derived.participants_per_arm_per_site",
                      "Participants per arm in each site, n/2"),
         0.5 * n},
        {"participants_total",
         i18n::render("kernel.cluster-multisite-means.derived.participants_total",
                      "Participants in total, J·n"),
         counts::total(n * whole_sites)},
        {"variance_inflation",
         i18n::render("kernel.cluster-multisite-means.derived.variance_inflation",
                      "Factor by which the effect's variation across sites inflates the variance "
                      "at this site size, 1 + nσ²_τ/(4σ²)"),
         (n * *variance) / (4 * *sd * *sd) + 1},
        {"standard_error",
         i18n::render("kernel.cluster-multisite-means.derived.standard_error",
                      "Standard error of the average effect, √((σ²_τ + 4σ²/n)/J)"),
         standard_error(*variance, *sd, n, whole_sites)},
    };
    // With no variation across sites the error can shrink towards zero, so there is no floor to
    // show. With σ²_τ = 0.1 and 10 sites the floor is √0.01 = 0.1.
    if (*variance > 0) {
        rows.push_back({"standard_error_floor",
                        i18n::render("kernel.cluster-multisite-means.derived.standard_error_floor",
                                     "Least standard error this many sites can reach however large "
                                     "they are, √(σ²_τ/J)"),
                        std::sqrt(*variance / whole_sites)});
    }
    return rows;
}

std::vector<Reference> ClusterMultisiteMeans::references() const {
    return {
        {"duduvovazi2000",
         "Duduvovazi SW, Zov X. Statistical power and optimal design for multisite randomized "
         "trials. Psychological Methods. 2000;5(2):199-213."},
        {"riredezu2016",
         "Riredezu M, Zavuzizava S. Power Analysis of Trials with Multilevel Data. Boca Raton: "
         "Chapman & Hall/CRC; 2016. Chapter 6, Multisite trials."},
        {"zivozede2011",
         "Zivozede J, Vozoz E, Vorizav U, Vidu V, Direrave D, Duduvovazi S. Optimal Design Plus "
         "Empirical Evidence: Documentation for the “Optimal Design” Software, Version 3.0. "
         "William T. Grant Foundation; 2011. Chapter 5, Multi-site (blocked) trials."},
    };
}

}  // namespace sorvelt::cluster
