// The parameter schema of "pilot-main-trial-nct": the pilot's parameters and
// spellings, the one size axis and the targets.

#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::phase2 {

ParameterSchema PilotMainTrialNct::schema() const {
    ParameterSchema s = pilot::shared_schema();
    s.size_axes.push_back(SizeAxis::participants(
        pilot::size_axis,
        "Main-trial participants per arm (control arm when allocation is unequal)"));
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The main trial's confidence interval with a pilot-estimated SD is a question about the "
         "main trial's interval, which the two-sample means kernels answer; folding the pilot's "
         "imprecision into an interval width is not built."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::phase2
