/*
 * Computes the relative error a cluster sample reaches for a given number of first-stage clusters,
 * with the second stage's share of the variance reduced beforehand to one number,
 * "second_stage_term". to_canonical derives that number from whichever variant was entered,
 * through term_of and the two helpers for equal and unequal cluster sizes. design then reads it
 * with the population of clusters, the variance between them and the mean, checks them and returns
 * a TwoStageDesign, from which half_width and derived_extras work. size_limit caps the sample at
 * the population, where floor_of gives the error that remains. Nothing is stored between calls.
 */
#include "methods/epidemiology/survey_cluster_two_stage/survey_cluster_two_stage.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology {
namespace {

using survey_cluster_two_stage::size_axis;
using survey_cluster_two_stage::TwoStageDesign;

// At least two clusters and finite; not-a-number fails.
bool valid_population(double m) {
    return m >= 2 && std::isfinite(m);
}

// One wording for the two places that refuse the mean: the equal-sizes term, which divides by it
// first, and design.
ComputeError mean_refusal() {
    return inputs::refused("mean_per_cluster",
                           i18n::render("kernel.survey-cluster-two-stage.refusal.mean_per_cluster",
                                        "the mean per cluster must be positive"));
}

// What half_width comes to when m equals the population: the first stage's term vanishes and B/M
// is left under the root. With B = 0.5, M = 50 and z = 1.96 that is 1.96 × √0.01 = 0.196. It is 0
// for a one-stage sample, whose B is 0.
double floor_of(const TwoStageDesign& d) {
    return d.z * std::sqrt(d.second_stage / d.clusters);
}

std::expected<std::optional<double>, ComputeError> equal_sizes_term(const Values& values) {
    const auto units = values.num("listing_units_per_cluster");
    const auto sampled = values.num("sampled_per_cluster");
    const auto within = values.num("variance_within");
    const auto mean = values.num("mean_per_cluster");
    // A missing entry yields an absent term, not an error, and does so before any range is tested,
    // so a wrong value is refused only once all four are there.
    if (!units || !sampled || !within || !mean) return std::optional<double>{};
    // Each test is written so that not-a-number fails it.
    if (!(*units >= 2)) {
        return std::unexpected(inputs::refused(
            "listing_units_per_cluster",
            i18n::render("kernel.survey-cluster-two-stage.refusal.listing_units_per_cluster",
                         "a cluster sampled in two stages holds at least two listing units")));
    }
    // Sampling every listing unit is allowed: the factor N̄ − n̄ is then 0, and so is the whole
    // term.
    if (!(*sampled >= 1 && *sampled <= *units)) {
        return std::unexpected(inputs::refused(
            "sampled_per_cluster",
            i18n::render("kernel.survey-cluster-two-stage.refusal.sampled_per_cluster",
                         "the second stage samples at least one and at most every listing unit "
                         "of a cluster")));
    }
    if (!(*within >= 0)) {
        return std::unexpected(
            inputs::refused("variance_within",
                            i18n::render("kernel.survey-cluster-two-stage.refusal.variance_within",
                                         "a variance is zero or more")));
    }
    if (!(*mean > 0)) return std::unexpected(mean_refusal());
    // The relative variance within clusters per listing unit (X̄/N̄ is the
    // mean per listing unit), corrected for the second stage's share, over n̄.
    const double per_unit = *mean / *units;
    // With N̄ = 20, n̄ = 5, a variance within of 4 and a mean per cluster of 40, the mean per unit
    // is 2, the relative variance 4/4 = 1, and the term 15 × (1/5)/19 ≈ 0.158. The divisor N̄ − 1
    // is at least 1 because fewer than two units were refused above.
    return std::optional((*units - *sampled) * (*within / (per_unit * per_unit) / *sampled) /
                         (*units - 1));
}

// Takes the sum over clusters as entered and only scales it, so no listing-unit counts are needed
// here.
std::expected<std::optional<double>, ComputeError> unequal_sizes_term(const Values& values) {
    const auto sum = values.num("second_stage_sum");
    const auto mean = values.num("mean_per_cluster");
    const auto clusters = values.num("clusters_population");
    if (!sum || !mean || !clusters) return std::optional<double>{};
    if (!(*sum >= 0)) {
        return std::unexpected(
            inputs::refused("second_stage_sum",
                            i18n::render("kernel.survey-cluster-two-stage.refusal.second_stage_sum",
                                         "a sum of squares is zero or more")));
    }
    // The design refuses these inputs itself once the term is missing.
    if (!(*mean > 0) || !(*clusters >= 2)) return std::optional<double>{};
    // A sum of 800 over 50 clusters with a mean of 40 gives 800/(50 × 1600) = 0.01.
    return std::optional(*sum / (*clusters * *mean * *mean));
}

}  // namespace

