/*
 * Turns a finished calculation into a sentence that can be quoted in a study plan. The control
 * rate and the log ratio are read from the canonical values, both group counts are derived from
 * the design size and the allocation, and the results fill a translatable template. A helper words
 * the chosen statistic. The power quoted is the achieved one passed in by the caller, not the
 * target.
 */
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::rates {

namespace {

using i18n::Arg;
using reads::num_or;
using reads::num_or_nan;

// Maps the schema's option ids to wording. The text keys use Gu's short names w1 to w5, so an id
// and its key do not match by spelling.
std::string statistic_clause(std::string_view statistic) {
    if (statistic == "regression")
        return i18n::render("kernel.rates-two-poisson-ratio.clause.statistic.regression",
                            "Zhu's Poisson-regression Wald test");
    if (statistic == "unconstrained_mle")
        return i18n::render("kernel.rates-two-poisson-ratio.clause.statistic.w1",
                            "Gu's unconstrained Wald statistic on the counts (W1)");
    if (statistic == "constrained_mle")
        return i18n::render("kernel.rates-two-poisson-ratio.clause.statistic.w2",
                            "Gu's constrained Wald statistic on the counts (W2)");
    if (statistic == "log_unconstrained")
        return i18n::render("kernel.rates-two-poisson-ratio.clause.statistic.w3",
                            "the unconstrained log-ratio statistic (W3)");
    if (statistic == "log_constrained")
        return i18n::render("kernel.rates-two-poisson-ratio.clause.statistic.w4",
                            "the constrained log-ratio statistic (W4)");
    // Reached for variance_stabilised and for an id not matched above, so a new statistic without
    // its own branch would be described as W5.
    return i18n::render("kernel.rates-two-poisson-ratio.clause.statistic.w5",
                        "the variance-stabilised statistic Gu, Ng, Tang and Schucany recommend "
                        "(W5)");
}

}  // namespace

std::string TwoPoissonRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    const double rate = num_or_nan(values.nums, "rate_control");
    // The canonical set holds the natural log of the ratio, so 0.6931 is turned back into 2. A NaN
    // for a missing value stays NaN through exp.
    const double ratio = std::exp(num_or_nan(values.nums, "log_rate_ratio"));
    const two_groups::GroupCounts groups =
        two_groups::group_counts(size, reads::allocation_ratio(values.nums));
    // The {n2||s} and {t2||s} forms choose the plural from the treatment count and exposure, so
    // those arguments have to carry a number and not just text.
    return i18n::render(
        "kernel.rates-two-poisson-ratio.sentence",
        "A two-group study with an event-count outcome requires {n1} control and {n2} treatment "
        "subject{n2||s}"
        "{recruited}, followed for {t1} and {t2} unit{t2||s} of exposure each, for {statistic} "
        "to have {power}% power at a {sided} significance level of {alpha} to detect a rate "
        "ratio of {rr} against a control rate of {rate_c} (Gu et al. 2008; Zhu 2017; PASS "
        "chapters 437, 546 and 456).",
        {{"n1", Arg::integer(groups.control)},
         {"n2", groups.treatment_arg()},
         {"recruited", Arg::from(groups.in_all)},
         {"t1", Arg::num(num_or(values.nums, "exposure_control", 1.0))},
         {"t2", Arg::num(num_or(values.nums, "exposure_treatment", 1.0))},
         {"statistic",
          Arg::from(statistic_clause(reported.choice("method", "variance_stabilised")))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"rr", Arg::from(reported.quote("rate_ratio", ratio))},
         {"rate_c", Arg::from(reported.quote("rate_control", rate))}});
}

}  // namespace sorvelt::rates
