// The justification sentence of "regression-linear-two-slopes": the
// observations in each group (group 2 the whole count the allocation ratio
// implies) and in all, the two slopes and their difference, the power and the
// level, by the t-test for equal slopes.

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using linear_two_slopes::size_axis;
using reads::num_or_nan;

// An absent choice reads as two-sided, the same fallback that power() passes. Any value other than
// "two_sided" is worded as one-sided.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.regression-linear-two-slopes.clause.two-sided", "two-sided");
    return i18n::render("kernel.regression-linear-two-slopes.clause.one-sided", "one-sided");
}

}  // namespace

std::string LinearTwoSlopes::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    // A missing analysed size becomes 0, so the sentence is still built.
    const std::int64_t n1 = size.analysed(size_axis).value_or(0);
    // Readers see a whole number of observations, whereas power() keeps the fraction, such as
    // 256.14.
    const double n2 =
        arm_counts::whole_count(static_cast<double>(n1) * reads::allocation_ratio(values.nums));
    // Summed from the whole count of group 2, so the total agrees with the two group sizes printed
    // in the sentence.
    const std::int64_t total = counts::sum(n1, counts::whole(n2));
    // A missing value becomes NaN instead of stopping the sentence, and a NaN in either one
    // carries into group 2's slope.
    const double slope_1 = num_or_nan(values.nums, "slope_1");
    const double delta = num_or_nan(values.nums, "slope_difference");
    // Group 2's slope is rebuilt as slope_1 plus the difference, so the wording works whichever
    // variant the user chose: −0.04653 + 0.01592 gives −0.03061. Group 1's slope goes through
    // reported.quote(), with the numeric value passed alongside.
    return i18n::render(
        "kernel.regression-linear-two-slopes.sentence",
        "A two-group regression design with {n1} observation{n1||s} in group 1 and {n2} in group "
        "2{recruited} detects a slope of {b2} in group 2 against {b1} in group 1 (a difference of "
        "{d}) with {power}% power at a {sided} significance level of {alpha}, by the t-test for "
        "equal slopes on n₁ + n₂ − 4 degrees of freedom.",
        {{"n1", Arg::integer(n1)},
         {"n2", arm_counts::count_arg(n2)},
         {"recruited", Arg::from(sentence::in_all_first(total, size.recruited(size_axis)))},
         {"b2", Arg::num(slope_1 + delta)},
         {"b1", Arg::from(reported.quote("slope_1", slope_1))},
         {"d", Arg::num(delta)},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::regression
