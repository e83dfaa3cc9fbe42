// The justification sentence of "survival-logrank-piecewise": the
// participants and the events expected among them, the test (weighted or
// not), the hazard ratio, the power and level, the periods, the entry and
// the allocation.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/engine/assumption_rows.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// "the log-rank test" when every weight is exactly 1, decided on the numbers
// (a display text cut into digits would read "1,1; 1" in French as three
// ones); otherwise the weighted test with the weights as the table shows
// them.
std::string weights_clause(const CanonicalSet& values, const Reported& reported) {
    const auto weights = values.vectors.find("period_weights");
    // The missing-list test comes first so that the iterator isn't dereferenced at the end. A
    // missing or empty list counts as unweighted, since all_of holds for an empty range. Equal
    // weights other than 1, such as 2, 2, 2, still take the weighted wording.
    if (weights == values.vectors.end() ||
        std::ranges::all_of(weights->second, [](double w) { return w == 1.0; })) {
        return i18n::render("kernel.survival-logrank-piecewise.clause.unweighted",
                            "the log-rank test");
    }
    // Prefers the text already shown to the reader, with its language's separators, and formats
    // the raw numbers only when there is none: 2, 2, 2 then reads "2, 2, 2".
    const std::string shown = std::string(
        reported.display("period_weights").value_or(engine::vector_display(weights->second)));
    return i18n::render("kernel.survival-logrank-piecewise.clause.weighted",
                        "the weighted log-rank test with period weights {w}",
                        {{"w", Arg::from(shown)}});
}

std::string events_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("expected_events");
    if (row == nullptr || !row->value) return {};
    return i18n::render("kernel.survival-logrank-piecewise.clause.events",
                        ", about {events} event{events||s} in all,",
                        {{"events", Arg::num(std::round(*row->value))}});
}

// An unreported entry is taken as staggered, the schema's default. The accrual length is looked up
// only on that path, because it has no meaning when everyone enters at once.
std::string entry_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.choice("entry", "staggered") == "simultaneous") {
        return i18n::render("kernel.survival-logrank-piecewise.clause.entry_simultaneous",
                            "everyone entering at once");
    }
    return i18n::render("kernel.survival-logrank-piecewise.clause.entry_staggered",
                        "accrual in the first {accrual} period{accrual||s}",
                        {{"accrual", Arg::num(num_or_nan(values.nums, "accrual_periods"))}});
}

// Says nothing for equal arms, with a small tolerance so that a ratio computed as almost 1 isn't
// printed as an allocation. A ratio of 2 reads "2:1 to treatment", treatment being the larger arm.
std::string allocation_clause(double r) {
    if (std::fabs(r - 1) <= 1e-12) return {};
    return i18n::render("kernel.survival-logrank-piecewise.clause.allocation",
                        " allocated {ratio}:1 to treatment", {{"ratio", Arg::num(r)}});
}

}  // namespace

// Fills one template from clauses that may be empty. In the template {recruited}, {events} and
// {allocation} follow the preceding text without a space, so each clause supplies its own; adding
// one to the template would leave double spaces when a clause is absent. A size that isn't there
// prints as 0 participants.
std::string LogrankPiecewise::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double achieved) const {
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-logrank-piecewise", recruited);
    // The effect is held as ln(λ_C / λ_T), so the hazard ratio is the exponential of its negative:
    // ln 2 gives 0.5. Dropping the minus sign would quote 2, an effect in the wrong direction.
    const double theta = num_or_nan(values.nums, "log_hazard_reduction");
    return i18n::render(
        "kernel.survival-logrank-piecewise.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} "
        "for "
        "{weighted} to detect a hazard ratio of {hr} with {power}% power at a {sided} "
        "significance level of {alpha}, over {periods} period{periods||s} with "
        "{accrual}{allocation}, under "
        "Lakatos's Markov model with the control hazard, the effect's onset, losses, drop-in and "
        "non-compliance as listed period by period (Lakatos 1988; Wu 2018, Chapter 7).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause(reported))},
         {"weighted", Arg::from(weights_clause(values, reported))},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-theta)))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-logrank-piecewise", reported),
         sentence::alpha_arg(values),
         {"periods", Arg::from(engine::format_num(num_or_nan(values.nums, "periods")))},
         {"accrual", Arg::from(entry_clause(values, reported))},
         {"allocation", Arg::from(allocation_clause(reads::allocation_ratio(values.nums)))}});
}

}  // namespace sorvelt::survival
