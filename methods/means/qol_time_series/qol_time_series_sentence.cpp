// The justification sentence of "means-qol-time-series".

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/means/qol_time_series/qol_time_series.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using qol_time_series::size_axis;

// A ratio within 1e-12 of 1 counts as equal, so rounding left over from computing the ratio does
// not switch the sentence to the two-arm wording. A ratio that is not a number fails the
// comparison and also takes the equal wording.
bool unequal(double r) {
    return std::fabs(r - 1) > 1e-12;
}

}  // namespace

// The sentence is built from the inside out: the arms clause and the spread clause are rendered
// first, each under its own message id, then passed as ready text to the outer template. The
// placeholders in each template must match the argument names beside it.
std::string QolTimeSeries::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    const double delta = num_or_nan(values.nums, "difference");
    const double sd = num_or_nan(values.nums, "sd_visit");
    const double r = reads::allocation_ratio(values.nums);
    // An absent analysed size becomes 0, so the sentence is still rendered, with a zero count in
    // it.
    const std::int64_t n = size.analysed(size_axis).value_or(0);

    std::string arms_clause;
    if (unequal(r)) {
        const std::optional<std::int64_t> recruited = size.recruited(size_axis);
        // Here n is the control group's size and the treatment group is r times it. With n = 50
        // and r = 2 the clause gives 50 and 100, and 150 in all.
        const double treatment = arm_counts::whole_count(r * static_cast<double>(n));
        arms_clause = i18n::render(
            "kernel.means-qol-time-series.clause.arms.unequal",
            "{n} subject{n||s} in the control group{recruited} and {treatment} in the treatment "
            "group "
            "({total} in all)",
            {{"n", Arg::integer(n)},
             {"recruited",
              Arg::from(sentence::recruited_under("kernel.means-qol-time-series", recruited))},
             {"treatment", Arg::num(treatment)},
             // Totals of absurd sizes saturate rather than overflow.
             {"total",
              Arg::integer(counts::whole(static_cast<double>(n) + treatment))}});
    } else {
        // With equal groups one count describes both arms, so no total is given. The note on
        // recruitment is asked for 2 arms and phrased per group, to match the wording around it.
        arms_clause = i18n::render("kernel.means-qol-time-series.clause.arms.equal",
                                   "{n} subject{n||s} per group{recruited}",
                                   {{"n", Arg::integer(n)},
                                    {"recruited", Arg::from(multi_arm::arms_note(
                                                      2, size, size_axis, sentence::Per::group))}});
    }

    // The stored value is the SD whichever way the spread was entered, so a user who chose the
    // variance gets it back by squaring: an SD of 10 is reported as a variance of 100. It is
    // quoted under the id "variance_visit", the entry the user filled in, not under "sd_visit".
    const std::string spread =
        reported.selection.variant("sd_visit", "sd") == "variance"
            ? i18n::render("kernel.means-qol-time-series.clause.spread.variance",
                           "variance of a single visit's score {variance}",
                           {{"variance", Arg::from(reported.quote("variance_visit", sd * sd))}})
            : i18n::render("kernel.means-qol-time-series.clause.spread.sd",
                           "SD of a single visit's score {sd}", {{"sd", Arg::num(sd)}});

    // The power quoted is the achieved value passed in by the caller, not a target read from the
    // parameters.
    return i18n::render(
        "kernel.means-qol-time-series.sentence",
        "A two-group design with the instrument administered at {visits} visit{visits||s} requires "
        "{arms} "
        "to detect a difference of {delta} in the mean average score ({spread}, autocorrelation "
        "{psi} between consecutive visits) with {power}% power at a {sided} significance level "
        "of {alpha}, under Ruda and Ki's first-order autoregressive model with a "
        "normal-approximation confidence interval for the difference in means.",
        {{"visits", Arg::num(num_or_nan(values.nums, "visits"))},
         {"arms", Arg::from(arms_clause)},
         {"delta", Arg::from(reported.quote("difference", delta))},
         {"spread", Arg::from(spread)},
         {"psi", Arg::num(num_or_nan(values.nums, "autocorrelation"))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
