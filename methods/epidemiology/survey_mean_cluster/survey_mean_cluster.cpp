/*
 * Computes how far a confidence interval reaches on either side of a mean estimated from sampled
 * clusters, and refuses a power calculation because there is no test behind it. half_width reads
 * the standard deviation, then the cluster parameters, then the count of clusters, and stops at
 * the first refusal. The conversions move between a relative error and the half-width, using the
 * anticipated mean. Nothing is stored between calls: results follow from the arguments, with texts
 * rendered through i18n on the way.
 */
#include "methods/epidemiology/survey_mean_cluster/survey_mean_cluster.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology {
namespace {

// The comparison is false for not-a-number as well as for zero and below, so those are refused
// too. to_canonical hands this function to the shared conversion as its check on the mean.
std::expected<void, ComputeError> check_mean(double mean) {
    if (mean > 0) return {};
    return std::unexpected(inputs::refused(
        "mean_anticipated",
        i18n::render("kernel.survey-mean-cluster.refusal.mean_anticipated",
                     "a relative error is a fraction of the mean, which must be positive")));
}

// Passed to clusters_of as a function, so the text need not be rendered before the count is read.
std::string too_few_clusters() {
    return i18n::render("kernel.survey-mean-cluster.refusal.clusters",
                        "a cluster sample holds at least one cluster");
}

}  // namespace

std::string_view SurveyMeanCluster::id() const {
    return "survey-mean-cluster";
}

MethodMeta SurveyMeanCluster::metadata() const {
    return MethodMeta{
        "survey-mean-cluster",
        "M11",
        "Survey: a mean from a cluster sample (design effect)",
        "Sizes a cluster sample — households, practices, schools — in clusters, to estimate a "
        "mean to within a stated margin of error, through the design effect of the intracluster "
        "correlation and of clusters of unequal size.",
        {"cluster survey", "household survey", "design effect", "DEFF", "Kish",
         "intracluster correlation", "survey mean"},
        {"survey", "epidemiology", "precision", "continuous", "cluster"},
        Maturity::beta,
    };
}

// The empty list goes with attrition_applies = false on the schema's cluster axis; change the two
// together.
std::span<const std::string_view> SurveyMeanCluster::admitted_modifiers() const {
    // Dropout included: the clusters are sampled, not followed up.
    return {};
}

std::string_view SurveyMeanCluster::effect_param() const {
    return "sd";
}

std::expected<double, ComputeError> SurveyMeanCluster::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.survey-mean-cluster.refusal.power.what", "a mean")));
}

std::optional<SizeNote> SurveyMeanCluster::size_limit(const PowerContext& ctx,
                                                      std::string_view axis) const {
    return survey::clusters_limit(ctx.nums, axis);
}

// The half-width is z·σ·√(DEFF / (K·M)), the simple random sample formula with its variance
// inflated by the design effect. The order of the reads decides which refusal the user sees when
// several inputs are wrong, and the tests pin it.
std::expected<double, ComputeError> SurveyMeanCluster::half_width(const PowerContext& ctx) const {
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    // Written so that not-a-number is refused too.
    if (!(*sd > 0 && std::isfinite(*sd))) {
        return std::unexpected(
            inputs::refused("sd", i18n::render("kernel.survey-mean-cluster.refusal.sd",
                                               "the standard deviation must be positive")));
    }
    const auto cluster = survey::read_cluster(ctx.nums);
    if (!cluster) return std::unexpected(cluster.error());
    const auto k = survey::clusters_of(ctx, too_few_clusters);
    if (!k) return std::unexpected(k.error());
    const double z = dist::norm_upper_quantile(ctx.analysis.alpha / 2);
    // K·M is the expected number of units, since size is an average. With σ = 35, M = 3, a CV of
    // 0.3 and ρ = 0.01, DEFF is 1.0227; 1605 clusters give 4815 units and √(1.0227 / 4815) × 1.96
    // × 35 ≈ 0.9998.
    return std::sqrt(survey::design_effect(*cluster) / (*k * cluster->size)) * (z * *sd);
}

// An error means a refused input, while an empty optional means there is not yet enough to
// convert, as when the relative error is absent.
std::expected<std::optional<double>, ComputeError> SurveyMeanCluster::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return survey::precision_to_canonical(group, variant, values, "mean_anticipated", check_mean);
}

std::optional<std::vector<IdValue>> SurveyMeanCluster::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    return survey::precision_from_canonical(group, variant, values, "mean_anticipated");
}

// The labels are arguments, so they are rendered even when the inputs are incomplete and no rows
// come back.
std::vector<DerivedExtra> SurveyMeanCluster::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    return survey::cluster_rows(values.nums, sizes,
                                i18n::render("kernel.survey-mean-cluster.derived.design_effect",
                                             "Design effect (1 + (M(1 + C²) − 1)ρ)"),
                                i18n::render("kernel.survey-mean-cluster.derived.units_sampled",
                                             "Units sampled in all (K × M, PASS's N)"));
}

std::vector<Reference> SurveyMeanCluster::references() const {
    return {
        {"pass119",
         "NCSS, LLC. PASS 2026 Documentation, chapter 119: Confidence Intervals for One Mean in a "
         "Cluster-Randomized Design. Kaysville, Utah; 2026."},
        {"zur2015",
         "Zur C, Ruv M, Vodir S. Sample Size Calculations for Clustered and Longitudinal Outcomes "
         "in Clinical Research. Boca Raton: CRC Press; 2015."},
        {"lohr2019",
         "Lohr SL. Sampling: Design and Analysis. 2nd ed. Boca Raton: CRC Press; 2019."},
    };
}

}  // namespace sorvelt::epidemiology
