/*
 * Computes the power of a z test comparing two proportions when whole clusters are allocated, and
 * supplies the ceiling, warnings, effect conversions and derived rows that go with it. power()
 * takes its inputs through read(), which gathers and checks them, and through pooled(), which
 * settles the variance form; it then folds the correlation and both sizes into one variance factor
 * for frame_power(). power_ceiling() hands the same frame_power() the limit of that factor, so
 * both rest on one formula. The effect reaches power() as a difference; to_canonical() turns an
 * entered treated proportion into one. The class holds no data of its own.
 */
#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/few_clusters.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::cluster {

namespace parallel_proportions {

// With proportions 0.44 and 0.51, r = 1 and f = 0.0118, the standard error is √(0.0118 · (0.2499 +
// 0.2464)) ≈ 0.0765, so the difference lies about 0.915 standard errors from zero.
double frame_power(bool pooled, const Analysis& analysis, double p_control, double p_treatment,
                   double r, double f) {
    // f is the variance factor of the control arm. Only the treatment term is divided by r,
    // because that arm holds r times as many clusters.
    const double se_alt =
        std::sqrt(f * p_treatment * (1 - p_treatment) / r + f * p_control * (1 - p_control));
    double se_null = se_alt;
    if (pooled) {
        // The arms are weighted by their share of the clusters: at r = 2, proportions 0.51 and
        // 0.44 pool to (1.02 + 0.44) / 3 ≈ 0.487, not to their midpoint 0.475.
        const double p = (r * p_treatment + p_control) / (r + 1);
        se_null = std::sqrt(p * (1 - p) * f * (1 / r + 1));
    }
    // The null standard error is passed as a function, but here it is one constant, so the lambda
    // ignores its argument. The alternative keeps se_alt even when the null is pooled.
    return z_approx::two_se_frame_power([se_null](double) { return se_null; }, false, analysis,
                                        p_treatment - p_control, se_alt, 0.0);
}

}  // namespace parallel_proportions

namespace {

using i18n::Arg;

// The message keys in this method's sources spell this id out again after "kernel.", so changing
// it here alone would leave them under the old name.
constexpr std::string_view kernel_id = "cluster-parallel-proportions";

// The checked inputs of one evaluation.
struct Inputs {
    double p_control;
    // Derived by read() from the control proportion and the difference, not read as an input.
    double p_treatment;
    double icc;
    double r;
    double k;
    double m;
};

// Stops at the first problem, so the order decides which refusal the user sees: missing inputs
// come before values out of range. A request that lacks the correlation and also has one cluster
// per arm is told about the correlation.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto p_c = inputs::required(ctx.nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto delta = inputs::required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto clustering = read_clustering(ctx.nums, ctx.sizes);
    if (!clustering) return std::unexpected(clustering.error());
    // The names bind by position to the fields of Clustering. All four are doubles, so reordering
    // that struct would still compile and silently swap, say, the clusters and the participants.
    const auto [icc, r, k, m] = *clustering;

    // The difference is signed: 0.44 with 0.07 gives 0.51, and 0.06 with −0.02 gives 0.04.
    const auto treated =
        z_approx::treated_proportion_under("kernel.cluster-parallel-proportions", *p_c, *delta);
    if (!treated) return std::unexpected(treated.error());
    const double p_t = *treated;
    // Each written so that a value that is not a number is refused too.
    if (auto checked = check_icc_under("kernel.cluster-parallel-proportions", icc); !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_clusters_per_arm_under("kernel.cluster-parallel-proportions", k);
        !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_cluster_size_under("kernel.cluster-parallel-proportions", m); !checked)
        return std::unexpected(checked.error());
    // Filled by position as well; the order must follow the fields of Inputs.
    return Inputs{*p_c, p_t, icc, r, k, m};
}

// Whether the null standard error is pooled: only the two-sided test of
// equality has one common proportion to pool at.
std::expected<bool, ComputeError> pooled(const PowerContext& ctx) {
    // An absent choice counts as unpooled, the same default that the schema and the justification
    // sentence use.
    const std::string_view form = ctx.choice("variance", "unpooled");
    if (form == "unpooled") return false;
    if (form == "pooled") {
        // Sidedness comes from the analysis together with the choices, so the same "pooled"
        // setting can be accepted for one analysis and refused for another.
        if (ctx.analysis.sidedness(ctx.choices) == Sidedness::two_sided) return true;
        return std::unexpected(inputs::refused(
            "variance",
            i18n::render("kernel.cluster-parallel-proportions.refusal.variance.pooled_under_margin",
                         "the pooled variance has no common null proportion to pool at under a "
                         "margin; choose the unpooled form")));
    }
    // An unknown form is refused by name instead of falling back to the default, which would give
    // a power for a test the user did not ask for.
    return std::unexpected(inputs::refused(
        "variance",
        i18n::render("kernel.cluster-parallel-proportions.refusal.variance."
                     "unknown",
                     "`{other}` is not one of the variance forms", {{"other", Arg::from(form)}})));
}

}  // namespace

std::string_view ClusterParallelProportions::id() const {
    return kernel_id;
}

