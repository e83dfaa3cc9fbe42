// The justification sentences of "agreement-bland-altman": the power to show
// that the limits of agreement lie within ±δ, by the classic limits or the
// exact test, or the subjects to estimate the range of agreement to a
// half-width.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Turns a finished design into one sentence, with one template for precision and one for every
// other target. justification() first gathers what both templates share (subjects, recruitment,
// coverage, spread, confidence level), returns early for precision, and otherwise goes on to the
// power sentence. rule_clause() and test_clause() render the part that depends on a choice, and
// their text fills a single placeholder. The NaN here accompanies the half-width target, the one
// quoted input that has neither a schema default nor a canonical value passed with it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Ends the precision sentence, so the text carries no full stop: "with probability 0.9" or "in
// expectation". Any rule other than "assured_width" gets the second wording.
std::string rule_clause(const Reported& reported) {
    if (reported.choice("precision_rule", "expected_width") == "assured_width") {
        // The 0.9 repeats the schema's default assurance and has to change with it, or the
        // sentence could state a probability the design did not use.
        return i18n::render(
            "kernel.agreement-bland-altman.clause.rule.assured", "with probability {assurance}",
            {{"assurance", Arg::from(reported.quote("assurance_probability", 0.9))}});
    }
    return i18n::render("kernel.agreement-bland-altman.clause.rule.expected", "in expectation");
}

// Each branch uses only one of the two figures: the exact test is described by its significance
// level, the classic one by its confidence level. At alpha 0.05 that is 0.05 in one wording and
// 95% in the other.
std::string test_clause(const Reported& reported, double alpha, const Arg& level) {
    if (reported.choice("method", "classic") == "exact") {
        return i18n::render("kernel.agreement-bland-altman.clause.test.exact",
                            "Shieh's exact test at a significance level of {alpha}",
                            {{"alpha", Arg::num(alpha)}});
    }
    return i18n::render("kernel.agreement-bland-altman.clause.test.classic",
                        "the Bland–Altman limits of agreement with {level}% confidence intervals "
                        "on each limit (Lu et al.)",
                        {{"level", level}});
}

}  // namespace

std::string BlandAltman::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    // Both templates put this clause straight after "subject" or "subjects" with no space between,
    // so it has to bring its own leading space or be empty.
    const std::string recruited = sentence::recruited_under(
        "kernel.agreement-bland-altman", size.recruited(bland_altman::size_axis));
    // The analysed count is optional; where the axis has none, the sentence says 0 subjects
    // instead of reading an empty value.
    const std::int64_t n = size.analysed(bland_altman::size_axis).value_or(0);
    const double alpha = num_or_nan(values.nums, "alpha");
    const Arg level = interval::confidence_percent(values, reported);
    const std::string coverage =
        reported.quote("central_proportion", num_or_nan(values.nums, "central_proportion"));
    const std::string sd =
        reported.quote("sd_difference", num_or_nan(values.nums, "sd_difference"));
    // The achieved power, the bias and δ are not used in this branch: the precision sentence
    // speaks only of the range's width.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.agreement-bland-altman.sentence.precision",
            "A method-comparison study of {n} subject{n||s}{recruited}, each measured once by each "
            "method, estimates the Bland–Altman range of agreement — the central {coverage} of "
            "the differences, whose standard deviation is about {sd} — by Jan and Shieh's exact "
            "two-sided {level}% tolerance interval to a half-width of at most {half_width} "
            "{rule}.",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"coverage", Arg::from(coverage)},
             {"sd", Arg::from(sd)},
             {"level", level},
             {"half_width", Arg::from(reported.quote("half_width_target", nan))},
             {"rule", Arg::from(rule_clause(reported))}});
    }
    // Reached for every target but precision, so a solved size, a solved effect and a plain power
    // request share this wording. power_arg() supplies its placeholder's name as well as its
    // value, which is why it stands among the pairs without braces of its own.
    return i18n::render(
        "kernel.agreement-bland-altman.sentence.power",
        "A method-comparison study of {n} subject{n||s}{recruited}, each measured once by each "
        "method, "
        "has {power}% power to show that the central {coverage} of the paired differences (mean "
        "{mean}, standard deviation {sd}) lies within ±{delta}, by {test}.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         sentence::power_arg(achieved),
         {"coverage", Arg::from(coverage)},
         {"mean",
          Arg::from(reported.quote("mean_difference", num_or_nan(values.nums, "mean_difference")))},
         {"sd", Arg::from(sd)},
         {"delta", Arg::from(reported.quote("maximum_difference",
                                            num_or_nan(values.nums, "maximum_difference")))},
         {"test", Arg::from(test_clause(reported, alpha, level))}});
}

}  // namespace sorvelt::correlation
