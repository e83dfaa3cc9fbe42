/*
 * Words the refusal of power for designs that only estimate, once as a run-time error and once as
 * schema entries. The error's text is rendered through i18n under a key, while the schema's is
 * assembled in English, so a change of wording has to be made in both.
 */
#include "methods/shared/interval_only.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::interval_only {

ComputeError no_test(std::string_view method_id, std::string_view what) {
    return ComputeError::unsupported_target(
        std::string(method_id), std::string(target_name(InferenceTarget::power)),
        i18n::render(
            "methods.variances.no_test.refusal.power",
            "this design estimates {what} and runs no hypothesis test to have power; solve "
            "for precision",
            {{"what", i18n::Arg::from(what)}}));
}

std::vector<TargetAvailability> targets(std::string_view what) {
    // Schema texts in English: the schema's localisation translates them.
    const std::string no_power = "This design estimates " + std::string(what) +
                                 " and runs no hypothesis test, so there is no power to solve for; "
                                 "the Precision target sizes the interval.";
    // One sentence serves three targets, because sample size and detectable effect are also solved
    // against a power that this design lacks.
    return {
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::sample_size, false, no_power},
        {InferenceTarget::power, false, no_power},
        {InferenceTarget::detectable_effect, false, no_power},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false, "This design has no time axis."},
    };
}

}  // namespace sorvelt::interval_only
