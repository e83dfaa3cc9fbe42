/*
 * Builds the sentence that states a two-group event-rate design in words. The rates, group counts
 * and follow-up are prepared once, then the inference target selects one of two templates: a
 * precision sentence built around a half-width, or a power sentence built around a test. Smaller
 * clauses are rendered first and passed into the template as finished text, so each can be
 * translated on its own.
 */
#include "methods/rates/two_poisson_difference/two_poisson_difference.hpp"

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::rates {

namespace {

using i18n::Arg;
using reads::num_or;
using reads::num_or_nan;

// Exposure within 1e-12 of 1 takes the fixed singular wording, so a value a rounding error away
// from 1 still reads "one unit of exposure". Other values go through the template with a plural
// suffix, so 2 gives "2 units of exposure".
std::string followed_clause(double exposure) {
    if (std::fabs(exposure - 1) < 1e-12)
        return i18n::render("kernel.rates-two-poisson-difference.clause.followed.one",
                            "one unit of exposure");
    return i18n::render("kernel.rates-two-poisson-difference.clause.followed.units",
                        "{exposure} unit{exposure||s} of exposure",
                        {{"exposure", Arg::num(exposure)}});
}

}  // namespace

std::string TwoPoissonDifference::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    // These reads do not stop on an absent input; a NaN passes on into the sum below.
    const double rate = num_or_nan(values.nums, "rate_control");
    const double d = num_or_nan(values.nums, "rate_difference");
    const two_groups::GroupCounts groups =
        two_groups::group_counts(size, reads::allocation_ratio(values.nums));
    // An absent exposure is worded as one unit per participant.
    const std::string followed =
        followed_clause(num_or(values.nums, "exposure_per_participant", 1.0));
    // The treatment rate is derived as control rate plus signed difference: 0.5 with a difference
    // of -0.2 gives 0.3.
    const std::string rate_t = reported.quote("rate_treatment", rate + d);
    const std::string rate_c = reported.quote("rate_control", rate);
    // The precision target returns early because its sentence has no test, power, sidedness or
    // alpha. The achieved value is therefore unused on this path, and the half-width is quoted
    // with NaN as its number because none is computed here.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.rates-two-poisson-difference.sentence.precision",
            "A two-group study with an event-count outcome requires {n1} control and {n2} "
            "treatment subject{n2||s}"
            "{recruited}, each followed for {followed}, to estimate the "
            "difference between rates of about {rate_t} and {rate_c} to within ±{half_width} — "
            "half the width of the two-sided {confidence}% Wald interval for a rate difference, "
            "taken at those anticipated rates (Rothman, Greenland and Lash 2008, chapter 14).",
            {{"n1", Arg::integer(groups.control)},
             {"n2", groups.treatment_arg()},
             {"recruited", Arg::from(groups.in_all)},
             {"followed", Arg::from(followed)},
             {"rate_t", Arg::from(rate_t)},
             {"rate_c", Arg::from(rate_c)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"confidence", interval::confidence_percent(values, reported)}});
    }
    // An absent choice, or one other than "square_root", is worded as the large-sample test.
    const std::string statistic =
        reported.choice("test_statistic", "large_sample") == "square_root"
            ? i18n::render("kernel.rates-two-poisson-difference.clause.statistic.square_root",
                           "the square-root-transformed z-test")
            : i18n::render("kernel.rates-two-poisson-difference.clause.statistic.large_sample",
                           "the large-sample z-test");
    return i18n::render(
        "kernel.rates-two-poisson-difference.sentence",
        "A two-group trial with an event-count outcome requires {n1} control and {n2} treatment "
        "subject{n2||s}"
        "{recruited}, each followed for {followed}, for {statistic} on the difference of "
        "two Poisson rates to have {power}% power at a {sided} significance level of {alpha} to "
        "detect a treatment rate of {rate_t} against a control rate of {rate_c} (Mathews 2010; "
        "Machin, Campbell, Tan and Tan 2018, Equation 6.2).",
        {{"n1", Arg::integer(groups.control)},
         {"n2", groups.treatment_arg()},
         {"recruited", Arg::from(groups.in_all)},
         {"followed", Arg::from(followed)},
         {"statistic", Arg::from(statistic)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"rate_t", Arg::from(rate_t)},
         {"rate_c", Arg::from(rate_c)}});
}

}  // namespace sorvelt::rates
