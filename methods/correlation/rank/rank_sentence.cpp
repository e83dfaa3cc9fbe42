// The justification sentence of "correlation-spearman" and
// "correlation-kendall": the precision of the interval, or the power of the
// test.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/rank/rank.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::correlation {

// The reported target picks one of two sentences. The precision one leaves out the reference, the
// sidedness and the achieved power, since none of them enters the interval; the power one quotes
// all three.
std::string Rank::justification(const CanonicalSet& values, const DesignSize& size,
                                const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    const double reference = num_or_nan(values.nums, "correlation_null");
    // The canonical values hold the difference, not the anticipated coefficient, so it is rebuilt
    // here: a reference of 0.1 and a difference of 0.3 read as 0.4.
    const double coefficient = reference + num_or_nan(values.nums, "difference");
    const double alpha = num_or_nan(values.nums, "alpha");
    // A design without this axis is written as 0 pairs instead of failing.
    const std::int64_t n = size.analysed("participants").value_or(0);
    // Stays empty when there is no recruited count. The clause carries its own leading space, so
    // the sentence closes up without a double space.
    std::string recruited;
    if (const auto r = size.recruited("participants"))
        recruited =
            i18n::render("methods.correlation.rank.clause.recruited",
                         " ({r} recruited after dropout inflation)", {{"r", Arg::integer(*r)}});
    // Returns before the sidedness is read: the interval is two-sided whatever the tails choice
    // says.
    if (reported.target == InferenceTarget::precision)
        return i18n::render(
            "methods.correlation.rank.sentence.precision",
            "A single-group study requires {n} pair{n||s}{recruited} to estimate a {name} of about "
            "{coefficient} to within ±{half_width} — half the width of the two-sided {level}% "
            "confidence interval by Virevi and Wright's Fisher-z approximation.",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"name", Arg::from(rendered_name())},
             {"coefficient", Arg::num(coefficient)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"level", interval::confidence_percent(values, reported)}});
    // A missing choice counts as two-sided, and any value other than two_sided is worded as
    // one-sided, so a third option would need its own branch here.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("methods.correlation.rank.clause.sided.two_sided", "two-sided")
            : i18n::render("methods.correlation.rank.clause.sided.one_sided", "one-sided");
    // The achieved power is quoted, not the requested one: 0.8123 appears as 81.2%. The reference
    // goes through the reported values, with the canonical number passed as the fallback.
    return i18n::render(
        "methods.correlation.rank.sentence.power",
        "A single-group study requires {n} pair{n||s}{recruited} to detect a {name} of "
        "{coefficient} "
        "against a reference of {reference} with {power}% power at a {sided} significance level "
        "of {alpha}, by a z-test on Fisher's z with Virevi and Wright's variance — an "
        "approximation whose power is otherwise found by simulation.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"name", Arg::from(rendered_name())},
         {"coefficient", Arg::num(coefficient)},
         {"reference", Arg::from(reported.quote("correlation_null", reference))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         {"alpha", Arg::num(alpha)}});
}

}  // namespace sorvelt::correlation
