/*
 * Writes the sentence that reports a finished sample size, filling one translatable template from
 * the stored values, the group counts and the achieved power. The effect is stored as a log and
 * turned back into a ratio for the reader, and variance_clause puts the null-variance id into
 * words. Nothing is checked or refused here, so the values are expected to have been accepted
 * already.
 */
#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"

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

// An id that matches none of the three tests is worded as the pooled rate, so a new null variance
// needs its own branch here or the sentence would name the wrong one.
std::string variance_clause(std::string_view option) {
    if (option == "restricted_mle")
        return i18n::render("kernel.rates-negative-binomial-ratio.clause.variance.restricted",
                            "the restricted-maximum-likelihood pooled rate");
    if (option == "control_rate")
        return i18n::render("kernel.rates-negative-binomial-ratio.clause.variance.control_only",
                            "the control rate alone");
    if (option == "true_rates")
        return i18n::render("kernel.rates-negative-binomial-ratio.clause.variance.true_rates",
                            "the anticipated rates");
    return i18n::render("kernel.rates-negative-binomial-ratio.clause.variance.pooled",
                        "the pooled rate under the null");
}

}  // namespace

std::string NegativeBinomialRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    // A missing value becomes NaN instead of an error, and exp passes NaN on to the ratio.
    const double rate = num_or_nan(values.nums, "rate_control");
    const double ratio = std::exp(num_or_nan(values.nums, "log_rate_ratio"));
    const two_groups::GroupCounts groups =
        two_groups::group_counts(size, reads::allocation_ratio(values.nums));
    // Arguments are tied to the template by name, so a renamed placeholder must change in both;
    // {power}, {sided} and {alpha} are filled by the sentence helpers.
    return i18n::render(
        "kernel.rates-negative-binomial-ratio.sentence",
        "A two-group trial with an over-dispersed count outcome requires {n1} control and {n2} "
        "treatment subject{n2||s}"
        "{recruited}, each followed for {exposure} unit{exposure||s} of exposure on "
        "average, for the negative binomial regression test of the rate ratio (null variance "
        "from {variance}) to have {power}% power at a {sided} significance level of {alpha} to "
        "detect a rate ratio of {rr} against a control rate of {rate_c} with dispersion "
        "{dispersion} (Zhu and Lakkis 2014; Zhu 2017).",
        {{"n1", Arg::integer(groups.control)},
         {"n2", groups.treatment_arg()},
         {"recruited", Arg::from(groups.in_all)},
         {"exposure", Arg::num(num_or(values.nums, "mean_exposure", 1.0))},
         {"variance", Arg::from(variance_clause(reported.choice("null_variance", "pooled_rate")))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"rr", Arg::from(reported.quote("rate_ratio", ratio))},
         {"rate_c", Arg::from(reported.quote("rate_control", rate))},
         {"dispersion",
          Arg::from(reported.quote("dispersion", num_or_nan(values.nums, "dispersion")))}});
}

}  // namespace sorvelt::rates
