/*
 * Computes the power of a matched or stratified cluster trial that compares two proportions, using
 * the normal approximation. The control proportion and the difference give the treated proportion;
 * the binomial variance of both arms and the between-cluster variance left within a pair then give
 * a standard error, which the shared engine turns into power. The balancing choice, the pair
 * correction and the size axis ids come from the shared matched parts, so they behave as they do
 * for means. The derived rows restate the same variance terms for display, from whole counts.
 */
#include "methods/cluster/matched_proportions/matched_proportions.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/matched_parts.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::cluster {
namespace {

using matched_means::pairs_axis_id;

// Shared by id and metadata so that the two agree. The translation keys below spell the same id
// out inside their literals and have to be changed along with it.
constexpr std::string_view kernel_id = "cluster-matched-proportions";

}  // namespace

std::string_view ClusterMatchedProportions::id() const {
    return kernel_id;
}

MethodMeta ClusterMatchedProportions::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two proportions in a matched or stratified cluster-randomised trial",
        "Sizes a cluster trial with a binary outcome in which similar clusters are paired, or "
        "grouped into strata, before one of each pair goes to each arm. Takes the standard "
        "deviation of the cluster-level rates that remains within a pair, which is what matching "
        "is for.",
        {"matched cluster randomised trial", "matched-pair CRT",
         "stratified cluster randomised trial", "stratified CRT", "pair matching",
         "binary outcome"},
        {"clustered", "proportions", "binary", "matched"},
        Maturity::validated,
    };
}

// The span points at a constant with static storage, so it stays valid after the call returns.
std::span<const std::string_view> ClusterMatchedProportions::admitted_modifiers() const {
    return matched_means::matched_admitted;
}

std::string_view ClusterMatchedProportions::effect_param() const {
    return "difference";
}

// Reads every input before judging any value, so a missing input is reported ahead of an invalid
// one. The value checks then run in a fixed order: treated proportion, standard deviation, pairs,
// cluster size. The first failure is the one returned.
std::expected<double, ComputeError> ClusterMatchedProportions::power(
    const PowerContext& ctx) const {
    const auto p_c = inputs::required(ctx.nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto delta = inputs::required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd_between = inputs::required(ctx.nums, "sd_between_pair");
    if (!sd_between) return std::unexpected(sd_between.error());
    const auto pairs = inputs::required(ctx.sizes, pairs_axis_id);
    if (!pairs) return std::unexpected(pairs.error());
    const auto m = inputs::required(ctx.sizes, cluster_size_axis_id);
    if (!m) return std::unexpected(m.error());

    // The treated proportion is the control proportion plus the signed difference: 0.4 and 0.1
    // give 0.5. An error from this step ends the calculation before any variance is formed.
    const auto treated =
        z_approx::treated_proportion_under("kernel.cluster-matched-proportions", *p_c, *delta);
    if (!treated) return std::unexpected(treated.error());
    const double p_t = *treated;
    // Each written so that a value that is not a number is refused too.
    if (!(*sd_between >= 0)) {
        return std::unexpected(inputs::refused(
            "sd_between_pair",
            i18n::render("kernel.cluster-matched-proportions.refusal.sd_between_pair",
                         "a standard deviation cannot be negative")));
    }
    // The limit applies after the correction: 3 pairs under Hayes and Moulton leave 1 and are
    // refused, while 4 leave 2 and pass. This also keeps the divisor below positive.
    const double analysed = matched_means::analysed_pairs(ctx, *pairs);
    if (!(analysed >= 2)) {
        return std::unexpected(inputs::refused(
            pairs_axis_id, i18n::render("kernel.cluster-matched-proportions.refusal.cluster_pairs",
                                        "at least two pairs are required to estimate the variation "
                                        "between them")));
    }
    if (auto checked = check_cluster_size_under("kernel.cluster-matched-proportions", *m); !checked)
        return std::unexpected(checked.error());
    // The factor is m − 1 and not m because p(1 − p), the total variance of a binary outcome,
    // already contains the between-cluster share once. With one participant per cluster the term
    // vanishes and the binomial part stands alone.
    const double between = 2 * *sd_between * *sd_between * (*m - 1);
    const double binomial = p_t * (1 - p_t) + *p_c * (1 - *p_c);
    // The variance of the averaged difference is the sum of both parts over K·m. For proportions
    // 0.5 and 0.4, a between-cluster deviation of 0.05, 20 per cluster and 30 pairs: (0.095 +
    // 0.49)/600 = 0.000975, a standard error of 0.0312.
    return engine::normal_frame_power(ctx.analysis, *delta,
                                      std::sqrt((between + binomial) / (analysed * *m)));
}

std::expected<std::optional<double>, ComputeError> ClusterMatchedProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Both conversions name p_control as the baseline; they must keep the same one, or a value
    // converted to a difference and back would not return to what was entered.
    return difference_effect::to_canonical(group, variant, values, "p_control");
}

