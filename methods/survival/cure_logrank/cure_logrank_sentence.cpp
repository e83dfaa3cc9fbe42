// The justification sentence of "survival-cure-logrank": the participants,
// the cured fractions and the latency hazard ratio to detect, the power and
// level, the route, the entry pattern, the accrual and follow-up, the
// allocation and the control's latency hazard.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"
#include "methods/survival/follow_up_text.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The text sits between "with" and "over an accrual period" in the sentence, so each clause is a
// bare noun phrase without spaces or punctuation at its ends.
std::string entry_clause(const Reported& reported) {
    const std::string_view shape = reported.choice("accrual_shape", "uniform");
    if (shape == "increasing")
        return i18n::render("kernel.survival-cure-logrank.clause.entry_increasing",
                            "increasing entry");
    if (shape == "decreasing")
        return i18n::render("kernel.survival-cure-logrank.clause.entry_decreasing",
                            "decreasing entry");
    // Also the answer for an id that is neither of the two above; design_from is where an unknown
    // shape is refused.
    return i18n::render("kernel.survival-cure-logrank.clause.entry_uniform", "uniform entry");
}

}  // namespace

std::string CureLogrank::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    // The template puts {recruited} straight after "in total" with no space, so the clause has to
    // bring its own, as in " (477 recruited after dropout inflation)".
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-cure-logrank", recruited);
    // Ends in a comma and a space because the template runs "{route}with"; the formula route gives
    // an empty string and the sentence closes up.
    const std::string route =
        reported.choice("route", "formula") == "simulation"
            ? i18n::render("kernel.survival-cure-logrank.clause.route_simulation",
                           "by simulation of the test, ")
            : std::string();
    // The clause appears for unequal arms only: a ratio of 2 reads ", allocated 2:1 to treatment".
    // A missing ratio counts as equal, and the tolerance keeps a rounding error in a ratio of 1
    // from printing a clause.
    const double r = reads::allocation_ratio(values.nums);
    const std::string allocation =
        std::fabs(r - 1) > 1e-12
            ? i18n::render("kernel.survival-cure-logrank.clause.allocation",
                           ", allocated {ratio}:1 to treatment", {{"ratio", Arg::num(r)}})
            : std::string();
    const double reduction = num_or_nan(values.nums, "log_hazard_reduction");
    // Prefers the text shown in the assumption row and falls back to the canonical number. A row
    // displaying "10%" is quoted that way, while a fraction without a row prints as 0.2.
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // Arguments are matched by name, so a translation may reorder the placeholders, but each name
    // must stay the same in every language. The hazard ratio is rebuilt as e^(−reduction), 0.223
    // giving 0.8, for when no row shows it. A missing analysed size prints as 0.
    return i18n::render(
        "kernel.survival-cure-logrank.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited} for the "
        "log-rank test under the proportional hazards cure model to detect a cured fraction of "
        "{cure_treatment} against the control's {cure_control} together with a latency hazard "
        "ratio of {hr} with {power}% power at a {sided} significance level of {alpha}, "
        "{route}with {entry} over an accrual period of {accrual} and {follow_up} of further "
        "follow-up{allocation}, the control's uncured surviving with hazard {hazard} (Vazu, "
        "Vodir & Lu 2012).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"cure_treatment", quoted("cure_rate_treatment")},
         {"cure_control", quoted("cure_rate_control")},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-reduction)))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-cure-logrank", reported),
         sentence::alpha_arg(values),
         {"route", Arg::from(route)},
         {"entry", Arg::from(entry_clause(reported))},
         {"accrual", quoted("accrual_duration")},
         {"follow_up", Arg::from(follow_up_text(size, reported))},
         {"allocation", Arg::from(allocation)},
         {"hazard", quoted("hazard_control")}});
}

}  // namespace sorvelt::survival
