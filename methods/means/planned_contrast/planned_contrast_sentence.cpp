// The justification sentence of "means-planned-contrast".

#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/means/planned_contrast/planned_contrast.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using planned_contrast::size_axis;

}  // namespace

// Writes the protocol sentence for a finished design by filling one translatable template. The
// canonical values supply the group count, sum of squares and SD, the design size supplies the
// analysed and recruited numbers, and the reported rows supply the contrast value as the user
// typed it. Argument names must match the placeholders in the template, including those made by
// the shared helpers.
std::string PlannedContrast::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    const double psi = num_or_nan(values.nums, "contrast_value");
    const double k = num_or_nan(values.nums, "groups");
    // A design without this axis is written with 0 participants.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    const std::string recruited = multi_arm::recruited_per_group_under(
        "kernel.means-planned-contrast", size.recruited(size_axis));
    // Counts analysed participants, not recruited ones: with 6 analysed and 7 recruited in each of
    // four groups the total is 24. The degrees of freedom below follow from it, 24 − 4 = 20, which
    // equals k(n − 1).
    const double total = static_cast<double>(n) * k;
    return i18n::render(
        "kernel.means-planned-contrast.sentence",
        "A parallel trial of {groups} group{groups||s} requires {n} participant{n||s} per "
        "group{recruited} — "
        "{total} in total — for a pre-specified contrast of the group means with a value of {psi} "
        "and coefficients whose squares sum to {ss} to be detected with {power}% power at a "
        "{sided} significance level of {alpha}, assuming a within-group standard deviation of "
        "{sd}. The contrast is tested by a t statistic on {df} degree{df||s} of freedom against "
        "the "
        "variance pooled across all {groups} group{groups||s}; the significance level is that of "
        "this one "
        "contrast, with no adjustment for any other planned contrast.",
        {sentence::sided_arg(reported),
         {"groups", Arg::num(k)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::num(total)},
         {"psi", Arg::from(reported.quote("contrast_value", psi))},
         {"ss", Arg::num(num_or_nan(values.nums, "coefficient_ss"))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"sd", Arg::num(num_or_nan(values.nums, "sd"))},
         {"df", Arg::num(total - k)}});
}

}  // namespace sorvelt::means
