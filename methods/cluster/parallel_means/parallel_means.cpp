/*
 * Computes the power of a comparison of two means when whole clusters are randomised, together
 * with its limit as clusters grow. Inputs pass through parallel_means::read, which refuses bad
 * values or reduces them to a difference, a standard error and optional degrees of freedom. The
 * power and the ceiling both start from that result, so a validation rule changed there affects
 * both. The inflation for uneven clusters is likewise shared between the standard error and the
 * derived rows. The remaining methods supply catalogue data, warnings, and conversions based on
 * sd.
 */
#include "methods/cluster/parallel_means/parallel_means.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/few_clusters.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace parallel_means {

using i18n::Arg;

namespace {

// λ = ρm/(ρm + 1 − ρ): the share of a cluster mean's variance that sits
// between clusters.
double between_share(double icc, double m) {
    // For ρ = 0.05 and m = 20 this is 1/(1 + 0.95) ≈ 0.513. The denominator stays positive for 0 ≤
    // ρ < 1 and m ≥ 1, the ranges read() enforces before it gets here.
    return icc * m / (icc * m + 1 - icc);
}

}  // namespace

// λ(1 − λ) is at most 1/4, so a CV below 2 always leaves a factor. With CV = 0.5 and λ ≈ 0.513 the
// loss is about 0.0625 and the factor about 1.067, while CV = 0 gives exactly 1.
std::optional<double> relative_efficiency(double cv, double icc, double m) {
    const double lambda = between_share(icc, m);
    const double loss = cv * cv * lambda * (1 - lambda);
    // Written so that a loss that is not a number leaves the factor undefined too.
    if (!(loss < 1)) return std::nullopt;
    return 1 / (1 - loss);
}

// Required inputs are fetched before any range is checked, so a missing value is reported ahead of
// an invalid one. The first failure ends the read and is the only one returned.
std::expected<Design, ComputeError> read(const PowerContext& ctx) {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto clustering = read_clustering(ctx.nums, ctx.sizes);
    if (!clustering) return std::unexpected(clustering.error());
    // The names bind by position and must keep the order of the fields read_clustering returns.
    const auto [icc, r, k, m] = *clustering;
    const double cv = reads::num_or(ctx.nums, "cluster_size_cv", 0.0);

    // Each written so that a value that is not a number is refused too.
    if (!(*sd > 0)) {
        return std::unexpected(
            inputs::refused("sd", i18n::render("kernel.cluster-parallel-means.refusal.sd",
                                               "the standard deviation must be positive")));
    }
    if (auto checked = check_icc_under("kernel.cluster-parallel-means", icc); !checked)
        return std::unexpected(checked.error());
    if (!(cv >= 0)) {
        return std::unexpected(
            inputs::refused("cluster_size_cv", i18n::render("kernel.cluster-parallel-means.refusal."
                                                            "cluster_size_cv",
                                                            "a coefficient of variation cannot be "
                                                            "negative")));
    }
    if (auto checked = check_clusters_per_arm_under("kernel.cluster-parallel-means", k); !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_cluster_size_under("kernel.cluster-parallel-means", m); !checked)
        return std::unexpected(checked.error());

    // k counts the control arm's clusters and r scales the treatment arm. Neither product is
    // rounded, so fractional sizes give fractional participant numbers.
    const double n_control = k * m;
    const double n_treatment = r * k * m;
    std::optional<double> df;
    // With k = 10, r = 1 and m = 20 the cluster-level analysis has 18 degrees of freedom and the
    // subject-level one 398. A value other than t_clusters or z falls into the subject-level
    // branch, the same as the default.
    const std::string_view analysis = ctx.choice("analysis", "t_subjects");
    if (analysis == "t_clusters") {
        df = k + r * k - 2;
    } else if (analysis != "z") {
        df = n_control + n_treatment - 2;
    }
    // Two control clusters can still be too few when r is small: k = 2 and r = 0.4 leave 2 + 0.8 −
    // 2 = 0.8 under t_clusters. The z analysis has no df and skips the check.
    if (df && !(*df >= 1)) {
        return std::unexpected(inputs::refused(
            clusters_axis_id,
            i18n::render(
                "kernel.cluster-parallel-means.refusal.clusters_per_arm.degrees_of_freedom",
                "the cluster-level analysis leaves no degrees of freedom at this number "
                "of clusters")));
    }

    // Comes after the range checks, so what is refused here is a real excess of unevenness and not
    // a bad ρ or m.
    const auto factor = relative_efficiency(cv, icc, m);
    if (!factor) {
        return std::unexpected(inputs::refused(
            "cluster_size_cv",
            i18n::render("kernel.cluster-parallel-means.refusal.cluster_size_cv.uneven",
                         "clusters of {m} at an intracluster correlation of {icc} are too uneven "
                         "at a coefficient of variation of {cv}: the correction for uneven "
                         "cluster sizes, 1/(1 − CV²λ(1 − λ)), holds only while CV²λ(1 − λ) is "
                         "below 1, as it always is for a coefficient of variation below 2",
                         {{"m", Arg::real(m)}, {"icc", Arg::real(icc)}, {"cv", Arg::real(cv)}})));
    }
    // For σ = 10, ρ = 0.05, m = 20 and a factor of 1 the inflated variance is 100 · 1.95 = 195.
    // With ten clusters in each arm both have 200 participants, and the standard error is
    // √(195/200 + 195/200) ≈ 1.40.
    const double variance = *sd * *sd * (1 + (m - 1) * icc) * *factor;
    return Design{df, *difference, std::sqrt(variance / n_control + variance / n_treatment)};
}

}  // namespace parallel_means

