/*
 * Produces what the reviews report in common: the list of targets, the derived rows and two
 * clauses for a sentence. The functions are independent of each other and work only from their
 * arguments. The numbers arrive already computed, and the wording goes through the renderer, so it
 * follows the language in force.
 */
#include "methods/meta/review_texts.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/arm_counts.hpp"

namespace sorvelt::meta {

using i18n::Arg;

std::vector<TargetAvailability> targets() {
    // The third field holds the reason shown for a refusal, so it is empty exactly where the
    // target is offered.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The interval for the pooled effect has half-width z·√((σ̃² + τ²)/K), but no source on "
         "disk sizes a review to it, so it is not offered rather than offered unchecked."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method: no source on disk puts a prior on a "
         "review's pooled effect."},
        {InferenceTarget::duration, false,
         "A review has no time axis: the studies are counted, not followed."},
    };
}

std::vector<DerivedExtra> shared_rows(const IdMap<double>& sizes, double v, double tau_squared,
                                      double study_size) {
    std::vector<DerivedExtra> rows{
        {"within_study_variance",
         i18n::render("methods.meta.shared_rows.within_study_variance",
                      "Within-study variance of one study's estimate (σ̃²), at the average size "
                      "and the effect"),
         v}};
    const auto k = sizes.find(studies_axis_id);
    // The variance row needs no study count, but the two rows below do, so a request without that
    // size stops at one row.
    if (k == sizes.end()) return rows;
    // Both rows use the rounded-up count, so they describe a review that can be carried out: K =
    // 9.3 is reported as 10 studies, with the smaller standard error of 10.
    const double whole_k = arm_counts::whole_count(k->second);
    rows.push_back({"pooled_standard_error",
                    i18n::render("methods.meta.shared_rows.pooled_standard_error",
                                 "Standard error of the pooled effect, √((σ̃² + τ²)/K)"),
                    std::sqrt((v + tau_squared) / whole_k)});
    // With 50 subjects per study and K = 9.3 the total is 50 × 10 = 500, not 465.
    rows.push_back({"subjects_total",
                    i18n::render("methods.meta.shared_rows.subjects_total",
                                 "Subjects in the review, studies times the average study size"),
                    counts::total(study_size * whole_k)});
    return rows;
}

std::string model_clause(double tau_squared, double v) {
    // Returning here at zero also keeps 0/0 out of the I² division when v is 0.
    if (tau_squared <= 0)
        return i18n::render("methods.meta.model_clause.fixed", "a fixed-effect model");
    // std::round rounds halves away from zero.
    const double i2 = std::round(1000 * tau_squared / (v + tau_squared)) / 1000;
    return i18n::render("methods.meta.model_clause.random",
                        "a random-effects model with a between-study variance of {tau2} (I² {i2})",
                        {{"tau2", Arg::num(tau_squared)}, {"i2", Arg::num(i2)}});
}

std::string design_clause(bool cluster_chosen, bool cluster_size_known, double design_effect,
                          double cluster_size) {
    if (design_effect <= 1) return {};
    // The flag must be tested before the size is printed, because a caller may pass not-a-number
    // for an unknown cluster size.
    if (cluster_chosen && cluster_size_known) {
        return i18n::render("methods.meta.design_clause.cluster",
                            ", the studies being cluster-randomised with clusters of {m} on "
                            "average (design effect {de})",
                            {{"m", Arg::num(cluster_size)}, {"de", Arg::num(design_effect)}});
    }
    // This is also the wording for a cluster design whose cluster size is unknown.
    return i18n::render("methods.meta.design_clause.design_effect",
                        ", each study carrying a design effect of {de}",
                        {{"de", Arg::num(design_effect)}});
}

}  // namespace sorvelt::meta
