// The justification sentence of "regression-multiple-r2-random": the
// observations needed with m predictors sampled with the outcome to detect
// the population R² against the reference, the power and the level, by the
// exact law of the sample R².

#include "core/i18n/render.hpp"
#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using multiple_r2_random::size_axis;
using reads::num_or_nan;

// A sidedness that was not entered reads as one-sided, which matches the power, where an absent
// choice gives the one-sided result.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "one_sided") == "two_sided")
        return i18n::render("kernel.regression-multiple-r2-random.clause.two-sided", "two-sided");
    // The clause is rendered on its own and then put into the sentence's {sided} slot, so each
    // language needs a wording that fits there.
    return i18n::render("kernel.regression-multiple-r2-random.clause.one-sided", "one-sided");
}

}  // namespace

// The size may be missing from the set, in which case the sentence shows 0 observations rather
// than failing.
std::string MultipleR2Random::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double achieved) const {
    // Kept as a number because ρ₁² is rebuilt from it: 0.2 with a difference of −0.15 prints as
    // 0.05. The reference itself is quoted as it was reported, so one sentence can hold "20%"
    // beside a plain 0.05.
    const double rho0 = num_or_nan(values.nums, "r_squared_null");
    // The {recruited} slot follows its neighbour without a space, since the clause brings its own
    // and is empty when no recruited number is given.
    return i18n::render(
        "kernel.regression-multiple-r2-random.sentence",
        "A multiple regression of the outcome on {m} predictor{m||s} sampled with it requires {n} "
        "observation{n||s}"
        "{recruited} to detect a population R² of {rho1} against a reference of "
        "{rho0} with {power}% power at a {sided} significance level of {alpha}, by the exact "
        "distribution of the sample R² under the random-predictor model.",
        {{"m", Arg::from(reported.quote("predictors", num_or_nan(values.nums, "predictors")))},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.regression-multiple-r2-random",
                                                           size.recruited(size_axis)))},
         {"rho1", Arg::num(rho0 + num_or_nan(values.nums, "r_squared_difference"))},
         {"rho0", Arg::from(reported.quote("r_squared_null", rho0))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::regression
