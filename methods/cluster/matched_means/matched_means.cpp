/*
 * Computes the power of a trial that randomises within pairs of similar clusters, and the extra
 * figures shown beside it. The method reads the difference, the two standard deviations, the
 * number of pairs and the cluster size, refuses bad values, and reduces the design to a standard
 * error for the shared normal calculation. An effect entered in standardised form is converted to
 * and from the difference with the within-cluster standard deviation. The derived rows rebuild the
 * same variance from rounded sizes, so the two formulas must be changed together.
 */
#include "methods/cluster/matched_means/matched_means.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/matched_parts.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {
namespace {

using matched_means::pairs_axis_id;

// The refusal and derived keys below spell this id out in full, so a change here must be made in
// them too.
constexpr std::string_view kernel_id = "cluster-matched-means";

}  // namespace

std::string_view ClusterMatchedMeans::id() const {
    return kernel_id;
}

MethodMeta ClusterMatchedMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two means in a matched or stratified cluster-randomised trial",
        "Sizes a cluster trial in which similar clusters are paired, or grouped into strata, "
        "before one of each pair goes to each arm. Takes the two variance components directly — "
        "how much people within a cluster differ, and how much paired clusters still differ "
        "after matching — because that second number is what matching is for and what a planner "
        "has to estimate.",
        {"matched cluster randomised trial", "matched-pair CRT",
         "stratified cluster randomised "
         "trial",
         "stratified CRT", "pair matching", "variance components", "between-cluster variance"},
        {"clustered", "means", "continuous", "matched"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterMatchedMeans::admitted_modifiers() const {
    return matched_means::matched_admitted;
}

// This names the input that power reads as the effect, and the two must stay the same.
std::string_view ClusterMatchedMeans::effect_param() const {
    return "difference";
}

// Missing inputs are reported before any range is checked, and one at a time in the order read:
// the effect, the two standard deviations, then the two sizes. The first failure ends the call.
std::expected<double, ComputeError> ClusterMatchedMeans::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd_within = inputs::required(ctx.nums, "sd_within");
    if (!sd_within) return std::unexpected(sd_within.error());
    const auto sd_between = inputs::required(ctx.nums, "sd_between_pair");
    if (!sd_between) return std::unexpected(sd_between.error());
    const auto pairs = inputs::required(ctx.sizes, pairs_axis_id);
    if (!pairs) return std::unexpected(pairs.error());
    const auto m = inputs::required(ctx.sizes, cluster_size_axis_id);
    if (!m) return std::unexpected(m.error());

    // Each written so that a value that is not a number is refused too.
    if (!(*sd_within > 0)) {
        return std::unexpected(inputs::refused(
            "sd_within", i18n::render("kernel.cluster-matched-means.refusal.sd_within",
                                      "the within-cluster standard deviation must be positive")));
    }
    // Zero is allowed here, unlike for sd_within: it means that matching removed all variation
    // between paired clusters. The variance below stays positive because the within-cluster part
    // remains.
    if (!(*sd_between >= 0)) {
        return std::unexpected(inputs::refused(
            "sd_between_pair", i18n::render("kernel.cluster-matched-means.refusal.sd_between_pair",
                                            "a standard deviation cannot be negative")));
    }
    // The count taken from analysed_pairs, not the entered one, is used both for the minimum of
    // two and for the standard error.
    const double analysed = matched_means::analysed_pairs(ctx, *pairs);
    if (!(analysed >= 2)) {
        return std::unexpected(inputs::refused(
            pairs_axis_id, i18n::render("kernel.cluster-matched-means.refusal.cluster_pairs",
                                        "at least two pairs are required to estimate the variation "
                                        "between them")));
    }
    // Must come before the variance, which divides by the cluster size.
    if (auto checked = check_cluster_size_under("kernel.cluster-matched-means", *m); !checked)
        return std::unexpected(checked.error());
    // Each cluster mean varies by σ_bm² + σ_w²/m, and the difference of two such means by twice
    // that. With standard deviations of 10 within and 2 between and 25 participants per cluster,
    // this is 2 × (4 + 100/25) = 16. Larger clusters shrink only the second term, so the variance
    // cannot fall below 2 × 4 = 8.
    const double pair_variance = 2 * (*sd_between * *sd_between + *sd_within * *sd_within / *m);
    // The standard error falls with the number of pairs alone: a variance of 16 over 16 pairs
    // gives 1.
    return engine::normal_frame_power(ctx.analysis, *difference,
                                      std::sqrt(pair_variance / analysed));
}

