// The justification sentences of "diagnostic-sensitivity" and
// "diagnostic-specificity": the stratum that shows the accuracy differs from
// its null value by the chosen test, or that estimates it to within a
// half-width; then the recruited count after dropout and the total to screen
// at the prevalence.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/diagnostic/one_sample/one_sample.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The text starts with a space because the sentence template puts {recruited} straight after
// {stratum}. An empty result therefore leaves no stray blank.
std::string recruited_clause(const DesignSize& size, std::string_view axis) {
    const std::optional<std::int64_t> recruited = size.recruited(axis);
    // No recruited count on this axis means there is nothing to add, and the clause vanishes from
    // the sentence.
    if (!recruited) return {};
    return i18n::render("methods.diagnostic.one_sample.clause.recruited",
                        " ({r} recruited after dropout inflation)",
                        {{"r", Arg::integer(*recruited)}});
}

// Reads the total from the reported row and does not compute it again, so the sentence cannot
// disagree with the table of results. The leading comma joins the clause to whatever stands before
// it.
std::string screened_clause(const CanonicalSet& values, const Reported& reported) {
    const AssumptionRow* screened = reported.row("participants_screened");
    // Both a missing row and a row without a value end here. The check has to precede the
    // dereference of the value below.
    if (screened == nullptr || !screened->value) return {};
    return i18n::render("methods.diagnostic.one_sample.clause.screened",
                        ", which at a prevalence of {prevalence} means screening {total} "
                        "participant{total||s} in a "
                        "prospective design",
                        {{"prevalence", Arg::from(reported.quote(
                                            "prevalence", num_or_nan(values.nums, "prevalence")))},
                         {"total", Arg::num(*screened->value)}});
}

std::string test_clause(const Reported& reported) {
    // The second argument stands in when no test was reported and agrees with the schema's
    // default. Anything other than "normal" is described as the exact test.
    if (reported.choice("test", "exact") == "normal") {
        return i18n::render("methods.diagnostic.one_sample.clause.test.normal",
                            "the normal approximation (Obuchowski 1998; Machin 2018, eq. 21.15)");
    }
    // The realised size belongs to the exact test, whose rejection region holds whole counts and
    // so seldom uses up alpha. When it is not reported the inner clause stays empty and the
    // bracket closes right after the year.
    const std::optional<std::string_view> size = reported.display("actual_alpha");
    const std::string realised =
        size ? i18n::render("methods.diagnostic.one_sample.clause.realised", ", realised size {a}",
                            {{"a", Arg::from(*size)}})
             : std::string();
    return i18n::render("methods.diagnostic.one_sample.clause.test.exact",
                        "the exact binomial test (PASS chapter 270 after Li & Fine 2004{realised})",
                        {{"realised", Arg::from(realised)}});
}

std::string sided_clause(const Reported& reported) {
    // Falls back to two-sided when no choice was reported. Only the power sentence calls this, as
    // the precision sentence has "two-sided" in its own wording.
    return reported.choice("tails", "two_sided") == "one_sided"
               ? i18n::render("methods.diagnostic.one_sample.clause.sided.one", "one-sided")
               : i18n::render("methods.diagnostic.one_sample.clause.sided.two", "two-sided");
}

}  // namespace

// Builds the shared pieces first and then fills one of two templates, according to the target. The
// achieved power is used in the second one only, since an interval has no power to state.
std::string OneSample::justification(const CanonicalSet& values, const DesignSize& size,
                                     const Reported& reported, double achieved) const {
    const std::string_view axis = one_sample::axis_of(measure_);
    const double null_value = num_or_nan(values.nums, "null_value");
    // The canonical values hold the effect as a difference, so the accuracy itself is rebuilt
    // here: 0.71 + 0.071 = 0.781.
    const double value = null_value + num_or_nan(values.nums, "difference");
    const Arg name = Arg::from(name_in_sentence(measure_));
    // A missing count is written as 0. The count is also passed to the wording of the stratum,
    // which lets the noun follow the number.
    const std::int64_t count = size.analysed(axis).value_or(0);
    const Arg n = Arg::integer(count);
    const Arg stratum = Arg::from(participants_in_sentence(measure_, count));
    const Arg recruited = Arg::from(recruited_clause(size, axis));
    const Arg screened = Arg::from(screened_clause(values, reported));
    if (reported.target == InferenceTarget::precision) {
        const AssumptionRow* goal = reported.row("half_width_target");
        // Without the target row the half-width becomes NaN, which avoids reading through a null
        // pointer or an empty value.
        const double half_width = goal != nullptr && goal->value
                                      ? *goal->value
                                      : std::numeric_limits<double>::quiet_NaN();
        // The chapter number is completed from the measure: "27" with "1" gives 271 for a
        // sensitivity, and with "2" gives 272 for a specificity.
        return i18n::render(
            "methods.diagnostic.one_sample.sentence.precision",
            "Estimating the {name} of the test, anticipated at {value}, to within ±{half_width} "
            "by a two-sided {level}% {interval} requires {n} {stratum}{recruited}{screened} (PASS "
            "chapter 27{ch}).",
            {{"name", name},
             {"value", Arg::num(value)},
             {"half_width", Arg::num(half_width)},
             {"level", interval::confidence_percent(values, reported)},
             {"interval",
              Arg::from(stratum::interval_name(reported.choice("interval", "clopper_pearson")))},
             {"n", n},
             {"stratum", stratum},
             {"recruited", recruited},
             {"screened", screened},
             {"ch", Arg::from(measure_ == Measure::sensitivity ? "1" : "2")}});
    }
    // Serves every target but precision, so a size, a power and a detectable effect are reported
    // in the same words. The change is the value less the null, so it keeps its sign and is
    // negative when the test is expected to be worse.
    return i18n::render(
        "methods.diagnostic.one_sample.sentence.power",
        "Showing that the test's {name} of {value} differs from {null} (a change of {change}) "
        "with {power}% power at a {sided} significance level of {alpha} by {test} requires {n} "
        "{stratum}{recruited}{screened}.",
        {{"name", name},
         {"value", Arg::num(value)},
         {"null", Arg::from(reported.quote("null_value", null_value))},
         {"change", Arg::from(reported.quote("difference", value - null_value))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         {"alpha", Arg::num(num_or_nan(values.nums, "alpha"))},
         {"test", Arg::from(test_clause(reported))},
         {"n", n},
         {"stratum", stratum},
         {"recruited", recruited},
         {"screened", screened}});
}

}  // namespace sorvelt::diagnostic
