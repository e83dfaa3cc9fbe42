// The justification sentence of "prediction-validation-binary": the size
// and events, the linear predictor's description, the criterion that binds
// it and every criterion's target.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/prediction/criteria.hpp"
#include "methods/prediction/validation_binary/validation_binary.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;

// Turns the id of the binding row into words that follow "driven by". The order of the tests
// matters: three ids are matched by name, and what is left is sorted by being empty or not.
std::string binding_clause(std::string_view row) {
    if (row == "n_oe") {
        return i18n::render("kernel.prediction-validation-binary.clause.binding-oe",
                            "the precision of the O/E ratio");
    }
    if (row == "n_slope") {
        return i18n::render("kernel.prediction-validation-binary.clause.binding-slope",
                            "the precision of the calibration slope");
    }
    if (row == "n_cstat") {
        return i18n::render("kernel.prediction-validation-binary.clause.binding-cstat",
                            "the precision of the C-statistic");
    }
    // Any other non-empty id counts as the net benefit, so a further criterion needs its own
    // branch above this one or the sentence would name the wrong precision.
    if (!row.empty()) {
        return i18n::render("kernel.prediction-validation-binary.clause.binding-net-benefit",
                            "the precision of the net benefit");
    }
    // Reached only with an empty id, when there is no single criterion to name; the sentence then
    // still reads "driven by its criteria".
    return i18n::render("kernel.prediction-validation-binary.clause.binding-criteria",
                        "its criteria");
}

}  // namespace

std::string ValidationBinary::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double) const {
    // Looks the number up in the canonical values and hands it on with its id, so that reported
    // decides how it is quoted. An id absent from the values goes in as NaN rather than stopping
    // the sentence.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // The fallback matches the schema's default choice. The else branch below also takes any
    // unrecognised form as the normal, and it is the only one that quotes the mean and SD.
    const std::string_view form = reported.choice("lp_distribution", "normal");
    std::string lp;
    if (form == "from_cstatistic") {
        lp = i18n::render("kernel.prediction-validation-binary.clause.lp-cstatistic",
                          "the two normals the C-statistic implies");
    } else if (form == "beta_risk") {
        lp = i18n::render("kernel.prediction-validation-binary.clause.lp-beta",
                          "a beta distribution of the predicted risks");
    } else {
        lp = i18n::render("kernel.prediction-validation-binary.clause.lp-normal",
                          "a normal linear predictor with mean {mean} and SD {sd}",
                          {{"mean", quote("lp_mean")}, {"sd", quote("lp_sd")}});
    }
    std::string events;
    // Both the row and its value must be present, otherwise the clause stays empty. Rounding comes
    // before rendering so that the number and its plural agree: 1.3 expected events read as 1
    // event.
    if (const AssumptionRow* row = reported.row("expected_events"); row && row->value) {
        events = i18n::render("kernel.prediction-validation-binary.clause.events",
                              ", about {events} outcome event{events||s}",
                              {{"events", Arg::num(std::round(*row->value))}});
    }
    // The row's presence decides whether the net benefit was sized. The clause brings its own
    // leading space and "and", so an empty one leaves no gap in the sentence.
    std::string nb;
    if (reported.row("n_net_benefit") != nullptr) {
        nb = i18n::render("kernel.prediction-validation-binary.clause.net-benefit",
                          " and the standardised net benefit at a risk threshold of {threshold} "
                          "to a standard error of {se}",
                          {{"threshold", quote("risk_threshold")}, {"se", quote("nb_se_target")}});
    }
    // The optional clauses {recruited}, {events} and {nb} follow the text before them without a
    // space, as each must bring its own. The three precisions are quoted as standard errors
    // whichever variant was entered, so the canonical values have to hold oe_se, slope_se and
    // cstat_se even when a width was given.
    return i18n::render(
        "kernel.prediction-validation-binary.sentence",
        "Externally validating a risk prediction model in a population with an outcome "
        "proportion of {phi} and an anticipated C-statistic of {cstat}, under {lp}, requires {n} "
        "participant{n||s}"
        "{recruited}{events}, driven by {binding}: ln(O/E) to a standard error of "
        "{oe_se}, the calibration slope (anticipated {slope}) to {slope_se}, the C-statistic to "
        "{cstat_se}{nb} (Riley et al. 2021).",
        {{"phi", quote("outcome_proportion")},
         {"cstat", quote("cstatistic")},
         {"lp", Arg::from(lp)},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.prediction-validation-binary",
                                                           size.recruited(size_axis)))},
         {"events", Arg::from(events)},
         {"binding", Arg::from(binding_clause(criteria::binding_row(reported)))},
         {"oe_se", quote("oe_se")},
         {"slope", quote("calibration_slope")},
         {"slope_se", quote("slope_se")},
         {"cstat_se", quote("cstat_se")},
         {"nb", Arg::from(nb)}});
}

}  // namespace sorvelt::prediction
