// The justification sentence of "survival-average-hazard-ratio": the
// participants and the events expected among them, the hazard ratio where
// the effect is in force and the average over the study, the power and
// level, and the scenario.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The clause brings its own leading and trailing comma, so the sentence reads on without stray
// punctuation when it is empty. The count is rounded before it becomes an argument, so the number
// shown and the choice between singular and plural rest on the same value: 340.9 reads as 341
// events.
std::string events_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("expected_events");
    // A row can be present without a value, so both cases have to yield the empty clause before
    // the value is read.
    if (row == nullptr || !row->value) return {};
    return i18n::render("kernel.survival-average-hazard-ratio.clause.events",
                        ", about {events} event{events||s} in all,",
                        {{"events", Arg::num(std::round(*row->value))}});
}

// Unlike the event count, the ratio is passed on unrounded. The space and both dashes belong to
// the clause, so they vanish with it.
std::string average_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("average_hazard_ratio");
    if (row == nullptr || !row->value) return {};
    return i18n::render("kernel.survival-average-hazard-ratio.clause.average_hazard_ratio",
                        " — an average hazard ratio of {ahr} over the study —",
                        {{"ahr", Arg::num(*row->value)}});
}

}  // namespace

std::string AverageHazardRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-average-hazard-ratio", recruited);
    // The parameter is minus the log of the hazard ratio, so the exponential of its negative gives
    // the ratio back: 0.47 returns about 0.625.
    const double beta = num_or_nan(values.nums, "log_hazard_reduction");
    // The recruited, events and ahr slots follow the preceding word without a space, because each
    // clause supplies its own separator; a space added here would show up doubled, or before a
    // comma. An absent analysed size is printed as 0 participants rather than refused.
    return i18n::render(
        "kernel.survival-average-hazard-ratio.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} "
        "for "
        "the log-rank test to detect a hazard ratio of {hr} where the effect is in force{ahr} "
        "with {power}% power at a {sided} significance level of {alpha}, {form}, by the average "
        "hazard ratio method with the statistic's information taken under the null and the "
        "alternative (Mukhopadhyay et al. 2020; Zhao et al. 2025).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause(reported))},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-beta)))},
         {"ahr", Arg::from(average_clause(reported))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-average-hazard-ratio", reported),
         sentence::alpha_arg(values),
         {"form", Arg::from(nph::form_clause(values, reported))}});
}

}  // namespace sorvelt::survival