namespace {

using i18n::Arg;

constexpr std::string_view kernel_id = "cluster-parallel-means";

}  // namespace

std::string_view ClusterParallelMeans::id() const {
    return kernel_id;
}

MethodMeta ClusterParallelMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two means in a parallel cluster-randomised trial",
        "Sizes a trial in which whole clusters — practices, schools, wards, villages — are "
        "allocated to a group and a continuous outcome is measured on the people inside them. "
        "Takes the intracluster correlation and, optionally, how uneven the cluster sizes are, "
        "and solves for either the number of clusters or the number of participants in each.",
        {"cluster randomised trial", "CRT", "group randomised trial", "design effect",
         "intracluster correlation", "ICC", "clusters", "practices", "schools", "villages"},
        {"clustered", "means", "continuous", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterParallelMeans::admitted_modifiers() const {
    return parallel_admitted;
}

// Must name the same key that read() requires as the effect.
std::string_view ClusterParallelMeans::effect_param() const {
    return "difference";
}

// The presence of df alone selects the test: read() leaves it empty for the z analysis. A refusal
// is passed on unchanged.
std::expected<double, ComputeError> ClusterParallelMeans::power(const PowerContext& ctx) const {
    const auto design = parallel_means::read(ctx);
    if (!design) return std::unexpected(design.error());
    if (design->df)
        return engine::t_frame_power(ctx.analysis, design->difference, design->se, *design->df);
    return engine::normal_frame_power(ctx.analysis, design->difference, design->se);
}

std::optional<SizeNote> ClusterParallelMeans::power_ceiling(const PowerContext& ctx,
                                                            std::string_view axis) const {
    if (axis != cluster_size_axis_id) return std::nullopt;
    // The limit does not depend on the cluster size itself.
    IdMap<double> sizes = ctx.sizes;
    // try_emplace keeps a cluster size that is already there and fills in only a missing one,
    // which read() would otherwise refuse. The map is a copy, so the caller's sizes do not change.
    sizes.try_emplace(std::string(cluster_size_axis_id), unbounded_size);
    const auto design = parallel_means::read(ctx.at_sizes(sizes));
    // A refusal means there is no ceiling to show; the reason for it is reported by power().
    if (!design) return std::nullopt;
    const auto icc = ctx.nums.find("icc");
    // At ρ = 0 the standard error shrinks to zero as clusters grow, so the power has no limit set
    // by clustering.
    if (icc == ctx.nums.end() || !(icc->second > 0)) return std::nullopt;
    const double rho = icc->second;
    // The lookups of sd and of the clusters axis need no check of their own, because read() has
    // succeeded and it requires both.
    const double sd = ctx.nums.find("sd")->second;
    const double r = reads::allocation_ratio(ctx.nums);
    const double k = ctx.sizes.find(clusters_axis_id)->second;

    // As m grows λ tends to 1 and the factor for uneven clusters to 1.
    const double se = sd * std::sqrt(rho / k + rho / (r * k));
    // Cluster-level degrees of freedom do not involve m and survive the limit. Subject-level ones
    // grow with m, which turns the t test into the normal one.
    const bool cluster_level = ctx.choice("analysis", "t_subjects") == "t_clusters";
    const double ceiling =
        design->df && cluster_level
            ? engine::t_frame_power(ctx.analysis, design->difference, se, *design->df)
            : engine::normal_frame_power(ctx.analysis, design->difference, se);
    return SizeNote{cluster_size_ceiling_under("kernel.cluster-parallel-means", k, rho), ceiling};
}

std::vector<Warning> ClusterParallelMeans::warnings(const PowerContext& ctx) const {
    if (ctx.choice("analysis", "t_subjects") == "t_clusters") return {};
    return few_clusters_warnings(ctx, clusters_axis_id, true);
}

std::expected<std::optional<double>, ComputeError> ClusterParallelMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return standardised_effect::to_canonical(group, variant, values, "sd");
}

