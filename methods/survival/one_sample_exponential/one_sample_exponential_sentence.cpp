/*
 * Builds the paragraph that explains a finished single-arm design in words. Canonical inputs come
 * from the value set, while the subject counts and the follow-up come from the solved size. The
 * expected event count is worked out here from those numbers, and everything is then handed to one
 * render call that fills the sentence.
 */
#include "methods/survival/one_sample_exponential/one_sample_exponential.hpp"

#include <cmath>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::survival {

namespace {

using i18n::Arg;
using one_sample_exponential::event_probability;
using reads::num_or_nan;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::string OneSampleExponential::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    const double lambda_0 = num_or_nan(values.nums, "hazard_control");
    const double hr = num_or_nan(values.nums, "hazard_ratio");
    const double accrual = num_or_nan(values.nums, "accrual_duration");
    // The exact analysed follow-up feeds the event probability. A size without that component
    // gives NaN, which carries through the arithmetic instead of passing for a real duration.
    const SizeComponent* component = size.get("follow_up_duration", SizeStage::analysed);
    const double follow_up = component != nullptr ? component->exact : nan;
    const std::int64_t n = size.analysed("participants").value_or(0);
    const auto recruited = size.recruited("participants");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-one-sample-exponential", recruited);
    // The subjects' hazard is the control hazard times the ratio. Taking off 1e-9 before rounding
    // up keeps a product a hair above a whole number from gaining an event. With 221 subjects, a
    // hazard of 0.45 × 0.7 = 0.315 and accrual and follow-up of 1, the product is 221 × 0.37398 =
    // 82.65, so 83.
    const double events = std::ceil(
        static_cast<double>(n) * event_probability(lambda_0 * hr, accrual, follow_up) - 1e-9);
    return i18n::render(
        "kernel.survival-one-sample-exponential.sentence",
        "A single-arm design requires {n} subject{n||s}{recruited}, recruited over {accrual} and "
        "followed for {follow_up} beyond the last entry, to detect a hazard ratio of {hr} against "
        "a historical control hazard of {hazard} with {power}% power at a {sided} significance "
        "level of {alpha}. About {events} of the subjects are expected to have the event before "
        "the study closes, which is what the size is really about. The comparator rate is taken "
        "from the literature rather than measured here, so the design carries whatever risk that "
        "assumption does.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_clause)},
         {"accrual", Arg::from(reported.quote("accrual_duration", accrual))},
         {"follow_up",
          Arg::from(size.shown("follow_up_duration").value_or(engine::format_num(follow_up)))},
         {"hr", Arg::from(reported.quote("hazard_ratio", hr))},
         {"hazard", Arg::from(reported.quote("hazard_control", lambda_0))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"events", Arg::num(events)}});
}

}  // namespace sorvelt::survival
