/*
 * Renders the one-sentence account of a Freedman log-rank design. A shared survival helper turns
 * the values, size and reported settings into display parts, shared sentence helpers supply the
 * power and sidedness, and one translatable template joins them by placeholder name.
 */
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/survival/events.hpp"

namespace sorvelt::survival {

namespace {

using i18n::Arg;

}  // namespace

std::string LogrankFreedman::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    const events::SentenceParts parts = events::sentence_parts(values, size, reported);
    // Each argument name has to match a placeholder in the template. `events` goes in as a number
    // because the template also picks the plural of "event" from it. The power quoted is
    // `achieved`, not a value held in `parts`.
    return i18n::render(
        "kernel.survival-logrank-freedman.sentence",
        "A two-arm time-to-event trial requires {arms}, about {events} event{events||s} in all, to "
        "detect "
        "a hazard ratio of {hr} with {power}% power at a {sided} significance level of {alpha}, "
        "by Freedman's formula for the number of events the log-rank test needs, taking the "
        "proportion of participants who have the event during the study as {psi} pooled over "
        "arms (Freedman 1982; Machin, Campbell, Tan and Tan, Equations 7.7 and 7.8).",
        {{"arms", Arg::from(parts.arms)},
         {"events", Arg::num(parts.events)},
         {"hr", Arg::from(parts.hazard_ratio)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         {"alpha", Arg::num(parts.alpha)},
         {"psi", Arg::from(parts.event_probability)}});
}

}  // namespace sorvelt::survival
