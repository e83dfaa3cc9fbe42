// The justification sentences of "correlation-point-biserial": the subjects
// to detect the anticipated correlation against the reference under the
// chosen design, or to estimate it to within a half-width.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/point_biserial/point_biserial.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Turns a solved design into one sentence, choosing between a precision wording and a power
// wording by the reported target. Small clauses for the design, the sidedness and the recruited
// count are rendered first, each under its own key, and then passed as arguments to the whole
// sentence. Inputs that the user entered are quoted from the report, while derived numbers are
// worked out here from the canonical values.
std::string design_clause(const Reported& reported) {
    return reported.choice("design", "random") == "fixed"
               ? i18n::render("kernel.correlation-point-biserial.clause.design.fixed",
                              "the split fixed by design (a single non-central t)")
               : i18n::render("kernel.correlation-point-biserial.clause.design.random",
                              "the binary variable observed (Tate's binomial mixture of "
                              "non-central t)");
}

// An absent choice reads as two-sided, and a value other than "two_sided" gives the one-sided
// wording. The design clause falls back the other way: whatever is not "fixed" is worded as
// random.
std::string sided_clause(const Reported& reported) {
    return reported.choice("tails", "two_sided") == "two_sided"
               ? i18n::render("kernel.correlation-point-biserial.clause.sided.two_sided",
                              "two-sided")
               : i18n::render("kernel.correlation-point-biserial.clause.sided.one_sided",
                              "one-sided");
}

}  // namespace

std::string PointBiserial::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // The canonical set holds the difference, not the anticipated correlation, so the latter is
    // rebuilt by adding the reference: 0.2 and 0.3 give 0.5.
    const double reference = num_or_nan(values.nums, "correlation_null");
    const double correlation = reference + num_or_nan(values.nums, "difference");
    const double probability = num_or_nan(values.nums, "probability_x");
    const double alpha = num_or_nan(values.nums, "alpha");
    // The sentence counts the analysed subjects. A size without this axis would print as 0.
    const std::int64_t n = size.analysed(point_biserial::size_axis).value_or(0);
    const std::optional<std::int64_t> recruited_count = size.recruited(point_biserial::size_axis);
    // The clause carries its own leading space and is empty without a recruited count, so the
    // sentence has no stray gap in front of the next word.
    const std::string recruited =
        recruited_count ? i18n::render("kernel.correlation-point-biserial.clause.recruited",
                                       " ({r} recruited after dropout inflation)",
                                       {{"r", Arg::integer(*recruited_count)}})
                        : std::string();
    const std::string split = reported.quote("probability_x", probability);
    // This branch uses neither the achieved power nor the design and sidedness clauses: the
    // half-width is refused for the fixed design, and its interval is two-sided whatever the test.
    // The target half-width is not in the canonical values, so it is quoted from the report with
    // not-a-number as the fallback.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.correlation-point-biserial.sentence.precision",
            "A single-group study of a continuous and a binary variable, with {probability} of "
            "subjects in the group coded 1, requires {n} subject{n||s}{recruited} to estimate a "
            "point-biserial correlation of about {correlation} to within ±{half_width} — half the "
            "width of the two-sided {level}% confidence interval by Tate's large-sample variance.",
            {{"probability", Arg::from(split)},
             {"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"correlation", Arg::num(correlation)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"level", interval::confidence_percent(values, reported)}});
    }
    // The standardised mean difference belonging to ρ₁ itself, not to ρ₁ − ρ₀. With ρ₁ = 0.25 and
    // P = 0.5 it is 0.25/√0.9375 = 0.258199, divided by 0.5 to give 0.516398. It is finite only
    // for |ρ₁| < 1 and P strictly between 0 and 1.
    const double standardised = correlation / std::sqrt(1 - correlation * correlation) /
                                std::sqrt(probability * (1 - probability));
    // Serves each target other than precision, so a solved size and a solved power share the
    // wording. The achieved power is passed as a fraction and printed as a percentage with one
    // decimal: 0.81736 becomes 81.7.
    return i18n::render(
        "kernel.correlation-point-biserial.sentence.power",
        "A single-group study of a continuous and a binary variable, with {probability} of "
        "subjects in the group coded 1 and {design}, requires {n} subject{n||s}{recruited} to "
        "detect a "
        "point-biserial correlation of {correlation} (a standardised mean difference of "
        "{difference}) against a reference of {reference} with {power}% power at a {sided} "
        "significance level of {alpha}.",
        {{"probability", Arg::from(split)},
         {"design", Arg::from(design_clause(reported))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"correlation", Arg::num(correlation)},
         {"difference", Arg::num(standardised)},
         {"reference", Arg::from(reported.quote("correlation_null", reference))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         {"alpha", Arg::num(alpha)}});
}

}  // namespace sorvelt::correlation
