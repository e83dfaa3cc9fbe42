// The justification sentence of "pilot-main-trial-ucl".

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::phase2 {

using i18n::Arg;

// Works from the canonical values and not from a power context, so the planning SD is computed
// again here with the same function that `power` uses. A number that is missing becomes NaN and
// does not stop the sentence from being built.
std::string PilotMainTrialUcl::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    const double d = reads::num_or_nan(values.nums, "difference");
    const double s = reads::num_or_nan(values.nums, "pilot_sd");
    const double k = reads::num_or_nan(values.nums, "pilot_df");
    const double x = reads::num_or_nan(values.nums, "confidence_level");
    const double r = reads::allocation_ratio(values.nums);
    const std::string arms = sentence::arms_clause(size.analysed(pilot::size_axis).value_or(0),
                                                   size.recruited(pilot::size_axis), r);
    // Anything other than the normal approximation is worded as the exact t, which matches the
    // default used when the power is computed.
    const std::string test = reported.choice("main_trial_test", "exact_t") == "normal_approximation"
                                 ? i18n::render("kernel.pilot-main-trial-ucl.clause.test_normal",
                                                "by the normal approximation")
                                 : i18n::render("kernel.pilot-main-trial-ucl.clause.test_exact",
                                                "by the exact pooled t-test");
    // Only the equality frame is two-sided. Every other frame, such as superiority, is described
    // as one-sided.
    const std::string sided =
        reported.choice("frame", "equality_two_sided") == "equality_two_sided"
            ? i18n::render("kernel.pilot-main-trial-ucl.clause.two_sided", "two-sided")
            : i18n::render("kernel.pilot-main-trial-ucl.clause.one_sided", "one-sided");
    // `sd_upper_limit` does not check its arguments, so they are checked first. NaN fails these
    // comparisons, which means a missing input also ends in NaN and never reaches the quantile. An
    // SD of 1 on 2 degrees of freedom at 0.8 gives 2.116936.
    const double upper = x > 0 && x < 1 && k >= 1 && s > 0
                             ? main_trial_ucl::sd_upper_limit(s, k, x)
                             : std::numeric_limits<double>::quiet_NaN();
    // The names in braces must match the arguments below and those in the translated texts.
    // `{confidence}` is used twice but passed once, as a percentage, so 0.8 reads as 80. `{df||s}`
    // adds the plural ending, as in "2 degrees".
    return i18n::render(
        "kernel.pilot-main-trial-ucl.sentence",
        "The main trial requires {arms} to detect a difference of {difference} with {power}% "
        "power at a {sided} significance level of {alpha}, {test}, taking the standard deviation "
        "not as the pilot's estimate of {sd} but as the upper {confidence}% confidence limit of "
        "that estimate on {df} degree{df||s} of freedom, {sd_ucl} — so that the main trial reaches "
        "its "
        "power in at least {confidence}% of the pilots that could have been observed (Browne "
        "1995; Kieser and Wassmer 1996).",
        {{"arms", Arg::from(arms)},
         {"difference", Arg::from(reported.quote("difference", d))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"test", Arg::from(test)},
         {"sd", Arg::from(reported.quote("pilot_sd", s))},
         {"confidence", Arg::num(100 * x)},
         {"df", Arg::num(k)},
         {"sd_ucl", Arg::num(upper)}});
}

}  // namespace sorvelt::phase2