// Presence and range are tested in a fixed order, and the first failure is the one reported: the
// population first, then that the variance and the mean are both there, then their values, and the
// second-stage term last. A term that could not be derived therefore surfaces as a missing
// parameter only when everything else is in order.
std::expected<TwoStageDesign, ComputeError> survey_cluster_two_stage::design(
    const IdMap<double>& nums, double alpha) {
    const auto clusters = inputs::required(nums, "clusters_population");
    if (!clusters) return std::unexpected(clusters.error());
    if (!valid_population(*clusters)) {
        return std::unexpected(inputs::refused(
            "clusters_population",
            i18n::render("kernel.survey-cluster-two-stage.refusal.clusters_population",
                         "the population holds at least two clusters")));
    }
    const auto between = inputs::required(nums, "variance_between");
    if (!between) return std::unexpected(between.error());
    const auto mean = inputs::required(nums, "mean_per_cluster");
    if (!mean) return std::unexpected(mean.error());
    if (!(*between > 0)) {
        return std::unexpected(
            inputs::refused("variance_between",
                            i18n::render("kernel.survey-cluster-two-stage.refusal.variance_between",
                                         "the variance of the cluster totals must be positive")));
    }
    if (!(*mean > 0)) return std::unexpected(mean_refusal());
    const auto term = inputs::required(nums, "second_stage_term");
    if (!term) return std::unexpected(term.error());
    // Dividing by the squared mean makes the variance relative: 400 with a mean of 40 becomes
    // 400/1600 = 0.25. A term that is negative or not-a-number becomes 0 here, so the square root
    // in floor_of never sees a negative value. The quantile is two-sided, about 1.96 for an alpha
    // of 0.05.
    return TwoStageDesign{*clusters, *between / (*mean * *mean), *term > 0 ? *term : 0.0,
                          dist::norm_upper_quantile(alpha / 2)};
}

std::expected<std::optional<double>, ComputeError> survey_cluster_two_stage::term_of(
    std::string_view variant, const Values& values) {
    // A one-stage sample measures its clusters completely, so the term is a known zero and needs
    // no entries; this differs from an absent term, which design reports as missing.
    if (variant == "one_stage") return std::optional(0.0);
    if (variant == "equal_sizes") return equal_sizes_term(values);
    if (variant == "unequal_sizes") return unequal_sizes_term(values);
    // Every other name lands here and reads the term as entered, which is why to_canonical rejects
    // unknown variants before calling.
    return values.num("second_stage_term");
}

std::string_view SurveyClusterTwoStage::id() const {
    return "survey-cluster-two-stage";
}

MethodMeta SurveyClusterTwoStage::metadata() const {
    return MethodMeta{
        "survey-cluster-two-stage",
        "M11",
        "Survey: a one- or two-stage cluster sample (variance components)",
        "Sizes the first stage of a cluster survey — how many districts, schools or health "
        "centres to sample — once the number of households, pupils or patients to take within "
        "each is fixed, from the variance of the cluster totals and the variance within "
        "clusters, so that a total, a mean or a ratio is estimated to within a relative error.",
        {"two-stage cluster sampling", "multistage survey", "one-stage cluster sampling",
         "household survey", "primary sampling units", "Levy and Lemeshow"},
        {"survey", "epidemiology", "precision", "cluster"},
        Maturity::beta,
    };
}

std::span<const std::string_view> SurveyClusterTwoStage::admitted_modifiers() const {
    // Dropout included: the clusters are sampled, not followed up.
    return {};
}

std::string_view SurveyClusterTwoStage::effect_param() const {
    return "variance_between";
}

// Fails for every context, since the design estimates a quantity and tests no hypothesis;
// half_width is the calculation to use.
std::expected<double, ComputeError> SurveyClusterTwoStage::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.survey-cluster-two-stage.refusal.power.what",
                           "a total, a mean or a ratio")));
}

std::optional<SizeNote> SurveyClusterTwoStage::size_limit(const PowerContext& ctx,
                                                          std::string_view axis) const {
    // Only the first-stage sample size has a ceiling. An absent or unacceptable population gives
    // no limit here, and design reports the error instead.
    if (axis != size_axis) return std::nullopt;
    const auto clusters = ctx.nums.find("clusters_population");
    if (clusters == ctx.nums.end() || !valid_population(clusters->second)) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.survey-cluster-two-stage.limit.clusters",
                     "the first stage cannot take more clusters than the population holds, and a "
                     "census of them still leaves the second stage's sampling error; a smaller "
                     "relative error needs more listing units sampled within each cluster"),
        clusters->second};
}

