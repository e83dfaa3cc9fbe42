/*
 * Computes the power, the power ceilings and the derived rows for two proportions when only the
 * treated arm is clustered. Power and ceilings both go through read, which checks the inputs and
 * returns the proportions with the variance of their difference, and both hand a difference and a
 * standard error to the same normal calculation. The derived rows read the values directly
 * instead, so they can be shown in part while the inputs are incomplete. No state is kept between
 * calls.
 */
#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"

#include <array>
#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/partially_nested_parts.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace {

using i18n::Arg;
using partially_nested::individuals_axis_id;
using partially_nested::treated_clusters_axis_id;

// The id and the metadata share this constant, but the message keys in this file spell it out, so
// a rename has to reach those too.
constexpr std::string_view kernel_id = "cluster-partially-nested-proportions";

constexpr std::array<std::string_view, 2> admitted = {"frame", "dropout"};

ComputeError at_least_one(std::string_view param) {
    return ComputeError::invalid_parameter(
        std::string(param), i18n::render("kernel.cluster-partially-nested-proportions.refusal.size",
                                         "must be at least one"));
}

}  // namespace

namespace partially_nested_proportions {

// Presence is settled for all six inputs before a range is checked, so a missing size is reported
// ahead of an impossible proportion. The first failure ends the call, which makes the order of
// these blocks part of the behaviour.
std::expected<Design, ComputeError> read(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto p2 = inputs::required(nums, "p_control");
    if (!p2) return std::unexpected(p2.error());
    const auto d = inputs::required(nums, "difference");
    if (!d) return std::unexpected(d.error());
    const auto icc = inputs::required(nums, "icc");
    if (!icc) return std::unexpected(icc.error());
    const auto m = inputs::required(nums, "cluster_size");
    if (!m) return std::unexpected(m.error());
    const auto k = inputs::required(sizes, treated_clusters_axis_id);
    if (!k) return std::unexpected(k.error());
    const auto n2 = inputs::required(sizes, individuals_axis_id);
    if (!n2) return std::unexpected(n2.error());

    // The effect arrives as a signed difference, so a treatment that lowers the rate is negative:
    // 0.4 with −0.15 gives 0.25.
    const double p1 = *p2 + *d;
    // Each written so that a value that is not a number is refused too.
    if (!(p1 > 0 && p1 < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "difference",
            i18n::render("kernel.cluster-partially-nested-proportions.refusal.difference",
                         "the treated proportion P₂ + difference = {p1} lies outside (0, 1)",
                         {{"p1", Arg::real(p1)}})));
    }
    if (auto checked = check_icc_under("kernel.cluster-partially-nested-proportions", *icc);
        !checked)
        return std::unexpected(checked.error());
    // The sizes need not be whole: 12.6 clusters pass and are used unrounded below.
    if (!(*m >= 1)) return std::unexpected(at_least_one("cluster_size"));
    if (!(*k >= 1)) return std::unexpected(at_least_one(treated_clusters_axis_id));
    if (!(*n2 >= 1)) return std::unexpected(at_least_one(individuals_axis_id));
    if (auto counted = check_clustered_arm(*k, *m); !counted)
        return std::unexpected(counted.error());

    const double control_variance = *p2 * (1 - *p2);
    // The treated arm's unit variance as the ratio of the binomial variances
    // times the control's.
    const double ratio = p1 * (1 - p1) / control_variance;
    // For 0.397 against 0.243 the ratio is 0.239391/0.183951 = 1.3014, and multiplying back
    // restores 0.239391.
    const double treated_unit = ratio * control_variance;
    const double design_effect = 1 + (*m - 1) * *icc;
    // With 23 clusters of 8 and an icc of 0.05 the design effect is 1 + 7·0.05 = 1.35, so this is
    // 1.35·0.239391/184 = 0.001756. Against 146 individuals the control part is 0.001260; the
    // total 0.003016 is a standard error of 0.0549, and a two-sided 0.05 test has a power of about
    // 0.80.
    const double treated = design_effect * treated_unit / (*k * *m);
    return Design{p1, *p2, control_variance / *n2 + treated, treated};
}

}  // namespace partially_nested_proportions

std::string_view ClusterPartiallyNestedProportions::id() const {
    return kernel_id;
}

