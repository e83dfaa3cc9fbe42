/*
 * Turns a context of named inputs into the normal or t power of a two-arm comparison in which one
 * arm is clustered, and into the figures reported beside it. Both the power and its ceilings go
 * through one reader, which checks the inputs and splits the variance of the estimated difference
 * into the two arms' parts. The power uses the sum of the parts, and a ceiling keeps the part that
 * growth along the chosen axis cannot remove. The derived rows work from stored values instead and
 * repeat the design effect formula, so a change to it has to be made in both places.
 */
#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"

#include <array>
#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/partially_nested_parts.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace {

using partially_nested::individuals_axis_id;
using partially_nested::treated_clusters_axis_id;

constexpr std::string_view kernel_id = "cluster-partially-nested-means";

// The schema builds its targets from this same list, through admitted_modifiers, so an entry added
// here reaches both. The array has static storage, which keeps the returned span valid after the
// call.
constexpr std::array<std::string_view, 3> admitted = {"frame", "dropout", "nonadherence"};

// Shared by the sd_control and variance_ratio refusals, which therefore read alike. The text is
// rendered at each refusal rather than held in a constant.
std::string must_be_positive() {
    return i18n::render(
        "kernel.cluster-partially-nested-means.refusal.sd_control_or_variance_ratio",
        "must be positive");
}

}  // namespace

namespace partially_nested_means {

// Stops at the first failure. Presence is settled for the required inputs before any range is
// looked at, so a missing N₂ is reported even when σ₂ is negative too. Callers can divide by k, m̄
// and N₂ and take the root of σ₂² once this succeeds.
std::expected<Design, ComputeError> read(const PowerContext& ctx) {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd_control");
    if (!sd) return std::unexpected(sd.error());
    const auto theta = inputs::required(ctx.nums, "variance_ratio");
    if (!theta) return std::unexpected(theta.error());
    const auto icc = inputs::required(ctx.nums, "icc");
    if (!icc) return std::unexpected(icc.error());
    const auto m = inputs::required(ctx.nums, "cluster_size");
    if (!m) return std::unexpected(m.error());
    const double cv = reads::num_or(ctx.nums, "cluster_size_cv", 0.0);
    const auto k = inputs::required(ctx.sizes, treated_clusters_axis_id);
    if (!k) return std::unexpected(k.error());
    const auto n2 = inputs::required(ctx.sizes, individuals_axis_id);
    if (!n2) return std::unexpected(n2.error());

    // Each written so that a value that is not a number is refused too.
    if (!(*sd > 0)) return std::unexpected(inputs::refused("sd_control", must_be_positive()));
    if (!(*theta > 0))
        return std::unexpected(inputs::refused("variance_ratio", must_be_positive()));
    if (auto checked = check_icc_under("kernel.cluster-partially-nested-means", *icc); !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_cluster_size_under("kernel.cluster-partially-nested-means", *m);
        !checked)
        return std::unexpected(checked.error());
    // Tests a lower limit, not wholeness: k may be fractional, as in the Figure 1 examples, where
    // 63 participants in groups of 5 make 12.6 clusters.
    if (!(*k >= 1)) {
        return std::unexpected(
            inputs::refused(treated_clusters_axis_id,
                            i18n::render("kernel.cluster-partially-nested-means.refusal.clusters",
                                         "the clustered arm needs at least one cluster")));
    }
    if (!(*n2 >= 1)) {
        return std::unexpected(inputs::refused(
            individuals_axis_id,
            i18n::render("kernel.cluster-partially-nested-means.refusal.individuals",
                         "the individual arm needs at least one participant")));
    }
    if (auto counted = check_clustered_arm(*k, *m); !counted)
        return std::unexpected(counted.error());
    // Stays empty unless the analysis is t_subjects, and power takes an empty value to mean the
    // normal distribution. For k 15, m̄ 5 and N₂ 67 the t has 75 + 67 − 2 = 140 degrees of
    // freedom. Since m̄ can be fractional the result can be too, and a value such as 0.5 is
    // refused along with 0.
    std::optional<double> df;
    if (ctx.choice("analysis", "z") == "t_subjects") {
        df = *k * *m + *n2 - 2;
        if (!(*df >= 1)) {
            return std::unexpected(inputs::refused(
                individuals_axis_id,
                i18n::render(
                    "kernel.cluster-partially-nested-means.refusal.individuals.degrees_of_freedom",
                    "the t analysis has no degrees of freedom at these sizes")));
        }
    }
    // Uneven clusters enter the between-cluster term only, as m̄(1 + CV²).
    const double design_effect = 1 + *icc * (*m * (1 + cv * cv) - 1);
    // With σ₂ 1, θ 0.9, ρ 0.1, m̄ 5, CV 0, k 15 and N₂ 67 the design effect is 1 + 0.1 × 4 = 1.4,
    // the treated part 0.9 × 1.4 / 75 = 0.0168 and the individual part 1/67 ≈ 0.0149. Their sum,
    // 0.0317, gives a standard error near 0.178.
    const double unit = *sd * *sd;
    const double treated = unit * *theta * design_effect / (*k * *m);
    // Filled by position: the last four members are all doubles, so exchanging two of them would
    // still compile and would silently change the power or the ceilings.
    return Design{df, *difference, unit / *n2 + treated, treated, unit};
}

}  // namespace partially_nested_means

