// The justification sentence of "correlation-pearson-two-dependent-common".

#include "core/i18n/render.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {

// Works from the canonical values, which hold the difference and not ρ_ac, so the sentence adds
// ρ_ab back: 0.4 and 0.1 are reported as 0.5. It does not validate; a number that is absent
// becomes NaN and the sentence is still rendered.
std::string PearsonTwoDependentCommon::justification(const CanonicalSet& values,
                                                     const DesignSize& size,
                                                     const Reported& reported,
                                                     double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    const double ab = num_or_nan(values.nums, "correlation_ab");
    const double difference = num_or_nan(values.nums, "difference");
    // The word is rendered by itself first so that it has its own translation, then goes into the
    // sentence as an argument. Any choice other than "unpooled" reads as pooled, which matches the
    // default; `power` is where unknown names are refused.
    const std::string test =
        reported.choice("test_type", "pooled") == "unpooled"
            ? i18n::render("kernel.correlation-pearson-two-dependent-common.clause.test.unpooled",
                           "unpooled")
            : i18n::render("kernel.correlation-pearson-two-dependent-common.clause.test.pooled",
                           "pooled");
    // The recruited clause follows the noun with no space in the template, so the clause has to
    // bring its own: "1333 subjects (1482 recruited after dropout inflation)". The {power},
    // {sided} and {alpha} placeholders are filled by the shared sentence helpers, so their names
    // here must match the ones those helpers supply. The subject count falls back to 0 when no
    // analysed size is present.
    return i18n::render(
        "kernel.correlation-pearson-two-dependent-common.sentence",
        "A single-group design measuring three variables on {n} subject{n||s}{recruited} detects a "
        "correlation of a with c of {ac} against a correlation of a with b of {ab} (a difference "
        "of {difference}), when b and c correlate at {bc}, with {power}% power at a {sided} "
        "significance level of {alpha}, by Steiger's {test} Fisher-z Z-test for dependent "
        "correlations.",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited",
          Arg::from(sentence::recruited_under("kernel.correlation-pearson-two-dependent-common",
                                              size.recruited("participants")))},
         {"ac", Arg::num(ab + difference)},
         {"ab", Arg::from(reported.quote("correlation_ab", ab))},
         {"difference", Arg::num(difference)},
         {"bc",
          Arg::from(reported.quote("correlation_bc", num_or_nan(values.nums, "correlation_bc")))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.correlation-pearson-two-dependent-common", reported),
         sentence::alpha_arg(values),
         {"test", Arg::from(test)}});
}

}  // namespace sorvelt::correlation
