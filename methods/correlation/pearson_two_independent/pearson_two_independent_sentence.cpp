// The justification sentence of "correlation-pearson-two-independent": the
// pairs of each group to detect the second group's correlation against the
// first's.

#include "core/i18n/render.hpp"
#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

std::string PearsonTwoIndependent::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    // A missing number becomes NaN here instead of an error, since the method returns plain text
    // and has no way to refuse.
    const double rho1 = num_or_nan(values.nums, "correlation_1");
    const double difference = num_or_nan(values.nums, "difference");
    // The second group's count comes from the ratio: 95 pairs at 98/95 are written as 98, although
    // the product lies slightly above 98 in double precision.
    const two_groups::GroupCounts groups =
        two_groups::first_group_counts(size, reads::allocation_ratio(values.nums));
    // An absent choice reads as two-sided; a value other than two_sided takes the one-sided
    // wording.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.correlation-pearson-two-independent.clause.sided.two_sided",
                           "two-sided")
            : i18n::render("kernel.correlation-pearson-two-independent.clause.sided.one_sided",
                           "one-sided");
    // The argument names must match the placeholders in the text, with sentence::power_arg
    // supplying the one for power. The second correlation is rebuilt from the canonical values,
    // 0.84 + (−0.06) = 0.78, while the first goes through reported.quote.
    return i18n::render(
        "kernel.correlation-pearson-two-independent.sentence",
        "A two-group design requires {n1} pair{n1||s} in group 1 and {n2} in group 2{recruited} to "
        "detect a correlation of {correlation_2} in group 2 against {correlation_1} in group 1 "
        "(a difference of {difference}) with {power}% power at a {sided} significance level of "
        "{alpha}, by the Fisher-z transformation Z-test.",
        {{"n1", Arg::integer(groups.control)},
         {"n2", groups.treatment_arg()},
         {"recruited", Arg::from(groups.in_all)},
         {"correlation_2", Arg::num(rho1 + difference)},
         {"correlation_1", Arg::from(reported.quote("correlation_1", rho1))},
         {"difference", Arg::num(difference)},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         {"alpha", Arg::num(num_or_nan(values.nums, "alpha"))}});
}

}  // namespace sorvelt::correlation
