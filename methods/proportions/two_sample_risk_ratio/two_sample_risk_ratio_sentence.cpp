// The justification sentence of "proportions-two-sample-risk-ratio": the arms
// to detect a risk ratio by Farrington and Manning's score test.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/proportions/two_sample_risk_ratio/two_sample_risk_ratio.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// The return type leaves no room for a refusal, so the values are read through num_or_nan and not
// through the checked lookups that power uses.
std::string TwoProportionsRiskRatio::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    const double p_c = num_or_nan(values.nums, "p_control");
    // The canonical values hold the logarithm, so the ratio has to be rebuilt before it can be
    // quoted.
    const double ratio = std::exp(num_or_nan(values.nums, "log_risk_ratio"));
    // Each name in braces needs an argument of the same name; those for power, sided and alpha
    // come from the sentence helpers. The ratio and control rate are quoted through reported under
    // their parameter ids, while the treatment rate is computed here: 0.3 at a ratio of 0.7 reads
    // as 0.21.
    return i18n::render(
        "kernel.proportions-two-sample-risk-ratio.sentence",
        "A two-arm design requires {arms} to detect a risk ratio of {rr} against a control "
        "response rate of {p_c} (a treatment rate of {p_t}) with {power}% power at a {sided} "
        "significance level of {alpha}, by Farrington and Manning's likelihood score test, "
        "whose standard error is taken at the response rates constrained to satisfy the ratio "
        "under test.",
        {{"arms",
          Arg::from(arms::clause_under("kernel.proportions-two-sample-risk-ratio",
                                       arms::clause(size, reads::allocation_ratio(values.nums))))},
         {"rr", Arg::from(reported.quote("risk_ratio", ratio))},
         {"p_c", Arg::from(reported.quote("p_control", p_c))},
         {"p_t", Arg::num(p_c * ratio)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::proportions
