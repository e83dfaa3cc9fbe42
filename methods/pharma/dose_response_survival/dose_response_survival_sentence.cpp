// The justification sentence of "pharma-dose-response-survival".

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Must produce a sentence even when nothing was reported: a test calls it with empty values and
// empty rows. So every value taken from `reported` has a fallback.
std::string DoseResponseSurvival::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // Stands in for the contrast value and the mean hazard. Both are derived rows, so unlike the
    // two durations they have no entered number to fall back on.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The two profiles are lists, for which one fallback number would not do; when no display text
    // exists, a short translated phrase such as "the entered hazards" takes its place.
    const auto coefficients = reported.display("contrast_coefficients");
    const auto hazards = reported.display("hazard_rate");
    // Arguments are matched to the placeholders by name, so a placeholder added to the text, or to
    // its translation, needs an entry in the list below. The power quoted is `achieved`, the value
    // passed in, and not the target that was asked for. The number of groups reaches the plan
    // clause as NaN when it is absent.
    return i18n::render(
        "kernel.pharma-dose-response-survival.sentence",
        "A dose–response trial requires {plan} for a linear contrast of the groups' hazard rates "
        "with coefficients {coefficients} to be detected with {power}% power at a one-sided "
        "significance level of {alpha}, with constant hazards of {hazards} anticipated in the "
        "groups — a contrast value of {value} — uniform entry over an accrual period of "
        "{accrual} and a total study duration of {duration}; the null hypothesis's variance is "
        "taken at the average hazard, {mean} (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.3, with "
        "Lachin and Foulkes's variances).",
        {{"plan",
          Arg::from(dose_response::plan_clause(size, reported, num_or_nan(values.nums, "groups")))},
         {"coefficients",
          Arg::from(
              coefficients
                  ? std::string(*coefficients)
                  : i18n::render("kernel.pharma-dose-response-survival.clause.entered_coefficients",
                                 "the entered coefficients"))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"hazards",
          Arg::from(
              hazards ? std::string(*hazards)
                      : i18n::render("kernel.pharma-dose-response-survival.clause.entered_hazards",
                                     "the entered hazards"))},
         {"value", Arg::from(reported.quote("contrast_value", nan))},
         {"accrual", Arg::from(reported.quote("accrual_duration",
                                              num_or_nan(values.nums, "accrual_duration")))},
         {"duration",
          Arg::from(reported.quote("study_duration", num_or_nan(values.nums, "study_duration")))},
         {"mean", Arg::from(reported.quote("mean_hazard", nan))}});
}

}  // namespace sorvelt::pharma