std::expected<std::optional<double>, ComputeError> ClusterMatchedMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The unit of the standardised effect is sd_within, not the total spread. from_canonical must
    // name the same one, or an effect converted there and back would change.
    return standardised_effect::to_canonical(group, variant, values, "sd_within");
}

std::optional<std::vector<IdValue>> ClusterMatchedMeans::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return standardised_effect::from_canonical(group, variant, values, "sd_within");
}

// Explains the result in rows whose number depends on what is known. Without both standard
// deviations and a cluster size there are none; without a number of pairs only the two variance
// rows are returned.
std::vector<DerivedExtra> ClusterMatchedMeans::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    const auto sd_within = values.num("sd_within");
    const auto sd_between = values.num("sd_between_pair");
    const auto m = sizes.find(cluster_size_axis_id);
    if (!sd_within || !sd_between || m == sizes.end()) return {};
    // Rounded up to whole participants, whereas power uses the size as given. A solved size of
    // 24.3 is shown here as 25, so the variance in the row can be slightly smaller than the one
    // behind the power.
    const double whole_m = arm_counts::whole_count(m->second);
    const double between = *sd_between * *sd_between;
    // Half the variance of a pair's difference. The first row doubles it; the share needs no
    // doubling, as the factor cancels.
    const double v = *sd_within * *sd_within / whole_m + between;

    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"variance_of_one_pair_difference",
         i18n::render("kernel.cluster-matched-means.derived.variance_of_one_pair_difference",
                      "Variance of one pair's difference in means, 2(σ_w²/m + σ_bm²)"),
         2 * v});
    // With the figures used in power, 4 / (4 + 4) gives a share of 0.5, so half the variance would
    // remain however large the clusters became.
    rows.push_back({"share_between_clusters",
                    i18n::render("kernel.cluster-matched-means.derived.share_between_clusters",
                                 "Share of that variance the matching did not remove, "
                                 "σ_bm²/(σ_w²/m + σ_bm²) — the closer to one, the less another "
                                 "participant per cluster buys"),
                    between / v});
    const auto pairs = sizes.find(pairs_axis_id);
    if (pairs == sizes.end()) return rows;
    // The pairs are rounded up before doubling, so the total is always even: 15.2 pairs become 16
    // and give 32 clusters.
    const double clusters = 2 * arm_counts::whole_count(pairs->second);
    rows.push_back({"clusters_total",
                    i18n::render("kernel.cluster-matched-means.derived.clusters_total",
                                 "Clusters in total, two per pair"),
                    clusters});
    // Built from the two rounded counts, as a trial recruits whole clusters of whole participants:
    // 25 in each of 32 clusters make 800.
    rows.push_back({"participants_total",
                    i18n::render("kernel.cluster-matched-means.derived.participants_total",
                                 "Participants in total"),
                    counts::total(whole_m * clusters)});
    return rows;
}

std::vector<Reference> ClusterMatchedMeans::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §15.2.1 (matched cluster randomized "
         "trials, comparison of means) and §15.3 (stratified trials)."},
        {"pass491",
         "NCSS. PASS 2026 Sample Size Software, chapter 491: Tests for the Matched-Pair "
         "Difference of Two Means in a Cluster-Randomized Design. Kaysville, UT: NCSS, LLC. "
         "Examples 1-2."},
    };
}

}  // namespace sorvelt::cluster
