// The justification sentence of "correlation-pearson-two-dependent-none".

#include "core/i18n/render.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::correlation {

std::string PearsonTwoDependentNone::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    const double ab = num_or_nan(values.nums, "correlation_ab");
    const double difference = num_or_nan(values.nums, "difference");
    std::string recruited;
    if (const auto r = size.recruited("participants"))
        recruited =
            i18n::render("kernel.correlation-pearson-two-dependent-none.clause.recruited",
                         " ({r} recruited after dropout inflation)", {{"r", Arg::integer(*r)}});
    const std::string test =
        reported.choice("test_type", "pooled") == "unpooled"
            ? i18n::render("kernel.correlation-pearson-two-dependent-none.clause.test.unpooled",
                           "unpooled")
            : i18n::render("kernel.correlation-pearson-two-dependent-none.clause.test.pooled",
                           "pooled");
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.correlation-pearson-two-dependent-none.clause.sided.two_sided",
                           "two-sided")
            : i18n::render("kernel.correlation-pearson-two-dependent-none.clause.sided.one_sided",
                           "one-sided");
    return i18n::render(
        "kernel.correlation-pearson-two-dependent-none.sentence",
        "A single-group design measuring four variables on {n} subjects{recruited} detects a "
        "correlation of c with d of {cd} against a correlation of a with b of {ab} (a difference "
        "of {difference}), given the four cross-correlations entered, with {power}% power at a "
        "{sided} significance level of {alpha}, by Steiger's {test} Fisher-z Z-test for "
        "dependent correlations.",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited)},
         {"cd", Arg::num(ab + difference)},
         {"ab", Arg::from(reported.quote("correlation_ab", ab))},
         {"difference", Arg::num(difference)},
         {"power", Arg::fixed(achieved * 100, 1)},
         {"sided", Arg::from(sided)},
         {"alpha", Arg::num(num_or_nan(values.nums, "alpha"))},
         {"test", Arg::from(test)}});
}

}  // namespace sorvelt::correlation
