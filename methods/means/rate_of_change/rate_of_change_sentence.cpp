// The justification sentence of "means-rate-of-change".

#include <cstdint>

#include "core/i18n/render.hpp"
#include "methods/means/rate_of_change/rate_of_change.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using rate_of_change::size_axis;

}  // namespace

// Fills one template from three sources: canonical numbers from values, the solved and recruited
// sizes from size, and from reported the choices and the quantities the user may have spelt
// another way. Placeholders are matched by name, so a name changed in the template has to change
// in the argument list and in the translations too.
std::string RateOfChange::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    // A size without this axis reads as 0 participants rather than stopping the sentence.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    // A missing visit count becomes NaN, and so does the number of measurements computed from it
    // below.
    const double visits = num_or_nan(values.nums, "visits");
    const std::optional<std::int64_t> recruited = size.recruited(size_axis);
    // Without a recruited number this clause adds nothing, which is why the template puts
    // {recruited} directly after "total" with no space; the clause brings its own, as in " (50
    // recruited after dropout inflation)".
    const std::string recruited_clause =
        sentence::recruited_under("kernel.means-rate-of-change", recruited);
    // An unrecorded choice of tails counts as two-sided; any value other than "two_sided" is
    // worded as one-sided.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.means-rate-of-change.clause.sided.two", "two-sided")
            : i18n::render("kernel.means-rate-of-change.clause.sided.one", "one-sided");
    // The measurement count is participants times visits, so 45 participants seen 6 times give
    // 270. Standard deviation, correlation and spread go through reported.quote with the canonical
    // number as second argument, and that number is what appears when nothing else was reported.
    return i18n::render(
        "kernel.means-rate-of-change.sentence",
        "A trial comparing two rates of change requires {n} participant{n||s} in total{recruited}, "
        "each measured {visits} time{visits||s} — {assessments} measurement{assessments||s} in all "
        "— to detect a "
        "difference in slopes of {delta} per unit time with {power}% power at a {sided} "
        "significance level of {alpha}, given a standard deviation of {sd} and a correlation of "
        "{rho} between a participant's own measurements. The visits are spread by {spread} on "
        "Machin's Equation 10.10, which is what the size turns on: a longer follow-up is worth "
        "more than extra visits within it (Machin, Campbell, Tan and Tan, Equations 10.7 and "
        "10.11; Diggle, Heagerty, Liang and Zeger 2002).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_clause)},
         {"visits", Arg::num(visits)},
         {"assessments", Arg::num(static_cast<double>(n) * visits)},
         {"delta", Arg::num(num_or_nan(values.nums, "slope_difference"))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))},
         {"rho", Arg::from(reported.quote("correlation", num_or_nan(values.nums, "correlation")))},
         {"spread",
          Arg::from(reported.quote("time_spread", num_or_nan(values.nums, "time_spread")))}});
}

}  // namespace sorvelt::means
