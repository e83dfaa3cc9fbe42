// The justification sentence of "proportions-two-sample-fisher": the arms to
// detect a difference of two response rates by Fisher's exact test.

#include "core/i18n/render.hpp"
#include "methods/proportions/two_sample_fisher/two_sample_fisher.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Fills the English template, or its translation under the same key, by placeholder name. Each
// name in braces needs an entry of that name in the argument list, so a renamed placeholder has to
// change in both places.
std::string TwoProportionsFisher::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    // Both values come from the canonical set, whichever way they were entered. The treatment rate
    // is not stored there and is formed below as p_c + delta, for example 0.2 + 0.6 = 0.8, while
    // the control rate and the difference are quoted through the reported values.
    const double p_c = num_or_nan(values.nums, "p_control");
    const double delta = num_or_nan(values.nums, "difference");
    return i18n::render(
        "kernel.proportions-two-sample-fisher.sentence",
        "A two-arm design requires {arms} to detect a response rate of {p_t} against {p_c} in "
        "the control group (a risk difference of {delta}) with {power}% power at a {sided} "
        "significance level of {alpha}, by Fisher's exact test with the power enumerated over "
        "every possible table; the sample size is the first at which that power reaches the "
        "target.",
        {{"arms",
          Arg::from(arms::clause_under("kernel.proportions-two-sample-fisher",
                                       arms::clause(size, reads::allocation_ratio(values.nums))))},
         {"p_t", Arg::num(p_c + delta)},
         {"p_c", Arg::from(reported.quote("p_control", p_c))},
         {"delta", Arg::from(reported.quote("difference", delta))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.proportions-two-sample-fisher", reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::proportions