std::optional<std::vector<IdValue>> ClusterMatchedProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, "p_control");
}

// Gives the two variance parts whenever the cluster size is known, and adds the totals and the
// limiting variance once the pairs are known too.
std::vector<DerivedExtra> ClusterMatchedProportions::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto p_c = values.num("p_control");
    const auto delta = values.num("difference");
    const auto sd_between = values.num("sd_between_pair");
    const auto m = sizes.find(cluster_size_axis_id);
    // Incomplete input gives no rows instead of an error, since these rows are for display and
    // power reports what is missing.
    if (!p_c || !delta || !sd_between || m == sizes.end()) return {};
    const double p_t = *p_c + *delta;
    // The rows use a whole cluster size, while power works with the unrounded average, so a
    // fractional size gives slightly different variance terms in the two places.
    const double whole_m = arm_counts::whole_count(m->second);
    const double between = *sd_between * *sd_between;

    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"binomial_variance_term",
         i18n::render("kernel.cluster-matched-proportions.derived.binomial_variance_term",
                      "Binomial part of one pair's variance, p₁q₁ + p₂q₂"),
         *p_c * (1 - *p_c) + p_t * (1 - p_t)});
    // At a between-cluster deviation of 0.05 and 20 per cluster this is 2 · 0.0025 · 19 = 0.095,
    // the same term power adds to the binomial part before dividing by K·m.
    rows.push_back(
        {"between_cluster_variance_term",
         i18n::render("kernel.cluster-matched-proportions.derived.between_cluster_variance_term",
                      "Between-cluster part, 2σ_bm²(m − 1) — the part more participants per "
                      "cluster cannot reduce"),
         2 * between * (whole_m - 1)});
    const auto pairs = sizes.find(pairs_axis_id);
    if (pairs == sizes.end()) return rows;
    const double whole_pairs = arm_counts::whole_count(pairs->second);
    rows.push_back({"clusters_total",
                    i18n::render("kernel.cluster-matched-proportions.derived.clusters_total",
                                 "Clusters in total, two per pair"),
                    2 * whole_pairs});
    // Participants per cluster times two clusters per pair times the pairs: 20 · 2 · 30 = 1200.
    rows.push_back({"participants_total",
                    i18n::render("kernel.cluster-matched-proportions.derived.participants_total",
                                 "Participants in total"),
                    counts::total(whole_m * 2 * whole_pairs)});
    // As m grows, (m − 1)/m tends to 1 and the binomial part over m tends to 0, which leaves
    // 2σ_bm²/K: 0.005/30 = 0.000167 for a deviation of 0.05 and 30 pairs. With no between-cluster
    // variance the limit would be 0 and say nothing, so the row is left out.
    if (between > 0) {
        rows.push_back(
            {"pairs_ceiling_variance",
             i18n::render("kernel.cluster-matched-proportions.derived.pairs_ceiling_variance",
                          "Variance this many pairs can never beat, 2σ_bm²/c, however large the "
                          "clusters"),
             2 * between / whole_pairs});
    }
    return rows;
}

std::vector<Reference> ClusterMatchedProportions::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §15.2.2 (matched cluster randomized "
         "trials, comparison of proportions) and §15.3 (stratified trials)."},
        {"pass158",
         "NCSS. PASS 2026 Sample Size Software, chapter 158: Tests for the Matched-Pair "
         "Difference of Two Proportions in a Cluster-Randomized Design. Kaysville, UT: NCSS, LLC. "
         "Examples 1-2."},
    };
}

}  // namespace sorvelt::cluster
