// The justification sentence of "pharma-dose-response-binary".

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// The sentence recomputes nothing: the contrast, the rates and the two derived values are taken
// from the reported rows, so it agrees with what the reader sees beside it. The rows
// contrast_value and mean_response come from derived_extras, and renaming one there breaks its
// quotation here.
std::string DoseResponseBinary::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    using i18n::Arg;
    // Stands in for a derived value that has no row, as when the sentence is rendered from an
    // empty report.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Either display may be absent, in which case a neutral clause with its own translation key
    // takes its place further down.
    const auto coefficients = reported.display("contrast_coefficients");
    const auto profile = reported.display("response_rate");
    // Placeholders are matched to arguments by name, so a name changed in the English text must
    // also change in the argument list and in each translation under this key.
    return i18n::render(
        "kernel.pharma-dose-response-binary.sentence",
        "A dose–response trial requires {plan} for a linear contrast of the response rates with "
        "coefficients {coefficients} to be detected with {power}% power at a {sided} "
        "significance level of {alpha}, with response rates of {profile} anticipated in the "
        "groups — a contrast value of {value}, against an average rate of {mean} under the null "
        "hypothesis (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.2).",
        {{"plan", Arg::from(dose_response::plan_clause(size, reported,
                                                       reads::num_or_nan(values.nums, "groups")))},
         {"coefficients",
          Arg::from(
              coefficients
                  ? std::string(*coefficients)
                  : i18n::render("kernel.pharma-dose-response-binary.clause.entered_coefficients",
                                 "the entered coefficients"))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.pharma-dose-response-binary", reported),
         sentence::alpha_arg(values),
         {"profile",
          Arg::from(profile
                        ? std::string(*profile)
                        : i18n::render("kernel.pharma-dose-response-binary.clause.entered_profile",
                                       "the entered profile"))},
         {"value", Arg::from(reported.quote("contrast_value", nan))},
         {"mean", Arg::from(reported.quote("mean_response", nan))}});
}

}  // namespace sorvelt::pharma
