// The justification sentence of "survival-competing-risks": the
// participants and the events of interest expected among them, the test and
// its hazard ratio, the power and level, the two control hazards, the
// accrual, the follow-up and the allocation, and the approach's source.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/competing_risks/competing_risks.hpp"
#include "methods/survival/follow_up_text.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The three texts travel together so that the test, the name of its ratio and the cited source
// come from the same approach. They are owned strings, as they are rendered at run time.
struct ApproachTexts {
    std::string test, ratio_name, source;
};

// The fallback "cause_specific" agrees with the schema's default, and any value other than
// "subdistribution" takes the second return. The template strings are fixed English defaults under
// their own keys, so each phrase can be translated whole.
ApproachTexts approach_texts(const Reported& reported) {
    if (reported.choice("approach", "cause_specific") == "subdistribution") {
        return {i18n::render("kernel.survival-competing-risks.clause.test_subdistribution",
                             "Gray's test of the cumulative incidence"),
                i18n::render("kernel.survival-competing-risks.clause.ratio_subdistribution",
                             "subdistribution hazard ratio"),
                i18n::render("kernel.survival-competing-risks.clause.source_subdistribution",
                             "Latouche and Porcher 2007")};
    }
    return {i18n::render("kernel.survival-competing-risks.clause.test_cause_specific",
                         "the log-rank test on the cause-specific hazard, competing events "
                         "censored"),
            i18n::render("kernel.survival-competing-risks.clause.ratio_cause_specific",
                         "cause-specific hazard ratio"),
            i18n::render("kernel.survival-competing-risks.clause.source_cause_specific",
                         "Pintilie 2002")};
}

}  // namespace

// The optional clauses are rendered first and then dropped into one template. A clause that does
// not apply becomes an empty string, so the sentence reads correctly without it.
std::string CompetingRisks::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    // The sentence's {n} is the analysed count; the recruited count is a separate figure that
    // differs when losses are expected, as with 100 recruited and 90 analysed.
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-competing-risks", recruited);
    const AssumptionRow* events = reported.row("expected_events");
    // The null check has to precede the look at the value, because the row may be absent or
    // present without a number. Events are rounded to the nearest whole for reading only, so 61.7
    // is printed as 62. The template puts no space before {events}, hence the clause brings its
    // own commas.
    const std::string events_clause =
        events != nullptr && events->value
            ? i18n::render("kernel.survival-competing-risks.clause.events",
                           ", about {events} event{events||s} of interest in all,",
                           {{"events", Arg::num(std::round(*events->value))}})
            : std::string();
    const double r = reads::allocation_ratio(values.nums);
    // Equal allocation goes unmentioned, and the small tolerance keeps a ratio that is 1 up to
    // rounding error from being printed. A ratio of 2 gives " allocated 2:1 to treatment", with
    // the leading space the template leaves out.
    const std::string allocation =
        std::fabs(r - 1) > 1e-12
            ? i18n::render("kernel.survival-competing-risks.clause.allocation",
                           " allocated {ratio}:1 to treatment", {{"ratio", Arg::num(r)}})
            : std::string();
    const ApproachTexts approach = approach_texts(reported);
    // The canonical set holds θ = −ln HR, so the ratio is recovered below as exp(−θ): 0.5108 gives
    // back 0.6.
    const double reduction = num_or_nan(values.nums, "log_hazard_reduction");
    // The names in braces must match the argument names, including those supplied by the shared
    // power, sidedness and alpha helpers. The control risks are described as hazards whichever
    // spelling was entered: a survival of 0.5 at T₀ = 3 has the canonical hazard 0.231. If no
    // analysed count is available, {n} falls back to 0.
    return i18n::render(
        "kernel.survival-competing-risks.sentence",
        "A two-arm time-to-event trial with competing risks requires {n} participant{n||s} in "
        "total{recruited}{events} for {test} to detect a {ratio_name} of {hr} with {power}% power "
        "at a {sided} significance level of {alpha}, with control hazards of {hazard_event} for "
        "the event of interest and {hazard_competing} for the competing causes, {accrual} of "
        "accrual and {follow_up} of further follow-up{allocation} ({source}; Schoenfeld 1983).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause)},
         {"test", Arg::from(approach.test)},
         {"ratio_name", Arg::from(approach.ratio_name)},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-reduction)))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-competing-risks", reported),
         sentence::alpha_arg(values),
         {"hazard_event",
          Arg::from(reported.quote("hazard_event_control",
                                   num_or_nan(values.nums, "hazard_event_control")))},
         {"hazard_competing",
          Arg::from(reported.quote("hazard_competing_control",
                                   num_or_nan(values.nums, "hazard_competing_control")))},
         {"accrual", Arg::from(reported.quote("accrual_duration",
                                              num_or_nan(values.nums, "accrual_duration")))},
         {"follow_up", Arg::from(follow_up_text(size, reported))},
         {"allocation", Arg::from(allocation)},
         {"source", Arg::from(approach.source)}});
}

}  // namespace sorvelt::survival
