// The justification sentence of "survival-maxcombo": the participants and
// the events expected among them, the weights and the critical value, the
// hazard ratio where the effect is in force, the power and level, the route
// and the scenario.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Writes the justification as one translatable template filled with smaller clauses. Each optional
// clause is rendered beforehand from the reported rows and choices, and becomes an empty string
// when its row is absent or the choice does not call for it, so the template itself needs no
// variants. The helper here supports that by treating a missing row and a row without a value
// alike, as nullopt.
std::optional<double> row_value(const Reported& reported, std::string_view id) {
    const AssumptionRow* row = reported.row(id);
    return row == nullptr ? std::nullopt : row->value;
}

// A custom set quotes the exponents as displayed: rows "0, 0.5" and "0, 0" give "ρ = 0, 0.5 and γ
// = 0, 0".
std::string set_clause(const Reported& reported) {
    const std::string_view set = reported.choice("weight_set", "dod_four");
    if (set == "custom") {
        const auto rho = reported.display("fh_rho");
        const auto gamma = reported.display("fh_gamma");
        // Both displays are needed, since half a list would not define the pairs; otherwise the
        // wording falls back to "the listed exponents".
        if (rho && gamma) {
            return i18n::render("kernel.survival-maxcombo.clause.set_custom", "ρ = {r} and γ = {g}",
                                {{"r", Arg::from(*rho)}, {"g", Arg::from(*gamma)}});
        }
        return i18n::render("kernel.survival-maxcombo.clause.set_listed", "the listed exponents");
    }
    if (set == "logrank_and_late")
        return i18n::render("kernel.survival-maxcombo.clause.set_logrank_late", "G(0,0) and G(0,0.5)");
    if (set == "karrison_three") {
        return i18n::render("kernel.survival-maxcombo.clause.set_karrison",
                            "G(0,0), G(1,0) and G(0,1)");
    }
    // Reached for "dod_four", for an absent choice through the default above, and for a name none
    // of the tests match.
    return i18n::render("kernel.survival-maxcombo.clause.set_dod",
                        "G(0,0), G(0,1), G(1,0) and G(1,1)");
}

}  // namespace

std::string MaxCombo::justification(const CanonicalSet& values, const DesignSize& size,
                                    const Reported& reported, double achieved) const {
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-maxcombo", recruited);
    const auto events = row_value(reported, "expected_events");
    // The clause brings its own commas and leading space, so leaving it out leaves no stray
    // punctuation. The expected number is rounded to a whole one: 120.4 reads "about 120 events".
    const std::string events_clause =
        events ? i18n::render("kernel.survival-maxcombo.clause.events",
                              ", about {events} event{events||s} in all,",
                              {{"events", Arg::num(std::round(*events))}})
               : std::string();
    const auto critical = row_value(reported, "maxcombo_critical_value");
    const std::string critical_clause =
        critical ? i18n::render("kernel.survival-maxcombo.clause.critical",
                                " against a critical value of {critical}",
                                {{"critical", Arg::num(*critical)}})
                 : std::string();
    // The trailing comma and space belong to the clause, because the scenario clause follows
    // directly after it in the template.
    const std::string route =
        reported.choice("route", "formula") == "simulation"
            ? i18n::render("kernel.survival-maxcombo.clause.route_simulation",
                           "by simulation of the test, ")
            : std::string();
    // The parameter is the reduction of the log hazard, hence the minus sign below: log 2 gives
    // exp(−log 2) = 0.5. The result backs up the reported hazard_ratio row.
    const double beta = num_or_nan(values.nums, "log_hazard_reduction");
    return i18n::render(
        "kernel.survival-maxcombo.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited}{events} "
        "for "
        "the MaxCombo test over the Fleming–Harrington weights {set}{critical} to detect a hazard "
        "ratio of {hr} where the effect is in force with {power}% power at a {sided} significance "
        "level of {alpha}, {route}{form}, the statistics' joint normal distribution allowing for "
        "their correlation (Dod et al. 2020; Karrison 2016; Zhao et al. 2025).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause)},
         {"set", Arg::from(set_clause(reported))},
         {"critical", Arg::from(critical_clause)},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-beta)))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-maxcombo", reported, "one_sided"),
         sentence::alpha_arg(values),
         {"route", Arg::from(route)},
         {"form", Arg::from(nph::form_clause(values, reported))}});
}

}  // namespace sorvelt::survival
