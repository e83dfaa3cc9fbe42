// The parameter schema of "survival-milestone": the shared period form, the
// milestone, the scale of the test and the sidedness; the one size axis and
// the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/milestone/milestone.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {

ParameterSchema Milestone::schema() const {
    // The shared form is taken apart in two moves, its parameters here and its effect group
    // further down, so it must not be read as a whole in between.
    nph::Form form = nph::form_params();
    ParameterSchema s;
    s.params = std::move(form.params);
    // The schema asks only for a positive time. The upper limit depends on the number of periods
    // entered, so design_from checks it, along with who is still at risk.
    s.params.push_back(schema_parts::real(
        "milestone", "Milestone (t) at which survival is compared",
        "The time, in the same periods, at which the two Kaplan–Meier estimates are compared; it "
        "must be reached by some participants under observation, so it lies within the study's "
        "length. Prespecify it — a milestone chosen on the data is not a test.",
        schema_parts::positive, 2.0));
    // The option ids are what scale_from_id accepts and what the sentence's scale clause compares
    // against. The default must stay equal to the fallback "difference" in design_from and in the
    // justification, or an unset choice would be computed on one scale and shown as another.
    s.params.push_back(params::choice(
        "transformation", "Scale of the test",
        "The difference is the scale the published designs size on (Zhao et al. 2025; Yung & Zov "
        "2020). Klein et al. (2007) find the naive test on the difference rejects too often in "
        "small samples and the transformed tests hold their level, the complementary log-log "
        "best; the power differs little between them.",
        {ChoiceOption::make("difference", "Difference of survival proportions",
                            "The naive test, S_T − S_C; the scale of the published designs."),
         ChoiceOption::make("cloglog", "Complementary log-log", "ln(−ln S); Klein's recommendation."),
         ChoiceOption::make("log", "Log survival", "ln S; the Nelson–Aalen scale."),
         ChoiceOption::make("arcsine", "Arcsine square root", "asin √S, variance-stabilising."),
         ChoiceOption::make("logit", "Logit", "ln(S/(1 − S)).")},
        "difference"));
    s.params.push_back(z_approx::tails_spec(
        "Klein's chi-square tests are two-sided; Zhao et al. test one-sided at 0.025."));
    // Conversions for this group go through to_canonical and from_canonical, which pass it on to
    // the shared nph functions.
    s.groups.push_back(std::move(form.effect));
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total", "Participants (both arms)").at_least(2));
    s.targets = nph::form_targets(
        "The sources size the milestone comparison to a power; a confidence interval for the "
        "difference is well defined, but no source on disk sizes one, so it is not offered "
        "rather than offered unchecked.");
    return s;
}

}  // namespace sorvelt::survival