std::string_view ClusterPartiallyNestedMeans::id() const {
    return kernel_id;
}

MethodMeta ClusterPartiallyNestedMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two means in a partially nested (IRGT) trial — clustering in one arm",
        "Sizes a trial in which the treatment is delivered in groups — therapy sessions, "
        "classes, a clinician's patients — so the treated arm is clustered while the control "
        "arm is treated individually, by Riredezu & Wong's heteroscedastic mixed model: the "
        "clustered arm's variance is a ratio of the control's, with its own intracluster "
        "correlation. Solves for the clusters in the treated arm or the participants in the "
        "individual arm.",
        {"IRGT", "individually randomised group treatment", "partially nested",
         "partially clustered", "clustering in one arm", "group therapy trial", "therapist effect",
         "Riredezu and Wong"},
        {"clustered", "means", "continuous", "partially-nested"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterPartiallyNestedMeans::admitted_modifiers() const {
    return admitted;
}

// Has to match the name that read looks up and the one the schema declares.
std::string_view ClusterPartiallyNestedMeans::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> ClusterPartiallyNestedMeans::power(
    const PowerContext& ctx) const {
    const auto design = partially_nested_means::read(ctx);
    if (!design) return std::unexpected(design.error());
    const double se = std::sqrt(design->variance);
    if (design->df) return engine::t_frame_power(ctx.analysis, design->difference, se, *design->df);
    return engine::normal_frame_power(ctx.analysis, design->difference, se);
}

// Works by reading the design once and dropping the variance part that shrinks along the axis.
// With σ₂ 1, θ 0.9, ρ 0.1, m̄ 5, k 15 and N₂ 67, adding clusters leaves 1/67 ≈ 0.0149 and adding
// individuals leaves 0.0168, so a difference of 0.5 tops out near 0.98 and 0.97 at a two-sided
// 0.05. Inputs that read refuses give no note rather than an error.
std::optional<SizeNote> ClusterPartiallyNestedMeans::power_ceiling(const PowerContext& ctx,
                                                                   std::string_view axis) const {
    // The variance left does not depend on the size of the axis itself.
    IdMap<double> sizes = ctx.sizes;
    // Fills the axis only when the context has no size for it, since read would otherwise refuse
    // the missing value. A size already present is kept and does no harm, because the part kept
    // below is free of it.
    sizes.try_emplace(std::string(axis), unbounded_size);
    const auto design = partially_nested_means::read(ctx.at_sizes(sizes));
    if (!design) return std::nullopt;
    double remaining = 0;
    std::string message;
    if (axis == treated_clusters_axis_id) {
        // The lookup needs no test for a miss: read has already required the individuals size.
        remaining = design->control_unit / sizes.find(individuals_axis_id)->second;
        message = i18n::render("kernel.cluster-partially-nested-means.ceiling.clusters",
                               "at this number of individuals the treated arm can gain clusters "
                               "without bound and the individual arm's variance σ₂²/N₂ remains; "
                               "add participants to the individual arm");
    } else if (axis == individuals_axis_id) {
        // The σ₂²/N₂ term tends to zero as N₂ grows, so what is left is the treated part exactly
        // as read computed it.
        remaining = design->treated;
        message = i18n::render("kernel.cluster-partially-nested-means.ceiling.individuals",
                               "at this number of clusters the individual arm can grow without "
                               "bound and the treated arm's between-cluster variance remains; add "
                               "clusters to the treated arm, or enlarge them");
    } else {
        return std::nullopt;
    }
    // Written in the same negated form as the input checks, so that zero and NaN both end without
    // a note.
    if (!(remaining > 0)) return std::nullopt;
    // The normal limit whatever the analysis: the t's degrees of freedom grow
    // without bound too.
    return SizeNote{std::move(message), engine::normal_frame_power(ctx.analysis, design->difference,
                                                                   std::sqrt(remaining))};
}

// Both conversions name sd_control as the scale, in line with the schema's δ/σ₂; with σ₂ 2 a
// standardised 0.5 stands for a difference of 1. Changing the name in one direction alone would
// break the round trip.
std::expected<std::optional<double>, ComputeError> ClusterPartiallyNestedMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return standardised_effect::to_canonical(group, variant, values, "sd_control");
}

