// The justification sentence of "means-two-sample-welch".

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/means/two_sample_welch/two_sample_welch.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Writes one of two sentences: the interval wording for a precision target, the test wording for
// every other target. The achieved power appears only in the second.
std::string TwoSampleMeansWelch::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    // This function returns a plain string and has no way to report an error, so a missing
    // deviation becomes NaN instead of stopping the sentence.
    const double sd_control = num_or_nan(values.nums, "sd_control");
    const double sd_treatment = num_or_nan(values.nums, "sd_treatment");
    // A missing analysed size is written as 0. The clause serves both sentences, so it is built
    // before the branch.
    const std::string arms_text = sentence::arms_clause(
        size.analysed(two_sample::size_axis).value_or(0), size.recruited(two_sample::size_axis),
        reads::allocation_ratio(values.nums));
    if (reported.target == InferenceTarget::precision) {
        // The figures go through reported.quote with a number as fallback. The half-width is not
        // read from the canonical values here, so its fallback is NaN. Each placeholder in the
        // text needs an argument of the same name.
        return i18n::render(
            "kernel.means-two-sample-welch.sentence.precision",
            "A two-arm trial requires {arms} to estimate the difference between the group means "
            "to within {half_width} of it, with {confidence}% confidence, assuming standard "
            "deviations of {sd_control} and {sd_treatment}. The interval is the "
            "individual-variance t interval on Welch-Satterthwaite degrees of freedom, which is "
            "the one this method's own test inverts.",
            {{"arms", Arg::from(arms_text)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"confidence", interval::confidence_percent(values, reported)},
             {"sd_control", Arg::from(reported.quote("sd_control", sd_control))},
             {"sd_treatment", Arg::from(reported.quote("sd_treatment", sd_treatment))}});
    }
    // The entries without a visible name, sided_arg, power_arg and alpha_arg, supply {sided},
    // {power} and {alpha}. The power quoted is the one achieved at the reported size, which can
    // lie above the one asked for because sizes are whole numbers.
    return i18n::render(
        "kernel.means-two-sample-welch.sentence",
        "A two-sample comparison of means using the Welch–Satterthwaite unequal-variance t-test "
        "requires {arms} to detect a difference of {delta} (SD {sd_t} in the treatment group, "
        "{sd_c} in the control group) with {power}% power at a {sided} significance level of "
        "{alpha} (Welch 1947; Satterthwaite 1946).",
        {sentence::sided_arg(reported),
         {"arms", Arg::from(arms_text)},
         {"delta", Arg::num(num_or_nan(values.nums, "difference"))},
         {"sd_t", Arg::num(sd_treatment)},
         {"sd_c", Arg::num(sd_control)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
