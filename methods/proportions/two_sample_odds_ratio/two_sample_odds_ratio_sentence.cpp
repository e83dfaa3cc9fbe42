// The justification sentence of "proportions-two-sample-odds-ratio": the arms
// to detect an odds ratio by the z-test on the log odds ratio.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/proportions/two_sample_odds_ratio/two_sample_odds_ratio.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;
using two_sample_odds_ratio::treatment_rate;

}  // namespace

// Turns a finished design into one translated sentence. The variance choice selects a clause,
// which is rendered first and then passed as an argument to the main template, together with the
// arms clause and the quoted rates. The treatment rate is not stored among the values but worked
// out from the control rate and the log odds ratio.
std::string TwoProportionsOddsRatio::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    const double p_c = num_or_nan(values.nums, "p_control");
    const double log_ratio = num_or_nan(values.nums, "log_odds_ratio");
    // Only "pooled" selects the first clause; any other choice is worded as the anticipated
    // variance.
    const std::string form =
        reported.choice("variance", "anticipated") == "pooled"
            ? i18n::render("kernel.proportions-two-sample-odds-ratio.clause.form.pooled",
                           "with the variance at the pooled proportion (Machin's Equation 3.4)")
            : i18n::render("kernel.proportions-two-sample-odds-ratio.clause.form.anticipated",
                           "with the variance at the anticipated proportions (Ruda's Equation "
                           "4.20)");
    // Argument names must match the placeholders in the template. The effect is held as a
    // logarithm, so exp brings it back to an odds ratio: 0.6931 reads as 2, and with a control
    // rate of 0.25 the treatment rate is (2/3) / (1 + 2/3) = 0.4.
    return i18n::render(
        "kernel.proportions-two-sample-odds-ratio.sentence",
        "A two-arm design requires {arms} to detect an odds ratio of {odds_ratio} (a response "
        "rate of {p_t} against {p_c} in the control group) with {power}% power at a {sided} "
        "significance level of {alpha}, by the z-test on the log odds ratio {form}.",
        {sentence::sided_arg(reported),
         {"arms",
          Arg::from(arms::clause_under("kernel.proportions-two-sample-odds-ratio",
                                       arms::clause(size, reads::allocation_ratio(values.nums))))},
         {"odds_ratio", Arg::from(reported.quote("odds_ratio", std::exp(log_ratio)))},
         {"p_t", Arg::num(treatment_rate(p_c, log_ratio))},
         {"p_c", Arg::from(reported.quote("p_control", p_c))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"form", Arg::from(form)}});
}

}  // namespace sorvelt::proportions