std::optional<std::vector<IdValue>> ClusterPartiallyNestedMeans::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return standardised_effect::from_canonical(group, variant, values, "sd_control");
}

// Returns nothing when one of the four basic inputs is absent, the three variance rows when a size
// is absent, and all six rows otherwise. A missing coefficient of variation counts as 0, as in
// read.
std::vector<DerivedExtra> ClusterPartiallyNestedMeans::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto sd = values.num("sd_control");
    const auto theta = values.num("variance_ratio");
    const auto icc = values.num("icc");
    const auto m = values.num("cluster_size");
    if (!sd || !theta || !icc || !m) return {};
    const double cv = values.num("cluster_size_cv").value_or(0.0);
    const double variance = *theta * *sd * *sd;

    std::vector<DerivedExtra> rows;
    // The squares of this row and the next add up to θσ₂². With σ₂ 1, θ 0.9 and ρ 0.1 they are 0.3
    // and 0.9, and 0.09 + 0.81 = 0.9.
    rows.push_back({"sd_between",
                    i18n::render("kernel.cluster-partially-nested-means.derived.sd_between",
                                 "Between-cluster standard deviation in the treated arm, σ_u = "
                                 "√(ρθ)σ₂"),
                    std::sqrt(variance * *icc)});
    rows.push_back({"sd_within",
                    i18n::render("kernel.cluster-partially-nested-means.derived.sd_within",
                                 "Within-cluster standard deviation in the treated arm, σ_e = "
                                 "√((1 − ρ)θ)σ₂"),
                    std::sqrt(variance * (1 - *icc))});
    rows.push_back(
        {"design_effect_treated",
         i18n::render("kernel.cluster-partially-nested-means.derived.design_effect_treated",
                      "Design effect of the treated arm, 1 + (m̄(1 + CV²) − 1)ρ"),
         1 + *icc * ((1 + cv * cv) * *m - 1)});
    const auto k = sizes.find(treated_clusters_axis_id);
    const auto n2 = sizes.find(individuals_axis_id);
    if (k == sizes.end() || n2 == sizes.end()) return rows;
    // m̄ is an average and stays fractional.
    const double treated = *m * arm_counts::whole_count(k->second);
    // Both size counts go through whole_count, unlike the power calculation, which takes the sizes
    // as they come.
    const double individuals = arm_counts::whole_count(n2->second);
    rows.push_back(
        {"participants_treated",
         i18n::render("kernel.cluster-partially-nested-means.derived.participants_treated",
                      "Participants in the treated arm, k m̄"),
         treated});
    // The justification sentence asks for its total by this id, so the two spellings must stay the
    // same.
    rows.push_back({"participants_total",
                    i18n::render("kernel.cluster-partially-nested-means.derived.participants_total",
                                 "Participants in total"),
                    counts::total(individuals + treated)});
    rows.push_back(
        {"allocation_ratio_achieved",
         i18n::render("kernel.cluster-partially-nested-means.derived.allocation_ratio_achieved",
                      "Ratio of treated to individual participants, k m̄ / N₂"),
         treated / individuals});
    return rows;
}

std::vector<Reference> ClusterPartiallyNestedMeans::references() const {
    return {
        {"riredezu2008",
         "Riredezu M, Wong WK. Sample size formulae for trials comparing group and individual "
         "treatments in a multilevel model. Statistics in Medicine. 2008;27:2850-2864."},
        {"pass152",
         "NCSS, LLC. PASS 2026 Documentation, chapter 152: Tests for Two Means in a "
         "Cluster-Randomized Design with Clustering in Only One Arm. Kaysville, Utah; 2026."},
        {"vezazez2023",
         "Vezazez SA. Sample Sizes for Clinical Trials. 2nd ed. Boca Raton: CRC Press; 2023. "
         "Chapter 4, pp. 86-88."},
        {"candlish2018",
         "Candlish J, Teare MD, Dimairo M, Flight L, Mandefield L, Walters SJ. Appropriate "
         "statistical methods for analysing partially nested randomised controlled trials with "
         "continuous outcomes: a simulation study. BMC Medical Research Methodology. "
         "2018;18:105."},
    };
}

}  // namespace sorvelt::cluster
