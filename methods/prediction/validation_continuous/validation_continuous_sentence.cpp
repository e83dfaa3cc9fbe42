// The justification sentence of "prediction-validation-continuous": the
// size, the criterion that binds it and every criterion's target.

#include "core/i18n/render.hpp"
#include "methods/prediction/criteria.hpp"
#include "methods/prediction/validation_continuous/validation_continuous.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;

// Turns the key of the binding row, a criterion's id with "n_" in front, into words. An empty key
// means no single criterion can be named and gives the general wording.
std::string binding_clause(std::string_view row) {
    if (row == "n_r_squared") {
        return i18n::render("kernel.prediction-validation-continuous.clause.binding-r-squared",
                            "the precision of R²");
    }
    if (row == "n_citl") {
        return i18n::render("kernel.prediction-validation-continuous.clause.binding-citl",
                            "the precision of the calibration-in-the-large");
    }
    if (row == "n_slope") {
        return i18n::render("kernel.prediction-validation-continuous.clause.binding-slope",
                            "the precision of the calibration slope");
    }
    // Any other key is worded as the residual variances, here "n_variance". A further criterion
    // would need its own branch above this one.
    if (!row.empty()) {
        return i18n::render("kernel.prediction-validation-continuous.clause.binding-variance",
                            "the precision of the residual variances");
    }
    return i18n::render("kernel.prediction-validation-continuous.clause.binding-criteria",
                        "its criteria");
}

}  // namespace

std::string ValidationContinuous::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double) const {
    // Quotes an input through the reported values, with the canonical number as the second
    // argument, or NaN where there is none.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // The names in the list must match the placeholders in the text. The achieved value is not
    // used, as the sentence states targets. Neither calibration R² is mentioned, even when it
    // differs from r_squared. A missing analysed count is written as 0.
    return i18n::render(
        "kernel.prediction-validation-continuous.sentence",
        "Externally validating a prediction model for a continuous outcome with an anticipated "
        "R² of {r2} and an outcome SD of {sd} requires {n} participant{n||s}{recruited}, driven by "
        "{binding}: R² to a standard error of {r2_se}, the calibration-in-the-large to "
        "{citl_se}, the calibration slope (anticipated {slope}) to {slope_se}, and the residual "
        "variances within a multiplicative margin of {mmoe} (Archer et al. 2021).",
        {{"r2", quote("r_squared")},
         {"sd", quote("sd_outcome")},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under(
                           "kernel.prediction-validation-continuous", size.recruited(size_axis)))},
         {"binding", Arg::from(binding_clause(criteria::binding_row(reported)))},
         {"r2_se", quote("r_squared_se_target")},
         {"citl_se", quote("citl_se_target")},
         {"slope", quote("calibration_slope")},
         {"slope_se", quote("slope_se_target")},
         {"mmoe", quote("variance_mmoe")}});
}

}  // namespace sorvelt::prediction
