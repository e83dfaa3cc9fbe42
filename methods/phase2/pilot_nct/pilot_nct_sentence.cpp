// The justification sentence of "pilot-main-trial-nct".

#include "core/i18n/render.hpp"
#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::phase2 {

using i18n::Arg;

// The power quoted is the achieved one passed in, not the target the user asked for; after
// rounding up to whole participants the two can differ.
std::string PilotMainTrialNct::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    const double d = reads::num_or_nan(values.nums, "difference");
    const double s = reads::num_or_nan(values.nums, "pilot_sd");
    const double k = reads::num_or_nan(values.nums, "pilot_df");
    const double r = reads::allocation_ratio(values.nums);
    // Only the control arm's size and the ratio are handed over, since the size axis counts the
    // control arm. An absent analysed size is written as 0 instead of failing.
    const std::string arms = sentence::arms_clause(size.analysed(pilot::size_axis).value_or(0),
                                                   size.recruited(pilot::size_axis), r);
    // Each placeholder needs an argument of the same name; {power} and {alpha} come from the two
    // sentence helpers. The degrees of freedom go in as a number, not as rendered text, because
    // {df||s} chooses between singular and plural by its value.
    return i18n::render(
        "kernel.pilot-main-trial-nct.sentence",
        "The main trial requires {arms} to detect a difference of {difference} with {power}% "
        "power at a two-sided significance level of {alpha}, taking the standard deviation of "
        "{sd} from a pilot whose variance estimate rests on {df} degree{df||s} of freedom and "
        "allowing "
        "for that imprecision by Vezazez and Owen's non-central t method, so that the power is "
        "reached on average over the pilots that could have been observed (Whitehead et al. "
        "2016).",
        {{"arms", Arg::from(arms)},
         {"difference", Arg::from(reported.quote("difference", d))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("pilot_sd", s))},
         {"df", Arg::num(k)}});
}

}  // namespace sorvelt::phase2
