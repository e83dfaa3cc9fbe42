// The justification sentence of "prediction-development-survival": the
// size, the criterion that binds it, the events it brings and every
// criterion's allowance.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_survival/development_survival.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;

// Maps the id of the binding criterion's row to words. The two named ids are matched first, so any
// other id that is not empty reads as the risk criterion; a new criterion needs its own branch
// above that test. An empty id, meaning that no row was found to bind, falls through to "its
// criteria".
std::string binding_clause(std::string_view row) {
    if (row == "n_optimism") {
        return i18n::render("kernel.prediction-development-survival.clause.binding-optimism",
                            "the optimism in the apparent Nagelkerke R²");
    }
    if (row == "n_shrinkage") {
        return i18n::render("kernel.prediction-development-survival.clause.binding-shrinkage",
                            "the expected shrinkage of the predictor effects");
    }
    if (!row.empty()) {
        return i18n::render("kernel.prediction-development-survival.clause.binding-risk",
                            "the precision of the outcome risk at the key time point");
    }
    return i18n::render("kernel.prediction-development-survival.clause.binding-criteria",
                        "its criteria");
}

// Yields an empty string unless both rows are present and hold a value, so the sentence closes up
// around its {events} slot. The text brings its own leading comma for the same reason.
std::string events_clause(const Reported& reported) {
    const AssumptionRow* events = reported.row("expected_events");
    const AssumptionRow* epp = reported.row("events_per_parameter");
    if (events == nullptr || epp == nullptr || !events->value || !epp->value) return {};
    // The events are rounded to a whole number, halves away from zero (692.5 reads as 693), while
    // the events per parameter keep their fraction.
    return i18n::render(
        "kernel.prediction-development-survival.clause.events",
        ", about {events} outcome event{events||s} ({epp} per candidate parameter)",
        {{"events", Arg::num(std::round(*events->value))}, {"epp", Arg::num(*epp->value)}});
}

}  // namespace

std::string DevelopmentSurvival::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double) const {
    // Each quoted figure goes through the report under its parameter id, with the canonical number
    // handed along, or NaN when the set has none.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // The template is fixed apart from three computed clauses. The recruited and events clauses
    // may be empty and so sit directly against the words around them; the binding clause always
    // has text. A design size without an analysed count prints as 0 participants.
    return i18n::render(
        "kernel.prediction-development-survival.sentence",
        "Developing a prediction model for a time-to-event outcome with up to {p} candidate "
        "predictor parameters, an anticipated Cox–Snell R² of {r2}, an event rate of {rate} per "
        "unit time and a mean follow-up of {follow_up} requires {n} participant{n||s}"
        "{recruited}{events}, driven by {binding}: an expected shrinkage factor of at "
        "least {shrinkage}, an optimism in the apparent Nagelkerke R² of at most {optimism}, and "
        "the outcome risk at time {time} estimated within {margin} (Riley et al. 2019, Part II; "
        "Riley et al. 2020).",
        {{"p", quote("predictor_parameters")},
         {"r2", quote("r_squared")},
         {"rate", quote("event_rate")},
         {"follow_up", quote("mean_follow_up")},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.prediction-development-survival",
                                                           size.recruited(size_axis)))},
         {"events", Arg::from(events_clause(reported))},
         {"binding", Arg::from(binding_clause(criteria::binding_row(reported)))},
         {"shrinkage", quote("shrinkage_target")},
         {"optimism", quote("optimism_target")},
         {"time", quote("time_point")},
         {"margin", quote("margin_target")}});
}

}  // namespace sorvelt::prediction
