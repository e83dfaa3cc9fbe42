// The justification sentences of "correlation-pearson-one": the pairs to
// detect the anticipated correlation against the reference, or to estimate it
// to within a half-width.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/pearson_one/pearson_one.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Writes the sentence that justifies the chosen size, in one of two forms: for the precision
// target, the pairs needed to estimate the correlation to within a half-width; for the other
// targets, the pairs needed to detect it. justification() gathers the sizes and canonical numbers
// first, then fills a template whose wording is looked up by key, with the English text beside it.
// Sidedness and route are rendered as clauses of their own and inserted whole, so a translation
// can word them separately.
std::string sided_clause(const Reported& reported) {
    return reported.choice("tails", "two_sided") == "two_sided"
               ? i18n::render("kernel.correlation-pearson-one.clause.sided.two_sided", "two-sided")
               : i18n::render("kernel.correlation-pearson-one.clause.sided.one_sided", "one-sided");
}

// An unreported choice reads as "exact", the schema's default. Anything other than "fisher_z" also
// takes the exact wording, so a third route would need its own branch here.
std::string method_clause(const Reported& reported) {
    return reported.choice("method", "exact") == "fisher_z"
               ? i18n::render("kernel.correlation-pearson-one.clause.method.fisher_z",
                              "by Fisher's z approximation")
               : i18n::render("kernel.correlation-pearson-one.clause.method.exact",
                              "by the exact distribution of the sample correlation");
}

}  // namespace

std::string PearsonOne::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    const std::optional<std::int64_t> recruited_count = size.recruited(pearson_one::size_axis);
    // The clause carries its own leading space and the templates put {recruited} right after the
    // noun. Without a recruited count it is empty and leaves no double space: "112 pairs to"
    // against "85 pairs (95 recruited after dropout inflation) to".
    const std::string recruited =
        recruited_count ? i18n::render("kernel.correlation-pearson-one.clause.recruited",
                                       " ({r} recruited after dropout inflation)",
                                       {{"r", Arg::integer(*recruited_count)}})
                        : std::string();
    // The sentence is about the pairs analysed; the recruited number appears in the bracket alone.
    const std::int64_t n = size.analysed(pearson_one::size_axis).value_or(0);
    const double reference = num_or_nan(values.nums, "correlation_null");
    // The canonical set holds the difference, not ρ₁, so the correlation is rebuilt: 0.5 with −0.3
    // is reported as 0.2.
    const double correlation = reference + num_or_nan(values.nums, "difference");
    const double alpha = num_or_nan(values.nums, "alpha");
    // The precision sentence leaves out the reference, the test's route and the achieved power,
    // because the interval around ρ₁ uses none of them.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.correlation-pearson-one.sentence.precision",
            "A single-group study requires {n} pair{n||s}{recruited} to estimate a correlation of "
            "about {correlation} to within ±{half_width} — half the width of the two-sided "
            "{level}% confidence interval by Fisher's z transformation (Virevi and Wright 2000).",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"correlation", Arg::num(correlation)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"level", interval::confidence_percent(values, reported)}});
    }
    // The reference is quoted as it was reported, with the canonical number as fallback, while the
    // power comes from the achieved value and not from the target: 0.90101 prints as 90.1%.
    return i18n::render(
        "kernel.correlation-pearson-one.sentence.power",
        "A single-group study requires {n} pair{n||s}{recruited} to detect a correlation of "
        "{correlation} against a reference of {reference} with {power}% power at a {sided} "
        "significance level of {alpha}, {method}.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"correlation", Arg::num(correlation)},
         {"reference", Arg::from(reported.quote("correlation_null", reference))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         {"alpha", Arg::num(alpha)},
         {"method", Arg::from(method_clause(reported))}});
}

}  // namespace sorvelt::correlation
