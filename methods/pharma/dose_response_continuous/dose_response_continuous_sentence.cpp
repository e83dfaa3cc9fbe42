// The justification sentence of "pharma-dose-response-continuous".

#include "core/i18n/render.hpp"
#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Builds the sentence that justifies a design from canonical values, the solved size and the
// entries as reported. Quoted entries are preferred, with canonical numbers as the fallback, and
// the achieved power is stated rather than the target: 0.80406 reads as 80.4%.
std::string DoseResponseContinuous::justification(const CanonicalSet& values,
                                                  const DesignSize& size, const Reported& reported,
                                                  double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // This may be absent, for instance when no rows are reported; the sentence then says "the
    // entered coefficients", a clause with its own key so that it can be translated too.
    const auto coefficients = reported.display("contrast_coefficients");
    // The names in braces must match the argument names below and those in each translation.
    // Missing numbers go through num_or_nan, so an empty set of values still renders.
    return i18n::render(
        "kernel.pharma-dose-response-continuous.sentence",
        "A dose–response trial requires {plan} for a linear contrast of the group means with "
        "coefficients {coefficients} and a value of {value} to be detected with {power}% power at "
        "a {sided} significance level of {alpha}, assuming a common within-group standard "
        "deviation of {sd}. The contrast is tested by a normal (z) statistic with the standard "
        "deviation taken as known (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.1).",
        {{"plan",
          Arg::from(dose_response::plan_clause(size, reported, num_or_nan(values.nums, "groups")))},
         {"coefficients",
          Arg::from(coefficients
                        ? std::string(*coefficients)
                        : i18n::render(
                              "kernel.pharma-dose-response-continuous.clause.entered_coefficients",
                              "the entered coefficients"))},
         {"value",
          Arg::from(reported.quote("contrast_value", num_or_nan(values.nums, "contrast_value")))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.pharma-dose-response-continuous", reported),
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))}});
}

}  // namespace sorvelt::pharma
