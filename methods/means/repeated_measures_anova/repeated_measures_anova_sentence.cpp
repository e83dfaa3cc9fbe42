// The justification sentence of "anova-repeated-measures".

#include <limits>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;
using repeated_measures_anova::comparisons_in;

using repeated_measures_anova::size_axis;

}  // namespace

// Renders the clauses first, each under its own translation key, then places them in the outer
// sentence as ready text. A new clause or changed wording therefore needs its key translated as
// well as its English default here.
std::string RepeatedMeasuresAnova::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    const double delta = num_or_nan(values.nums, "difference");
    const double alpha = num_or_nan(values.nums, "alpha");
    const double k = num_or_nan(values.nums, "groups");
    // The analysed size, not the recruited one: the degrees of freedom below depend on it. With 16
    // analysed and 18 recruited in three arms, df is 15·3 = 45. An absent axis reads as 0.
    const std::int64_t n = size.analysed(size_axis).value_or(0);

    // The second argument of reported.choice stands in when no choice was recorded. Here and below
    // it has to equal the schema default, or the sentence would describe a test other than the one
    // computed.
    const std::string summary =
        reported.choice("summary", "intercept") == "slope"
            ? i18n::render("kernel.anova-repeated-measures.clause.summary.slope",
                           "slope, the rate of change over the assessments")
            : i18n::render("kernel.anova-repeated-measures.clause.summary.intercept",
                           "intercept, the level of the adjusted score");

    const std::string_view family = reported.choice("comparisons", "all_pairs");
    // A refused family or number of arms becomes NaN, so the sentence is still built, and the
    // adjusted level alpha / c turns NaN with it.
    const double c = comparisons_in(family, k).value_or(std::numeric_limits<double>::quiet_NaN());
    // A named initializer_list keeps its backing array alive as long as the variable, so the one
    // list can serve whichever branch runs.
    const std::initializer_list<i18n::NamedArg> spent_args = {
        sentence::sided_arg(reported),
        {"comparisons", Arg::num(c)},
        {"adjusted", Arg::num(alpha / c)},
        {"alpha", Arg::num(alpha)},
    };
    std::string spent;
    if (family == "versus_control") {
        spent = i18n::render(
            "kernel.anova-repeated-measures.clause.spent.versus_control",
            "for each of the {comparisons} comparison{comparisons||s} of an arm against the "
            "control, tested {sided} at a Bonferroni-adjusted level of "
            "{adjusted} for a family-wise significance level of {alpha}",
            spent_args);
    } else if (family == "single") {
        // One comparison leaves the level unadjusted (c = 1), so the text names alpha alone and
        // the other arguments go unused.
        spent = i18n::render("kernel.anova-repeated-measures.clause.spent.single",
                             "for one pre-specified pairwise comparison at a {sided} "
                             "significance level of {alpha}",
                             spent_args);
    } else {
        // Also the branch of an unrecognised family, whose count is then NaN.
        spent = i18n::render(
            "kernel.anova-repeated-measures.clause.spent.all_pairs",
            "for each of the {comparisons} pairwise comparison{comparisons||s}, tested {sided} "
            "at a Bonferroni-adjusted level of {adjusted} for a family-wise "
            "significance level of {alpha}",
            spent_args);
    }

    // The degrees of freedom belong to the t route alone; the normal clause has no use for them.
    const std::string route =
        reported.choice("method", "exact_t") == "normal"
            ? i18n::render("kernel.anova-repeated-measures.clause.route.normal",
                           "by the normal approximation of Ruda, Vodi, Vazu and Zodovazozo "
                           "(§20.3.3)")
            : i18n::render(
                  "kernel.anova-repeated-measures.clause.route.exact_t",
                  "by the exact t-test on the per-subject summaries with {df} degree{df||s} "
                  "of freedom",
                  {{"df", Arg::num(static_cast<double>(n - 1) * k)}});

    // {recruited} follows "per arm" without a space, so the note has to bring its own, as in " (45
    // in all)". The achieved power arrives as a fraction: 0.8123 is printed as 81.2%.
    return i18n::render("kernel.anova-repeated-measures.sentence",
                        "A parallel-group design with {k} arm{k||s} and repeated post-dose "
                        "assessments requires {n} subject{n||s}"
                        " per arm{recruited} to detect a difference of {delta} in the per-subject "
                        "{summary} (SD of the summary {sd}) with {power}% power {spent}, {route}.",
                        {{"k", Arg::num(k)},
                         {"n", Arg::integer(n)},
                         {"recruited", Arg::from(multi_arm::arms_note(k, size, size_axis))},
                         {"delta", Arg::from(reported.quote("difference", delta))},
                         {"summary", Arg::from(summary)},
                         {"sd", Arg::num(num_or_nan(values.nums, "sd_summary"))},
                         sentence::power_arg(achieved),
                         {"spent", Arg::from(spent)},
                         {"route", Arg::from(route)}});
}

}  // namespace sorvelt::means