MethodMeta ClusterParallelProportions::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two proportions in a parallel cluster-randomised trial",
        "Sizes a trial in which whole clusters — practices, wards, villages, therapists — are "
        "allocated to a group and a binary outcome is recorded for the people inside them. The "
        "intracluster correlation inflates the variance of each group proportion, and the trial "
        "solves for either the number of clusters or the number of participants in each.",
        {"cluster randomised trial", "CRT", "group randomised trial", "design effect",
         "inflation factor", "intracluster correlation", "ICC", "binary outcome", "clusters"},
        {"clustered", "proportions", "binary", "parallel"},
        Maturity::validated,
    };
}

// The span points into a constant with static storage, so it outlives the call. The schema passes
// the same list to targets().
std::span<const std::string_view> ClusterParallelProportions::admitted_modifiers() const {
    return parallel_admitted;
}

// Names the canonical parameter, the one power() reads, whichever way the effect was entered.
std::string_view ClusterParallelProportions::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> ClusterParallelProportions::power(
    const PowerContext& ctx) const {
    const auto in = read(ctx);
    if (!in) return std::unexpected(in.error());
    const auto is_pooled = pooled(ctx);
    if (!is_pooled) return std::unexpected(is_pooled.error());
    // The design effect over the control arm's participants: k = 10, m = 10 and ρ = 0.02 give 1.18
    // / 100 = 0.0118. Neither size is rounded here, so a search can move through fractional sizes
    // and see power change smoothly.
    const double f = (1 + (in->m - 1) * in->icc) / (in->k * in->m);
    return parallel_proportions::frame_power(*is_pooled, ctx.analysis, in->p_control,
                                             in->p_treatment, in->r, f);
}

// Looks its inputs up directly instead of calling read(), which would refuse a missing cluster
// size: that size has no value while its axis is being solved. Anything that leaves the ceiling
// undefined yields no note, not an error.
std::optional<SizeNote> ClusterParallelProportions::power_ceiling(const PowerContext& ctx,
                                                                  std::string_view axis) const {
    // Adding clusters drives the variance factor towards zero, so the other axis has no such
    // limit.
    if (axis != cluster_size_axis_id) return std::nullopt;
    const auto p_c = ctx.nums.find("p_control");
    const auto delta = ctx.nums.find("difference");
    const auto icc = ctx.nums.find("icc");
    const auto k = ctx.sizes.find(clusters_axis_id);
    // With ρ = 0 the factor is 1 / (k·m), which vanishes as m grows, so there is no ceiling to
    // report. The negated comparison also turns away a value that is not a number.
    if (p_c == ctx.nums.end() || delta == ctx.nums.end() || icc == ctx.nums.end() ||
        k == ctx.sizes.end() || !(icc->second > 0))
        return std::nullopt;
    const double p_t = p_c->second + delta->second;
    if (!(p_t > 0 && p_t < 1) || !(k->second >= 2)) return std::nullopt;
    const auto is_pooled = pooled(ctx);
    if (!is_pooled) return std::nullopt;
    const double rho = icc->second;
    // As m grows, (1 + (m − 1)ρ) / (k·m) falls towards ρ / k. With proportions 0.44 and 0.51, ρ =
    // 0.02 and 10 clusters per arm that limit is 0.002, which holds the two-sided unpooled power
    // at 5% to about 60%; 25 clusters raise it to about 94%.
    const double ceiling =
        parallel_proportions::frame_power(*is_pooled, ctx.analysis, p_c->second, p_t,
                                          reads::allocation_ratio(ctx.nums), rho / k->second);
    return SizeNote{
        cluster_size_ceiling_under("kernel.cluster-parallel-proportions", k->second, rho), ceiling};
}

// The power calculation uses the normal law whatever the number of clusters, so a small count is
// not reflected there through degrees of freedom.
std::vector<Warning> ClusterParallelProportions::warnings(const PowerContext& ctx) const {
    return few_clusters_warnings(ctx, clusters_axis_id, false);
}

std::expected<std::optional<double>, ComputeError> ClusterParallelProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, "p_control");
}

std::optional<std::vector<IdValue>> ClusterParallelProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, "p_control");
}

std::vector<DerivedExtra> ClusterParallelProportions::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto icc = values.num("icc");
    const auto m = sizes.find(cluster_size_axis_id);
    // The correlation and the cluster size are enough for the design effect; a missing clusters
    // size is left to size_rows(), which then omits the rows that need it.
    if (!icc || m == sizes.end()) return {};
    // Rounds up to whole participants: 280.2 becomes 281. Taking off 1e-9 first keeps a solved
    // size of 281.0000000001 from becoming 282. The 1.0 states equal cluster sizes.
    return size_rows(
        {*icc, std::ceil(m->second - 1e-9), 1.0, reads::allocation_ratio(values.nums), sizes},
        size_row_labels_under("kernel.cluster-parallel-proportions"));
}

std::vector<Reference> ClusterParallelProportions::references() const {
    return {
        {"pass230",
         "NCSS, LLC. PASS 2026 Documentation, chapter 230: Tests for Two Proportions in a "
         "Cluster-Randomized Design. Kaysville, Utah; 2026."},
        {"donner2000",
         "Donner A, Klar N. Design and Analysis of Cluster Randomization Trials in Health "
         "Research. London: Arnold; 2000."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §15.1.2, comparison of proportions in "
         "unmatched cluster randomized trials."},
        revodiz_2020(),
    };
}

}  // namespace sorvelt::cluster
