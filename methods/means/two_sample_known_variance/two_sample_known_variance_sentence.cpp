// The justification sentence of "means-two-sample-known-variance".

#include <limits>
#include <utility>

#include "core/i18n/render.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {

using i18n::Arg;

// The wording follows the target of the run: a precision run speaks of an interval and its
// confidence, any other of a detected difference and the power. In the second case the power
// quoted is the achieved one, which can exceed the target after rounding up.
std::string TwoSampleMeansKnownVariance::justification(const CanonicalSet& values,
                                                       const DesignSize& size,
                                                       const Reported& reported,
                                                       double achieved) const {
    // The inputs are not const because the arms clause is moved out below. Each branch moves it
    // once and returns, so it is not read again afterwards.
    two_sample::SentenceInputs in = two_sample::sentence_inputs(values, size);
    if (reported.target == InferenceTarget::precision) {
        // The half-width has no canonical value to fall back on, so not-a-number is given as its
        // fallback, whereas sd falls back on the canonical one. The achieved power has no place in
        // this sentence and is not used.
        return i18n::render(
            "kernel.means-two-sample-known-variance.sentence.precision",
            "A two-arm trial requires {arms} to estimate the difference between the group means "
            "to within {half_width} of it, with {confidence}% confidence, given a known standard "
            "deviation of {sd}. The interval is the normal-theory (z) interval, the one this "
            "method's own test inverts (Vezazez 2004, §7.1).",
            {{"arms", Arg::from(std::move(in.arms))},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"confidence", interval::confidence_percent(values, reported)},
             {"sd", Arg::from(reported.quote("sd", in.sd))}});
    }
    // The braces in the text are filled by name, so each placeholder needs an argument under the
    // same name; {sided}, {power} and {alpha} come from the shared helpers.
    return i18n::render(
        "kernel.means-two-sample-known-variance.sentence",
        "A two-sample comparison of means with a known standard deviation of {sd} requires "
        "{arms} to detect a difference of {delta} with {power}% power at a {sided} significance "
        "level of {alpha}, using the normal-theory (z) test (Ruda, Vodi, Vazu & Zodovazozo 2017, "
        "§3.2).",
        {sentence::sided_arg(reported),
         {"sd", Arg::num(in.sd)},
         {"arms", Arg::from(std::move(in.arms))},
         {"delta", Arg::num(in.difference)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