std::optional<std::vector<IdValue>> ClusterParallelMeans::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return standardised_effect::from_canonical(group, variant, values, "sd");
}

std::vector<DerivedExtra> ClusterParallelMeans::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto icc = values.num("icc");
    const auto m = sizes.find(cluster_size_axis_id);
    // Without both the correlation and the cluster size there is nothing to derive, and the result
    // is empty, not an error.
    if (!icc || m == sizes.end()) return {};
    const double cv = values.num("cluster_size_cv").value_or(0.0);
    // The rows describe whole participants, so a solved size of 20.2 counts as 21. The 1e-9 keeps
    // rounding noise such as 20.0000000001 from becoming 21.
    const double whole_m = std::ceil(m->second - 1e-9);
    const auto factor = parallel_means::relative_efficiency(cv, *icc, whole_m);
    std::vector<DerivedExtra> rows =
        size_rows({*icc, whole_m, factor, reads::allocation_ratio(values.nums), sizes},
                  size_row_labels_under("kernel.cluster-parallel-means"));
    // The factor is shown only when the clusters are uneven, since at CV 0 it is 1. Inserting at
    // begin() + 1 puts it second and relies on size_rows having returned at least one row.
    if (cv > 0 && factor) {
        rows.insert(rows.begin() + 1,
                    DerivedExtra{"relative_efficiency",
                                 i18n::render("kernel.cluster-parallel-means.derived."
                                              "relative_efficiency",
                                              "Further inflation for unequal cluster sizes, "
                                              "1/(1 − CV²λ(1 − λ))"),
                                 *factor});
    }
    return rows;
}

std::vector<Reference> ClusterParallelMeans::references() const {
    return {
        {"pass482",
         "NCSS, LLC. PASS 2026 Documentation, chapter 482: Tests for Two Means in a "
         "Cluster-Randomized Design. Kaysville, Utah; 2026."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §15.1.1, comparison of means in unmatched "
         "cluster randomized trials."},
        {"donner1996",
         "Donner A, Klar N. Statistical considerations in the design and analysis of community "
         "intervention trials. Journal of Clinical Epidemiology. 1996;49(4):435-439."},
        {"campbell2014",
         "Campbell MJ, Walters SJ. How to Design, Analyse and Report Cluster Randomised Trials in "
         "Medicine and Health Related Research. Chichester: Wiley; 2014."},
        revodiz_2020(),
    };
}

}  // namespace sorvelt::cluster
