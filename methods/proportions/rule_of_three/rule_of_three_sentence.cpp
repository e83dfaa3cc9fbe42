// The justification sentences of "proportions-rule-of-three": the chance a
// cohort sees at least the required events, or the bound on the rate it allows
// when it sees fewer.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/rule_of_three/rule_of_three.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;
using rule_of_three::rule_bound;

}  // namespace

// Reads the inputs leniently, renders the short clauses in the current language, quotes the
// figures through reported, and then picks one of two sentences by the target. Nothing is refused
// here: missing inputs still have to yield a text.
std::string RuleOfThree::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    // An absent input becomes not a number instead of an error, and the checks on the bound below
    // rely on that.
    const double p = num_or_nan(values.nums, "event_rate");
    const double a = num_or_nan(values.nums, "events_required");
    const double alpha = num_or_nan(values.nums, "alpha");
    // Without a size n is 0, which the n >= 1 condition below keeps away from upper_bound.
    const std::int64_t n = size.analysed("participants").value_or(0);
    const auto recruited_count = size.recruited("participants");
    // The clause brings its own leading space and is empty when there is no recruited count, which
    // is why the templates put {recruited} directly after the word before it.
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-rule-of-three", recruited_count);
    // The fallback has to match the default model used in computing. Any choice other than
    // "poisson" is worded as the binomial.
    const bool poisson = reported.choice("model", "binomial") == "poisson";
    const std::string model =
        poisson ? i18n::render("kernel.proportions-rule-of-three.clause.model.poisson",
                               "the Poisson model (Machin, Campbell, Tan and Tan 2018, Equation "
                               "6.6; PASS chapter 131)")
                : i18n::render("kernel.proportions-rule-of-three.clause.model.binomial",
                               "the exact binomial (Hanley and Lippman-Hand 1983; PASS chapter "
                               "836)");
    const std::string seen = rule_of_three::allowed_phrase(
        i18n::render("kernel.proportions-rule-of-three.clause.verb.shows",
                     "of them shows the event"),
        i18n::render("kernel.proportions-rule-of-three.clause.verb.show", "of them show the event"),
        a);
    const double whole = static_cast<double>(n);
    // Not a number when the inputs give no bound: the sentence still renders.
    const double bound_value = std::isfinite(a) && a >= 1 && alpha > 0 && alpha < 1 && n >= 1
                                   ? rule_of_three::upper_bound(a, poisson, whole, alpha)
                                   : std::numeric_limits<double>::quiet_NaN();
    // This noun goes with a, not with the a − 1 of the allowed phrase: a = 2 reads "at least 2
    // events" here but "no more than 1 event" there. A missing a compares false and takes the
    // singular.
    const std::string plural =
        std::round(a) > 1 ? i18n::render("kernel.proportions-rule-of-three.clause.events", "events")
                          : i18n::render("kernel.proportions-rule-of-three.clause.event", "event");
    // quote gives the text already shown in the row of that id, and formats the value passed only
    // when there is no such row. The sentence and the table therefore agree in rounding, provided
    // the ids here stay those of the rows.
    const Arg bound = Arg::from(reported.quote("upper_bound", bound_value));
    const Arg rule = Arg::from(reported.quote("rule_of_three_bound", rule_bound(alpha, whole)));
    const Arg rate = Arg::from(reported.quote("event_rate", p));
    const Arg confidence = Arg::num(100 * (1 - alpha));
    // A cohort sized for the bound leads with the bound and mentions the power last; otherwise the
    // order is reversed.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.proportions-rule-of-three.sentence.precision",
            "Observing {n} subject{n||s}{recruited} allows the conclusion, if {seen}, that the "
            "rate of "
            "the event is at most {bound} with {confidence}% confidence, under {model}; the rule "
            "of three's approximation, −ln(α)/n, gives {rule} (Jovanovic and Levy 1997). At a "
            "rate of {rate}, these subjects would show at least {events} {plural} with {power}% "
            "probability.",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"seen", Arg::from(seen)},
             {"bound", bound},
             {"confidence", confidence},
             {"model", Arg::from(model)},
             {"rule", rule},
             {"rate", rate},
             {"events", Arg::num(a)},
             {"plural", Arg::from(plural)},
             sentence::power_arg(achieved)});
    }
    // The expected number of events is quoted only in this sentence: 0.0003 · 9986 gives about
    // 2.9958. The argument names must match the placeholders in the translated templates as well
    // as in this English text.
    return i18n::render(
        "kernel.proportions-rule-of-three.sentence",
        "Observing {n} subject{n||s}{recruited} gives a {power}% probability of seeing at least "
        "{events} {plural} if the rate of the event is {rate} — about {expected} expected — "
        "under {model}. Should {seen}, the rate could be declared at most {bound} with "
        "{confidence}% confidence; the rule of three gives {rule} (Hanley and Lippman-Hand "
        "1983).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         sentence::power_arg(achieved),
         {"events", Arg::num(a)},
         {"plural", Arg::from(plural)},
         {"rate", rate},
         {"expected", Arg::from(reported.quote("expected_events", p * whole))},
         {"model", Arg::from(model)},
         {"seen", Arg::from(seen)},
         {"bound", bound},
         {"confidence", confidence},
         {"rule", rule}});
}

}  // namespace sorvelt::proportions
