/*
 * Turns a solved design into the sentence that justifies its sample size. The effect is read on
 * the canonical log scale and the arm sizes are worked out from the size and the allocation ratio;
 * both then fill a keyed template together with the remaining inputs, so a translation can reorder
 * the words without touching this code.
 */
#include "methods/rates/andersen_gill/andersen_gill.hpp"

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

}  // namespace

std::string AndersenGill::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    const double beta = num_or_nan(values.nums, "log_rate_ratio");
    // Both arms' counts and the total come from this one call, so the numbers in the sentence
    // agree with each other.
    const two_groups::GroupCounts arms =
        two_groups::group_counts(size, reads::allocation_ratio(values.nums), false);
    // Each placeholder needs an argument of the same name. {n2||s} adds the plural ending by
    // value: 63 gives "subjects", a follow-up of 1 gives "unit". {recruited} brings its own
    // leading space, as in " (126 in all)", so none precedes it. Accrual, loss and dispersions
    // fall back to 0, meaning none.
    return i18n::render(
        "kernel.rates-andersen-gill.sentence",
        "A two-arm trial with recurrent events requires {n1} control and {n2} treatment "
        "subject{n2||s}"
        "{recruited}, recruited over {accrual} and followed for at least {follow_up} further "
        "unit{follow_up||s}"
        " of time, for the robust Wald test of the Andersen–Gill event-rate ratio "
        "to have {power}% power at a {sided} significance level of {alpha} to detect a rate "
        "ratio of {rr}, given a control rate of Weibull shape {shape} and scale {scale}, loss to "
        "follow-up at rate {loss} and dispersions of {phi0} and {phi1} in the control and "
        "treatment arms (Tang and Fitzpatrick 2019; PASS chapter 660).",
        {{"n1", Arg::integer(arms.control)},
         {"n2", arms.treatment_arg()},
         {"recruited", Arg::from(arms.in_all)},
         {"accrual", Arg::num(num_or(values.nums, "accrual_time", 0.0))},
         {"follow_up", Arg::num(num_or_nan(values.nums, "follow_up_time"))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"rr", sentence::ratio_of_log(reported, "rate_ratio", beta)},
         {"shape", Arg::num(num_or_nan(values.nums, "weibull_shape"))},
         {"scale", Arg::num(num_or_nan(values.nums, "weibull_scale"))},
         {"loss", Arg::num(num_or(values.nums, "loss_rate", 0.0))},
         {"phi0", Arg::num(num_or(values.nums, "dispersion_control", 0.0))},
         {"phi1", Arg::num(num_or(values.nums, "dispersion_treatment", 0.0))}});
}

}  // namespace sorvelt::rates
