// The justification sentence of "prediction-development-continuous": the
// size, the participants per parameter, the criterion that binds it and
// every criterion's allowance.

#include "core/i18n/render.hpp"
#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_continuous/development_continuous.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;

// Writes the sentence that justifies a computed size. The main function renders one template with
// the inputs, the size and three optional or chosen pieces of text: a recruitment clause, a ratio
// of participants to parameters, and the name of the criterion that set the size. That criterion
// is found from the reported rows by a shared helper, and its row id is turned into a phrase here.
// Texts go through the renderer under a key with the English wording beside it, so another
// language can replace them.
std::string binding_clause(std::string_view row) {
    if (row == "n_shrinkage") {
        return i18n::render("kernel.prediction-development-continuous.clause.binding-shrinkage",
                            "the expected shrinkage of the predictor effects");
    }
    if (row == "n_optimism") {
        return i18n::render("kernel.prediction-development-continuous.clause.binding-optimism",
                            "the optimism in the apparent R²");
    }
    if (row == "n_residual_sd") {
        return i18n::render("kernel.prediction-development-continuous.clause.binding-residual-sd",
                            "the precision of the residual standard deviation");
    }
    // Whatever other id arrives is worded as the mean prediction, so a further criterion needs its
    // own branch above this one. An empty id, meaning that no row was found to bind, falls through
    // to the neutral phrase below.
    if (!row.empty()) {
        return i18n::render("kernel.prediction-development-continuous.clause.binding-intercept",
                            "the precision of the mean prediction");
    }
    return i18n::render("kernel.prediction-development-continuous.clause.binding-criteria",
                        "its criteria");
}

// Returns an empty string when the row is missing or holds no value. The comma and space belong to
// the clause itself, so the sentence closes up without a gap; 918 participants for 25 parameters
// read ", 36.72 per candidate predictor parameter".
std::string spp_clause(const Reported& reported) {
    const AssumptionRow* spp = reported.row("subjects_per_parameter");
    if (spp == nullptr || !spp->value) return {};
    return i18n::render("kernel.prediction-development-continuous.clause.spp",
                        ", {spp} per candidate predictor parameter",
                        {{"spp", Arg::num(*spp->value)}});
}

}  // namespace

std::string DevelopmentContinuous::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double) const {
    // Passes the reported rows both the id and the number from the canonical values, so that one
    // place decides how an input is shown in the sentence.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // The placeholders in the template must match the names in the list below, in translations as
    // well. A design without an analysed size prints 0 participants.
    return i18n::render(
        "kernel.prediction-development-continuous.sentence",
        "Developing a prediction model for a continuous outcome with up to {p} candidate "
        "predictor parameters and an anticipated adjusted R² of {r2} requires {n} participant{n||s}"
        "{recruited}{spp}, driven by {binding}: an expected shrinkage factor of at "
        "least {shrinkage}, an optimism in the apparent R² of at most {optimism}, and the residual "
        "standard deviation and the mean prediction (mean {mean}, SD {sd}) each estimated within "
        "a multiplicative margin of {sd_mmoe} and {intercept_mmoe} (Riley et al. 2019, Part I; "
        "Riley et al. 2020).",
        {{"p", quote("predictor_parameters")},
         {"r2", quote("r_squared")},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under(
                           "kernel.prediction-development-continuous", size.recruited(size_axis)))},
         {"spp", Arg::from(spp_clause(reported))},
         {"binding", Arg::from(binding_clause(criteria::binding_row(reported)))},
         {"shrinkage", quote("shrinkage_target")},
         {"optimism", quote("optimism_target")},
         {"mean", quote("mean_outcome")},
         {"sd", quote("sd_outcome")},
         {"sd_mmoe", quote("sd_mmoe")},
         {"intercept_mmoe", quote("intercept_mmoe")}});
}

}  // namespace sorvelt::prediction
