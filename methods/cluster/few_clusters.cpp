/*
 * Decides whether a parallel cluster trial has so few clusters that the normal critical value is
 * too low, and words the warning. The clusters of both arms are counted from the size on the given
 * axis and the allocation ratio, then the t and normal quantiles at the same tail are compared.
 * Every case that cannot be judged ends in no warning, not in an error. The list form only wraps
 * this result for designs that answer with a vector.
 */
#include "methods/cluster/few_clusters.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::cluster {

using i18n::Arg;

Reference revodiz_2020() {
    return {"revodiz2020",
            "Revodiz K, Zirav J, Vediri R, Forbes A, Zororuro M. A tutorial on sample size "
            "calculation for multiple-period cluster randomized parallel, cross-over and "
            "stepped-wedge trials using the Shiny CRT Calculator. International Journal of "
            "Epidemiology. 2020;49(3):979-995. Small-sample corrections, for a trial with few "
            "clusters."};
}

// The flag analysis changes the wording only; whether a warning is given depends on the size, the
// ratio, alpha and the sidedness.
std::optional<Warning> few_clusters_warning(const PowerContext& ctx, std::string_view axis,
                                            bool analysis) {
    const auto size = ctx.sizes.find(axis);
    if (size == ctx.sizes.end()) return std::nullopt;
    const double per_arm = arm_counts::whole_count(size->second);
    // The second arm is worked out from the rounded first arm. A size of 4.2 becomes 5 clusters,
    // and a ratio of 1.5 then gives 7.5, rounded up to 8, so 13 in all; the unrounded 4.2 would
    // have given 7.
    const double clusters =
        per_arm + arm_counts::whole_count(reads::allocation_ratio(ctx.nums) * per_arm);
    // Two clusters in all leave no degrees of freedom to compare against.
    if (!(std::isfinite(clusters) && clusters - 2 >= 1)) return std::nullopt;

    const bool two_sided = ctx.analysis.sidedness(ctx.choices) == Sidedness::two_sided;
    // Both quantiles use this one tail, so their ratio reflects only the degrees of freedom.
    const double tail = two_sided ? ctx.analysis.alpha / 2 : ctx.analysis.alpha;
    const double z = dist::norm_upper_quantile(tail);
    // The guard above ensures at least one degree of freedom. At a two-sided alpha of 0.05, z is
    // 1.960 and the threshold 2.058: 27 clusters give t = 2.060 on 25 degrees of freedom and a
    // warning, 28 give 2.056 and none.
    const double t = dist::t_upper_quantile(tail, clusters - 2);
    // Written so that a quantile that is not a number gives no warning.
    if (!(std::isfinite(t) && t >= 1.05 * z)) return std::nullopt;

    // Both wordings use the same three names, so a placeholder renamed in one text must be renamed
    // here and in the other. The cluster count is already whole and is shown without decimals.
    const std::initializer_list<i18n::NamedArg> args = {
        {"clusters", Arg::fixed(clusters, 0)}, {"t", Arg::fixed(t, 3)}, {"z", Arg::fixed(z, 3)}};
    std::string message =
        analysis
            ? i18n::render(
                  "methods.cluster.warning.few_clusters.analysis",
                  "With {clusters} cluster{clusters||s} in all, the analysis chosen is optimistic. "
                  "For a "
                  "parallel cluster-randomised trial with a small number of clusters it is "
                  "conventional to take the critical value from the t distribution on the number "
                  "of clusters minus two degrees of freedom — {t} here, against the normal {z} "
                  "(Revodiz, Zirav, Vediri, Forbes and Zororuro 2020): choose the t-test on the "
                  "cluster-level degrees of freedom to size on it. A trial with few clusters is "
                  "also at risk of chance imbalance between its arms.",
                  args)
            : i18n::render(
                  "methods.cluster.warning.few_clusters",
                  "With {clusters} cluster{clusters||s} in all, the normal approximation behind "
                  "this "
                  "calculation is optimistic. For a parallel cluster-randomised trial with a "
                  "small number of clusters it is conventional to take the critical value from "
                  "the t distribution on the number of clusters minus two degrees of freedom — "
                  "{t} here, against the normal {z} — which asks for more clusters (Revodiz, "
                  "Zirav, Vediri, Forbes and Zororuro 2020). A trial with few clusters is also at "
                  "risk of chance imbalance between its arms.",
                  args);
    return Warning::about("few_clusters", axis, std::move(message));
}

std::vector<Warning> few_clusters_warnings(const PowerContext& ctx, std::string_view axis,
                                           bool analysis) {
    // Absence becomes an empty list, so a caller can return the result directly as its warnings.
    auto warning = few_clusters_warning(ctx, axis, analysis);
    if (!warning) return {};
    return {std::move(*warning)};
}

}  // namespace sorvelt::cluster