MethodMeta ClusterPartiallyNestedProportions::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two proportions in a partially nested (IRGT) trial — clustering in one arm",
        "Sizes a trial with a binary outcome in which the treatment is delivered in groups, so "
        "the treated arm is clustered and the control arm is not, by Riredezu & Wong's model: "
        "the treated arm's binomial variance with its intracluster correlation against the "
        "control arm's plain binomial variance. Solves for the clusters in the treated arm or "
        "the participants in the individual arm.",
        {"IRGT proportions", "partially nested binary outcome", "clustering in one arm",
         "group treatment response rate"},
        {"clustered", "proportions", "binary", "partially-nested"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterPartiallyNestedProportions::admitted_modifiers() const {
    // The span points into an array with static storage, so it stays valid after the call.
    return admitted;
}

// Must be the name under which read looks up the effect; an effect entered as the treated
// proportion is converted to it first.
std::string_view ClusterPartiallyNestedProportions::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> ClusterPartiallyNestedProportions::power(
    const PowerContext& ctx) const {
    const auto design = partially_nested_proportions::read(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    // Passes the standard error, not the variance, and keeps the sign of the difference for the
    // frames that depend on direction.
    return engine::normal_frame_power(ctx.analysis, design->p_treatment - design->p_control,
                                      std::sqrt(design->variance));
}

std::optional<SizeNote> ClusterPartiallyNestedProportions::power_ceiling(
    const PowerContext& ctx, std::string_view axis) const {
    // The variance left does not depend on the size of the axis itself.
    IdMap<double> sizes = ctx.sizes;
    // A caller may leave out the axis it asks about, while read insists on both sizes. An entered
    // size is left as it is, which does no harm because the variance taken below belongs to the
    // other arm.
    sizes.try_emplace(std::string(axis), unbounded_size);
    const auto design = partially_nested_proportions::read(ctx.nums, sizes);
    // Inputs that read refuses simply have no ceiling here; the reason for the refusal comes from
    // power.
    if (!design) return std::nullopt;
    double remaining = 0;
    std::string message;
    if (axis == treated_clusters_axis_id) {
        // The lookup needs no test of its own, since read has succeeded and it requires this size.
        remaining =
            design->p_control * (1 - design->p_control) / sizes.find(individuals_axis_id)->second;
        message = i18n::render("kernel.cluster-partially-nested-proportions.ceiling.clusters",
                               "at this number of individuals the treated arm can gain clusters "
                               "without bound and the individual arm's variance remains; add "
                               "participants to the individual arm");
    } else if (axis == individuals_axis_id) {
        // At 23 clusters of 8 in the example above 0.001756 is left however many individuals are
        // added, so a two-sided 0.05 test cannot pass a power of about 0.957.
        remaining = design->treated;
        message = i18n::render("kernel.cluster-partially-nested-proportions.ceiling.individuals",
                               "at this number of clusters the individual arm can grow without "
                               "bound and the treated arm's between-cluster variance remains; add "
                               "clusters to the treated arm, or enlarge them");
    } else {
        return std::nullopt;
    }
    // Written to turn away a value that is not a number as well as zero, either of which would
    // spoil the standard error.
    if (!(remaining > 0)) return std::nullopt;
    return SizeNote{std::move(message), engine::normal_frame_power(
                                            ctx.analysis, design->p_treatment - design->p_control,
                                            std::sqrt(remaining))};
}

std::expected<std::optional<double>, ComputeError> ClusterPartiallyNestedProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The control proportion is the base of the conversion: a treated proportion of 0.397 over
    // 0.243 is a difference of 0.154.
    return difference_effect::to_canonical(group, variant, values, "p_control");
}

std::optional<std::vector<IdValue>> ClusterPartiallyNestedProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Without the control proportion no variant is expressed, the difference
    // itself included.
    if (!values.num("p_control")) return std::nullopt;
    return difference_effect::from_canonical(group, variant, values, "p_control");
}

std::vector<DerivedExtra> ClusterPartiallyNestedProportions::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto p2 = values.num("p_control");
    const auto d = values.num("difference");
    const auto icc = values.num("icc");
    const auto m = values.num("cluster_size");
    // These four inputs are needed together; without one of them no row is shown, even if both
    // sizes are known.
    if (!p2 || !d || !icc || !m) return {};
    const double p1 = *p2 + *d;

    std::vector<DerivedExtra> rows;
    // A treated proportion outside (0, 1) drops this row instead of failing, so callers should
    // find rows by id and not by position. For 0.25 against 0.4 the ratio is 0.1875/0.24 =
    // 0.78125.
    if (p1 > 0 && p1 < 1) {
        rows.push_back(
            {"variance_ratio",
             i18n::render("kernel.cluster-partially-nested-proportions.derived.variance_ratio",
                          "Ratio of the arms' binomial variances, τ = P₁(1 − P₁)/(P₂(1 − P₂))"),
             p1 * (1 - p1) / (*p2 * (1 - *p2))});
    }
    rows.push_back(
        {"design_effect_treated",
         i18n::render("kernel.cluster-partially-nested-proportions.derived.design_effect_treated",
                      "Design effect of the treated arm, 1 + (m̄ − 1)ρ"),
         1 + (*m - 1) * *icc});
    const auto k = sizes.find(treated_clusters_axis_id);
    const auto n2 = sizes.find(individuals_axis_id);
    // The participant rows need both arms; with one size missing, the rows built so far are
    // returned.
    if (k == sizes.end() || n2 == sizes.end()) return rows;
    // The cluster count goes through whole_count but the average cluster size is used as entered,
    // so the product may be fractional: 23 clusters of 8 make 184, and 3 clusters of 8.5 make
    // 25.5.
    const double treated = *m * arm_counts::whole_count(k->second);
    rows.push_back(
        {"participants_treated",
         i18n::render("kernel.cluster-partially-nested-proportions.derived.participants_treated",
                      "Participants in the treated arm, k m̄"),
         treated});
    rows.push_back(
        {"participants_total",
         i18n::render("kernel.cluster-partially-nested-proportions.derived.participants_total",
                      "Participants in total"),
         counts::total(arm_counts::whole_count(n2->second) + treated)});
    return rows;
}

std::vector<Reference> ClusterPartiallyNestedProportions::references() const {
    return {
        {"riredezu2008",
         "Riredezu M, Wong WK. Sample size formulae for trials comparing group and individual "
         "treatments in a multilevel model. Statistics in Medicine. 2008;27:2850-2864."},
        {"pass153",
         "NCSS, LLC. PASS 2026 Documentation, chapter 153: Tests for Two Proportions in a "
         "Cluster-Randomized Design with Clustering in Only One Arm. Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::cluster
