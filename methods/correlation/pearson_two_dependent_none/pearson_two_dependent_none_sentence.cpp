// The justification sentence of "correlation-pearson-two-dependent-none".

#include "core/i18n/render.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {

// Puts the solved design into one sentence. It takes the canonical values, which hold the
// difference and not ρ_cd, so ρ_cd is rebuilt as ρ_ab plus the difference, just as power() does:
// 0.5 and 0.1 are reported as 0.6.
std::string PearsonTwoDependentNone::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    const double ab = num_or_nan(values.nums, "correlation_ab");
    const double difference = num_or_nan(values.nums, "difference");
    // The default matches the one in power(), so a design that names no test is described by the
    // test that was computed. The word is rendered under its own key and then inserted, which lets
    // a translation inflect it apart from the sentence.
    const std::string test =
        reported.choice("test_type", "pooled") == "unpooled"
            ? i18n::render("kernel.correlation-pearson-two-dependent-none.clause.test.unpooled",
                           "unpooled")
            : i18n::render("kernel.correlation-pearson-two-dependent-none.clause.test.pooled",
                           "pooled");
    // The names in braces must match the argument list below and be kept in every translation. The
    // plural of subject follows n, and the recruited clause sits directly after the noun because
    // it brings its own spacing; it is empty in the tested sentence for 535 subjects.
    return i18n::render(
        "kernel.correlation-pearson-two-dependent-none.sentence",
        "A single-group design measuring four variables on {n} subject{n||s}{recruited} detects a "
        "correlation of c with d of {cd} against a correlation of a with b of {ab} (a difference "
        "of {difference}), given the four cross-correlations entered, with {power}% power at a "
        "{sided} significance level of {alpha}, by Steiger's {test} Fisher-z Z-test for "
        "dependent correlations.",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited",
          Arg::from(sentence::recruited_under("kernel.correlation-pearson-two-dependent-none",
                                              size.recruited("participants")))},
         {"cd", Arg::num(ab + difference)},
         {"ab", Arg::from(reported.quote("correlation_ab", ab))},
         {"difference", Arg::num(difference)},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.correlation-pearson-two-dependent-none", reported),
         sentence::alpha_arg(values),
         {"test", Arg::from(test)}});
}

}  // namespace sorvelt::correlation
