// The justification sentence of "means-mmrm-last-visit".

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/means/mmrm/mmrm.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using mmrm::size_axis;

}  // namespace

// Numbers come from the canonical values, so the effect is quoted as standardised even when it was
// entered raw. The choices and the quoted entries come from `reported`.
std::string Mmrm::justification(const CanonicalSet& values, const DesignSize& size,
                                const Reported& reported, double achieved) const {
    // The retention profile has no single number to fall back on, so an unreported one prints as
    // NaN instead of a plausible but false figure.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fallback passed to `choice` repeats the schema's default, so an unreported choice is
    // described as the test that applies by default. Whatever is not "normal" reads as the t test.
    const std::string test =
        reported.choice("method", "t") == "normal"
            ? i18n::render("kernel.means-mmrm-last-visit.clause.test.normal", "a normal test")
            : i18n::render("kernel.means-mmrm-last-visit.clause.test.t", "a t test");
    // Here the comparison is with the default itself, so a value other than "two_sided" reads as
    // one-sided.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.means-mmrm-last-visit.clause.sided.two", "two-sided")
            : i18n::render("kernel.means-mmrm-last-visit.clause.sided.one", "one-sided");
    // This follows `correlation_matrix`, where only the exact text "compound_symmetry" leaves the
    // autoregressive form.
    const std::string structure =
        reported.choice("correlation_structure", "ar1") == "compound_symmetry"
            ? i18n::render("kernel.means-mmrm-last-visit.clause.structure.compound",
                           "a compound-symmetric")
            : i18n::render("kernel.means-mmrm-last-visit.clause.structure.ar1",
                           "an autoregressive");
    // The clauses are rendered first and inserted as text, so each can be translated by its own
    // key. A size without the participants axis prints as 0. The correlation is quoted as reported
    // when it can be, otherwise from the canonical value, for example 0.6.
    return i18n::render(
        "kernel.means-mmrm-last-visit.sentence",
        "A longitudinal trial measuring the outcome at {visits} visit{visits||s} requires {n} "
        "participant{n||s} "
        "in total to detect a standardised difference of {delta} at the final visit with "
        "{power}% power, by {test} at a {sided} significance level of {alpha}, analysing every "
        "visit by a mixed model rather than the final one alone. The retention assumed at each "
        "visit is {retention}, with {structure} correlation of {rho} between adjacent visits; the "
        "participants who leave early still contribute, which is why this costs less than a "
        "completers analysis (Lu, Luo and Chen 2008, Equations 3, 4 and 6).",
        {{"visits", Arg::num(num_or_nan(values.nums, "visits"))},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"delta", Arg::num(num_or_nan(values.nums, "standardised_effect"))},
         sentence::power_arg(achieved),
         {"test", Arg::from(test)},
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"retention", Arg::from(reported.quote("retention", nan))},
         {"structure", Arg::from(structure)},
         {"rho",
          Arg::from(reported.quote("correlation", num_or_nan(values.nums, "correlation")))}});
}

}  // namespace sorvelt::means
