// The justification sentence of "regression-poisson": the subjects needed,
// each over the mean exposure, to detect the rate ratio for the covariate,
// the base rate, the adjustment, the power and level, and the method that
// sized it.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/poisson/poisson.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using reads::num_or;
using reads::num_or_nan;

// Returns an empty string when the size has no recruited count, so that the sentence closes up
// without a gap. The clause brings its own leading space because the template puts {recruited}
// directly after "subjects".
std::string recruited_after_dropout(const DesignSize& size) {
    const std::optional<std::int64_t> r = size.recruited(poisson::size_axis);
    if (!r) return {};
    return i18n::render("kernel.regression-poisson.clause.recruited",
                        " ({r} recruited after dropout inflation)", {{"r", Arg::integer(*r)}});
}

// Without a selected covariate the wording is that of the continuous one. Only the binary wording
// mentions a prevalence.
std::string covariate_clause(const Reported& reported) {
    if (reported.choice("covariate", "continuous_normal") == "binary") {
        // The prevalence is quoted as it was reported, and 0.5 stands in when no reported row
        // carries it.
        return i18n::render("kernel.regression-poisson.clause.covariate-binary",
                            "a binary covariate with {prevalence} of subjects exposed",
                            {{"prevalence", Arg::from(reported.quote("binary_prevalence", 0.5))}});
    }
    return i18n::render("kernel.regression-poisson.clause.covariate-normal",
                        "a continuous covariate, per standard deviation");
}

// Every selection other than "two_sided" reads as one-sided; with no selection the clause says
// two-sided.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.regression-poisson.clause.two-sided", "two-sided");
    return i18n::render("kernel.regression-poisson.clause.one-sided", "one-sided");
}

// Signorini and plain Demidenko are matched by name, and whatever remains falls through to the
// corrected method, which is also the fallback for a missing choice.
std::string method_clause(const Reported& reported) {
    const std::string_view method = reported.choice("method", "demidenko_corrected");
    if (method == "signorini")
        return i18n::render("kernel.regression-poisson.clause.method-signorini",
                            "Signorini's formula");
    if (method == "demidenko") {
        return i18n::render("kernel.regression-poisson.clause.method-demidenko",
                            "Demidenko's large-sample method");
    }
    return i18n::render("kernel.regression-poisson.clause.method-demidenko-corrected",
                        "Demidenko's large-sample method with variance correction");
}

}  // namespace

// The power in the sentence is the achieved one, which can lie slightly above the target because
// the size is a whole number: 0.95012 is printed as 95.0%.
std::string Poisson::justification(const CanonicalSet& values, const DesignSize& size,
                                   const Reported& reported, double achieved) const {
    // Quoted arguments (exposure, base rate, R²) repeat the reported text with its unit, such as
    // "2.5 years", and fall back to the canonical number when there is no such row. The rate ratio
    // is recomputed as exp of the canonical log ratio, so it reads the same whichever variant was
    // entered. A missing exposure reads as 1 and a missing R² as 0, while a missing effect, base
    // rate or level becomes NaN rather than a plausible number.
    return i18n::render(
        "kernel.regression-poisson.sentence",
        "A Poisson regression requires {n} subject{n||s}{recruited}, each observed over an "
        "exposure of "
        "{exposure}, to detect a rate ratio of {rr} for {covariate}, from a base rate of {base}, "
        "adjusted for other covariates explaining {r2} of it, with {power}% power at a {sided} "
        "significance level of {alpha}, by the Wald test sized by {method}.",
        {{"n", Arg::integer(size.analysed(poisson::size_axis).value_or(0))},
         {"recruited", Arg::from(recruited_after_dropout(size))},
         {"exposure",
          Arg::from(reported.quote("mean_exposure", num_or(values.nums, "mean_exposure", 1)))},
         {"rr", Arg::num(std::exp(num_or_nan(values.nums, "log_rate_ratio")))},
         {"covariate", Arg::from(covariate_clause(reported))},
         {"base", Arg::from(reported.quote("base_rate", num_or_nan(values.nums, "base_rate")))},
         {"r2", Arg::from(reported.quote("r_squared_covariates",
                                         num_or(values.nums, "r_squared_covariates", 0)))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         {"alpha", Arg::num(num_or_nan(values.nums, "alpha"))},
         {"method", Arg::from(method_clause(reported))}});
}

}  // namespace sorvelt::regression