std::expected<double, ComputeError> SurveyClusterTwoStage::half_width(
    const PowerContext& ctx) const {
    const auto d = survey_cluster_two_stage::design(ctx.nums, ctx.analysis.alpha);
    if (!d) return std::unexpected(d.error());
    const auto m = inputs::required(ctx.sizes, size_axis);
    if (!m) return std::unexpected(m.error());
    // Written so that not-a-number is refused too; it also keeps the division by m further down
    // away from zero.
    if (!(*m >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.survey-cluster-two-stage.refusal.clusters",
                                    "a cluster sample takes at least one cluster")));
    }
    // The tolerance lets a census through when m lands a rounding error above the population.
    if (*m > d->clusters + 1e-9) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render(
                "kernel.survey-cluster-two-stage.refusal.clusters.census",
                "the population holds {clusters} cluster{clusters||s}, and even sampling every one "
                "leaves a relative error of {floor} from the second stage; a smaller "
                "error needs more listing units sampled within each cluster",
                {{"clusters", i18n::Arg::num(d->clusters)},
                 {"floor", i18n::Arg::num(floor_of(*d))}})));
    }
    // ((M − m)/(M − 1))·V₁²/m + B/m as (V₁²/(M − 1)·(M − m) + B)/m: two
    // terms of one sign, where (M·V₁²/(M − 1) + B)/m − V₁²/(M − 1), the same
    // number, cancels the first stage's term against itself and loses B
    // once V₁² is some 1e16 times larger (a census then kept no error at
    // all). A sample larger than the population is refused above, so M − m
    // is never negative beyond the 1e-9 allowed there.
    const double first = d->relative_variance / (d->clusters - 1);
    // With M = 50, V₁² = 0.25, B = 0.5 and m = 10, first is 0.25/49 ≈ 0.0051, v is (0.0051 × 40 +
    // 0.5)/10 ≈ 0.0704, and the result is 1.96 × √0.0704 ≈ 0.52.
    const double v = (first * (d->clusters - *m) + d->second_stage) / *m;
    // When B is 0 and m lies within the tolerance above the population, v is a tiny negative
    // number; raising it to 0 gives a census an error of 0, not not-a-number.
    return d->z * std::sqrt(std::max(v, 0.0));
}

std::expected<std::optional<double>, ComputeError> SurveyClusterTwoStage::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The group is checked before the variant, so a wrong group is reported as such even when the
    // variant is unknown as well.
    if (group != "second_stage")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant != "one_stage" && variant != "equal_sizes" && variant != "unequal_sizes" &&
        variant != "second_stage_term")
        return std::unexpected(ComputeError::unknown_variant("second_stage", std::string(variant)));
    return survey_cluster_two_stage::term_of(variant, values);
}

std::optional<std::vector<IdValue>> SurveyClusterTwoStage::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Only the term itself can be given back. The other variants build it from several entries,
    // and one number does not determine those.
    if (group != "second_stage" || variant != "second_stage_term") return std::nullopt;
    const auto term = values.num("second_stage_term");
    if (!term) return std::nullopt;
    return std::vector<IdValue>{{"second_stage_term", *term}};
}

std::vector<DerivedExtra> SurveyClusterTwoStage::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto d =
        survey_cluster_two_stage::design(values.nums, values.num("alpha").value_or(0.05));
    // These rows only accompany a result, so a refused or incomplete design yields none and the
    // error is left to half_width.
    if (!d) return {};
    std::vector<DerivedExtra> rows{
        {"relative_variance_between",
         i18n::render("kernel.survey-cluster-two-stage.derived.relative_variance_between",
                      "Relative variance of the cluster totals (V²₁ = σ₁²/X̄²)"),
         d->relative_variance},
        {"relative_error_floor",
         i18n::render("kernel.survey-cluster-two-stage.derived.relative_error_floor",
                      "Smallest relative error even with every cluster sampled"),
         floor_of(*d)},
    };
    const auto m = sizes.find(size_axis);
    const auto sampled = values.num("sampled_per_cluster");
    // The total holds only where each cluster gives the same number of listing units, so it is
    // tied to the equal-sizes variant even if a value for n̄ is still present under another. The
    // clusters are made whole first: m = 10.2 and n̄ = 5 give 11 × 5 = 55.
    if (m != sizes.end() && sampled &&
        values.variant("second_stage", "equal_sizes") == "equal_sizes") {
        rows.push_back(
            {"listing_units_sampled",
             i18n::render("kernel.survey-cluster-two-stage.derived.listing_units_sampled",
                          "Listing units sampled in all (m × n̄)"),
             *sampled * arm_counts::whole_count(m->second)});
    }
    return rows;
}

std::vector<Reference> SurveyClusterTwoStage::references() const {
    return {
        {"levy2008",
         "Levy PS, Lemeshow S. Sampling of Populations: Methods and Applications. 4th ed. "
         "Hoboken: Wiley; 2008. §9.4, §10.1.5 and §10.2.5."},
    };
}

}  // namespace sorvelt::epidemiology
