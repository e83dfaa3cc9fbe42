// The justification sentence of "regression-mediation-cox": the subjects and
// the events expected among them, the mediator's log hazard ratio, its type
// with its spread or prevalence, its correlation with the exposure, the
// power, sidedness and level, by the Wald test in the Cox model.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/mediation_cox/mediation_cox.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using mediation_cox::size_axis;
using reads::num_or_nan;

// The fallbacks, continuous, 0.5 and 1, repeat the schema's defaults, so a sentence written
// without chosen values still describes the design that was computed. A change to a default there
// has to be made here too.
std::string mediator_clause(const Reported& reported) {
    // Anything but "binary" gets the continuous clause; an unknown type is refused by the power,
    // not here.
    if (reported.choice("mediator", "continuous") == "binary") {
        return i18n::render("kernel.regression-mediation-cox.clause.mediator-binary",
                            "a binary mediator present in {p} of subjects",
                            {{"p", Arg::from(reported.quote("mediator_probability", 0.5))}});
    }
    return i18n::render("kernel.regression-mediation-cox.clause.mediator-continuous",
                        "a continuous mediator with a standard deviation of {sd}",
                        {{"sd", Arg::from(reported.quote("mediator_sd", 1))}});
}

// The same pattern as the mediator's clause: the default is two-sided, and any other choice reads
// as one-sided.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.regression-mediation-cox.clause.two-sided", "two-sided");
    return i18n::render("kernel.regression-mediation-cox.clause.one-sided", "one-sided");
}

}  // namespace

// No input is checked here. A missing number becomes NaN in the text instead of an error, so the
// values should come from a design whose power was already computed.
std::string MediationCox::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    // Read once because it serves twice: as the fallback for the quoted share and as the factor
    // for the event count, which needs the number even when the quote is a text such as "20%".
    const double psi = num_or_nan(values.nums, "probability_uncensored");
    // The analysed subjects, not the recruited ones, are the base for the events. With 1400
    // analysed and 1556 recruited at ψ 0.2 the sentence says 280 events. A design without this
    // axis reads as 0 subjects.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    // Events are rounded up to a whole number: 413 · 0.7 = 289.1 gives 290. The 1e-9 is taken off
    // first so that a product meant to be 280, but left a hair above it by floating point, does
    // not become 281. The clauses are rendered on their own and passed in as text, so they follow
    // the same language as the sentence. The names in braces must match the argument names.
    return i18n::render(
        "kernel.regression-mediation-cox.sentence",
        "A survival study of {n} subject{n||s}{recruited}, of whom {psi} are expected to have the "
        "event ({events} event{events||s}), detects a mediation effect — a log hazard ratio of "
        "{beta} per "
        "unit of {mediator}, correlated {rho} with the exposure — with {power}% power at a "
        "{sided} significance level of {alpha}, by the Wald test of the mediator's coefficient "
        "in the Cox model (Vittinghoff, Sen and McCulloch).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(sentence::recruited_under("kernel.regression-mediation-cox",
                                                           size.recruited(size_axis)))},
         {"psi", Arg::from(reported.quote("probability_uncensored", psi))},
         {"events", Arg::num(std::ceil(psi * static_cast<double>(n) - 1e-9))},
         {"beta", Arg::from(reported.quote("mediator_coefficient",
                                           num_or_nan(values.nums, "mediator_coefficient")))},
         {"mediator", Arg::from(mediator_clause(reported))},
         {"rho",
          Arg::from(reported.quote("correlation_x_m", num_or_nan(values.nums, "correlation_x_m")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::regression
