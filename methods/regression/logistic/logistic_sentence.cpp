// The justification sentence of "regression-logistic": the subjects needed
// to detect the odds ratio for the covariate, the reference probability, the
// adjustment, the power and level, and the method that sized it.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/logistic/logistic.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using reads::num_or;
using reads::num_or_nan;

// Gives an empty string when the size carries no recruited count, so the clause vanishes from the
// sentence. The text brings its own leading space, because the sentence puts {recruited} directly
// after the word "subjects".
std::string recruited_after_dropout(const DesignSize& size) {
    const std::optional<std::int64_t> r = size.recruited(logistic::size_axis);
    if (!r) return {};
    return i18n::render("kernel.regression-logistic.clause.recruited",
                        " ({r} recruited after dropout inflation)", {{"r", Arg::integer(*r)}});
}

// An unreported covariate counts as normal, the schema's default. For a binary one the share is
// quoted as it was reported, such as "20%", with 0.5 as the fallback.
std::string covariate_clause(const Reported& reported) {
    if (reported.choice("covariate", "continuous_normal") == "binary") {
        return i18n::render("kernel.regression-logistic.clause.covariate-binary",
                            "a binary covariate with {prevalence} of subjects exposed",
                            {{"prevalence", Arg::from(reported.quote("binary_prevalence", 0.5))}});
    }
    return i18n::render("kernel.regression-logistic.clause.covariate-normal",
                        "a continuous covariate, per standard deviation");
}

// Whatever is not "two_sided" reads as one-sided, so a choice such as "upper" gets the one-sided
// wording too.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.regression-logistic.clause.two-sided", "two-sided");
    return i18n::render("kernel.regression-logistic.clause.one-sided", "one-sided");
}

// The corrected method is both the fallback for an unreported choice and the last branch, so an id
// not matched above is also described as the corrected method.
std::string method_clause(const Reported& reported) {
    const std::string_view method = reported.choice("method", "demidenko_corrected");
    if (method == "demidenko") {
        return i18n::render("kernel.regression-logistic.clause.method-demidenko",
                            "Demidenko's large-sample method");
    }
    if (method == "hsieh") {
        return i18n::render("kernel.regression-logistic.clause.method-hsieh",
                            "Hsieh, Bloch and Larsen's formula");
    }
    return i18n::render("kernel.regression-logistic.clause.method-demidenko-corrected",
                        "Demidenko's large-sample method with variance correction");
}

}  // namespace

std::string Logistic::justification(const CanonicalSet& values, const DesignSize& size,
                                    const Reported& reported, double achieved) const {
    // The effect is held as β₁ and shown as the odds ratio, so ln 2 prints as 2. The probability
    // and R² are quoted as reported where a row exists and otherwise taken from the canonical
    // values: a missing p₁ becomes not-a-number, a missing R² zero. A size without an analysed
    // count prints 0. The argument names must match the placeholders in this text and in its
    // translations.
    return i18n::render(
        "kernel.regression-logistic.sentence",
        "A logistic regression requires {n} subject{n||s}{recruited} to detect an odds ratio of "
        "{or} "
        "for {covariate}, from an event probability of {p1} at the reference, adjusted for other "
        "covariates explaining {r2} of it, with {power}% power at a {sided} significance level "
        "of {alpha}, by the Wald test sized by {method}.",
        {{"n", Arg::integer(size.analysed(logistic::size_axis).value_or(0))},
         {"recruited", Arg::from(recruited_after_dropout(size))},
         {"or", Arg::num(std::exp(num_or_nan(values.nums, "log_odds_ratio")))},
         {"covariate", Arg::from(covariate_clause(reported))},
         {"p1", Arg::from(reported.quote("event_probability_null",
                                         num_or_nan(values.nums, "event_probability_null")))},
         {"r2", Arg::from(reported.quote("r_squared_covariates",
                                         num_or(values.nums, "r_squared_covariates", 0)))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         {"alpha", Arg::num(num_or_nan(values.nums, "alpha"))},
         {"method", Arg::from(method_clause(reported))}});
}

}  // namespace sorvelt::regression
