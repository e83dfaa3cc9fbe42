/*
 * Writes the sentence that justifies a computed Schoenfeld log-rank design. The numbers and
 * phrases come from events::sentence_parts, the sidedness word from a local helper that reads the
 * reported choices, and the achieved power from the caller. All wording goes through i18n::render
 * under a key, with the English text beside it, so the placeholder names in the text must match
 * the argument names.
 */
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/survival/events.hpp"

namespace sorvelt::survival {

namespace {

using i18n::Arg;

// The sidedness word with its trailing blank, or nothing under a margin
// frame, whose test is one-sided by construction.
std::string sided(const Reported& reported) {
    // An unreported frame counts as two-sided equality, and unreported tails as two-sided, so a
    // plain design reads "two-sided".
    if (reported.choice("frame", "equality_two_sided") != "equality_two_sided") return {};
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.survival-logrank-schoenfeld.clause.two_sided", "two-sided ");
    return i18n::render("kernel.survival-logrank-schoenfeld.clause.one_sided", "one-sided ");
}

}  // namespace

std::string LogrankSchoenfeld::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    const events::SentenceParts parts = events::sentence_parts(values, size, reported);
    // No blank separates {sided} from "significance": the word brings its own, so an empty one
    // still reads "at a significance level".
    return i18n::render(
        "kernel.survival-logrank-schoenfeld.sentence",
        "A two-arm time-to-event trial requires {arms}, about {events} event{events||s} in all, to "
        "detect "
        "a hazard ratio of {hr} with {power}% power at a {sided}significance level of {alpha}, "
        "by Schoenfeld's formula for the log-rank test (the score test of the treatment effect "
        "in Cox's proportional-hazards model), taking the probability that a participant has "
        "the event during the study as {psi} pooled over arms (Schoenfeld 1983; Ruda, Vodi, "
        "Vazu and Zodovazozo, §7.3; Machin, Campbell, Tan and Tan, Equation 7.6).",
        {{"arms", Arg::from(parts.arms)},
         {"events", Arg::num(parts.events)},
         {"hr", Arg::from(parts.hazard_ratio)},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided(reported))},
         {"alpha", Arg::num(parts.alpha)},
         {"psi", Arg::from(parts.event_probability)}});
}

}  // namespace sorvelt::survival
