// The justification sentences of "reliability-cronbach-alpha": the subjects
// to detect the anticipated alpha against the reference, or to estimate it to
// within a half-width.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// An absent choice reads as two-sided, the same default that read uses; a value other than
// "two_sided" reads as one-sided.
std::string sided_clause(const Reported& reported) {
    return reported.choice("tails", "two_sided") == "two_sided"
               ? i18n::render("kernel.reliability-cronbach-alpha.clause.sided.two_sided",
                              "two-sided")
               : i18n::render("kernel.reliability-cronbach-alpha.clause.sided.one_sided",
                              "one-sided");
}

}  // namespace

// The precision target has a sentence of its own, and the other targets share the power sentence.
// The values come in canonical form, so the anticipated alpha has to be put together again before
// it can be quoted.
std::string CronbachAlpha::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // Prepared before the branch because both sentences contain it.
    const std::string recruited = sentence::recruited_under(
        "kernel.reliability-cronbach-alpha", size.recruited(cronbach_alpha::size_axis));
    // The sentence speaks of the analysed subjects, and the recruited number goes into the clause
    // above. A size without this axis would read as 0 instead of failing.
    const std::int64_t n = size.analysed(cronbach_alpha::size_axis).value_or(0);
    const double reference = num_or_nan(values.nums, "coefficient_alpha_null");
    // A reference of 0.7 and a difference of 0.1 are reported as 0.8. If either is missing, the
    // sum is not a number, so no plausible but false alpha gets into the text.
    const double coefficient = reference + num_or_nan(values.nums, "difference");
    const std::string items = reported.quote("items", num_or_nan(values.nums, "items"));
    // Neither the reference nor the sidedness is mentioned here: the interval does not use ρ₀ and
    // is two-sided in any case. The achieved value is not used either; the half-width quoted is
    // the target.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.reliability-cronbach-alpha.sentence.precision",
            "A study of a {items}-item scale requires {n} subject{n||s}{recruited} to estimate a "
            "coefficient alpha of about {alpha} to within ±{half_width} — half the width of "
            "Feldt's two-sided {level}% confidence interval.",
            {{"items", Arg::from(items)},
             {"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"alpha", Arg::num(coefficient)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"level", interval::confidence_percent(values, reported)}});
    }
    // The coefficient was computed above and goes in as a plain number, while the reference is
    // quoted by its parameter id. The power stated is the one achieved, not the one asked for.
    return i18n::render(
        "kernel.reliability-cronbach-alpha.sentence.power",
        "A study of a {items}-item scale requires {n} subject{n||s}{recruited} to detect a "
        "coefficient alpha of {coefficient} against a reference of {reference} with {power}% "
        "power at a {sided} significance level of {alpha}, by Feldt's exact F-test.",
        {{"items", Arg::from(items)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"coefficient", Arg::num(coefficient)},
         {"reference", Arg::from(reported.quote("coefficient_alpha_null", reference))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::correlation
