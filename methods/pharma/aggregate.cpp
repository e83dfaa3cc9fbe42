/*
 * Builds the wording, parameter specs, target list, result row and citation that the aggregate
 * criteria place in their own schemas and results. Each function returns a fresh value and touches
 * no shared state, so they can be called in any order. Phrases passed in by a caller are spliced
 * into sentences the user reads, so they must fit the grammar around them. The numerical side, the
 * certified power and the whole-size search, consists of templates in the header.
 */
#include "methods/pharma/aggregate.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/engine/shared_params.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::pharma::aggregate {

ParamSpec one_sided_alpha(std::string_view criterion_phrase) {
    // Starts from the shared alpha spec and replaces only its label and help; whatever else that
    // spec carries is kept, so a change to the shared level also reaches these methods.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The level of the test that the products are not equivalent: equivalence is "
        "claimed when the " +
        std::string(criterion_phrase) +
        " falls below zero, so 0.05 asks for a 95% upper confidence bound. The test is "
        "one-sided by construction — a bound is cleared or not — and 0.05 is a "
        "one-sided 5% level, as Ruda prints it, not a two-sided level to be halved.";
    return alpha;
}

// With the default of 0 the squared term vanishes and only the variances are left in the
// criterion. A 5% higher test mean, 0.0488, adds about 0.0024 once squared.
ParamSpec mean_difference_param() {
    return ParamSpec::real("mean_difference", "Difference of the formulation means (log scale)",
                           "The assumed true difference between the test and reference means of "
                           "the log-transformed response, δ — the logarithm of the ratio of "
                           "geometric means: 0 for identical products, ln 1.05 = 0.0488 for a "
                           "test product 5% higher. Every aggregate criterion counts it squared, "
                           "so its sign does not matter.",
                           Dimension::outcome_scale, Bounds{})
        .with_default(ParamValue::real(0))
        .with_expert_label("δ (mean difference, log scale)");
}

std::vector<TargetAvailability> targets(std::string_view criterion_name,
                                        std::string_view duration_reason) {
    // Offered targets carry no reason, and each refused one must carry the text that explains the
    // refusal. The criterion name lands in mid-sentence, before "tolerates", so it has to read as
    // a singular subject.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The mean difference is something " + std::string(criterion_name) +
             " tolerates, not an effect it detects: the power falls as the difference moves away "
             "from zero, so there is no smallest detectable difference to solve for. Solve for "
             "the size at the difference you expect instead."},
        {InferenceTarget::precision, false,
         "The criterion is tested by a one-sided upper confidence bound on an aggregate of a mean "
         "difference and variances, not by an interval for one effect, so there is no interval "
         "width to size to."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false, std::string(duration_reason)},
    };
}

DerivedExtra total_row(double per_sequence) {
    return {"participants_total",
            i18n::render("methods.pharma.aggregate.derived.participants_total",
                         "Total subjects analysed (both sequences)"),
            counts::total(2 * std::ceil(per_sequence - 1e-9))};
}

Reference fda2026_reference() {
    return {"fda2026be",
            "US Food and Drug Administration. Statistical Approaches to Establishing "
            "Bioequivalence: Guidance for Industry. Silver Spring (MD): FDA, Center for Drug "
            "Evaluation and Research; May 2026. §I.B, §III.A.1 and Appendix D (population and "
            "individual bioequivalence)."};
}

}  // namespace sorvelt::pharma::aggregate
