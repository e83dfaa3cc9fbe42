// The justification sentence of "survival-weighted-logrank": the
// participants and the events expected among them, the test and its
// weights, the hazard ratio with the delay before it, the power and level,
// the route, the control survival, the accrual, the follow-up and the
// allocation.

#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Names the test inside the justification. An exponent that is missing reads as NaN, which equals
// nothing, so it takes the weighted wording and is not mistaken for the plain log-rank test.
std::string test_clause(const CanonicalSet& values) {
    const double rho = num_or_nan(values.nums, "fh_rho");
    const double gamma = num_or_nan(values.nums, "fh_gamma");
    // Exact comparison is intended: a weight exponent of 0.01 is already a different test. Both
    // must be zero, so ρ = 0 with γ = 1 still prints its weights.
    if (rho == 0 && gamma == 0)
        return i18n::render("kernel.survival-weighted-logrank.clause.unweighted", "the log-rank test");
    return i18n::render("kernel.survival-weighted-logrank.clause.weighted",
                        "the weighted log-rank test with Fleming–Harrington G({rho}, {gamma}) "
                        "weights",
                        {{"rho", Arg::num(rho)}, {"gamma", Arg::num(gamma)}});
}

}  // namespace

// Works out the optional clauses first and then drops them into one template. A clause that does
// not apply is an empty string, and one that does brings its own leading space or comma, which is
// why the template sets such placeholders directly against the preceding word.
std::string WeightedLogrank::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-weighted-logrank", recruited);
    // This row is produced by derived_extras, which leaves it out when there is no valid design or
    // no total of at least 2. Both the pointer and its value are therefore checked before use.
    const AssumptionRow* events = reported.row("expected_events");
    // The count is rounded before it is passed on, so an expectation of 16.6 reads "about 17
    // events".
    const std::string events_clause =
        events != nullptr && events->value
            ? i18n::render("kernel.survival-weighted-logrank.clause.events",
                           ", about {events} event{events||s} in all,",
                           {{"events", Arg::num(std::round(*events->value))}})
            : std::string();
    // A delay of 0 and a missing one (NaN) both fail this test, so an immediate effect gets no
    // onset phrase.
    const double delay = num_or_nan(values.nums, "delay");
    const std::string onset =
        delay > 0 ? i18n::render("kernel.survival-weighted-logrank.clause.onset",
                                 " that begins {delay} after randomisation, the treatment being "
                                 "at the control hazard until then",
                                 {{"delay", Arg::from(reported.quote("delay", delay))}})
                  : std::string();
    // Both wordings end in a preposition because the template continues with "exponential control
    // survival". A new route needs a phrase that reads on in the same way.
    const std::string route =
        reported.choice("route", "formula") == "simulation"
            ? i18n::render("kernel.survival-weighted-logrank.clause.route_simulation",
                           "by simulation of that test on")
            : i18n::render("kernel.survival-weighted-logrank.clause.route_formula",
                           "by Hasegawa's recursion after Lakatos for");
    // The ratio is treatment to control, the same sense in which derived_extras divides the total
    // by 1 + r. The small tolerance keeps a ratio that is 1 up to rounding from being announced as
    // unequal.
    const double r = reads::allocation_ratio(values.nums);
    const std::string allocation =
        std::fabs(r - 1) > 1e-12
            ? i18n::render("kernel.survival-weighted-logrank.clause.allocation",
                           " allocated {ratio}:1 to treatment", {{"ratio", Arg::num(r)}})
            : std::string();
    // Canonical values, present in this form whichever spelling was entered.
    const double lambda = num_or_nan(values.nums, "hazard_control");
    const double reduction = num_or_nan(values.nums, "log_hazard_reduction");
    // The hazard ratio is recovered from the canonical log reduction: e^(−0.5108) ≈ 0.6. The
    // median is likewise derived from the hazard, 0.693 / 0.3 ≈ 2.31, so the two printed figures
    // agree even if the user typed a proportion surviving. A missing analysed size prints as 0.
    return i18n::render(
        "kernel.survival-weighted-logrank.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} "
        "for "
        "{test} to detect a hazard ratio of {hr}{onset} with {power}% power at a {sided} "
        "significance level of {alpha}, {route} exponential control survival (hazard {hazard}, "
        "median {median}) with {accrual} of accrual and {follow_up} of further "
        "follow-up{allocation} (Hasegawa 2014; Lakatos 1988).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause)},
         {"test", Arg::from(test_clause(values))},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-reduction)))},
         {"onset", Arg::from(onset)},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-weighted-logrank", reported),
         sentence::alpha_arg(values),
         {"route", Arg::from(route)},
         {"hazard", Arg::from(reported.quote("hazard_control", lambda))},
         {"median", Arg::num(std::numbers::ln2 / lambda)},
         {"accrual", Arg::from(reported.quote("accrual_duration",
                                              num_or_nan(values.nums, "accrual_duration")))},
         {"follow_up", Arg::from(reported.quote("follow_up_duration",
                                                num_or_nan(values.nums, "follow_up_duration")))},
         {"allocation", Arg::from(allocation)}});
}

}  // namespace sorvelt::survival
