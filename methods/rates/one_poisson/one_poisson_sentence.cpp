/*
 * Builds the sentence that justifies a design from its canonical values, its sizes and the figures
 * as reported. The recruitment clause is rendered first and then inserted into the main template,
 * so both must keep the same message prefix.
 */
#include "methods/rates/one_poisson/one_poisson.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::rates {

namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

std::string OnePoissonRate::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    const double rate_null = num_or_nan(values.nums, "rate_null");
    // The canonical set holds the difference, not the alternative rate, so the rate is rebuilt
    // below as reference plus difference: 1 + 0.1 is quoted as 1.1.
    const double d = num_or_nan(values.nums, "rate_difference");
    const auto recruited = size.recruited("participants");
    // With no recruited stage in the size the clause adds nothing, and the sentence runs straight
    // from "exposure" to "for the exact".
    const std::string recruited_clause =
        sentence::recruited_under("kernel.rates-one-poisson", recruited);
    return i18n::render(
        "kernel.rates-one-poisson.sentence",
        "A single-group study requires {n} unit{n||s} of exposure{recruited} for the exact Poisson "
        "test of the event rate against a reference of {r0} to have {power}% power at a {sided} "
        "significance level of {alpha} to detect a rate of {r1} (Guenther 1977; PASS chapter "
        "412). The total count is referred to its Poisson distribution under the reference, so "
        "the type I error actually spent is at most the nominal level.",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"r0", Arg::from(reported.quote("rate_null", rate_null))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.rates-one-poisson", reported),
         sentence::alpha_arg(values),
         {"r1", Arg::from(reported.quote("rate", rate_null + d))}});
}

}  // namespace sorvelt::rates
