// The justification sentence of "means-ratio-lognormal".

#include <cmath>

#include "core/i18n/carried_digits.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {

using i18n::Arg;
using reads::num_or_nan;

namespace {

// The coefficient of variation read back from its log-scale SD s, to the
// digits it carries: the rounding of s grows by about s² on the way back
// through exp(s²), so an entered 1e10 reads 10000000000, not
// 9999999999.999969.
double cv_as_carried(double sd_log) {
    const double cv = log_ratio::cv_of_sd_log(sd_log);
    return i18n::shortest_within(cv, (2 + 2 * sd_log * sd_log) * i18n::conversion_rounding);
}

}  // namespace

std::string RatioOfMeansLogNormal::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    const std::string arms = sentence::arms_clause(size.analysed(two_sample::size_axis).value_or(0),
                                                   size.recruited(two_sample::size_axis),
                                                   reads::allocation_ratio(values.nums));
    return i18n::render(
        "kernel.means-ratio-lognormal.sentence",
        "A parallel-group comparison of geometric means for a log-normally distributed outcome "
        "requires {arms}, assuming a true ratio of test to reference of {ratio} and a "
        "between-subject coefficient of variation of {cv}, for {power}% power at a {sided} "
        "significance level of {alpha}. The analysis is a t-test on the log-transformed outcome "
        "(Vezazez 2004, §6.4).",
        {sentence::sided_arg(reported),
         {"arms", Arg::from(arms)},
         {"ratio", Arg::num(std::exp(num_or_nan(values.nums, "log_ratio")))},
         {"cv", Arg::num(cv_as_carried(num_or_nan(values.nums, "sd_log")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
