/*
 * Sizes cluster samples by precision: half_width turns the entered values and a trial number of
 * clusters into the reach of the confidence interval, and the engine searches for the clusters
 * that bring it within the target. Inputs are read one after another and the first failure is
 * returned at once, so the order of the checks decides which refusal a user sees. A precision
 * entered as a relative error goes through to_canonical to become a half-width, and from_canonical
 * leads back. The class declares no fields, so no call depends on an earlier one.
 */
#include "methods/epidemiology/survey_proportion_cluster/survey_proportion_cluster.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology {
namespace {

// Handed to survey::clusters_of as a function, so the text is rendered when that helper calls it,
// in the language then in force, and not when half_width starts.
std::string too_few_clusters() {
    return i18n::render("kernel.survey-proportion-cluster.refusal.clusters",
                        "a cluster sample holds at least one cluster");
}

// Adapts check_p to the callback that precision_to_canonical takes, which wants success or an
// error and no value. Keeping the range in check_p alone means the conversion and half_width
// refuse the same proportions with the same words.
std::expected<void, ComputeError> check_anticipated(double p) {
    if (auto checked = survey_proportion_cluster::check_p(p); !checked)
        return std::unexpected(checked.error());
    return {};
}

}  // namespace

std::expected<double, ComputeError> survey_proportion_cluster::check_p(double p) {
    // Written so that not-a-number is refused too.
    if (p > 0 && p < 1) return p;
    // The ends are refused because P(1 − P) is zero there: the half-width would be 0 for any
    // number of clusters, and no size could be solved for.
    return std::unexpected(inputs::refused(
        "p_anticipated",
        i18n::render("kernel.survey-proportion-cluster.refusal.p_anticipated",
                     "the anticipated proportion must lie strictly between 0 and 1")));
}

std::string_view SurveyProportionCluster::id() const {
    // A view of a literal, so it stays valid for the whole run. The same id is repeated in
    // metadata and begins the translation keys, and requests name the method by it, so a change
    // must reach all of them.
    return "survey-proportion-cluster";
}

MethodMeta SurveyProportionCluster::metadata() const {
    return MethodMeta{
        "survey-proportion-cluster",
        "M11",
        "Survey: a proportion from a cluster sample (design effect)",
        "Sizes a cluster sample — households, practices, schools — in clusters, to estimate a "
        "proportion such as a prevalence to within a stated margin of error, through the design "
        "effect of the intracluster correlation and of clusters of unequal size.",
        {"cluster survey", "household survey", "design effect", "DEFF", "Kish",
         "intracluster correlation", "prevalence survey"},
        {"survey", "epidemiology", "precision", "binary", "cluster"},
        Maturity::validated,
    };
}

std::span<const std::string_view> SurveyProportionCluster::admitted_modifiers() const {
    // Dropout included: the clusters are sampled, not followed up.
    return {};
}

std::string_view SurveyProportionCluster::effect_param() const {
    return "p_anticipated";
}

// The context is ignored: the refusal, of kind unsupported_target, comes back whatever the inputs
// are.
std::expected<double, ComputeError> SurveyProportionCluster::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.survey-proportion-cluster.refusal.power.what", "a proportion")));
}

std::optional<SizeNote> SurveyProportionCluster::size_limit(const PowerContext& ctx,
                                                            std::string_view axis) const {
    return survey::clusters_limit(ctx.nums, axis);
}

// The order is P present, P in range, cluster parameters, then the number of clusters. With both P
// and the ICC absent the caller hears about P. Each value is dereferenced only after its own check
// has passed.
std::expected<double, ComputeError> SurveyProportionCluster::half_width(
    const PowerContext& ctx) const {
    const auto p = inputs::required(ctx.nums, "p_anticipated");
    if (!p) return std::unexpected(p.error());
    if (auto checked = survey_proportion_cluster::check_p(*p); !checked)
        return std::unexpected(checked.error());
    const auto cluster = survey::read_cluster(ctx.nums);
    if (!cluster) return std::unexpected(cluster.error());
    const auto k = survey::clusters_of(ctx, too_few_clusters);
    if (!k) return std::unexpected(k.error());
    // Half of alpha goes in each tail because the interval is two-sided: alpha 0.05 gives the
    // upper 0.025 quantile, about 1.96.
    const double z = dist::norm_upper_quantile(ctx.analysis.alpha / 2);
    // K is a real number here, not rounded, and the result shrinks as K grows. With P 0.4, M 10,
    // CV 0.3 and ICC 0.1 the design effect is 1 + 0.1 × (10 × 1.09 − 1) = 1.99. At K = 74 that
    // gives √(1.99 × 0.24 / 740) × 1.96 ≈ 0.0498, within 0.05, while K = 73 gives about 0.0501.
    return std::sqrt(survey::design_effect(*cluster) * (1 - *p) * *p / (*k * cluster->size)) * z;
}

std::expected<std::optional<double>, ComputeError> SurveyProportionCluster::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // A relative error e becomes the half-width e × P, so 0.1 of P 0.3 is 0.03. An absent relative
    // error yields an empty optional, not an error; a P outside its range is an error.
    return survey::precision_to_canonical(group, variant, values, "p_anticipated",
                                          check_anticipated);
}

std::optional<std::vector<IdValue>> SurveyProportionCluster::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The inverse division: a half-width of 0.03 at P 0.3 is a relative error of 0.1. No range
    // check is passed on this way back.
    return survey::precision_from_canonical(group, variant, values, "p_anticipated");
}

std::vector<DerivedExtra> SurveyProportionCluster::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    return survey::cluster_rows(
        values.nums, sizes,
        i18n::render("kernel.survey-proportion-cluster.derived.design_effect",
                     "Design effect (1 + (M(1 + C²) − 1)ρ)"),
        i18n::render("kernel.survey-proportion-cluster.derived.units_sampled",
                     "Units sampled in all (K × M, PASS's N)"));
}

std::vector<Reference> SurveyProportionCluster::references() const {
    return {
        {"pass114",
         "NCSS, LLC. PASS 2026 Documentation, chapter 114: Confidence Intervals for One "
         "Proportion in a Cluster-Randomized Design. Kaysville, Utah; 2026."},
        {"zur2015",
         "Zur C, Ruv M, Vodir S. Sample Size Calculations for Clustered and Longitudinal Outcomes "
         "in Clinical Research. Boca Raton: CRC Press; 2015."},
        {"lohr2019",
         "Lohr SL. Sampling: Design and Analysis. 2nd ed. Boca Raton: CRC Press; 2019."},
        {"bennett1991",
         "Bennett S, Woods T, Liyanage WM, Smith DL. A simplified general method for "
         "cluster-sample surveys of health in developing countries. World Health Stat Q. "
         "1991;44(3):98-106."},
    };
}

}  // namespace sorvelt::epidemiology
