// The parameter schema of "pilot-main-trial-ucl": the pilot's parameters and
// spellings, the confidence level of the SD's upper limit and the main
// trial's test, the one size axis and the targets.

#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::phase2 {

ParameterSchema PilotMainTrialUcl::schema() const {
    ParameterSchema s = pilot::shared_schema();
    s.params.push_back(
        ParamSpec::real("confidence_level", "Confidence level of the SD's upper limit (X)",
                        "The one-sided confidence level of the upper limit that replaces the "
                        "pilot's SD, and so the proportion of pilots after which the main trial "
                        "reaches its target power (Kieser & Wassmer 1996). Browne recommends "
                        "0.80; Sim & Lewis use 0.95.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.8))
            .with_typical("0.80 after Browne; 0.95 after Sim & Lewis", 0.8, 0.95));
    s.params.push_back(params::choice(
        "main_trial_test", "Main trial's power computed by",
        "The exact pooled t, as the two-sample means method has it, or the normal approximation "
        "Browne, Kieser & Wassmer and Whitehead compute, which asks for one or two fewer per arm "
        "and is what their printed numbers are.",
        {{"exact_t", "Exact pooled t",
          "The noncentral-t power of the two-sample t-test at the inflated SD."},
         {"normal_approximation", "Normal approximation (Browne; Whitehead Eq. 4.2)",
          "(1 + 1/r)(z + z)² s²_UCL / d²."}},
        "exact_t"));
    return s;
}

}  // namespace sorvelt::phase2
